// Tidy: texts that encode come back untouched; each rule family as a table of what people
// really type, with the change report; the suggestions.
#include "codepage.h"
#include "commands.h"
#include "dictionaryfile.h"
#include "keyspace.h"
#include "morphology.h"
#include "suggest.h"
#include "tidy.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <random>
#include <sstream>

using namespace talvora;

namespace {

// Tidy asks the languages' own dictionaries, which the program folder holds.
const bool morphologyFolderSet =
    (Morphology::setFolder(std::filesystem::path(TALVORA_PROGRAM_DIR) / "hunspell"), true);

// The words of a keyspace, blank-separated, or a shipped dictionary: "@fr.dic".
Keyspace& keyspace(const std::string& words) {
    static std::map<std::string, std::unique_ptr<Keyspace>> cache;
    auto& ks = cache[words];
    if (!ks) {
        ks = std::make_unique<Keyspace>();
        if (words[0] == '@') {
            const std::string cp = CodePage::nameForLanguage(tidyLocaleFor(words.substr(1)));
            ks->load(readDictionary(std::filesystem::path(TALVORA_SOURCE_DATA) / words.substr(1),
                                    CodePage::fromName(cp)));
        } else {
            WordList list;
            std::istringstream in(words);
            for (std::string w; in >> w;)
                list.add(w);
            ks->load(std::move(list));
        }
    }
    return *ks;
}

// The change report in short: each change's rule ("rule xN" for N in a row), then each
// word left unknown as ?word*count(suggestions).
std::string report(const TidyResult& r) {
    std::string out;
    for (size_t i = 0, n = 1; i < r.changes.size(); i += n) {
        for (n = 1; i + n < r.changes.size() && r.changes[i + n].rule == r.changes[i].rule;)
            ++n;
        out += (out.empty() ? "" : "; ") + r.changes[i].rule;
        out += n > 1 ? " x" + std::to_string(n) : "";
    }
    for (const UnknownWord& u : r.unknown) {
        out += (out.empty() ? "?" : "; ?") + u.word;
        if (u.count > 1)
            out += "*" + std::to_string(u.count);
        for (size_t i = 0; i < u.suggestions.size(); ++i)
            out += (i ? " " : "(") + u.suggestions[i] + (i + 1 == u.suggestions.size() ? ")" : "");
    }
    return out;
}

// Where: the locale, on the family's words; or "@file", a shipped dictionary in its language.
struct Case {
    const char *name, *where, *text, *tidied, *report;
};

void check(const char* words, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool shipped = c.where[0] == '@';
        Tidier tidier(keyspace(shipped ? c.where : words),
                      shipped ? tidyLocaleFor(c.where + 1) : c.where);
        const TidyResult r = tidier.tidy(c.text);
        EXPECT_EQ(r.text, c.tidied);
        EXPECT_EQ(report(r), c.report);
    }
}

// Random texts of words with separators, capitals, blanks and line breaks. Each one that
// encodes must come back from Tidy byte for byte and encode as before; returns how many did.
// Whatever Tidy makes of any other, a second Tidy leaves alone, and it encodes exactly when
// nothing is reported.
int checkEncodableTextsComeBackUnchanged(Keyspace& ks, const std::vector<std::string>& words,
                                         const std::string& locale, int rounds) {
    if (!ks.keyspaceReady()) {
        EXPECT_TRUE(processKey(ks, "918273645546372819").started);
    }
    Tidier tidier(ks, locale);
    const std::vector<std::string> glue = {" ",   "  ",   "\r\n", ", ",  ". ", "!\r\n",
                                           " - ", "' ",   "- ",   " (",  ") ", "\" ",
                                           "? ",  "... ", ": ",   " & ", " '", "\t\r\n"};
    std::mt19937 rng(20261207);
    int encodable = 0;
    for (int round = 0; round < rounds; ++round) {
        std::string text;
        const int count = 1 + static_cast<int>(rng() % 12);
        for (int k = 0; k < count; ++k) {
            std::string w = words[rng() % words.size()];
            if (rng() % 4 == 0)
                w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
            if (rng() % 7 == 0)
                w = "\"" + w + "\"";
            text += w;
            text += glue[rng() % glue.size()];
        }
        if (rng() % 3 == 0)
            text += "\r\n";
        const CommandResult before = encodeText(ks, text);
        const TidyResult r = tidier.tidy(text);
        if (!before.output) { // a word Tidy rewrites, or a tab before a line break joins two
            const TidyResult twice = tidier.tidy(r.text);
            EXPECT_EQ(twice.text, r.text) << text;
            EXPECT_EQ(twice.changes.size(), 0u);
            EXPECT_EQ(encodeText(ks, r.text).output.has_value(), r.encodes()) << r.text;
            if (twice.text != r.text)
                break;
            continue;
        }
        ++encodable;
        EXPECT_EQ(r.text, text);
        EXPECT_EQ(r.changes.size(), 0u);
        EXPECT_TRUE(r.encodes());
        EXPECT_EQ(encodeText(ks, r.text).output, before.output);
        if (r.text != text)
            break;
    }
    return encodable;
}

} // namespace

TEST(Tidy, TextsThatEncodeComeBackUnchanged) {
    // Some words hold what Tidy would rewrite elsewhere: as known tokens they must stay.
    const std::vector<std::string> words = {
        "the",    "dog",  "café", "naïve",  "über", "zoë", "a",     "i", "don",    "x",
        "straße", "élan", "5",    "twelve", "el",   "año", "don’t", "—", "5\tsee", "«x»"};
    WordList list;
    for (const std::string& w : words)
        list.add(w);
    Keyspace ks;
    ks.load(std::move(list));
    EXPECT_GT(checkEncodableTextsComeBackUnchanged(ks, words, "en", 3000), 2000);

    // Real words of a shipped dictionary, accents and all.
    Keyspace& fr = keyspace("@fr.dic");
    std::vector<std::string> sample;
    std::mt19937 rng(3);
    while (sample.size() < 300)
        sample.emplace_back(fr.word(1 + rng() % fr.wordCount()));
    EXPECT_GT(checkEncodableTextsComeBackUnchanged(fr, sample, "fr", 500), 250);

    // Pieces that Tidy rewrites among words it must keep.
    const std::vector<std::string> parts = {
        "wait", "Back",  "at",          "5",      "don’t",  "l’écran", "—",           "«",
        "»",    "\t",    "\u00A0",      "zorg",   "middle", "-",       "click",       "…",
        "¿",    "12:30", "e\u0301cran", "\u200B", "007",    "x1y",     "middleclick", "Backdon"};
    checkEncodableTextsComeBackUnchanged(keyspace("wait back at five don t l écran middle click"),
                                         parts, "en", 1000);
}

// clang-format off
TEST(Tidy, SpacesCharactersQuotesAndPunctuation) {
    const char* w = "está aquí see you wait here cest c est vrai dit il dont its say hello "
                    "back at qué tal hola so";
    check(w, {
        // A lone line feed inside a token is a space too; CR LF pairs stay.
        {"Spaces", "en",
         "See\tyou! wait\u00A0here wait\u202Fhere\u2003you wa\u200Bit he\u00ADre see\nyou\r\nwait",
         "See you! wait here wait here you wait here see you\r\nwait", "spaces x6"},
        {"SpanishAccentsAndOpeningMarks", "es", "Esta\u0301 aqui\u0301 ¿Qué tal? ¡Hola!",
         "Está aquí Qué tal? Hola!", "spaces x2; punctuation x2"},
        {"Emoji", "en", "see \u2764\uFE0F you 👍🏽 here 👨\u200D👩\u200D👧 wait 1\uFE0F\u20E3",
         "see  you  here  wait 1",
         "spaces + punctuation; punctuation; spaces + punctuation; spaces; ?1"},
        // Text that passed through the wrong code page: 0x92 became U+0092 instead of ’.
        {"Windows1252AsC1", "fr", "C\u0092est vrai \u0093vrai\u0094 dit\u0096il vr\u0081ai",
         "C'est vrai vrai dit il vrai", "spaces + apostrophes; spaces + punctuation x2; spaces"},
        {"Apostrophes", "en", "Don’t it‘s itʼs it´s it`s ‘Hello’",
         "Don't it's it's it's it's 'Hello'", "apostrophes x6"},
        // Quotes, dashes and bullets go; separators stay.
        {"Punctuation", "en", "«Hello» „hello“ “hello” ‹say› wait — back wait—back…at so… "
         "wait·back • at («wait»).",
         "Hello hello hello say wait  back wait back at so wait back  at (wait).",
         "punctuation x10"},
    });
}

TEST(Tidy, JoinedWordsSplitOnlyWhenEveryPartIsAWord) {
    const char* w = "middle click and or l écran d eau qu il mother ausgabe datei name neu "
                    "dell annotazione";
    check(w, {
        {"HyphenAndSlash", "en", "middle-click and/or", "middle click and or", "separators x2"},
        {"Elision", "fr", "L'écran d’eau qu’il l'zorg mother-in-law",
         "L' écran d' eau qu' il l'zorg mother-in-law",
         "separators; apostrophes + separators x2; ?lzorg; ?motherinlaw"},
        {"ElisionKeepsItsApostrophe", "it", "dell'annotazione", "dell' annotazione",
         "separators"},
        // A name's ending stays with its hyphen or apostrophe; one that reads as a word goes,
        // for the reader sees no mark: "a" is "and", "er" "is" or "you"; and so does a case
        // ending where names take cases: no fragment "y". One after a colon always goes: a lone
        // letter "s" or "n" reads as no ending.
        {"EndingAfterAColonGoes", "@se.dic", "ID:n och cpu:er, GNOME:s, URL:erna", "ID och cpu, GNOME, URL", "separators x4"},
        // A pattern's fields after colons are no endings: none is dropped, and the colons
        // between them are said, or, where the language has no word for one, the piece stays.
        {"PatternFieldsAfterColons", "@fr.dic", "au format HH:MM:SS ou .uno:About",
         "au format HH deux points MM deux points SS ou .uno deux points About", "separators x2"},
        // Also beside a bracket that opens or closes a part the user may leave out.
        {"ColonBesideBrackets", "@de_neu.dic", "[+ZEILE[:SPALTE]] [Adresse]:Port",
         "[+ZEILE Doppelpunkt SPALTE]] [Adresse Doppelpunkt Port", "separators x2"},
        {"CzechColonsUnsaid", "@Czech.dic", "příkaz .uno:About, oblast A1:DO4, norma 26300:2",
         "příkaz .uno:About, oblast A jedna až DO čtyři, norma 26300:2", "numbers; ?unoabout; ?263002"},
        {"NameEndingGoes", "@pl.dic", "APT-a i HTML-y, iPhone'y", "APT i HTML, iPhone", "separators x3"},
        {"NameEndingKeepsItsApostrophe", "@dk.dic", "DLL'er", "DLL", "separators"},
        // A compound's part before a slash that stands for the compound with the next word's
        // end is written whole; where no end makes a word, it stays with its hyphen.
        {"SuspendedCompoundPart", "@de_neu.dic", "Ein-/Ausgabe, Hoch-/Querformat, Datums-/Uhrzeit",
         "Eingabe Schrägstrich Ausgabe, Hochformat Schrägstrich Querformat, Datums-/ Uhrzeit", "separators x3"},
        {"DutchSuspendedCompoundPart", "@nl.dic", "aan-/uitzetten", "aanzetten slash uitzetten", "separators"},
        {"PartsThatAreCompounds", "de", "Ausgabedatei-Name neu", "Ausgabe Datei Name neu",
         "separators + compounds"},
    });
}

TEST(Tidy, NumbersInTheDictionarysLanguage) {
    const char* w = "five hundred twelve one thousand zero seven thirty two at am three "
                    "fourteen point four ein und zwanzig tausend fünf hundert zwölf sieben "
                    "millionen vingt et un cinq "
                    "cent douze mille euros";
    const char* ord = "on the third twenty first second in tenths seconds three rd le la premier première "
                      "deuxième dix neuvième el primero segunda primer de mayo 1 2 5";
    check(w, {
        // Thousands, times and units; digit by digit where the words lack; none at all.
        {"English", "en", "at 512 at 5. 1,000 (5) 5:30 10am 3.14 007 27 48",
         "at five hundred twelve at five. one thousand (five) five thirty one zero am three "
         "point one four zero zero seven two seven 48", "numbers x9; ?48"},
        // Thousands grouped by blanks are one number; not where more numbers follow.
        {"German", "de", "21 512 und 7 000 000. 21 512 7", "ein und zwanzig tausend fünf hundert "
         "zwölf und sieben millionen. ein und zwanzig fünf hundert zwölf sieben",
         "spaces + numbers x2; numbers x3"},
        // Thousands grouped by a narrow no-break space; before a word it is a blank.
        {"French", "fr", "21 512 5\u202F000\u00A0euros",
         "vingt et un cinq cent douze cinq mille euros", "numbers x2; spaces + numbers"},
    });
    check(ord, {
        {"EnglishOrdinals", "en", "on the 3rd, 21st or 2nd.",
         "on the third, twenty first or second.", "numbers x3; ?or(on in rd)"},
        // A plural ordinal is one word too, not a number beside "ths".
        {"EnglishOrdinalPlurals", "en", "in 10ths or 2nds", "in tenths or seconds", "numbers x2; ?or(on in rd)"},
        {"GermanOrdinals", "@de_neu.dic", "die 2te Spur, am 3ten Tag", "die zweite Spur, am dritten Tag",
         "numbers x2"},
        // So is a plural number, a year's or any other (the 1990s, MP3s, 100s).
        {"EnglishNumberPlurals", "@eng.dic", "the 1990s, MP3s and 100s of 80s songs",
         "the nineteen nineties, MP threes and hundreds of eighties songs", "numbers x4"},
        {"FrenchOrdinals", "fr", "le 1er, la 1re, le 2e, le 19ème",
         "le premier, la première, le deuxième, le dix neuvième", "numbers x4"},
        {"SpanishOrdinals", "es", "el 1º de mayo, la 2ª, el 1er",
         "el primero de mayo, la segunda, el primer", "numbers x3"},
        // A dictionary of no known language: digits only when the dictionary holds them.
        {"NoLanguage", "", "512 7", "5 1 2 7", "numbers; ?7"},
    });
}

TEST(Tidy, AbbreviationsAndDrawnOutLetters) {
    const char* w = "the key and a b c d e f l m n p o r s t u x y i eight three kompression "
                    "is lost list tyop";
    const char* d = "cool col no cruel so xi w xyy xxy hh";
    check(w,
          {
        // Not in lower case, nor too long, nor with a letter the dictionary lacks.
        {"Letters", "en", "The RSA key and the CRLs. UTF-8 and MP3, the rsa and ABCDEFM and OK",
         "The R S A key and the C R L s. U T F eight and M P three, the rsa and ABCDEFM and OK",
         "abbreviations x2; numbers x2; ?rsa(a r s); ?abcdefm; ?ok(o a b)"},
        {"JoinedToAWord", "de", "RSA-Kompression", "R S A Kompression",
         "separators + abbreviations"},
        // Capitals that read as English words are said as words, not letters (an initialism
        // like LDAP or EDID still is).
        {"ReadAsWords", "en", "the README, HOWTO, DCOUNT and MAXIFS key\r\nthe MERGE key and the LDAP and EDID",
         "the README, HOWTO, DCOUNT and MAXIFS key\r\nthe MERGE key and the L D A P and E D I D",
         "abbreviations x2; ?readme; ?howto; ?dcount; ?maxifs; ?merge"},
        // So are the other capitals of a line that lists such names, but not elsewhere.
        {"NamesListedInCapitals", "en", "the DCOUNT, DPRODUCT, DMAX and DSUM key and the RSA\r\nthe DMAX key",
         "the DCOUNT, DPRODUCT, DMAX and DSUM key and the R S A\r\nthe D M A X key",
         "abbreviations x2; ?dcount; ?dproduct; ?dmax; ?dsum"},
        // A line all in capitals is shouted: reported, not spelt.
        {"ShoutedLine", "en", "THE RSA IS LOST\r\nthe RSA", "THE RSA IS LOST\r\nthe R S A",
         "abbreviations; ?rsa(a r s)"},
    });
    check(d, {
        // Not a Roman numeral, also with its ending, one letter over and over, nor two words
        // equally near.
        {"DrawnOut", "en", "Cooool, Nooo! CRRRUEL sooo www XIII XIIIth HHHHHHHH xxxyyy",
         "Cool, No! CRUEL so www XIII XIIIth HHHHHHHH xxxyyy",
         "drawn-out letters x4; ?www(w); ?xiii(xi); ?xiiith; ?hhhhhhhh; ?xxxyyy"},
    });
    check("", {
        // A drawn-out consonant leaves a word of the language or nothing (pppd, Mixxx), so
        // does a capitalised word's vowel (Jaaa), and an abbreviation's letters are its own
        // (DSSSL).
        {"DrawnOutConsonants", "@eng.dic", "pppd and Mixxx, DSSSL Jaaa", "pppd and Mixxx, D S S S L Jaaa",
         "abbreviations; ?pppd(ppd ppfd ppp); ?mixxx(mixx fixx maxx); ?jaaa(aaa caaa jaa)"},
        // A name is cut at its capitals only into parts that read as its words (IMAP Copy, HW
        // typ), not into fragments (Dj Vu, Gr ADS, OC aml, KM ail), a letter that is a word of
        // the language (Czech i Tip: "and Tip") or a letter of its own (s RGB, G Streamer).
        {"NameParts", "@Czech.dic", "DjVu, PiTiVi, GrADS, NIfTI, OCaml, iTip, KBrush; GStreamer IMAPCopy mDNS XFree HWtyp",
         "DjVu, PiTiVi, GrADS, NIfTI, OCaml, iTip, KBrush; GStreamer IMAP Copy mDNS XFree HW typ",
         "capitals x2; ?pitivi(pitiv pitiva pitivo); ?grads(glads grad grada); "
         "?nifti(niti biti citi); ?ocaml(ochml olaml omaml); ?itip(imip itep iti); ?kbrush(brush brus bruse); "
         "?gstreamer(streamer screamer streamery); ?mdns(dns mans mds); ?xfree(free agree bree)"},
        // Nor is such a letter cut off a version: Czech "IP v šest" reads "IP in six".
        {"VersionLetter", "@Czech.dic", "IPv6", "IPv6", "?ipv6(ipvz apv cpv)"},
        {"VersionLetterNoWord", "@eng.dic", "IPv6", "IP v six", "capitals + numbers"},
    });
}

TEST(Tidy, CompoundsSplitIntoDictionaryWords) {
    const char* w = "ausgabe datei arbeit zeit konto sluts slut status slutsta tus lettertype "
                    "letter type grootte web site to gether sep rate unt ill nec ces ary "
                    "gränssnitt gränssnitts komponenten";
    const char* other = "gränssnitt komponenten hond mand hok boek winkel ne vyléčitelná nemoc "
                        "mappe mappes søgninger øgninger af maksimeret urologové "
                        "nie wykrywalnego farb raum mur dock beicht spiegel kärn bibliotek "
                        "användar användare gränssnitt partition ering verktyg kvinno kvinna kärna överskottet "
                        "obsługiwany zgorszy "
                        "pół obrotu samhälls samhälle moralen dodici mila cinquanta quattro sotto chiave "
                        "milledue centosessanta start bara";
    check(w, {
        // Parts of three letters or more, never more than forty letters: misspellings do not
        // fall apart into short pieces.
        {"GermanParts", "de", "Ausgabedatei (ausgabedatei). Arbeitszeitkonto ausgabe2datei "
         "seperate untill neccesary webtypegrootte lettertypegrootteausgabedateiarbeitszeitkonto",
         "Ausgabe Datei (ausgabe datei). Arbeit Zeit Konto ausgabe2datei seperate untill "
         "neccesary webtypegrootte lettertypegrootteausgabedateiarbeitszeitkonto",
         "compounds x3; ?ausgabe2datei; ?seperate; ?untill; ?neccesary; ?webtypegrootte; "
         "?lettertypegrootteausgabedateiarbeitszeitkonto"},
        // Fewest parts first, then parts of four letters or more, then the longest first part.
        {"DutchParts", "nl", "lettertypegrootte letterTypeGrootte",
         "lettertype grootte letter Type Grootte", "compounds; capitals"},
        {"DanishParts", "da", "slutstatus SluTStatus", "slut status SluTStatus",
         "compounds; ?slutstatus"},
        // Capitals inside a word mark where it is joined, and nowhere else; a language that
        // writes no new compounds as one word has none to split (website is a word).
        {"EnglishParts", "en", "website WEBSite WEBsite together arbeitszeit",
         "website WEB Site WEB site together arbeitszeit",
         "capitals x2; ?website; ?together(gether); ?arbeitszeit"},
        {"SwedishGenitive", "sv", "gränssnittskomponenten", "gränssnitts komponenten", "compounds"},
    });
    check(other, {
        // The linking element: dropped only when the parts as they stand are no words.
        {"SwedishLinkingS", "sv", "Gränssnittskomponenten", "Gränssnitt komponenten", "compounds"},
        {"DutchLinkingEn", "nl", "hondenmand boekenwinkel hondenhok",
         "hond mand boek winkel hond hok", "compounds x3"},
        // Where the language names the last part, the split ends with it (not mappes øgninger);
        // no part of two letters (af maksimeret), no fragment (partition ering).
        // A part in the form it takes only in a compound, where the language knows the word:
        // as its analysis cuts it (Farb raum) or by the language's rules (Beicht spiegel), but
        // not in Swedish, where as its word (kärna bibliotek) it would stand in the wrong form;
        // never in a word it does not know (Murdock), nor a middle part it does not name
        // (partition ering verktyg), nor a last part that is an ending too, where the language
        // does not name it (start bara).
        {"GermanCompoundForms", "de", "Farbraum Beichtspiegel Murdock", "Farb Raum Beicht Spiegel Murdock",
         "compounds x2; ?murdock"},
        {"SwedishCompoundForms", "sv",
         "kärnbibliotek användargränssnitt kvinnoöverskottet samhällsmoralen partitioneringsverktyg "
         "startbara",
         "kärnbibliotek användargränssnitt kvinnoöverskottet samhällsmoralen partitioneringsverktyg "
         "startbara",
         "?kärnbibliotek; ?användargränssnitt; ?kvinnoöverskottet; ?samhällsmoralen; ?partitioneringsverktyg; "
         "?startbara"},
        // An English word the language lacks is a loan, not its words (tet hering); an
        // adjective made with -able no two words; a linking letter that may begin the next of
        // three parts leaves the cut in doubt (pauzes tand or pauze stand).
        {"LoansAndDoubtfulParts", "@nl.dic", "tethering pauzestandfunctie", "tethering pauzestandfunctie",
         "?tethering(betering gathering kettering); ?pauzestandfunctie"},
        {"EnglishAdjectivesInAble", "@eng.dic", "refreshable", "refreshable", "?refreshable"},
        // Nor a verb's form of a word the language knows (thumb nailed); its plural may be.
        {"EnglishVerbFormsOfAWord", "@eng.dic", "thumbnailed thumbnailing mimetypes",
         "thumbnailed thumbnailing mime types", "compounds; ?thumbnailed(thumbnail thumbnails); ?thumbnailing"},
        // Nor with "without" (disk less, Dis kløs); nor an English word the language knows
        // only with a capital (rest art), nor a slip of a word the language knows (norm allt).
        {"AdjectivesWithout", "@eng.dic", "diskless", "diskless", "?diskless(distress dustless listless)"},
        {"DanishAdjectivesWithout", "@dk.dic", "Diskløs", "Diskløs", "?diskløs(diskens diskers diskes)"},
        {"EnglishWordInGerman", "@de_neu.dic", "Dienst restart", "Dienst restart", "?restart(erspart erstarb erstarbt)"},
        // Nor a long English word the language knows too, nor its words made of one.
        {"EnglishLoanInGerman", "@de_neu.dic", "Teleport, Teleports und teleportieren, aber Ausgabedatei",
         "Teleport, Teleports und teleportieren, aber Ausgabe Datei",
         "compounds; ?teleport; ?teleports(telepolis); ?teleportieren"},
        {"SlipOfAWordTheLanguageKnows", "@se.dic", "som normallt", "som normallt", "?normallt(normalt anormalt formellt)"},
        {"SlipInACompoundsLastParts", "@dk.dic", "monteringsindstilinger", "monteringsindstilinger",
         "?monteringsindstilinger"},
        // Swedish splits no compound whose first part stands in the form it takes only in
        // compounds (användar, arbets): alone it reads as no word, and as its word (användare
        // databas) in the wrong form. Nor one whose first part reads as a command (styr
        // platta, "steer plate") or as a verb's present where the compound names its doer
        // (utvecklar skript, "develops script"). A part with its linking s splits.
        {"SwedishWholeParts", "@se.dic",
         "användardatabas arbetskatalog utvecklarskript styrplatta sökprocessen undersökningsperioden",
         "användardatabas arbetskatalog utvecklarskript styrplatta sökprocessen undersöknings perioden",
         "compounds; ?användardatabas; ?arbetskatalog; ?utvecklarskript; "
         "?styrplatta(styrplattan startplatta stegplatta); ?sökprocessen"},
        // An inflection's ending is no last part (licens ens, "licence one's").
        {"DanishEndingNoLastPart", "@dk.dic", "licensens vilkår", "licensens vilkår",
         "?licensens(licensen license licensed)"},
        // A word the language knows whole as well as made of two is the one word (Serverens,
        // "the server's", no Serve rens, "serve cleans").
        // Nor does any split end with a derivation's ending, even where the language names it
        // a part (stilheder, "silences", no stil heder, "style heaths").
        {"DanishNoEndingAsLastPart", "@dk.dic", "små stilheder", "små stilheder",
         "?stilheder(stilhede stilheden stilede)"},
        {"DanishWholeBeforeCompound", "@dk.dic", "Serverens navn", "Serverens navn",
         "?serverens(serberens serveren serveres)"},
        // A number written as one word, where the language cuts no other word it knows.
        // Never a cut that reads as another sum (milledue centosessanta for 1260).
        {"ItalianNumberWords", "it", "dodicimila cinquantaquattro sottochiave milleduecentosessanta",
         "dodici mila cinquanta quattro sottochiave milleduecentosessanta",
         "compounds x2; ?sottochiave; ?milleduecentosessanta"},
        {"DanishLastPart", "da", "mappesøgninger afmaksimeret", "mappe søgninger afmaksimeret",
         "compounds; ?afmaksimeret(maksimeret)"},
        // Czech and Polish "not" joined to a word the dictionary holds without it; only where
        // the language reads the word as that word denied: neurologové are no urologists.
        {"CzechNegation", "cs", "Nevyléčitelná nemoc neurologové",
         "Ne vyléčitelná nemoc neurologové", "compounds; ?neurologové(urologové)"},
        // Polish writes "not" joined to an adjective and a participle (niewykrywalnego,
        // nieobsługiwany): apart, the word would be misspelt; pół as the whole's stem has it
        // (półobrót).
        {"PolishNegation", "pl", "niewykrywalnego nevyléčitelná nieobsługiwany niezgorszy półobrotu",
         "niewykrywalnego nevyléčitelná nieobsługiwany niezgorszy pół obrotu",
         "compounds; ?niewykrywalnego; ?nevyléčitelná(vyléčitelná); ?nieobsługiwany; ?niezgorszy"},
        // Nor a word the language lists denied beside the denial (neocenitelná, "priceless":
        // no ne ocenitelná); a verb denied is always read so (ne mluv).
        {"CzechLexicalNegation", "@Czech.dic", "neocenitelná nemluv",
         "neocenitelná ne mluv", "compounds; ?neocenitelná(neocenitelné neocenitelným ocenitelná)"},
        // A superlative typed without its j is a typo, no denial (nezápadnější).
        {"CzechSuperlativeTypo", "@Czech.dic", "nezápadnější", "nezápadnější",
         "?nezápadnější(nejzápadnější nejzápadnějším nejzásadnější)"},
        // Polish writes "not" apart before a verb: a word that apart reads as a verb denied
        // stays (nieumarli, "the undead", no nie umarli, "did not die"); a verb joined to it
        // that the language does not know is split (niezrobił); nothing else is
        // (niekochani, nieumarłymi, niemiłego).
        {"PolishVerbNegation", "@pl.dic", "Nieumarli niezrobił niekochani z nieumarłymi niemiłego",
         "Nieumarli nie zrobił niekochani z nieumarłymi niemiłego",
         "compounds; ?nieumarli(nieumarłe); ?niekochani; ?nieumarłymi(nieumarłych); ?niemiłego(niemego niemiłe "
         "niemiłej)"},
    });
}

TEST(Tidy, WordsTypedWithoutOrWithTheWrongAccent) {
    const char* w = "děkuji canción più konverter žlutý příliš café cafè kůň résumé resumé der prodleva "
                    "je dér en én misslich grüße grüsse heißt bass anschläge feuerwehrmänner på "
                    "mærke før ubohých dobrý dobré vylézal velkého velkému gerne fjernt liner lineær ihjel "
                    "neutrale almen hablo propri studi guance giocava auc a v c mužná é ů";
    check(w,
          {
        // Spoken Czech: ej for ý or é (ý on a tie), ýho and ýmu for ého and ému.
        // Never a word the language knows for another (kun: martens; prodlévá: lingers), nor
        // a name inside a sentence, nor one typed plain beside accents or an abbreviation
        // (Namazu is no namažu, SANE no saně).
        {"Czech", "cs",
         "dekuji, cancion! zluty kun, prilis\r\nje dobrej Ubohejch vylejzal VELKÝHO velkýmu prodlévá",
         "děkuji, canción! žlutý kun, příliš\r\nje dobrý Ubohejch vylézal VELKÉHO velkému prodlévá",
         "accents x4; respelling x4; ?kun(kůň en én); ?ubohejch(ubohých); ?prodlévá(prodleva)"},
        {"NameBesideAccents", "@Czech.dic", "Namazu používá SANE a GiNaC, sane-find, snice",
         "Namazu používá SANE a GiNaC, sane-find, snice",
         "?namazu(namanu namažu amanu); ?sane(cane dane hane); ?ginac(giac gina jinac); ?sanefind; "
         "?snice(lnice nice rnice)"},
        // Beside accents, a stem's accent may have slipped (podivala); an ending's is another
        // form (lichem, "by a lich", is no lichém, "odd").
        {"TwoAccentsBesideAccents", "@Czech.dic", "viděla vyskou", "viděla vyskou", "?vyskou(lyskou ryskou viskou)"},
        {"EndingBesideAccents", "@Czech.dic", "viděla, podivala se a stal se lichem",
         "viděla, podívala se a stal se lichem", "accents; ?lichem(lachem lechem lichen)"},
        // A typed accent dropped leaves another letter (můžná is no mužná, "manly"): only
        // another accent, or none where accents mark stress only (Danish konvertér).
        {"Wrong", "it", "Piú KONVERTÉR", "Più KONVERTÉR", "accents; ?konvertér(konverter)"},
        {"Dropped", "cs", "můžná", "můžná", "?můžná(mužná)"},
        // A ring or a diaeresis makes a letter of its own: none swapped for another (tråda is
        // no träda), nor added beside one typed (sparning is no spårning).
        // Nor in a short line, which may lack them by chance (Sparning is no Spårning).
        // Nor in a line of another language, whose words are its own (handled is no håndled);
        // one typed without any accents is the language's (uzywalby: używałby).
        {"NoAccentsInALineOfAnotherLanguage", "@dk.dic", "how text files are handled, and the trash behavior",
         "how text files are handled, and the trash behavior", "?handled(handle handlede handlee)"},
        // Also where most of its words are the language's too (for, in, is, The).
        {"NoAccentsInAnEnglishLineOfSharedWords", "@se.dic", "The default for serial console in debian-installer",
         "The default for serial console in debian-installer", "?debianinstaller"},
        // Nor are its numbers read in this language's words.
        {"NumbersInALineOfAnotherLanguage", "@es.dic", "This will give you 1 point for playing F3 on the board",
         "This will give you 1 point for playing F3 on the board", "?1; ?f3(f fa fb)"},
        {"AccentsInALineTypedWithoutThem", "@pl.dic", "Twoj gorion uzywalby debiana.",
         "Twoj gorion używałby debiana.", "accents; ?gorion(gordon gorgon goriot)"},
        {"LettersOfTheirOwnInAShortLine", "@se.dic", "Sparning misslyckades", "Sparning misslyckades",
         "?sparning(parning spaning sparkning)"},
        {"LettersOfTheirOwn", "@se.dic", "Katalog för sparning, Tråda", "Katalog för sparning, Tråda",
         "?sparning(parning spaning sparkning); ?tråda(bråda råda träda)"},
        // A letter the language does not write may go, as a keyboard without it writes it.
        {"ForeignLetter", "@de_neu.dic", "Santa María", "Santa Maria", "accents"},
        // Whoever typed an accent left none out: förstoraren is no förstöraren.
        {"FewestChanged", "fr", "resume cafe\r\nrésume", "resumé cafe\r\nrésume",
         "accents; ?cafe(café cafè); ?résume(résumé resumé)"},
        // Typed plain among accented words, a word English knows and the language does not is
        // quoted, or a name (évince, "ousts"); so is one the text writes as a name elsewhere.
        {"EnglishWordAmongAccents", "@fr.dic", "Exécute evince en mode aperçu", "Exécute evince en mode aperçu",
         "?evince(dvince lvince mvince)"},
        {"EnglishWordQuotedAlone", "@fr.dic", "les options « mail » et “memos”, ou memos",
         "les options  mail  et memos, ou mémos", "punctuation x3; accents; ?memos(demos mamos mcmos)"},
        {"NameElsewhereInTheText", "@fr.dic", "Evince est un visionneur\r\nVisionneur de documents Evince",
         "Evince est un visionneur\r\nVisionneur de documents Evince", "?evince*2(dvince lvince mvince)"},
        // An accent written for another is nearer than one dropped: dèr is dér, not der.
        // ae, oe, ue, ss, ß in German, aa, ae, oe in Danish: the fewest changes.
        {"Danish", "da", "Dèr var èn paa, maerke foer", "Dér var én på, mærke før",
         "accents x2; respelling x3; ?var(der dér før)"},
        {"German", "de",
         "Mißlich: Gruesse, heisst Bass ANSCHLAEGE der Feuerwehrmaenner FeuerwehrMaenner",
         "Misslich: Grüsse, heißt Bass ANSCHLÄGE der Feuerwehrmänner FeuerwehrMänner",
         "respelling x6"},
        {"OnlyInItsLanguage", "en", "Grüße Gruesse", "Grüße Gruesse", "?gruesse(grüsse)"},
        // Danish before 1948; a stress accent the spelling may leave out, but no other word
        // (almén is no almen), nor an accent another language needs (habló is no hablo).
        {"DanishOld", "da", "Konvertér, gærne fjærnt nevtrale almén AVC",
         "Konverter, gerne fjernt neutrale almén A V C",
         "accents; respelling x3; abbreviations; ?almén(almen)"},
        // That spelling's æ stood before a consonant, but an adjective's -ær is no -er (linær is
        // lineær mistyped, not liner).
        {"DanishOldNotBeforeAnEnding", "da", "en linær, ihjæl", "en linær, ihjel", "respelling; ?linær(liner lineær)"},
        {"SpanishTense", "es", "habló", "habló", "?habló(hablo)"},
        {"ItalianOld", "it", "proprii studii guancie giuocava", "propri studi guance giocava",
         "respelling x4"},
    });
}

// A typo or a name is reported rather than cut into other words.
TEST(Tidy, KeepsTheWordItReads) {
    const char* w = "password pas word comentario comen taro sekunder ske under slut status "
                    "lina rien elle vit lord rava nal die ausgabe datei the dog house halv døv "
                    "halvdød død nie wykrywalny niewykrywalna r a v n l horse hose mouse two "
                    "li sar el il et avant";
    check(w, {
        // A capitalised word inside a sentence: a name, never cut.
        {"English", "en", "pasword lord Ravanal lord TheDoghouse",
         "pasword lord Ravanal lord TheDoghouse", "?pasword(password); ?ravanal; ?thedoghouse"},
        {"SpanishTypo", "es", "comentaro", "comentaro", "?comentaro(comentario)"},
        {"Danish", "da", "skeunder halvdøv", "skeunder halv døv", "compounds; ?skeunder(sekunder)"},
        {"SwedishCompound", "sv", "slutstatus", "slut status", "compounds"},
        {"PolishNegationBesideAnotherForm", "pl", "niewykrywalny", "niewykrywalny", "?niewykrywalny(niewykrywalna)"},
        {"FrenchName", "fr", "elle vit Linarien. Linarien", "elle vit Linarien. Linarien",
         "?linarien*2"},
        {"GermanNounsTakeCapitals", "de", "die Ausgabedatei", "die Ausgabe Datei", "compounds"},
        // A name's own apostrophe is no elision's (El' rien: "El nothing"), nor one that stands
        // for letters left out (aid'ra).
        {"NameWithAnApostropheAtTheStart", "en", "Li'sar", "Li'sar", "?lisar(lina sar)"},
        {"NameWithAnApostrophe", "fr", "il vit El'rien et Li'sar. L'avant aid'ra",
         "il vit El'rien et Li'sar. L' avant aid'ra", "separators; ?elrien(rien); ?lisar(lina sar); ?aidra"},
        // Each unknown word once, however written; several rules on one token.
        {"EachUnknownOnce", "en",
         "The hous, the Hous! dog zzzzzz\r\nhous“ the house\u2014dog the \u00ab2\u00bb",
         "The hous, the Hous! dog zzzzzz\r\nhous the house dog the two",
         "punctuation x2; punctuation + numbers; ?hous*3(house horse hose); ?zzzzzz"},
    });
    // A letter the language does not write as a keyboard without it would (Ravánal). A word
    // in small letters that the language does not know either is a name too (ravanal, vogon);
    // a typo stays for its suggestion (ravanol). A name's apostrophe is not said (Li'sar); a
    // word's stays its own (kill'd).
    const TidyResult named = Tidier(keyspace("lord r a v n l i s kill d ravanel o g"), "en")
                                 .tidy("Lord Ravánal, lord ravanol vogon Li'sar kill'd", true, SpellOut::Names);
    EXPECT_EQ(named.text, "Lord R a v a n a l, lord ravanol v o g o n L i s a r kill' d");
    EXPECT_EQ(report(named), "spelled out x3; separators; ?ravanol(ravanel)");
    // Asked for words: also a word the language knows (adored, however near adore).
    Tidier words(keyspace("password adore a d o r e z q k"), "en");
    EXPECT_EQ(words.tidy("adored pasword zqkz", false, SpellOut::Words).text,
              "a d o r e d pasword z q k z");
    EXPECT_EQ(words.tidy("adored zqkz", false, SpellOut::Names).text, "adored z q k z");
    EXPECT_EQ(spelledOut("Peťa"), "P e ť a");
}

// Symbols, prices, decimals, telephone numbers and addresses in the words of the text's
// language, each a word of its shipped dictionary.
TEST(Tidy, SymbolsInTheShippedDictionaries) {
    check("", {
        // A known word beside a symbol stays.
        {"EnglishPricesAndSymbolsApart", "@eng.dic",
         "10% more $5.99 £1 or €20 (10 %) 1,000 rock&roll ten % & more",
         "ten percent more five dollars ninety nine one pound or twenty euros (ten percent) one "
         "thousand rock and roll ten % & more", "symbols x4; numbers; symbols; numbers; symbols"},
        // A date or a span of years is no telephone number; a version's revision no range.
        {"EnglishTelephoneNotDate", "@eng.dic", "+44 20 7946 0958 or 555-1234. 2024-01-15 1914-1918 1.2.3-4",
         "plus four four two zero seven nine four six zero nine five eight or five five five one "
         "two three four. two thousand twenty four zero one fifteen nineteen fourteen to "
         "nineteen eighteen one point two point three dash four",
         "telephone numbers x5; numbers x3"},
        // A number from 1100 to 1999 is a year where years read otherwise than amounts; its
        // round hundreds read the same either way.
        {"YearsAsYears", "@eng.dic", "In 1991, born (1949), 1500 gold, 2008", "In nineteen ninety one, "
         "born (nineteen forty nine), fifteen hundred gold, two thousand eight", "numbers x4"},
        {"GermanYearsAsYears", "@de_neu.dic", "Im Jahr 1991", "Im Jahr neunzehnhundert einundneunzig",
         "numbers"},
        {"GermanDecades", "@de_neu.dic", "die 70er Jahre, in den 1970er Jahren, 20er.",
         "die siebziger Jahre, in den neunzehnhundert siebziger Jahren, zwanziger.", "numbers x3"},
        // A number in the fewest words the dictionary holds (settantuno, centottanta), a word
        // for a hundred joined only to its whole multiplier (millenove is 1009: mille
        // novecento). Apart, an Italian ten or hundred gets back the vowel it drops joined
        // (cento ottanta cinque, not cent).
        {"ItalianNumberWords", "@it.dic", "71 anni e 180 punti, il 17esimo, 185 e 1998 persone",
         "settantuno anni e centottanta punti, il diciassettesimo, cento ottanta cinque e mille novecento "
         "novantotto persone",
         "numbers x5"},
        // A Polish year before the word for year is an ordinal, in the locative after w.
        {"PolishYearsBeforeRok", "@pl.dic", "w 1918 r. i od 1905 roku, w 1949 r.",
         "w tysiąc dziewięćset osiemnastym r. i od tysiąc dziewięćset piątego roku, w tysiąc "
         "dziewięćset czterdziestym dziewiątym r.", "numbers x3"},
        {"YearsInBrackets", "@se.dic", "levde (1372-1879)",
         "levde (trettonhundra sjuttiotvå till artonhundra sjuttionio)", "numbers"},
        // A program's placeholders are codes, not numbers.
        {"Placeholders", "@pl.dic", "Koszt: %1, Utrzymanie %2, %s", "Koszt: %1, Utrzymanie %2, %s",
         "?1; ?2"},
        // A number and its full stop before a word is an ordinal where the language writes
        // them so; where its case is not known it stays as typed, no count.
        {"DanishOrdinalsWithAFullStop", "@dk.dic", "i 1. verdenskrig, det 16. århundrede. I det 7. Han",
         "i første verdenskrig, det sekstende århundrede. I det syvende. Han", "numbers x3"},
        {"GermanOrdinalsWithAFullStop", "@de_neu.dic", "im 12. Jahrhundert, der 2. Weltkrieg",
         "im zwölften Jahrhundert, der zweite Weltkrieg", "numbers x2"},
        {"CzechOrdinalsWithAFullStop", "@Czech.dic", "během 20. století a 20.století, 6.ledna",
         "během dvacátého století a 20.století, šestého ledna", "numbers x2; ?20století(století)"},
        // A host or file name reads its dots too, and a path its slashes; an abbreviation's
        // letters are none (e.g.), nor is a sentence run on (End.Next) or a date.
        {"EnglishAddress", "@eng.dic", "<anna@example.com> www.debian.org, e.g. a 15-Puzzle "
         "Node.js /etc/mime.types End.Next org.gnome.desktop.background on 11.09.2001",
         "<anna at example dot com> www dot debian dot org, e.g. a fifteen Puzzle Node dot js "
         "slash etc slash mime dot types End Next org dot gnome dot desktop dot background on eleventh "
         "ninth two thousand one",
         "addresses x2; numbers; addresses x2; separators; addresses; numbers"},
        // A setting's name may go on in capitals after its maker's two labels; a sentence run on
        // in two does not.
        {"CapitalisedSettingName", "@eng.dic", "the key “org.gtk.Settings.FileChooser”, see.Then.Go",
         "the key org dot gtk dot Settings dot FileChooser, see Then Go",
         "addresses + punctuation; separators; ?filechooser"},
        {"CzechFileNamesAndPaths", "@Czech.dic", "soubor příklad.txt v /home/honza/Výsledky.pdf, x.txt, .skrytý.txt",
         "soubor příklad tečka txt v lomeno home lomeno honza lomeno Výsledky tečka pdf, x tečka txt, tečka skrytý "
         "tečka txt", "addresses x4"},
        {"PolishSlashBesideANumber", "@pl.dic", "A4/Letter, PS/2", "A cztery ukośnik Letter, PS dwa", "numbers x2"},
        {"CzechSlashesBetweenNamesAndNumbers", "@Czech.dic", "Windows NT/2000/XP/Vista/7",
         "Windows NT lomeno dva tisíce lomeno XP lomeno Vista lomeno sedm", "numbers"},
        // A standard's number before a full stop that is no decimal mark, digit by digit.
        {"DanishStandardsNumber", "@dk.dic", "wifi eller 802.11", "wifi eller otte nul to punktum elleve", "numbers"},
        {"GermanWebAddressWithUser", "@de_neu.dic", "URL (http://user:pass@server/file.ics)",
         "URL (http Doppelpunkt Schrägstrich Schrägstrich user Doppelpunkt pass at server Schrägstrich file Punkt ics)",
         "addresses"},
        {"SpanishWebAddress", "@es.dic", "en https://www.debian.org/",
         "en https dos puntos barra oblicua barra oblicua www punto debian punto org/",
         "addresses"},
        // An address's names stay whole, cut into words they would lead elsewhere; a quote
        // opened right after a word is one the blank before was left out of.
        {"SwedishAddressStaysWhole", "@se.dic", "litehtml: se http://www.litehtml.com eller /etc/mailfilter.conf",
         "litehtml: se http kolon snedstreck snedstreck www punkt litehtml punkt com eller snedstreck etc snedstreck "
         "mailfilter punkt conf",
         "addresses x2; ?litehtml*2; ?mailfilter"},
        {"ItalianQuoteAfterWord", "@it.dic", "ad esempio,\"ldap.example.org\" o esempio\"/home/pippo/Posta\"",
         "ad esempio, \"ldap punto example punto org\" o esempio \"slash home slash pippo slash Posta\"",
         "spaces + addresses; spaces + separators"},
        // × and ÷ between numbers read, × joined to them as a size's; other signs of
        // mathematics stay for the report. A list keeps its commas, a dash between numbers is
        // a range, a zero before a full stop a decimal's.
        {"EnglishArithmeticAndLists", "@eng.dic", "a 3×3 grid (6 × 5) pages 1,3,5-7,9 or 5–10 ∧ 0.909",
         "a three by three grid (six times five) pages one, three, five to seven, nine or five "
         "to ten ∧ zero point nine zero nine",
         "arithmetic + numbers; numbers; arithmetic; numbers x2; punctuation + numbers; numbers; ?∧"},
        // A size's sides are amounts, not years; a formula with brackets stays as typed; a
        // word after a number is made words by the later rules.
        {"SizesAndFormulas", "@eng.dic", "a 1920x1080 screen, 1/(n+1) and 2*3, not 0x800",
         "a one thousand nine hundred twenty by one thousand eighty screen, 1/(n+1) and two times three, not "
         "zero x eight zero zero", "arithmetic + numbers; numbers x2; ?1n1(an ana anb)"},
        {"PolishSize", "@pl.dic", "plansza 8x8", "plansza osiem na osiem", "arithmetic + numbers"},
        {"GermanWordAfterNumber", "@de_neu.dic", "Jedes 3×3-Teilfeld, 16-Bit-Samples",
         "Jedes drei mal drei Teil Feld, sechzehn Bit Samples",
         "arithmetic + numbers + compounds; numbers + separators"},
        // An arrow names its key: dropped, Super→ would be Super alone, another shortcut.
        {"ArrowKeys", "@eng.dic", "Press Super→ or Ctrl Alt ←, then ↑.",
         "Press Super right arrow or Ctrl Alt left arrow, then up arrow.", "arrows x3"},
        {"GermanArrowKeys", "@de_neu.dic", "drücken Sie Umschalttaste→ oder Super↓",
         "drücken Sie Umschalt Taste Pfeil rechts oder Super Pfeil unten", "arrows + compounds; arrows"},
        {"PolishArrowKeys", "@pl.dic", "klawisze Shift→ i ←", "klawisze Shift strzałka w prawo i strzałka w lewo",
         "arrows x2"},
        // A range or a score runs between numbers of their own; in a name, before a leading
        // zero or down from a long number the dash is a dash. A name's plus signs are said.
        {"EnglishCodesAndPlusSigns", "@eng.dic", "won 41-8 on x86-64, annex 10-03, 8859-1 in C++-code and C++11, 5+3",
         "won forty one to eight on x eighty six dash sixty four, annex ten dash zero three, eight "
         "thousand eight hundred fifty nine dash one in C plus plus code and C plus plus eleven, "
         "five plus three", "numbers x4; separators; numbers x2"},
        // A fraction's slash is read; a date's or a pair's keeps the numbers apart. A version's
        // wildcard keeps its dot; a number between small letters is a name's (w3m).
        {"EnglishFractions", "@eng.dic", "at 1/256 or (3 1/2) on 8/12 or 24/7 in 2.x w3m, 2/3 of",
         "at one divided by two hundred fifty six or (three one divided by two) on eight slash twelve or "
         "twenty four slash seven in two point x w3m, two divided by three of", "numbers x7; ?w3m(wam wdm wem)"},
        {"NoFractionAfterAName", "@eng.dic", "Civ1/2", "Civ one slash two", "numbers"},
        // Where nouns take capitals, after any capitalised word, which may be a name.
        {"GermanNoFractionAfterALabel", "@de_neu.dic", "Outlook Express 5/6 und 5/6 der Fläche",
         "Outlook Express fünf Schrägstrich sechs und fünf geteilt durch sechs der Fläche", "numbers x2"},
        // A time's hour without its leading zero.
        // Not in a row of numbers with colons, whose every digit and colon is said.
        {"FrenchTimes", "@fr.dic", "à 01:40 sur 02:00:01:02",
         "à un quarante sur 02:00:01:02", "numbers; ?02000102"},
        {"GermanDivisionAndZero", "@de_neu.dic", "15÷100 0.909", "fünfzehn geteilt durch einhundert null Komma neun null neun",
         "arithmetic + numbers; numbers"},
        {"GermanUnitsAndDate", "@de_neu.dic", "3,5 km 20°C am 15.01.2024",
         "drei Komma fünf km zwanzig Grad Celsius am fünfzehnten ersten zweitausend vierundzwanzig", "numbers; symbols; numbers"},
        {"CzechPluralForms", "@Czech.dic", "5 € a 2 € 3,5%",
         "pět eur a dva eura tři čárka pět procenta", "numbers; symbols; numbers; symbols x2"},
        {"PolishPluralForms", "@pl.dic", "22 $", "dwadzieścia dwa dolary", "numbers; symbols"},
        {"FrenchDecimalsAndTelephone", "@fr.dic", "3,14 et 3,05 et 06 12 34 56 78",
         "trois virgule quatorze et trois virgule zéro cinq et zéro six un deux trois quatre "
         "cinq six sept huit", "numbers x2; telephone numbers x5"},
        {"ItalianPlus", "@it.dic", "+39 06 1234", "più tre nove zero sei uno due tre quattro",
         "telephone numbers x3"},
        // A currency written before its amount reads after it, as one change.
        {"DutchEuroBefore", "@nl.dic", "€ 5", "vijf euro", "numbers + symbols"},
        {"DanishAddress", "@dk.dic", "anna@firma.dk", "anna snabel-a firma punktum dk",
         "addresses"},
        // A word for a hundred or a thousand joined only to its whole multiplier: honderdvijf
        // is 105, not the start of 185.
        {"DutchHundreds", "@nl.dic", "185.000 en 128", "honderd vijfentachtig duizend en honderd achtentwintig", "numbers x2"},
        {"SwedishDegrees", "@se.dic", "3,5 °C", "tre komma fem grader Celsius", "numbers; symbols"},
        // A minus sign is read, never dropped; a dash between numbers is a range, not a minus,
        // and a full stop that is no decimal mark a section's or version's.
        {"EnglishMinus", "@eng.dic", "-5, (−3) -10% --2 1-2 10%-20% $5/$7",
         "minus five, (minus three) minus ten percent --two one to two ten percent twenty "
         "percent five dollars slash seven dollars",
         "numbers; punctuation + numbers; symbols; numbers x2; symbols + separators x2"},
        // A slash between words is said: a blank makes a chain (Czech zisku ztráty: "profit of
        // the loss"), "or" a pair's parts alternatives; not in a unit or and/or.
        {"CzechSlashBetweenWords", "@Czech.dic", "zisku/ztráty události/úkolu/poznámky S/MIME m/s",
         "zisku lomeno ztráty události lomeno úkolu lomeno poznámky S lomeno MIME m/s", "separators x3"},
        {"ItalianSlashBesideALetterWord", "@it.dic", "(Da/A)", "(Da slash A)", "separators"},
        // So is one before a compound's other end (des Zeigers oder Schalters).
        {"GermanSlashBeforeASuspendedPart", "@de_neu.dic", "des Zeigers/-schalters", "des Zeigers Schrägstrich schalters",
         "separators"},
        {"EnglishSlashBetweenWords", "@eng.dic", "keyword/value pairs, SSL/TLS, and/or TCP/IP km/h usr/bin CD/DVD S/MIME",
         "keyword slash value pairs, SSL slash TLS, and/or TCP/IP km/h usr slash bin CD slash DVD S slash MIME",
         "separators x5"},
        // One takes the gender of the currency or unit after it.
        {"GermanSectionsRangesDates", "@de_neu.dic", "Abschnitt 16.2, Version 2.0, 5-7 am 8.12.2026",
         "Abschnitt sechzehn Punkt zwei, Version zwei Punkt null, fünf bis sieben am achten zwölften "
         "zweitausend sechsundzwanzig", "numbers x4"},
        {"EnglishSectionCurrencyFirstTripledCapitals", "@eng.dic", "See 3.8.1 and $ 5. SSSD",
         "See three point eight point one and five dollars. S S S D",
         "numbers; numbers + symbols; abbreviations"},
        {"GermanMinusAndOne", "@de_neu.dic", "-3,5 °C 1 € 1£", "minus drei Komma fünf Grad Celsius ein Euro ein Pfund",
         "numbers; symbols; numbers; symbols x2"},
        {"SpanishOneHasGender", "@es.dic", "20 % 1€ y 1£", "veinte por ciento un euro y una libra",
         "numbers; symbols x3"},
        {"FrenchOneHasGender", "@fr.dic", "20 °F 1£ ou -1€",
         "vingt degrés F une livre ou moins un euro", "numbers; symbols x3"},
        // One before a noun in the noun's gender as its ending or its definite form tells;
        // not before a word that joins, nor after one that names what it numbers.
        {"ItalianOneBeforeANoun", "@it.dic", "perde 1 PF, 1 spada e 1 zaino, 0,1 e 2, versione 1 nuova",
         "perde un PF, una spada e uno zaino, zero, uno e due, versione uno nuova", "numbers x6"},
        // The commonest nouns whose ending tells the other gender, French's analysis, and the
        // first of words joined by a slash.
        {"SpanishAndFrenchGenders", "@es.dic", "1 programa, 1 foto/vídeo y 1 casa",
         "un programa, una foto barra oblicua vídeo y una casa", "numbers x2; separators; numbers"},
        {"FrenchGenderFromAnalysis", "@fr.dic", "importer 1 photo et 1 système", "importer une photo et un système",
         "numbers x2"},
        {"SwedishOneBeforeANoun", "@se.dic", "1 fil och 1 svärd, 1 äpple", "en fil och ett svärd, ett äpple",
         "numbers x3"},
        {"GermanOneBeforeANoun", "@de_neu.dic", "1 Datei und 1 Schwert", "eine Datei und ein Schwert",
         "numbers x2"},
        // The number sign is a word, not an n with its degrees dropped.
        // A gender's ending after a slash says the other form; a slash between words stays said.
        {"SpanishGenderSlash", "@es.dic", "Bienvenido/a, todos/as y entrada/salida",
         "Bienvenido o Bienvenida, todos o todas y entrada barra oblicua salida", "separators x3"},
        // An ordinal's ending after a full stop (1.º, 2.ª) makes it the ordinal.
        {"SpanishOrdinalsWithAFullStop", "@es.dic", "el 1.º de mayo, la 2.ª fila", "el primero de mayo, la segunda fila",
         "numbers x2"},
        {"SpanishNumberSign", "@es.dic", "Nº 5, Nº12 y los nºs",
         "Número cinco, Número doce y los números", "number signs; numbers; number signs + "
         "numbers; number signs"},
        {"FrenchNumberSign", "@fr.dic", "le n° 5", "le numéro cinq", "number signs; numbers"},
        // After a preposition that governs the genitive, the number is in it; one keeps its
        // doubt of gender.
        {"PolishGenitive", "@pl.dic", "od 0 do 1100 dni, do 1 minuty, od 0 do 1, z 5 kulek.",
         "od zera do tysiąca stu dni, do jeden minuty, od zera do jednego, z pięciu kulek.", "numbers x6"},
        // A number with a full stop ending the line after a preposition may be an ordinal
        // whose noun is cut off: left as typed. Elsewhere, and ending a range, it ends a
        // sentence.
        {"PolishOrdinalCutOff", "@pl.dic", "Ma 5.\r\nGra jest na 1.\r\nod 1 do 9.",
         "Ma pięć.\r\nGra jest na 1.\r\nod jednego do dziewięciu.", "numbers x3; ?1"},
        // A clock's hour after its word is an ordinal in that word's case; a count is not.
        {"PolishHours", "@pl.dic", "od pozycji godziny 3. O godzinie 22, godzina 2, przez 3 godziny",
         "od pozycji godziny trzeciej. O godzinie dwudziestej drugiej, godzina druga, przez trzy godziny",
         "numbers x4"},
        // An English ordinal in another language is quoted English.
        {"EnglishOrdinalQuoted", "@pl.dic", "takie jak 1st, 2nd czy 23rd", "takie jak 1st, 2nd czy 23rd",
         "?1st(ast bst cst); ?2nd(and bnd dnd); ?23rd(aard ard bard)"},
        // After a preposition, the noun's ending tells the case (v 72 zemích, s 5 soubory); not
        // an accusative's (na 5 minut), nor one, whose gender the number does not show, nor
        // zero, which counts in one form (s nula bajty).
        {"CzechOtherCases", "@Czech.dic", "o 118 chemických prvcích, ve 3 případech, k 5 souborům, před 2 dny, "
         "na 5 minut, s 0 bajty",
         "o sto osmnácti chemických prvcích, ve třech případech, k pěti souborům, před dvěma dny, na pět minut, "
         "s nula bajty",
         "numbers x6"},
        // One before a noun in its gender; one that counts nothing, a label's or a sum's, as
        // Czech counts (jedna), and so after a genitive preposition (od jedné).
        {"CzechOne", "@Czech.dic", "hráč 1 hraje, 1 soubor, 1 hodina, 1 okno, 21 souborů, F1, od 1 do 9, 1 den",
         "hráč jedna hraje, jeden soubor, jedna hodina, jedno okno, dvacet jedna souborů, F jedna, od jedné do "
         "devíti, jeden den", "numbers x9"},
        // So with an adjective between the preposition and the number; not without the
        // preposition, where the number governs the adjective (posledních sedm dní).
        {"CzechAdjectiveBetween", "@Czech.dic", "v následujících 7 dnech, z prvních 8 barev, posledních 7 dní",
         "v následujících sedmi dnech, z prvních osmi barev, posledních sedm dní", "numbers x3"},
        // Both numbers of a pair after "between" take its case; not those of another pair.
        {"CzechPairAfterBetween", "@Czech.dic", "mezi 6 a 14, Mezi 2 a 4 soubory, jsou 6 a 14",
         "mezi šesti a čtrnácti, Mezi dvěma a čtyřmi soubory, jsou šest a čtrnáct", "numbers x6"},
        // The genitive's form where the dictionary lacks the instrumental's (czternastoma).
        {"PolishPairAfterBetween", "@pl.dic", "między 6 a 14 dalej, z 14 plikami",
         "między sześcioma a czternastu dalej, z czternastu plikami", "numbers x3"},
        {"CzechGenitive", "@Czech.dic", "do 9 políček z 29 lekcí a 5 dnů, od 1970",
         "do devíti políček z dvaceti devíti lekcí a pět dnů, od tisíce devíti set sedmdesáti",
         "numbers x4"},
        // A number hyphened to an adjective takes the form it has joined to it, and one
        // hyphened to that form's ending is the form, or the number where the dictionary lacks
        // the form (dwunasto): the ending is no word ("to": this).
        {"PolishNumberBeforeAdjective", "@pl.dic", "o 8-znakowym haśle, 12-to godzinnego",
         "o ośmio znakowym haśle, dwanaście godzinnego", "numbers x2"},
        {"CzechNumberBeforeAdjective", "@Czech.dic", "24-hodinový a 5-ti, 7bitové a 20ti, 5ks",
         "dvaceti čtyř hodinový a pěti, sedmi bitové a dvaceti, pět ks", "numbers x5"},
        // One with the end of an ordinal's form is that ordinal, hyphened or joined; a short
        // word joined is no adjective (ty: you).
        {"PolishOrdinalEndings", "@pl.dic", "po raz 5-ty, 2gi, 3-cia, 21szy i 4te, 2ego",
         "po raz piąty, drugi, trzecia, dwudziesty pierwszy i czwarte, drugiego", "numbers x6"},
        // A day beside a month's name is the ordinal it is, its full stop the ordinal's mark;
        // a year after one reads as a year. A count, or a sentence's full stop, stays.
        {"PolishDates", "@pl.dic", "od 1 stycznia 2024 do 5 maja, 5 dni",
         "od pierwszego stycznia dwa tysiące dwudziestego czwartego do piątego maja, pięć dni",
         "numbers x4"},
        {"CzechDates", "@Czech.dic", "od 1. ledna do 25. května", "od prvního ledna do "
         "dvacátého pátého května", "numbers x2"},
        {"GermanDates", "@de_neu.dic", "Am 1. Januar 1970, 1. Mai", "Am ersten Januar neunzehnhundert siebzig, ersten Mai", "numbers x3"},
        {"DanishDates", "@dk.dic", "den 1. januar 1970 og 2 dage", "den første januar nitten hundrede og "
         "halvfjerds og to dage", "numbers x3"},
        {"EnglishDates", "@eng.dic", "On January 1, 1970 or May 7. March 3 miles in May 2020",
         "On January first, nineteen seventy or May seventh. March three miles in May two thousand "
         "twenty", "numbers x5"},
        {"FrenchItalianFirstOnly", "@fr.dic", "le 1 janvier et le 2 mai", "le premier janvier et le "
         "deux mai", "numbers x2"},
        // A quoted mark is the text's subject: named, for the reader sees no punctuation.
        {"EnglishQuotedMarks", "@eng.dic", "separated by “;”, \",\" or «:». A; b", "separated by "
         "semicolon, comma or colon. A; b", "punctuation x3"},
        {"ItalianQuotedSigns", "@it.dic", "usare «+» e «-»", "usare più e meno", "punctuation x2"},
        {"FrenchSpacedQuotedMark", "@fr.dic", "par « ; » et «a» , «b»", "par  point virgule  et a , b",
         "punctuation x5"},
        {"DutchFirstOnly", "@nl.dic", "vanaf 1 januari 1970 en 2 mei", "vanaf eerste januari negentienhonderd zeventig en twee mei", "numbers x3"},
        // Digits one after the other written with a comma and the next after a conjunction
        // are a list, not a decimal.
        {"ItalianListNoDecimal", "@it.dic", "sono 0,1 e 2; 0,5 e 1", "sono zero, uno e due; zero virgola cinque e uno",
         "numbers x4"},
        {"FrenchListInBrackets", "@fr.dic", "(1,2 ou 3) mais 1,2 kg", "(un, deux ou trois) mais un virgule deux kg",
         "numbers x3"},
        // After a name one is the name's number, no article (Region uno, not Region un).
        // After a noun that an article or a preposition marks, one is a label, whatever follows.
        {"SpanishOneAfterANoun", "@es.dic", "El jugador 1 controla al Gusano 1. Tiene 1 casa.",
         "El jugador uno controla al Gusano uno. Tiene una casa.", "numbers x3"},
        {"ItalianOneAfterAName", "@it.dic", "lettore Region 1 DVD e 1 spada", "lettore Region uno DVD e una spada",
         "numbers x2"},
        // Split at its joints, ventitré loses the accent that only ends the whole word.
        {"ItalianFirstAndTwentyThree", "@it.dic", "il 1 gennaio, 23 anni", "il primo gennaio, ventitré anni",
         "numbers x2"},
        // The case the neighbours show: a genitive adjective before, a noun's ending after;
        // the ordinal's ending after a hyphen.
        {"PolishCaseFromNeighbours", "@pl.dic", "z ostatnich 5 dni, w 5 plikach, z 3 plikami, ich 5 dzieci, 2-ego",
         "z ostatnich pięciu dni, w pięciu plikach, z trzema plikami, ich pięć dzieci, drugiego",
         "numbers x5"},
        // A range's end in its start's case, or in the case its word governs.
        {"RangesInCase", "@pl.dic", "przez 5-10 sekund", "przez pięć do dziesięciu sekund", "numbers"},
        // Before a noun in the genitive singular a number from two on is an ordinal, at a
        // range's start too; one may count (w ciągu 1 roku).
        {"PolishOrdinalBeforeSingular", "@pl.dic", "Zwiń od 2 poziomu, od 5 do 10 poziomu, od 5 do 10 plików",
         "Zwiń od drugiego poziomu, od piątego do dziesiątego poziomu, od pięciu do dziesięciu plików",
         "numbers x5"},
        {"CzechRangesInCase", "@Czech.dic", "během 5-10 sekund, 5-10 let", "během pěti až deseti sekund, pět až "
         "deset let", "numbers x2"},
        // A standard's or model's number joined to its abbreviation, or apart after a
        // standards body's, is said digit by digit, but a year or a round number; in brackets
        // too.
        {"EnglishCodesDigitByDigit", "@eng.dic",
         "RFC822, ISO-8859-15, IDNA2008, JPEG2000, ISO 8601, ISO 9000 (GB18030)",
         "RFC eight two two, ISO eight eight five nine dash fifteen, IDNA two thousand eight, "
         "JPEG two thousand, ISO eight six zero one, ISO nine thousand (GB one eight zero three zero)",
         "numbers x7"},
        // So is one after a slash that follows such a number.
        {"EnglishCodesAfterASlash", "@eng.dic", "RFC822/2822", "RFC eight two two slash two eight two two", "numbers"},
        // An en dash alone between numbers is a range's, and so is a year's span that ends in
        // its last two digits.
        {"EnglishRangeDashes", "@eng.dic", "2004 – 2023, 1994–98",
         "two thousand four to two thousand twenty three, nineteen ninety four to ninety eight",
         "numbers; ranges; numbers; punctuation + numbers"},
        // An em dash between a number and a greater one too; not before a smaller one.
        {"CzechRangeEmDash", "@Czech.dic", "© 1996 — 2022, kapitola 5 — 3 věci",
         " jeden tisíc devět set devadesát šest až dva tisíce dvacet dva, kapitola pět  tři věci",
         "punctuation; numbers; ranges; numbers x2; punctuation; numbers"},
        // A colon between small numbers, the second of one digit, is a ratio's; not a time's
        // nor after a name (chapter and verse).
        {"GermanRatios", "@de_neu.dic", "Format 4:3 oder 16:9 um 4:30", "Format vier zu drei oder sechzehn zu neun um vier dreißig",
         "numbers x3"},
        {"DanishVerseNoRatio", "@dk.dic", "format 4:3, som Markus 1:1", "format fire til tre, som Markus et kolon et",
         "numbers x2"},
        // Not after a bracket around a word: a name's parts.
        {"CzechDashAfterBracketedWord", "@Czech.dic", "Umělec (Album) – 01", "Umělec (Album)  nula jedna",
         "punctuation; numbers"},
        // A country's dollar is the dollar, its letters before the word.
        {"CountryDollar", "@eng.dic", "costs US$5 or 8 US$", "costs five US dollars or eight US dollars",
         "symbols; numbers; symbols"},
        // A plus after a number, before no other, is said: "or more".
        {"PlusAfterANumber", "@eng.dic", "Android 4.0+ or 4.0+-devices, 18+ only, 6=4+2",
         "Android four point zero plus or four point zero plus devices, eighteen plus only, six equals four plus two",
         "numbers x4"},
        // A hyphen alone between a number and a greater one is a range's too, its end in the
        // case the range's word governs; beside an equals sign, which is said, a sum's minus.
        {"RangeHyphens", "@eng.dic", "30 - 300 beats, 10 - 2 = 8, 20 - 10",
         "thirty to three hundred beats, ten minus two equals eight, twenty - ten",
         "numbers; ranges; numbers x2; arithmetic; numbers; symbols; numbers x3"},
        {"PolishRangeHyphen", "@pl.dic", "od 5 - 10 plików", "od pięciu do dziesięciu plików",
         "numbers; ranges; numbers"},
        // A cell range's colon, a list's slashes, a zone's minus and a percentage divided are
        // said; a time's colon is not.
        {"SwedishCellRangesAndLists", "@se.dic", "Summa A1:E10 och Word 97/2000/XP",
         "Summa A ett kolon E tio och Word nittiosju snedstreck tvåtusen snedstreck XP", "numbers x2"},
        {"EnglishSignsBetweenNumbers", "@eng.dic", "GMT-8:00, 1.99%/12, 26300:2, 10:30",
         "GMT minus eight colon zero zero, one point nine nine percent divided by twelve, twenty six thousand three "
         "hundred colon two, ten thirty",
         "numbers; numbers + symbols; numbers x2"},
        // A number in the other decimal mark keeps its sign and its comma said.
        {"SignAfterTheOtherDecimalMark", "@Czech.dic", "sazba 1.99%/12 a 1.5%",
         "sazba jedna tečka devadesát devět procenta děleno dvanáct a jedna tečka pět procenta",
         "numbers + symbols; symbols + numbers"},
        {"EnglishCommaBetweenNumbers", "@eng.dic", "1,99% or 1,5° and 1,2,3 but 1,000",
         "one comma ninety nine percent or one comma five degrees and one, two, three but one thousand",
         "symbols + numbers x2; numbers x2"},
        // Thousands in groups are an amount, however long; a row of numbers is no group.
        {"PolishGroupsAndAddresses", "@pl.dic", "Kwota 10\u00a0200\u00a0000 i 192.168.1.1",
         "Kwota dziesięć milionów dwieście tysięcy i sto dziewięćdziesiąt dwa kropka sto sześćdziesiąt osiem "
         "kropka jeden kropka jeden",
         "spaces + numbers; numbers"},
        // An address is no amount: not where its last groups look like thousands, nor where
        // all four do (billions), nor before a port after two colons. An IPv6 address stays.
        {"DutchAddresses", "@nl.dic", "Gebruik 192.168.1.254 of 192.168.254.254::2525, niet 12.000.000.000 euro",
         "Gebruik honderd tweeënnegentig punt honderd achtenzestig punt één punt tweehonderd "
         "vierenvijftig of honderd tweeënnegentig punt honderd achtenzestig punt tweehonderd "
         "vierenvijftig punt tweehonderd vierenvijftig dubbele punt dubbele punt tweeduizend vijfhonderd "
         "vijfentwintig, niet twaalf miljard euro",
         "numbers x3"},
        // A time's minutes with a leading zero keep their colon: no "one zero six".
        {"TimeWithZeroMinutes", "@de_neu.dic", "um 01:06 Uhr oder 10:30 Uhr",
         "um eins Doppelpunkt null sechs Uhr oder zehn dreißig Uhr", "numbers x2"},
        // An equals sign and a semicolon are said beside numbers: no "six four plus two", no
        // list's values run together; a dash among them is no range.
        {"PolishEqualsAndListBesideNumbers", "@pl.dic", "6=4+2 oznacza, brak;180;90-270;odbicie i 0=środek",
         "sześć równa się cztery plus dwa oznacza, brak średnik sto osiemdziesiąt średnik dziewięćdziesiąt "
         "myślnik dwieście siedemdziesiąt średnik odbicie i zero równa się środek", "numbers x3"},
        // Thousands grouped the other language's way read as that number, not as a row.
        {"FrenchNumberWrittenTheEnglishWay", "@fr.dic", "Point : 123,456.78 et 1,5",
         "Point : cent vingt trois mille quatre cent cinquante six virgule soixante dix huit et un virgule cinq",
         "numbers x2"},
        // A line whose other numbers take a full stop for decimals groups no thousands with one:
        // 123.675 rounds to 124, not 123 675; alone, or beside a version's 2.0, it groups.
        {"DutchDecimalsWrittenTheEnglishWay", "@nl.dic", "123.675 wordt 124 en 3.14159 wordt 3.14",
         "honderd drieëntwintig punt zeshonderd vijfenzeventig wordt honderd vierentwintig en drie punt "
         "één vier één vijf negen wordt drie punt veertien",
         "numbers x4"},
        {"DutchThousandsBesideAVersion", "@nl.dic", "123.675 in 2.0",
         "honderd drieëntwintig duizend zeshonderd vijfenzeventig in twee punt nul", "numbers x2"},
        // A scheme says its signs, before a host or not; a path in an address keeps its names
        // whole.
        {"SchemeSaysItsSigns", "@eng.dic", "Pass pulse://SOURCE or dvd:///dev/sr0, not https://www.debian.org/BonjourWindows",
         "Pass pulse colon slash slash SOURCE or dvd colon slash slash slash dev slash sr zero, not https colon slash "
         "slash www dot debian dot org slash BonjourWindows", "addresses; addresses + numbers; addresses; ?bonjourwindows"},
        {"CzechSchemeWithoutColonWord", "@Czech.dic", "zadejte alsa://SOURCE", "zadejte alsa lomeno lomeno SOURCE",
         "addresses"},
        // No accent goes on an extension (*.mov is no *.møv).
        {"DanishExtensionKeepsItsLetters", "@dk.dic", "Beholdere (*.asf *.mp4 *.mov *.wav) og fil.mov",
         "Beholdere (*.asf *punktum mp fire *.mov *.wav) og fil punktum mov",
         "addresses + numbers; addresses; ?mov*2(bov cov hov)"},
        // A standard's number keeps its dash; a range after a word is a range.
        {"ItalianStandardNumber", "@it.dic", "Thai (TIS 620-2533) e pagine 5-7",
         "Thai (T I S seicento venti trattino duemila cinquecento trentatré) e pagine cinque a sette",
         "abbreviations; numbers x2"},
        // An angle with the ordinal's sign is degrees; a floor is an ordinal. A minus after a
        // full stop with no blank stays a minus.
        {"SpanishAnglesAndMinus", "@es.dic", "campo (360º), girar 90° a la derecha, el 2º piso, logo.-1 = continua",
         "campo (trescientos sesenta grados), girar noventa grados a la derecha, el segundo piso, logo menos uno igual "
         "a continua", "numbers + symbols; symbols; numbers x2; symbols"},
        // A letter that is a word, hyphened to a word, keeps its dash said (z-pořadí is no
        // "from order").
        {"CzechLetterHyphened", "@Czech.dic", "(z-pořadí)", "(z pomlčka pořadí)", "separators"},
        // So does one hyphened to the end of a word (correos-e is no correos e, "mails and").
        {"SpanishLetterHyphenedAfter", "@es.dic", "los correos-e", "los correos guion e", "separators"},
        // Not a stammer's letter (w-w warkoczyki), whose word it begins.
        {"PolishLetterHyphened", "@pl.dic", "i-węzeł, w-w warkoczyki", "i myślnik węzeł, w-w warkoczyki",
         "separators"},
        // An equals sign before a negative number is said with its minus.
        {"SpanishNegativeValue", "@es.dic", "min=-100, 0=-1", "min igual a menos cien, cero igual a menos uno",
         "numbers x2"},
        // A quoted mark in a formula is said with the plus signs around it.
        {"DutchQuotedSlashInFormula", "@nl.dic", "dst=bind+'/'+pad", "dst is gelijk aan bind plus slash plus pad",
         "separators"},
        // A pair is no decimal where decimals take a full stop; a range of decimals is no
        // telephone number; numbers that share a factor are alternatives, no fraction; a
        // power stays as typed.
        {"EnglishPairsRangesAndAlternatives", "@eng.dic",
         "pair (0,0), 0.00-1.00, 16/32 bits, 16-/32-bit, 10^28, 6/8 and 2/3",
         "pair (zero comma zero), zero point zero zero to one point zero zero, sixteen slash thirty two bits, "
         "sixteen slash thirty two bit, 10^28, six slash eight and two divided by three", "numbers x6; ?1028"},
        // A volume's issue joined to its number, and a range with a grouped number, are no
        // telephone number; a number with its area code in brackets is.
        {"EnglishCitationIsNoTelephoneNumber", "@eng.dic", "see 11(1) (2005) or 0-35.535, call (555) 123-4567",
         "see eleven (one) (two thousand five) or zero to thirty five point five three five, call five five five "
         "one two three four five six seven", "numbers x3; telephone numbers x2"},
        // Dutch writes the number one apart from its article: één, not een ("a").
        {"DutchNumberOne", "@nl.dic", "Standaard op 1, 1 bestand, 21", "Standaard op één, één bestand, eenentwintig",
         "numbers x3"},
        {"DutchDecimalRange", "@nl.dic", "van 2,5-3,5 en pagina 1,3,5-7,9",
         "van twee komma vijf tot drie komma vijf en pagina één, drie, vijf tot zeven, negen", "numbers x2"},
        // A hundred's two zeros after the decimal mark group thousands: no one writes 5,5 so.
        {"PolishThousandsAfterDecimalMark", "@pl.dic", "temperatura 5,500 K, nie 1,5 K",
         "temperatura pięć tysięcy pięćset K, nie jeden przecinek pięć K", "numbers x2"},
        // A small letter standing for a number keeps its slash; a name's does not.
        {"CzechVariableDivided", "@Czech.dic", "Posun o x/2, y/2 a PS/2",
         "Posun o x lomeno dva, y lomeno dva a PS dva", "numbers x3"},
        // So does a capital typed for a letter's digit twin (I/0 for I/O).
        {"ItalianLetterBeforeSlashAndZero", "@it.dic", "Scadenza I/0 del socket", "Scadenza I slash zero del socket",
         "numbers"},
        // A multiplication's star beside a word is said; a note's number joined to a word stays.
        {"ItalianFormulaAndNote", "@it.dic", "raggio*2+1, scalata[16]", "raggio per due più uno, scalata[16]",
         "numbers; ?scalata16(scalata scalataci scalatala)"},
        {"PortAfterBrackets", "@eng.dic", "[::1]:8080 and [address]:8080",
         "[::1]:8080 and [address colon eight thousand eighty", "numbers; ?18080"},
        // A noun's plural gets no umlaut that makes it a verb; a word typed without one does.
        {"GermanNounFormGetsNoUmlaut", "@de_neu.dic", "um Ebenen, Auswahlen oder Pfade zu verzerren; der Schlussel",
         "um Ebenen, Auswahlen oder Pfade zu verzerren; der Schlüssel", "accents; ?auswahlen(auswählen auszahlen uswahlen)"},
        // A name with letters on both sides of its number keeps its dash; a model's number
        // and a hyphened word do not need it.
        {"DutchNameWithDash", "@nl.dic", "lagen handL-90z, UTF-8 en F-117",
         "lagen hand L streepje negentig z, UTF acht en F honderdzeventien", "capitals + numbers; numbers x2"},
        // A colour in hexadecimal reads sign by sign; an issue's number is an amount.
        {"HexColours", "@eng.dic", "colors #FF0000, #00ff00 and bug #123456",
         "colors #F F zero zero zero zero, #zero zero f f zero zero and bug #one hundred twenty three thousand four "
         "hundred fifty six", "numbers x3"},
        // A pattern's number stays as typed: read, it would match nothing.
        {"SwedishPattern", "@se.dic", "\"20../.\" kommer att matcha", "\"20../.\" kommer att matcha", "?20"},
        // So is a year with its last digits open; a factor's x is read.
        {"SwedishOpenYear", "@se.dic", "200X-2014, 19xx, 100x", "200X-2014, 19xx, etthundra x",
         "numbers; ?200x2014; ?19xx(axx boxx foxx)"},
        // Full stops that make a range are read as one: no "zero two hundred fifty five".
        {"DotsRange", "@de_neu.dic", "Farbton (-180..180), Wert 0..255",
         "Farbton (minus einhundert achtzig bis einhundert achtzig), Wert null bis zweihundert "
         "fünfundfünfzig", "numbers x2"},
        {"IPv6Address", "@eng.dic", "prefix 2001:db8::/32, fe80::1 or [::1] at 8:00", "prefix 2001:db8::/32, "
         "fe80::1 or [::1] at eight colon zero zero", "numbers; ?2001db832; ?fe801; ?1"},
        {"EnglishLongGroupedAmount", "@eng.dic", "10,200,000 people", "ten million two hundred thousand people",
         "numbers"},
        // A power of ten whose e reads as "and" stays as typed.
        {"ItalianPowerOfTen", "@it.dic", "il valore 1e2", "il valore 1e2", "?1e2(ae aed aeg)"},
        // So is one after a short name in small letters, a letter and its full stop, and a
        // hexadecimal number; not after one capital, a model's letter (F-117). A section's
        // letter keeps its dot.
        {"EnglishModelsAndHexDigitByDigit", "@eng.dic", "vt102, H.264, 0x800-0x8ff, F-117, B.2.2",
         "vt one zero two, H two six four, zero x eight zero zero dash zero x eight ff, F one hundred seventeen, "
         "B point two point two",
         "numbers x5"},
        {"DutchUnitsBeforeTens", "@nl.dic", "723 dingen", "zevenhonderd drieëntwintig dingen", "numbers"},
        {"SwedishOrdinals", "@se.dic", "den 1:a och 3:e", "den första och tredje", "numbers x2"},
        // A pair of decimals stays a pair, and a long run after a full stop read as a word is
        // a decimal's digits, also where a comma marks decimals.
        {"GermanCoordinates", "@de_neu.dic", "45.43685,12.5", "fünfundvierzig Punkt vier drei sechs acht fünf, zwölf Punkt fünf", "numbers"},
        // A plus sign alone beside a number or between words is said (quoted, it is named, as
        // below); at an end it stays, unread.
        {"PolishPlusAlone", "@pl.dic", "Teraz + 1 rok, a + b, a +", "Teraz plus jeden rok, a plus b, a +",
         "symbols; numbers; symbols"},
        // A program's placeholder is a code, not a number: it stays for the report.
        {"GermanPlaceholder", "@de_neu.dic", "»%1$s« ist der Name", "%1$s ist der Name",
         "punctuation; ?1s(as bs cs)"},
        // Markup's tags say nothing: they go with the punctuation, a colour's letter too.
        {"MarkupTags", "@eng.dic", "[b]Strength[/b] matters [r]now", "Strength matters now", "punctuation x2"},
        // Letters written as digits between letters stay: read as numbers they would be other
        // words. A name's number (WIN95) is read.
        {"LettersAsDigits", "@it.dic", "il con7ratto in 3D per WIN95", "il con7ratto in tre D per WIN novantacinque",
         "numbers x2; ?con7ratto(contratto contatto contralto)"},
        // Where decimals take a comma, it groups thousands where it cannot be a decimal mark.
        {"SpanishCommaThousands", "@es.dic", "gana 60,000 o 1,500,000 y 1,5", "gana sesenta mil o un millón "
         "quinientos mil y uno coma cinco", "numbers x3"},
        // An ending after a number's colon makes it a noun: it goes (Swedish 296:an).
        {"SwedishNumberEnding", "@se.dic", "Roboten 296:an kommer", "Roboten tvåhundra nittiosex kommer", "numbers"},
        // A relative path's dots are said; a degree sign typed for the ordinal's stays.
        {"RelativePath", "@it.dic", "il file ../map/levels.dat", "il file punto punto slash map slash levels punto dat",
         "addresses"},
        {"ItalianDegreeForOrdinal", "@it.dic", "al 3° piano a 30°C", "al 3° piano a trenta gradi Celsius",
         "symbols; ?3°"},
        {"SpanishPlaceholderInBrackets", "@es.dic", "Librería(@1 escritos)", "Librería(@1 escritos)",
         "?librería1(librería librerías libraría)"},
        {"PolishNumberedPlaceholders", "@pl.dic", "@1 umarł w @2 (@1 przedmiotów) {0}",
         "@1 umarł w @2 (@1 przedmiotów) {0}", "?1*2; ?2; ?0"},
        {"GermanPlaceholdersJoinedBySigns", "@de_neu.dic", "Wert @2=@1 hier", "Wert @2=@1 hier", "?21"},
        // A prefix that is a word before a word is that derivation, cut nowhere else.
        {"EnglishPrefixDerivation", "@eng.dic", "Stream prefetch filter", "Stream prefetch filter",
         "?prefetch(prefect prefects prematch)"},
        // So is a verb's prefix that is a word too (Forespørg, "inquire": fore is "line").
        {"DanishVerbPrefix", "@dk.dic", "Forespørg information, eksportering", "Forespørg information, eksportering",
         "?forespørg(forespørge forespurgt forespørger); ?eksportering(eksploitering eksponering eksporteren)"},
        // Nor is one begun by a word that would read as a preposition or an adverb apart
        // (mellem, "between"; bland, "among"; sofort, "at once").
        {"DanishPrepositionFirst", "@dk.dic", "mellemlageret", "mellemlageret", "?mellemlageret(mellemlagret mellemlagene mellemlagenes)"},
        {"SwedishPrepositionFirst", "@se.dic", "Blandradio", "Blandradio", "?blandradio"},
        {"GermanAdverbFirst", "@de_neu.dic", "die Sofortnachrichten", "die Sofortnachrichten",
         "?sofortnachrichten(sportnachrichten)"},
        // A manual page's section keeps its parentheses; a number inside a name stays.
        {"FrenchManualSections", "@fr.dic", "voir sha1sum(1) et ip(8).", "voir sha1sum (un) et ip (huit).",
         "numbers x2; ?sha1sum(shassium)"},
        {"SwedishFractions", "@se.dic", "minst ¼ av (½) och ¾", "minst en fjärdedel av (en halv) och tre fjärdedelar",
         "fractions x3"},
        // Apart, ettusen is ett tusen; a thousand is jeden tisíc, not ICU's jedna tisíc.
        {"SwedishThousand", "@se.dic", "1000 år", "ettusen år", "numbers"},
        {"CzechThousandAndHyphen", "@Czech.dic", "1000 UTF-8", "jeden tisíc UTF osm", "numbers x2"},
        // n-tego is n-th, not n and "of this".
        {"PolishVariableOrdinal", "@pl.dic", "n-tego stopnia", "n-tego stopnia", "?ntego(entego nego niego)"},
    });
}

// What a help page tells the user to press, type or count keeps every sign that matters.
TEST(Tidy, KeysCommandsAndFormulasKeepWhatTheySay) {
    check("", {
        // A page order's n-1 is n minus one; a model's letter keeps its number (F-117).
        {"PageOrder", "@eng.dic", "pages n, 1, n-1 and F-117", "pages n, one, n minus one and F one hundred seventeen",
         "numbers x3"},
        {"SwedishPageOrder", "@se.dic", "n-2, 3", "n minus två, tre", "numbers x2"},
        // A key's label (?123) and a backtick that names its key stay; one in a word is an
        // apostrophe.
        {"KeyLabels", "@dk.dic", "knappen ?123, bruger ` hvor `-tasten don`t",
         "knappen ?123, bruger ` hvor `-tasten don't", "apostrophes; ?123; ?`; ?`tasten(tasten aftasten antasten)"},
        // Quotes before a hyphen leave the hyphen to join the parts.
        {"QuotedPart", "@de_neu.dic", "Das »root«-Konto", "Das root Konto", "punctuation + separators"},
        // A list of ordinals waits for its noun: left as typed, as its last is.
        {"PolishOrdinalList", "@pl.dic", "wydrukowanie 1., 3., 5. i 7. strony", "wydrukowanie 1., 3., 5. i 7. strony",
         "?1; ?3; ?5; ?7"},
        // Two numbers joined to a word by a slash are alternatives; a small fraction stays one.
        {"PolishAlternatives", "@pl.dic", "40/128-bitowy klucz", "czterdzieści ukośnik sto dwadzieścia osiem bitowy klucz",
         "numbers"},
        {"EnglishFraction", "@eng.dic", "a 3/4-inch pipe", "a three divided by four inch pipe", "numbers"},
        // A colon word holding a number word is not said beside numbers (16:9, "dos puntos").
        {"SpanishColonBesideNumbers", "@es.dic", "formato 16:9 y A1:B5", "formato 16:9 y A uno a B cinco",
         "numbers; ?169"},
        // A command runs only as typed; the same names in a sentence are read.
        {"CommandLine", "@de_neu.dic", "gsettings set org.gnome.desktop.input-sources show-all-sources true",
         "gsettings set org.gnome.desktop.input-sources show-all-sources true",
         "?gsettings(settings getting greetings); ?orggnomedesktopinputsources; ?showallsources"},
        // A path's root slash is said with the others.
        {"PathRoot", "@fr.dic", "dossier /home/Pierre", "dossier slash home slash Pierre", "separators"},
        // An English line whose other words are Danish too keeps its numbers.
        {"EnglishLineInDanish", "@dk.dic", "Technically, 1 KB is 1024 bytes and so on.",
         "Technically, 1 KB is 1024 bytes and so on.", "?1; ?1024"},
        // At a sentence's start a compound's inner parts keep the noun's capital, and so does
        // its last part where that is a noun and the whole no word of another kind.
        {"GermanCompoundAtStart", "@de_neu.dic", "Kurzum: Systemverwalterrechte ermöglichen. Ordnerregeln "
         "zuerst. Fehlgeformtes Verzeichnis",
         "Kurzum: System Verwalter Rechte ermöglichen. Ordner Regeln zuerst. Fehl geformtes Verzeichnis",
         "compounds x3"},
        // A command's name that begins a line before a colon stays as typed; a cut that a
        // linking letter may as well move, here between the last two of three parts, leaves
        // the word to the report.
        {"CommandNameBeforeColon", "@eng.dic", "lastlog: Searches the scrollback of lastlog",
         "lastlog: Searches the scroll back of lastlog", "compounds; ?lastlog*2(lasting lastly laszlo)"},
        {"DutchLinkingLetterBeforeLastPart", "@nl.dic", "berichtentijdstempels tonen", "berichtentijdstempels tonen",
         "?berichtentijdstempels"},
        // An extension standing alone says its dot; decimals without their whole keep theirs,
        // or stay as typed where decimals take a comma.
        {"Extension", "@it.dic", "estensioni .ICC o .mp3", "estensioni punto I C C o punto mp tre",
         "addresses + abbreviations; addresses + numbers"},
        {"Decimals", "@eng.dic", "and .25 of them", "and point two five of them", "numbers"},
        {"GermanDecimals", "@de_neu.dic", "und .5 davon", "und .5 davon", "?5"},
        // A template's variable, a markup entity and a command's option are typed as they stand;
        // so is a sign in quotes that the sentence speaks of.
        {"Codes", "@eng.dic", "use $ORIG[subject] or &lt;tab&gt; with --list-scripts=themes for $5",
         "use $ORIG[subject] or &lt;tab&gt; with --list-scripts=themes for five dollars",
         "symbols; ?origsubject; ?lttabgt; ?listscriptsthemes"},
        {"QuotedSign", "@dk.dic", "skilletegnet “︰” vises som ”…”.", "skilletegnet “︰” vises som ”…”.",
         "?“︰”; ?”…”"},
        // Numbers with a slash after a name are its versions; a fraction after a sentence's
        // first word stays one.
        {"Versions", "@eng.dic", "Outlook Express 5/6. Take 1/2 cup", "Outlook Express five slash six. Take one "
         "divided by two cup", "numbers x2"},
        // One takes its noun's gender: the Danish analysis tells a definite form of the noun
        // (huset) from another word's (filet, "fillet"); a Swedish noun ending in a vowel its
        // plural (äpplena; veckat is a verb's); German takes the dative after mit, and after in
        // and vor before a span of time.
        {"DanishOne", "@dk.dic", "1 hus, 1 program, 1 fil, 1 uge", "et hus, et program, en fil, en uge", "numbers x4"},
        {"SwedishOne", "@se.dic", "1 vecka och 1 äpple", "en vecka och ett äpple", "numbers x2"},
        // Polish tells the gender by the ending of a word in its dictionary form, and leaves
        // the count's form after a preposition and before another form (użytkownika).
        {"PolishOne", "@pl.dic", "1 minuta, 1 okno, 1 plik, od 1 użytkownika, 1 użytkownika",
         "jedna minuta, jedno okno, jeden plik, od jeden użytkownika, jeden użytkownika", "numbers x5"},
        {"GermanDative", "@de_neu.dic", "In 1 Stunde, vor 1 Jahr, mit 1 Datei, in 1 Datei",
         "In einer Stunde, vor einem Jahr, mit einer Datei, in eine Datei", "numbers x4"},
        // An equals sign between a name and its value is said, and so is a comma between such
        // pairs, and a value's hyphen; a comma elsewhere is not.
        {"EqualsSign", "@eng.dic", "as in uid=user,dc=claws-mail and one,two", "as in uid equals user comma dc equals "
         "claws dash mail and one two", "separators x2"},
        {"DutchPairs", "@nl.dic", "plain:eerste,html:tweede of een,twee",
         "plain dubbele punt eerste komma html dubbele punt tweede of een twee", "separators x2"},
        {"GermanEqualsSign", "@de_neu.dic", "das Format »Kopfzeilenname=Wert«", "das Format Kopfzeilen Name gleich Wert",
         "punctuation + separators + compounds"},
        // A mark in quotes between two words is named; an adjective of "without" is not cut,
        // also where its capital is the sentence's.
        {"QuotedMarkInside", "@nl.dic", "Naam van de kop‘;’Waarde, de ‘:’ en de Unicode-‘:’-tekens",
         "Naam van de kop puntkomma Waarde, de dubbele punt en de Unicode dubbele punt tekens",
         "apostrophes + separators; punctuation; apostrophes + separators"},
        {"GermanWithoutAtStart", "@de_neu.dic", "Trefferlosen Ordner", "Trefferlosen Ordner", "?trefferlosen(trefferlagen trefferlisten)"},
        // An at sign between words is said, also in a domain of the language's letters; a path
        // from the root says its dots; a word's ending in brackets stays with it.
        {"AtSign", "@pl.dic", "użytkownik:hasło@adres:port", "użytkownik dwukropek hasło małpa adres dwukropek port",
         "separators"},
        {"LettersInDomain", "@se.dic", "foo@domän.se", "foo snabel-a domän punkt se", "addresses"},
        {"PathWithDots", "@es.dic", "/etc/pam.d/common-*", "barra oblicua etc barra oblicua pam punto d barra "
         "oblicua common-*", "addresses"},
        {"QuotedDomainAndShortExtension", "@de_neu.dic", "»foo.example.org« und init.d und init.d-Skripten",
         "foo Punkt example Punkt org und init Punkt d und init Punkt d Skripten",
         "addresses + punctuation; addresses x2"},
        {"QuotedPath", "@es.dic", "el archivo «/etc/pam.d/x.conf».", "el archivo barra oblicua etc barra oblicua "
         "pam punto d barra oblicua x punto conf.", "addresses + punctuation"},
        {"ColonAfterBracket", "@nl.dic", "[adres]:poort", "[adres dubbele punt poort", "separators"},
        // An at sign between words is said, also before a part that may be left out.
        {"AtSignBetweenWords", "@eng.dic", "user:password@host:port or room[@server]",
         "user colon password at host colon port or room at server]", "separators x2"},
        {"BracketedEnding", "@es.dic", "Dirección(es)", "Dirección(es)", "?direcciónes(direcciones dilecciones dirección)"},
        {"BothGendersInOneWord", "@fr.dic", "utilisateur·rice connecté·e·s", "utilisateur·rice connecté·e·s",
         "?utilisateur·rice; ?connecté·e·s(connectées)"},
        {"BracketedHyphenedEnding", "@se.dic", "bilaga(-or)", "bilaga(-or)", "?bilagaor(bilagor bilaga bilagan)"},
        // A part with a mark inside is no word to cut at capitals.
        {"ExampleString", "@eng.dic", "become F:ARoMD", "become F:ARoMD", "?faromd(armd arom aroma)"},
    });
}

// The shipped dictionaries, on words they hold today (their numbers are in the symbols' table).
TEST(Tidy, ShippedDictionariesTakeEverydayWriting) {
    check("", {
        // A name's last capital alone is no word (TiB, SyncTeX), nor two small letters after
        // capitals (SSDs); a version is (IPv6).
        {"English", "@eng.dic", "I’m at the café. A middle-click, a RowExclusiveLock on WhatsApp, "
         "IPv6 in TiB",
         "I'm at the café. A middle click, a Row Exclusive Lock on Whats App, IP v six in TiB",
         "apostrophes; separators; capitals x2; capitals + numbers; ?tib(bib cib dib)"},
        // A part before another keeps its linking letters where the language needs them.
        // Before an end of parts the language names (Kugel sternhaufen), but no prefix there;
        // the infinitive's particle stays with its verb (stumm zu schalten, not zuschalten);
        // no article ends a compound (verlogen der). A noun's parts keep its capital.
        {"German", "@de_neu.dic", "Die Ausgabedatei ist mißlich. Die PUK für RGBA Versicherungsnehmern "
         "Kugelsternhaufen Vorkonfigurationsdatei stummzuschalten verlogender",
         "Die Ausgabe Datei ist misslich. Die P U K für R G B A Versicherungs Nehmern "
         "Kugel Sternhaufen Vorkonfigurationsdatei stummzuschalten verlogender",
         "compounds; respelling; abbreviations x2; compounds x2; ?vorkonfigurationsdatei; "
         "?stummzuschalten; ?verlogender(verlegender verlobender verlogener)"},
        {"GermanNounParts", "@de_neu.dic", "die Aufgabenlisten", "die Aufgaben Listen", "compounds"},
        // Danish gives nouns capitals only in its older spelling: where a line does (Toget,
        // Drosker), a capital marks no name; elsewhere it does (Dallben, Mal-Ravanal, Ravanal:
        // no rav anal), but for a compound the language makes of two longer words (a dialog's
        // name).
        {"DanishNamesAndOlderNouns", "@dk.dic",
         "Vi så Dallben, Ravanal og Mal-Ravanal i Bogføringsdialogen.\r\n"
         "Ud af Toget: her er hverken Fremmedfangere eller Drosker.",
         "Vi så Dallben, Ravanal og Mal-Ravanal i Bogførings dialogen.\r\n"
         "Ud af Toget: her er hverken Fremmed fangere eller Drosker.",
         "compounds x2; ?dallben(dallen alleen allen); ?ravanal(havana ravgal ravndal); ?malravanal"},
        {"French", "@fr.dic", "l’écran", "l'écran", "apostrophes"},
        // Where words are not joined, two that make an unknown word are a coincidence, but
        // after a combining form.
        {"WordsNotJoined", "@pl.dic", "mermenów i autokonfiguracji", "mermenów i auto konfiguracji",
         "compounds; ?mermenów(carmenów fermentów germanów)"},
        {"ItalianNotJoined", "@it.dic", "sottochiavi adornamento", "sotto chiavi adornamento",
         "compounds; ?adornamento(allornamento lornamento ornamento)"},
        // Not where the word's stem ends with an ending (fortræffelighed) or a word whose
        // form the last part is not (portering: ringer). A compound the language makes is no
        // typo (navneområde beside havneområde), a word it lists whole may be (forværelset).
        // Any analysis's cut (profil navn, not pro filnavn), but no prefix (for opfyldt), no
        // adjective's ending (print bare), no cut a letter may move (Middelhav(s) (s)krig).
        {"Danish", "@dk.dic", "Dèr var èn gang slutstatus konfigurationsfiler fortræffeligheder "
         "porteringer navneområde forværelset profilnavn foropfyldt printbare Middelhavskrig",
         "Dér var én gang slut status konfigurations filer fortræffeligheder porteringer navne "
         "område forværelset profil navn foropfyldt printbare Middelhavskrig",
         "accents x2; compounds x4; ?fortræffeligheder(fortræffelighede fortrædeligheder "
         "fortræffelighed); ?porteringer(parteringer porteringe posteringer); "
         "?forværelset(forværelse forværelsee forværelses); ?foropfyldt(propfyldt); "
         "?printbare(printbar printable printere); ?middelhavskrig"},
        // An untranslated message keeps its English words whole (gene rate, dis charges).
        {"DanishLeavesEnglishWhole", "@dk.dic", "Generate the report when it discharges internally",
         "Generate the report when it discharges internally",
         "?generate(generale generated generte); ?discharges; ?internally(internal)"},
        // An English name that English cuts earlier is not this language's words (wires hark,
        // times hare); a later English cut is its plural (server start).
        {"EnglishNameNotCut", "@dk.dic", "wiresharkgruppen", "wiresharkgruppen", "?wiresharkgruppen"},
        {"DutchEnglishNameNotCut", "@nl.dic", "timesharewetgeving", "timesharewetgeving", "?timesharewetgeving"},
        {"SwedishLaterEnglishCut", "@se.dic", "serverstart", "server start", "compounds"},
        // A compound whose parts but the first are a slip of a word the language knows is that
        // slip (Geheim Info Rationen: informationen), and an apostrophe for a last e makes the
        // word (langweil': lang weil', "long because").
        {"GermanSlipInParts", "@de_neu.dic", "Geheiminforationen, langweil' mich", "Geheiminforationen, langweil' mich",
         "?geheiminforationen; ?langweil(langweile langweilt langel)"},
        // A cut two letters back leaves the split in doubt (Neu starten, Neust Arten).
        {"GermanShortFirstWord", "@de_neu.dic", "das Neustarten", "das Neustarten",
         "?neustarten(eustaaten neustart neustarts)"},
        // So does any cut two letters back: a later one then may fit (Benutzer Informationen,
        // not Benutzerin Formationen, "female user formations").
        {"GermanCutTwoLettersBack", "@de_neu.dic", "Benutzerinformationen", "Benutzer Informationen", "compounds"},
        // A first part in its definite form starts none: the cut is before its ending.
        {"DanishNoDefiniteFirstPart", "@dk.dic", "diskenheder", "disk enheder", "compounds"},
        {"SwedishNoDefiniteFirstPart", "@se.dic", "Mittenklicka på internetanvändares",
         "Mittenklicka på internet användares", "compounds; ?mittenklicka"},
        // A first part that is a word of its own reading as another stays joined (mine: "my"; fjern
        // indhold: "remove content"; rikt belopp: "rich amount").
        {"DanishWordsAsPrefixes", "@dk.dic", "fjernindhold mineindgangen blåagtige",
         "fjernindhold mineindgangen blåagtige",
         "?fjernindhold(jernindhold); ?mineindgangen; ?blåagtige(blødagtige)"},
        // Nor a participle's ending (sving andes: "swing spirits").
        {"SwedishWordsAsPrefixes", "@se.dic", "riktbelopp vanhelig svingandes",
         "riktbelopp vanhelig svingandes",
         "?riktbelopp; ?vanhelig(vangelis vanhelga vanlig); ?svingandes(svingades svingande ringandes)"},
        // Dutch has no linking n of its own (deco n figureren).
        {"Dutch", "@nl.dic", "lettertypegrootte standaarduitvoer deconfigureren",
         "lettertype grootte standaard uitvoer deconfigureren", "compounds x2; ?deconfigureren(configureren herconfigureren)"},
        // Not before an ending the language does not take for the last part (partitioner ingen),
        // nor where a linking letter may as well begin the last (prästs läkterna, präst
        // släkterna); no cut where the first part does not fit (invandrargrupp erna, invandrar
        // grupperna); the word's stem ending with a word the last part is a form of
        // (kraftåtgärd: åtgärder).
        {"Swedish", "@se.dic", "gränssnittskomponenten partitioneringen invandrargrupperna "
         "kraftåtgärder nätverksgränssnitt prästsläkterna förinställningarna",
         "gränssnitts komponenten partitioneringen invandrargrupperna kraft åtgärder nätverks "
         "gränssnitt prästsläkterna förinställningarna",
         "compounds x3; ?partitioneringen; ?invandrargrupperna(invandrargrupper); "
         "?prästsläkterna(prästsläkten prästsläkter); ?förinställningarna(föreställningarna förställningarna)"},
        // A number joined to an adjective, not to a noun (pětikoruna); a word joined to another
        // as it is listed, not in one of its forms (no kostičko váním), nor a name's form in
        // small letters (no mys pellem) or an ending (no buffer ování). An abbreviation keeps
        // its letters (no HTM Lem), its ending, a word too, going (HTML, not HTML em).
        {"Czech", "@Czech.dic", "To je nevyléčitelná nemoc. Neměj strach. Těch ubohejch, nic "
         "jednoduchýho, devatenáctiletá pětikoruna audiokabelem kostičkováním myspellem "
         "bufferování HTMLem GIcon",
         "To je ne vyléčitelná nemoc. Ne měj strach. Těch ubohých, nic jednoduchého, devatenácti "
         "letá pětikoruna audio kabelem kostičkováním myspellem bufferování HTML GIcon",
         "compounds x2; respelling x2; compounds x2; capitals; ?pětikoruna; ?kostičkováním; "
         "?myspellem; ?bufferování; ?gicon(gibon icon aikon)"},
        {"Polish", "@pl.dic", "stuprocentowy", "stu procentowy", "compounds"},
    });
}

// clang-format on

// Each rewrite listed where it stands, with the rule that made it, so that any of them can
// be taken back.
TEST(Tidy, EachChangeWithItsPlaceAndLineCanBeTakenBack) {
    const std::string text = "Meet at 10,\r\nthe dog\u2019s \u00abhouse\u00bb 2\r\n";
    const TidyResult r = Tidier(keyspace("meet at ten two the dog dogs house"), "en").tidy(text);
    ASSERT_EQ(r.text, "Meet at ten,\r\nthe dog's house two\r\n");
    const char* original[] = {"10", "dog\u2019s", "\u00abhouse\u00bb", "2"};
    const uint32_t line[] = {1, 2, 2, 2};
    ASSERT_EQ(r.changes.size(), std::size(original));
    std::string back = r.text;
    for (size_t i = r.changes.size(); i-- > 0;) {
        const TidyChange& c = r.changes[i];
        SCOPED_TRACE(c.original);
        EXPECT_EQ(c.original, original[i]);
        EXPECT_EQ(c.line, line[i]);
        EXPECT_EQ(text.substr(c.at, c.original.size()), c.original);
        EXPECT_EQ(r.text.substr(c.tidiedAt, c.replacement.size()), c.replacement);
        back.replace(c.tidiedAt, c.replacement.size(), c.original);
    }
    EXPECT_EQ(back, text);
}

TEST(Suggester, ClosestWordsByEditDistance) {
    WordList words;
    for (std::string_view w : {"the", "then", "than", "tea", "a", "don't", "", "two words", "teh",
                               "hte", "other", "thee", "zebra", "the", "été"})
        words.add(w);
    const Suggester s(words);
    // Swapped neighbours count once; ties in dictionary order.
    EXPECT_EQ(s.suggest("teh"), (std::vector<std::string>{"the", "tea", "then"}));
    EXPECT_EQ(s.suggest("th", 20), (std::vector<std::string>{"the", "teh", "then", "than", "tea",
                                                             "a", "hte", "thee", "été"}));
    // Entries a text cannot carry as one token are never offered.
    EXPECT_TRUE(s.suggest("dont").empty());
    EXPECT_TRUE(s.suggest("twowords").empty());
    // Distance 3 is too far; letters beyond ASCII count as one.
    EXPECT_TRUE(s.suggest("zxbxx").empty());
    EXPECT_EQ(s.suggest("ét", 1), (std::vector<std::string>{"été"}));
}

TEST(Tidy, ReplaceWordAndLocales) {
    EXPECT_EQ(replaceWord("Hous, the hous! houses \"hous\"\r\nhous", "hous", "house"),
              "House, the house! houses \"house\"\r\nhouse");
    EXPECT_EQ(replaceWord("l'zorg zorg", "lzorg", "lorg"), "lorg zorg");
    const std::pair<const char*, const char*> locales[] = {
        {"English", "en"},   {"de_neu.dic", "de"}, {"/opt/talvora/se.dic", "sv"},
        {"Czech.dic", "cs"}, {"custom.dic", ""},   {"ENG.DIC", ""}};
    for (const auto& [name, locale] : locales)
        EXPECT_EQ(tidyLocaleFor(name), locale) << name;
}
