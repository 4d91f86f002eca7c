// Symbols, telephone numbers and addresses: what a text writes in signs, in the words of its
// language.

#include "common.h"
#include "languages.h"
#include "numbers.h"
#include "rules.h"

#include <algorithm>
#include <charconv>

namespace talvora::tidy {

namespace {

enum class Symbol { None, Percent, Dollar, Euro, Pound, Degree, Celsius, Fahrenheit };

bool isCurrency(Symbol s) {
    return s == Symbol::Dollar || s == Symbol::Euro || s == Symbol::Pound;
}

// The symbol that text begins with, and how many characters it takes.
Symbol symbolAt(std::u32string_view text, size_t& length) {
    length = 1;
    if (text.empty())
        return Symbol::None;
    switch (text[0]) {
    case U'%':
        return Symbol::Percent;
    case U'$':
        return Symbol::Dollar;
    case U'€':
        return Symbol::Euro;
    case U'£':
        return Symbol::Pound;
    case U'℃':
        return Symbol::Celsius;
    case U'℉':
        return Symbol::Fahrenheit;
    case U'°':
        // °C, °F, but not the start of a word written after the degree sign.
        if (text.size() > 1 && (text[1] == U'C' || text[1] == U'F') &&
            (text.size() == 2 || !isLetter(text[2]))) {
            length = 2;
            return text[1] == U'C' ? Symbol::Celsius : Symbol::Fahrenheit;
        }
        return Symbol::Degree;
    default:
        return Symbol::None;
    }
}

bool isSymbolChar(char32_t c) {
    size_t length = 0;
    return symbolAt(std::u32string_view(&c, 1), length) != Symbol::None;
}

// The word of a unit; a scale reads as degrees.
const PluralWord* unitWord(const SymbolWords& w, Symbol s) {
    switch (s) {
    case Symbol::Percent:
        return &w.percent;
    case Symbol::Dollar:
        return &w.dollar;
    case Symbol::Euro:
        return &w.euro;
    case Symbol::Pound:
        return &w.pound;
    case Symbol::Degree:
    case Symbol::Celsius:
    case Symbol::Fahrenheit:
        return &w.degree;
    case Symbol::None:
        break;
    }
    return nullptr;
}

// The words for a symbol after a number of that value (its "other" form without one).
std::optional<std::string> wordsOf(State& state, Symbol s, std::optional<double> value) {
    const SymbolWords& w = *state.language()->symbols;
    auto form = [&](const PluralWord& word) {
        return std::string(value ? state.numbers().plural(word, *value) : word.other);
    };
    const PluralWord* unit = unitWord(w, s);
    std::string words = unit ? form(*unit) : std::string();
    if (s == Symbol::Celsius || s == Symbol::Fahrenheit) {
        // The scale's letter where the dictionary lacks its name.
        const std::string_view name = s == Symbol::Celsius ? w.celsius : w.fahrenheit;
        const bool named = !name.empty() && state.known(name);
        words += ' ' + (named ? std::string(name) : std::string(s == Symbol::Celsius ? "C" : "F"));
    }
    if (words.empty() || !state.allKnown(words))
        return std::nullopt;
    return words;
}

// A piece around its core: from the first to the last letter, digit, symbol or plus sign.
std::pair<size_t, size_t> symbolCoreOf(const std::u32string& text) {
    auto inner = [](char32_t c) { return isWordChar(c) || isSymbolChar(c) || c == U'+'; };
    size_t first = 0, last = text.size();
    while (first < last && !inner(text[first]))
        ++first;
    while (last > first && !inner(text[last - 1]))
        --last;
    return {first, last};
}

} // namespace

std::string_view nextPiece(const State& state) {
    std::string_view next = state.after;
    if (next.empty() || next[0] != ' ')
        return {};
    next.remove_prefix(1);
    return next.substr(0, next.find(' '));
}

namespace {

// The symbol a piece is, punctuation around it aside ("(%)"); leading tells whether any
// punctuation stands before it.
Symbol loneSymbol(std::string_view piece, bool& leading) {
    const std::u32string text = decode(piece);
    const auto [first, last] = symbolCoreOf(text);
    size_t length = 0;
    const Symbol s = symbolAt(std::u32string_view(text).substr(first, last - first), length);
    leading = first > 0;
    return first + length == last ? s : Symbol::None;
}

// The two pieces on each side of the one being tidied (earlier first PIECE next later).
struct PiecesAround {
    std::string_view earlier, first, next, later;
};
static PiecesAround piecesAround(const State& state) {
    PiecesAround p;
    std::string_view before = state.before;
    while (!before.empty() && before.back() == ' ')
        before.remove_suffix(1);
    const size_t space = before.rfind(' ');
    p.first = space == std::string_view::npos ? before : before.substr(space + 1);
    p.earlier = space == std::string_view::npos ? std::string_view() : before.substr(0, space);
    p.earlier = p.earlier.substr(p.earlier.rfind(' ') == std::string_view::npos ? 0 : p.earlier.rfind(' ') + 1);
    p.next = nextPiece(state);
    p.later = state.after.substr(std::min(state.after.size(), p.next.size() + 1));
    p.later = !p.later.empty() && p.later[0] == ' ' ? p.later.substr(1, p.later.find(' ', 1) - 1) : std::string_view();
    return p;
}

// Text that begins with a country's dollar: two capitals and the sign (US$, CA$5).
static bool isCountryDollar(std::string_view text) {
    return text.size() >= 3 && text[0] >= 'A' && text[0] <= 'Z' && text[1] >= 'A' &&
           text[1] <= 'Z' && text[2] == '$';
}

// Whether the pieces on each side of the one being tidied end and begin as asked.
static bool standsBetween(const State& state, bool (*ends)(std::string_view),
                          bool (*begins)(std::string_view)) {
    const PiecesAround p = piecesAround(state);
    return !p.first.empty() && !p.next.empty() && ends(p.first) && begins(p.next);
}

// A sign standing alone between two words or numbers: "a = 4,5", not "= 4" nor "a = ".
static bool wordEdge(unsigned char c) {
    return std::isalnum(c) || c == ')' || c == '(' || c >= 0x80;
}
static bool betweenWords(const State& state) {
    return standsBetween(
        state, [](std::string_view p) { return wordEdge(static_cast<unsigned char>(p.back())); },
        [](std::string_view p) { return wordEdge(static_cast<unsigned char>(p.front())); });
}

// The number that the next piece on the line begins with ("€ 20").
std::optional<double> nextNumber(const State& state) {
    std::string_view next = nextPiece(state);
    if (!next.empty() && next[0] == '+')
        next.remove_prefix(1);
    // A number the dictionary holds is no amount that Tidy reads.
    if (next.empty() || !isAsciiDigit(next[0]) || state.known(next))
        return std::nullopt;
    return parseNumber(next, 0, state.language()->symbols).value();
}

// A piece of a telephone number without the punctuation that ends it; empty for any other
// piece. ends tells whether such punctuation ends the number there.
std::string_view phonePart(std::string_view piece, bool& ends) {
    size_t last = piece.size();
    while (last > 0 && std::string_view(",.;:!?").find(piece[last - 1]) != std::string_view::npos)
        --last;
    ends = last != piece.size();
    const std::string_view part = piece.substr(0, last);
    const bool phoneChars = std::all_of(part.begin(), part.end(), [](char c) {
        return isAsciiDigit(c) || std::string_view("+()-./").find(c) != std::string_view::npos;
    });
    if (!phoneChars || std::none_of(part.begin(), part.end(), isAsciiDigit))
        return {};
    return part;
}

// Whether the piece being tidied is part of a telephone number: the pieces around it that
// may be parts of one begin with a plus or a zero, or group their digits as telephone numbers
// do ("555-1234", "12 34 56 78") rather than as a date, years, thousands or decimals do.
bool inPhoneNumber(const State& state) {
    bool ends = false;
    const std::string_view own = phonePart(state.typed, ends);
    if (own.empty())
        return false;
    std::vector<std::string_view> run{own};
    const std::vector<std::string_view> before = splitBlanks(state.before);
    for (size_t k = before.size(); k-- > 0;) {
        bool endsThere = false;
        const std::string_view part = phonePart(before[k], endsThere);
        if (part.empty() || endsThere) {
            if (k + 1 == before.size() && before[k].empty())
                continue; // the blank just before the piece
            break;
        }
        run.insert(run.begin(), part);
    }
    if (!ends) {
        const std::vector<std::string_view> after = splitBlanks(state.after);
        for (size_t k = after.empty() || !after[0].empty() ? 0 : 1; k < after.size(); ++k) {
            bool endsThere = false;
            const std::string_view part = phonePart(after[k], endsThere);
            if (part.empty())
                break;
            run.push_back(part);
            if (endsThere)
                break;
        }
    }
    std::string joined;
    for (std::string_view part : run)
        joined += (joined.empty() ? "" : " ") + std::string(part);
    const size_t start = joined[0] == '(' && joined.size() > 1 ? 1 : 0;
    const auto digits = static_cast<size_t>(std::count_if(joined.begin(), joined.end(), isAsciiDigit));
    std::vector<size_t> groups;
    bool plainCuts = true; // blanks, dashes and brackets only
    for (size_t i = start; i < joined.size();) {
        size_t j = i;
        while (j < joined.size() && isAsciiDigit(joined[j]))
            ++j;
        if (j > i)
            groups.push_back(j - i);
        else if (std::string_view(" -()").find(joined[j++]) == std::string_view::npos)
            plainCuts = false;
        i = j;
    }
    const bool single = run.size() == 1;
    // 15.01.2024, 2024-01-15, 0.0001: one piece that reads as a date or a decimal.
    const bool date = single && groups.size() == 3 &&
                      ((groups[0] <= 2 && groups[1] <= 2 && (groups[2] == 2 || groups[2] == 4)) ||
                       (groups[0] == 4 && groups[1] <= 2 && groups[2] <= 2));
    const WrittenNumber number = parseNumber(joined, 0, state.language()->symbols);
    const bool decimal = single && number.end == joined.size() && !number.decimals.empty();
    // 1914-1918, (1372-1879): one piece that reads as a span of years.
    std::string_view span = std::string_view(joined).substr(start);
    if (start == 1 && span.ends_with(')'))
        span.remove_suffix(1);
    const bool years = single && groups.size() == 2 && groups[0] == 4 && groups[1] == 4 &&
                       span.size() == 9 && span[4] == '-' && span[0] != '0' && span.substr(0, 4) < span.substr(5, 4);
    // 0.00-1.00, 0-35.535: a range of decimals or of grouped numbers, one mark a side at most.
    const size_t dash = joined.find('-');
    auto marks = [](std::string_view side) { return std::count_if(side.begin(), side.end(), [](char c) {
                                                  return c == '.' || c == ',';
                                              }); };
    const bool range = single && dash != std::string::npos && joined.find('-', dash + 1) == std::string::npos &&
                       marks(std::string_view(joined).substr(0, dash)) <= 1 &&
                       marks(std::string_view(joined).substr(dash + 1)) <= 1 &&
                       marks(joined) >= 1;
    // 11(1) (2005): a volume's issue in brackets joined to its number, then its year.
    const bool citation = std::adjacent_find(joined.begin(), joined.end(), [](char a, char b) {
                              return isAsciiDigit(a) && b == '(';
                          }) != joined.end();
    if (date || decimal || years || range || citation)
        return false;
    if (joined[start] == '+')
        return digits >= 5;
    if (joined[start] == '0')
        return digits >= 6;
    const bool thousands = joined.find_first_of("-()") == std::string::npos && groups[0] <= 3 &&
                           std::all_of(groups.begin() + 1, groups.end(), [](size_t g) { return g == 3; });
    return groups.size() >= 2 && digits >= 7 && plainCuts && !thousands;
}

} // namespace

// A telephone number digit by digit, its plus sign as a word: "plus four four two zero".
std::optional<std::string> readPhoneNumber(State& state, const std::string& piece) {
    const SymbolWords* symbols = state.symbols();
    bool ends = false;
    if (!symbols || piece != state.typed || !state.numbers().format)
        return std::nullopt;
    const std::string_view number = phonePart(piece, ends);
    if (number.empty() || standardNameBefore(state) || !inPhoneNumber(state))
        return std::nullopt;
    std::string words;
    for (char c : number) {
        if (c != '+' && !isAsciiDigit(c))
            continue; // brackets, dashes and full stops only group the digits
        if (!words.empty())
            words += ' ';
        words += c == '+' ? std::string(symbols->plus)
                          : state.numbers().digits[static_cast<size_t>(c - '0')];
    }
    if (!state.allKnown(words))
        return std::nullopt;
    return words + piece.substr(number.size());
}

// A number written with the other decimal mark and a sign after it (1.99% in Czech, 1,5°
// in English): read as the numbers read it, and the sign said, not left beside the words.
static std::optional<std::string> numberInOtherMark(State& state, const std::u32string& text, size_t first,
                                                    size_t last) {
    const std::u32string_view core = std::u32string_view(text).substr(first, last - first);
    auto digit = [&](size_t k) { return k < core.size() && core[k] >= U'0' && core[k] <= U'9'; };
    size_t end = 0;
    while (end < core.size() && (digit(end) || ((core[end] == U'.' || core[end] == U',') && end > 0 && digit(end + 1))))
        ++end;
    size_t length = 0;
    const Symbol unit = symbolAt(core.substr(end), length);
    if (end == 0 || unit == Symbol::None || end + length != core.size())
        return std::nullopt;
    std::string number = encode(core.substr(0, end));
    const std::string said = state.resolveParts(number, "numbers");
    std::replace(number.begin(), number.end(), ',', '.');
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    const std::optional<std::string> name = wordsOf(state, unit, value);
    if (!name || said == encode(core.substr(0, end)) || !state.allKnown(said))
        return std::nullopt;
    return readSign(state, encode(text.substr(0, first))) + said + ' ' + *name + encode(text.substr(last));
}

bool degreeForOrdinal(const State& state, std::string_view piece) {
    if (piece.empty() || !isAsciiDigit(piece[0]))
        return false;
    const std::u32string text = decode(piece);
    size_t digits = 0;
    while (digits < text.size() && text[digits] >= U'0' && text[digits] <= U'9')
        ++digits;
    const Language* language = state.language();
    // An angle of ninety degrees or more is no ordinal (girar 90° a la derecha).
    if (digits == 0 || digits > 2 || text.size() != digits + 1 || text[digits] != U'\u00B0' || !language ||
        (text[0] >= U'9' && digits == 2) ||
        std::none_of(language->ordinals.begin(), language->ordinals.end(),
                     [](const OrdinalSuffix& o) { return o.suffix == "º"; }))
        return false;
    const std::u32string next = decode(nextPiece(state));
    return !next.empty() && isLowerCase(next[0]);
}

// %, $, €, £, ° and a plus sign beside a number as words, in the form the number asks for
// ("ten percent", "pět dolarů"); a price as its whole amount, the currency and the cents
// ("five dollars ninety nine"); "&" between two words as the word for "and".
std::optional<std::string> spellSymbols(State& state, const std::string& piece) {
    const SymbolWords* symbols = state.symbols();
    if (!symbols || !state.numbers().format)
        return std::nullopt;
    const std::u32string text = decode(piece);
    const std::pair<size_t, size_t> bounds = symbolCoreOf(text);
    const size_t first = bounds.first, last = bounds.second; // captured below
    const std::u32string_view core = std::u32string_view(text).substr(first, last - first);
    if (piece == "=" && !symbols->equals.empty() && betweenWords(state) && state.allKnown(symbols->equals))
        return std::string(symbols->equals);
    if (core.empty())
        return std::nullopt;
    auto wrapped = [&](const std::string& words) {
        return encode(text.substr(0, first)) + words + encode(text.substr(last));
    };

    // A plus sign standing alone beside a number says plus (Now + 1 year): the receiver would
    // never see a sign. So does one or an equals sign between two words (format + frames,
    // a = 4,5), but not a quoted one (the «+» key), where no word says what the sign does.
    if (core == U"+" && (state.amount || nextNumber(state) || (piece == "+" && betweenWords(state))) &&
        state.allKnown(symbols->plus))
        return wrapped(std::string(symbols->plus));

    if (core.find(U'&') != std::u32string_view::npos) {
        std::u32string out;
        for (size_t i = 0; i < core.size(); ++i)
            if (core[i] == U'&' && i > 0 && i + 1 < core.size() && isLetter(core[i - 1]) &&
                isLetter(core[i + 1]))
                out += U" " + decode(symbols->ampersand) + U" ";
            else
                out += core[i];
        if (out.size() == core.size() || !state.known(symbols->ampersand))
            return std::nullopt;
        return wrapped(encode(out));
    }

    // A country's dollar (US$, CA$) is the dollar, the country's letters before its word
    // (8 US$: acht US Dollar; US$5: five US dollars).
    if (isCountryDollar(encode(core.substr(0, 3)))) {
        std::optional<std::string> rest = spellSymbols(state, encode(core.substr(2)));
        const std::optional<std::string> name =
            rest ? wordsOf(state, Symbol::Dollar, state.amount) : std::nullopt;
        if (!rest || !name || !rest->ends_with(*name))
            return std::nullopt;
        rest->insert(rest->size() - name->size(), encode(core.substr(0, 2)) + ' ');
        return wrapped(*rest);
    }

    // Amounts joined by a dash or slash ("10%-20%", "5€/10€") read one by one, the joiner kept.
    for (size_t j = 1; j + 1 < core.size(); ++j) {
        if (core[j] != U'-' && core[j] != U'\u2013' && core[j] != U'/')
            continue;
        const auto left = spellSymbols(state, encode(core.substr(0, j)));
        const auto right = spellSymbols(state, encode(core.substr(j + 1)));
        if (!left || !right)
            return std::nullopt;
        return readSign(state, encode(text.substr(0, first))) + *left + encode(core.substr(j, 1)) +
               *right + encode(text.substr(last));
    }

    size_t i = 0;
    const bool plus = core[0] == U'+';
    if (plus)
        i = 1;
    size_t length = 0;
    Symbol before = symbolAt(core.substr(i), length);
    if (before != Symbol::None && i + length == core.size()) {
        // A symbol standing alone: beside a number, or for its word ("in €").
        if (plus)
            return std::nullopt;
        const std::optional<double> value = state.amount ? state.amount : nextNumber(state);
        if (!value && (before == Symbol::Percent || before == Symbol::Dollar))
            return std::nullopt;
        const auto words = wordsOf(state, before, value);
        return words ? std::optional(wrapped(*words)) : std::nullopt;
    }
    if (!isCurrency(before))
        before = Symbol::None;
    else
        i += length;
    std::string digits;
    for (size_t k = i; k < core.size() && core[k] < 0x80; ++k)
        digits += static_cast<char>(core[k]);
    const WrittenNumber number = parseNumber(digits, 0, symbols);
    if (number.whole.empty())
        return std::nullopt;
    i += number.end;
    Symbol after = Symbol::None;
    if (before == Symbol::None) {
        after = symbolAt(core.substr(i), length);
        if (after != Symbol::None)
            i += length;
    }
    const Symbol unit = before != Symbol::None ? before : after;
    if (i != core.size() && before == Symbol::None && !plus)
        return numberInOtherMark(state, text, first, last);
    if (i != core.size() || (unit == Symbol::None && !plus))
        return std::nullopt;

    std::optional<std::string> amount, cents, name;
    double value = number.value();
    const PluralWord* word = unitWord(*symbols, unit);
    const std::string_view gender = word ? word->ruleSet : std::string_view();
    if (isCurrency(unit) && number.decimals.size() == 2) {
        value = WrittenNumber{number.whole, {}, 0}.value();
        amount = readDigits(state, number.whole, true, gender, number.grouped ? 12 : 7);
        cents = number.decimals == "00" ? std::string()
                                        : readDigits(state, std::to_string(std::stoi(number.decimals)));
    } else {
        amount = readNumber(state, number, gender);
        cents = std::string();
    }
    name = unit == Symbol::None ? std::string() : wordsOf(state, unit, value);
    if (!amount || !cents || !name || (plus && !state.known(symbols->plus)))
        return std::nullopt;
    std::string words = plus ? std::string(symbols->plus) + ' ' + *amount : *amount;
    for (const std::string* part : {&*name, &*cents})
        if (!part->empty())
            words += ' ' + *part;
    state.amount = value;
    state.amountFresh = true;
    return (plus ? encode(text.substr(0, first)) : readSign(state, encode(text.substr(0, first)))) +
           words + encode(text.substr(last));
}

// An arrow key that a shortcut names (Super→, Ctrl Alt←, the ↑ key) as its name: dropped as
// punctuation, Super↓ would read as the Super key alone.
std::optional<std::string> readArrows(State& state, const std::string& piece) {
    const SymbolWords* symbols = state.symbols();
    // ← ↑ → ↓ are U+2190 to U+2193.
    if (!symbols || piece.find("\xE2\x86") == std::string::npos)
        return std::nullopt;
    const std::u32string text = decode(piece);
    std::u32string out;
    bool named = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] < U'\u2190' || text[i] > U'\u2193') {
            out += text[i];
            continue;
        }
        static constexpr size_t order[] = {0, 2, 1, 3}; // left, up, right, down as listed
        const std::string_view name = symbols->arrows[order[text[i] - U'\u2190']];
        if (name.empty() || !state.allKnown(name))
            return std::nullopt;
        if (!out.empty() && isWordChar(out.back()))
            out += U' ';
        out += decode(name);
        if (i + 1 < text.size() && isWordChar(text[i + 1]))
            out += U' ';
        named = true;
    }
    return named ? std::optional(encode(out)) : std::nullopt;
}

// The number sign as its word, where the language writes one: "nº 5" is "número cinco", and
// "n° 5" no "n" and degrees. Its number, if joined to it (Nº19220), goes on to the next rules.
std::optional<std::string> readNumberSign(State& state, const std::string& piece) {
    const SymbolWords* symbols = state.symbols();
    if (!symbols || symbols->numberSign.empty())
        return std::nullopt;
    const std::u32string text = decode(piece);
    const auto [first, last] = symbolCoreOf(text);
    const std::u32string_view core = std::u32string_view(text).substr(first, last - first);
    if (core.size() < 2 || (core[0] != U'n' && core[0] != U'N') ||
        (core[1] != U'\u00ba' && core[1] != U'\u00b0'))
        return std::nullopt;
    const bool plural = core.size() > 2 && core[2] == U's';
    const std::u32string_view number = core.substr(plural ? 3 : 2);
    if (!std::all_of(number.begin(), number.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; }))
        return std::nullopt;
    const std::string_view word = plural ? symbols->numberSigns : symbols->numberSign;
    if (!state.known(word))
        return std::nullopt;
    std::string words = withCapitalsOf(core.substr(0, 1), decode(word));
    if (!number.empty())
        words += ' ' + encode(number);
    return encode(text.substr(0, first)) + words + encode(text.substr(last));
}

// What a number, or a bracket around one, ends or begins with: 3 × 4, (6) ÷ (2).
static bool endsNumber(char32_t c) { return (c >= U'0' && c <= U'9') || c == U')'; }
static bool beginsNumber(char32_t c) { return (c >= U'0' && c <= U'9') || c == U'('; }

// A piece standing alone between two numbers (3 × 4, (6) ÷ (2), 2004 – 2023); a bracket
// around a word is no number's ((Album) – 01).
static bool betweenNumbers(const State& state) {
    return standsBetween(
        state,
        [](std::string_view p) {
            const size_t digit = p.back() == ')' && p.size() >= 2 ? p.size() - 2 : p.size() - 1;
            return isAsciiDigit(p[digit]);
        },
        [](std::string_view p) {
            const size_t digit = p.front() == '(' && p.size() >= 2 ? 1 : 0;
            return isAsciiDigit(p[digit]);
        });
}

// The whole number a piece is, closing punctuation aside (116), 1000.).
static std::optional<long> plainWholeOf(std::string_view piece) {
    while (!piece.empty() && std::string_view(".,;:)]").find(piece.back()) != std::string_view::npos)
        piece.remove_suffix(1);
    if (piece.empty() || piece.size() > 9 || !std::all_of(piece.begin(), piece.end(), isAsciiDigit))
        return std::nullopt;
    return std::stol(std::string(piece));
}

// A hyphen alone between a number and a greater one, with no sign of a sum on either side, is
// a range's too (30 - 300, 18 - 116); in 10 - 2 = 8 a sum's minus (below).
static bool rangeHyphen(const State& state) {
    auto arithmetic = [](std::string_view p) {
        return !p.empty() && std::string_view("=+-*/\u00D7\u00F7").find(p) != std::string_view::npos && p.size() <= 2;
    };
    const PiecesAround p = piecesAround(state);
    const std::optional<long> from = plainWholeOf(p.first), to = plainWholeOf(p.next);
    return from && to && *from < *to && !arithmetic(p.earlier) && !arithmetic(p.later);
}

// A hyphen alone between two numbers beside an equals sign is a sum's minus (10 - 2 = 8).
static bool sumHyphen(const State& state) {
    const PiecesAround p = piecesAround(state);
    return plainWholeOf(p.first) && plainWholeOf(p.next) && (p.later == "=" || p.earlier == "=");
}

// An en dash alone between two numbers is a range's (2004 – 2023: "two thousand four to two
// thousand twenty three"): dropped as punctuation, the two would read as one list. So is an em
// dash or a hyphen between a number and a greater one (1996 — 2022).
std::optional<std::string> readRangeDash(State& state, const std::string& piece) {
    const SymbolWords* symbols = state.symbols();
    if (!symbols || symbols->range.empty() || !state.allKnown(symbols->range) ||
        !(piece == "\u2013" ? betweenNumbers(state)
                            : (piece == "-" || piece == "\u2014") && rangeHyphen(state)))
        return std::nullopt;
    return std::string(symbols->range);
}

// × and ÷ between two numbers as the language's words: "3×3" is "3 times 3", "(6 × 5)"
// "(6 times 5)", "15÷100" "15 divided by 100"; the numbers are the number rule's.
std::optional<std::string> readArithmetic(State& state, const std::string& piece) {
    const SymbolWords* symbols = state.symbols();
    if (!symbols)
        return std::nullopt;
    if (piece == "-" && sumHyphen(state) && state.allKnown(symbols->minus))
        return std::string(symbols->minus);
    auto wordOf = [&](char32_t c) {
        return c == U'\u00D7' ? symbols->times : c == U'\u00F7' ? symbols->dividedBy : std::string_view();
    };
    const std::u32string text = decode(piece);
    if (text.size() == 1) {
        const std::string_view word = wordOf(text[0]);
        if (word.empty() || !betweenNumbers(state) || !state.allKnown(word))
            return std::nullopt;
        return std::string(word);
    }
    std::u32string out;
    bool read = false;
    auto digit = [&](size_t k) { return k < text.size() && text[k] >= U'0' && text[k] <= U'9'; };
    for (size_t i = 0; i < text.size(); ++i) {
        std::string_view word = wordOf(text[i]);
        // Joined to two numbers, × or an x is a size's (3×3, 1920x1080: three by three); not
        // a hexadecimal's x (0x800).
        if (i > 0 && digit(i - 1) && digit(i + 1) &&
            (text[i] == U'\u00D7' || ((text[i] == U'x' || text[i] == U'X') && !(i == 1 && text[0] == U'0') &&
                                      !(i >= 2 && text[i - 1] == U'0' && !digit(i - 2)))))
            word = symbols->by.empty() ? symbols->times : symbols->by;
        if (!word.empty() && i > 0 && i + 1 < text.size() && endsNumber(text[i - 1]) && beginsNumber(text[i + 1]) &&
            state.allKnown(word)) {
            out += U' ' + decode(word) + U' ';
            read = true;
        } else {
            out += text[i];
        }
    }
    return read ? std::optional(encode(out)) : std::nullopt;
}

// A fraction sign standing alone (¼, ½, ¾) as the language's words: "en fjärdedel".
std::optional<std::string> readFraction(State& state, const std::string& piece) {
    const SymbolWords* symbols = state.symbols();
    if (!symbols)
        return std::nullopt;
    const std::u32string text = decode(piece);
    constexpr std::u32string_view signs = U"\u00bd\u00bc\u00be";
    const size_t at = text.find_first_of(signs);
    if (at == std::u32string::npos)
        return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i)
        if (i != at && (isWordChar(text[i]) || isSymbolChar(text[i])))
            return std::nullopt;
    const std::string_view words = symbols->fractions[signs.find(text[at])];
    if (words.empty() || !state.allKnown(words))
        return std::nullopt;
    return encode(text.substr(0, at)) + std::string(words) + encode(text.substr(at + 1));
}

// An e-mail address with the words for its at sign and full stops: "anna at example dot com".
std::optional<std::string> readAddress(State& state, const std::string& piece) {
    const SymbolWords* symbols = state.symbols();
    const size_t at = piece.find('@');
    if (!symbols || (at != std::string::npos && piece.find('@', at + 1) != std::string::npos))
        return std::nullopt;
    // Quotes around it (»foo.example.org«, «/etc/fstab»), and the marks inside them, are no
    // part of it.
    auto [first, last] = unquotedCoreOf(piece);
    // Its full stops as the language's word for the dot, and its hyphens as the dash's where
    // the language has a word for it: a blank in their place, the address could not be
    // rebuilt (gnome-doc-list).
    const bool sayDash = !symbols->dash.empty() && state.allKnown(symbols->dash);
    // A web address may name its user before the host (http://user:pass@server/path): its
    // at sign and colon are said with the rest.
    const size_t scheme = piece.find("://");
    const bool userInfo = at != std::string::npos && scheme != std::string::npos && scheme < at &&
                          state.allKnown(symbols->at) && !symbols->colon.empty() &&
                          state.allKnown(symbols->colon);
    auto spoken = [&](std::string_view part) {
        std::string out;
        for (size_t i = 0; i < part.size(); ++i) {
            const char c = part[i];
            out += c == '.' ? (out.empty() ? "" : " ") + std::string(symbols->dot) + ' '
                   : c == '-' && sayDash && !out.empty() && out.back() != ' '
                       ? ' ' + std::string(symbols->dash) + ' '
                   : c == '@' && userInfo ? ' ' + std::string(symbols->at) + ' '
                   : c == ':' && userInfo && i + 1 < part.size()
                       ? ' ' + std::string(symbols->colon) + ' '
                       : std::string(1, c);
        }
        return out;
    };
    // A file's extension standing alone that other rules would read apart (.mp3, .ICC): its dot
    // is said, the rest is read on. One in small letters (.py) reads as typed, dot unseen.
    if (const std::string_view core = std::string_view(piece).substr(first, last - first);
        at == std::string::npos && first > 0 && piece[first - 1] == '.' && core.size() >= 2 && core.size() <= 5 &&
        std::isalpha(static_cast<unsigned char>(core[0])) && state.known(symbols->dot) &&
        std::all_of(core.begin(), core.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }) &&
        std::any_of(core.begin(), core.end(), [](char c) { return isAsciiDigit(c) || (c >= 'A' && c <= 'Z'); }))
        return piece.substr(0, first - 1) + std::string(symbols->dot) + ' ' + piece.substr(first);
    if (at == std::string::npos || userInfo) {
        // A host or file name (pl.wikibooks.org, Node.js, README.txt, příklad.txt): labels
        // of two or more, the last one small letters only and short (an extension, a
        // domain: .desktop at most), or a setting's name of three or more
        // (org.gnome.desktop.background). Not an abbreviation's letters (z.B, e.g), nor a
        // sentence run on (end.Next).
        auto isName = [](std::string_view name) {
            std::vector<std::u32string> labels;
            for (size_t from = 0;;) {
                const size_t dot = name.find('.', from);
                labels.push_back(decode(name.substr(from, dot == std::string_view::npos ? dot : dot - from)));
                if (dot == std::string_view::npos)
                    break;
                from = dot + 1;
            }
            auto small = [](char32_t c) { return (c >= U'a' && c <= U'z') || isAsciiDigit(c) || c == U'-'; };
            const std::u32string& end = labels.back();
            // Its first two labels in small letters name who made it; the rest may be
            // capitalised (org.gtk.Settings.FileChooser).
            const bool setting =
                labels.size() >= 3 && std::all_of(labels.begin(), labels.end(), [&](const auto& l) {
                    return !l.empty() && isLetter(l[0]) &&
                           (&l - labels.data() >= 2
                                ? std::all_of(l.begin(), l.end(),
                                              [&](char32_t c) {
                                                  return small(c) || (c >= U'A' && c <= U'Z');
                                              })
                                : l[0] >= U'a' && l[0] <= U'z' &&
                                      std::all_of(l.begin(), l.end(), small));
                });
            return labels.size() >= 2 &&
                   (setting || (end.size() <= 7 && std::all_of(end.begin(), end.end(), [](char32_t c) {
                                    return c >= U'a' && c <= U'z';
                                }))) &&
                   std::all_of(labels.begin(), labels.end(), [&](const std::u32string& label) {
                       // A file's name may be one letter (x.txt); an extension may not (e.g),
                       // but a small one after a name of three letters or more (init.d, main.c);
                       // nor the first be a number (6.ledna, a date).
                       const bool shortExtension = &label == &end && labels.size() == 2 && label.size() == 1 &&
                                                   label[0] >= U'a' && label[0] <= U'z' && labels[0].size() >= 3 &&
                                                   std::all_of(labels[0].begin(), labels[0].end(), small);
                       return (label.size() >= 2 || (&label != &end && isLetter(label[0])) || shortExtension) &&
                              !label.empty() &&
                              (&label != &labels.front() ||
                               std::any_of(label.begin(), label.end(), [](char32_t c) { return isLetter(c); })) &&
                              std::all_of(label.begin(), label.end(), [](char32_t c) {
                                  return isAsciiDigit(c) || c == U'-' || isLetter(c);
                              });
                   });
        };
        // Each name of a path (/etc/mime.types) reads so, and once one does, the path's
        // slashes and every dot are said too: the reader, who sees neither, would not find
        // the path otherwise.
        const std::string_view path = std::string_view(piece).substr(first, last - first);
        std::vector<std::string_view> names;
        bool named = false;
        for (size_t from = 0;;) {
            const size_t slash = path.find('/', from);
            names.push_back(path.substr(from, slash == std::string_view::npos ? slash : slash - from));
            const std::string_view host =
                names.back().substr(userInfo ? names.back().rfind('@') + 1 : 0);
            named = named || isName(host);
            if (slash == std::string_view::npos)
                break;
            from = slash + 1;
        }
        // A name hyphened to a word (init.d-Skripten, smb.conf-fil) reads so, the word apart.
        if (const size_t dash = path.find('-', path.rfind('.') == std::string_view::npos ? path.size() : path.rfind('.'));
            !named && names.size() == 1 && dash != std::string_view::npos && dash + 1 < path.size() &&
            isName(path.substr(0, dash)) && state.known(symbols->dot)) {
            const std::u32string word = decode(path.substr(dash + 1));
            if (std::all_of(word.begin(), word.end(), isLetter))
                return piece.substr(0, first) + spoken(path.substr(0, dash)) + ' ' + std::string(path.substr(dash + 1)) +
                       piece.substr(last);
        }
        // So does a path from the root whose names hold a dot (/etc/pam.d/common): dropped, the
        // dot would make two names of one.
        named = named || (first > 0 && piece[first - 1] == '/' && names.size() >= 2 &&
                          path.find('.') != std::string_view::npos);
        // A scheme before what is no host's name (pulse://SOURCE, dvd:///dev/sr0) is said with
        // its signs and slashes: the reader would take it for a word of the sentence.
        if (const size_t sign = path.find("://");
            !named && sign != std::string_view::npos && sign > 0 && sign + 3 < path.size() &&
            !symbols->slash.empty() && state.allKnown(symbols->slash) &&
            std::isalpha(static_cast<unsigned char>(path[0])) &&
            std::all_of(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(sign), [](char c) {
                return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-';
            })) {
            // Where the language has no word for the colon (Czech) its slashes still tell.
            std::string out(path.substr(0, sign));
            if (!symbols->colon.empty() && state.allKnown(symbols->colon))
                out += ' ' + std::string(symbols->colon);
            bool afterSlash = false;
            for (const char c : path.substr(sign + 1)) {
                if (c == '/' || afterSlash)
                    out += ' ';
                out += c == '/' ? std::string(symbols->slash) : std::string(1, c);
                afterSlash = c == '/';
            }
            return piece.substr(0, first) + out + piece.substr(last);
        }
        if (!named || !state.known(symbols->dot))
            return std::nullopt;
        const bool saySlashes = !symbols->slash.empty() && state.allKnown(symbols->slash);
        const bool sayColon = !symbols->colon.empty() && state.allKnown(symbols->colon);
        std::string out;
        for (const std::string_view name : names) {
            if (name.empty())
                continue;
            // A scheme's colon and slashes are said too (https://www.debian.org): the reader
            // types them.
            if (!out.empty() && out.back() == ':' && saySlashes) {
                out.pop_back();
                if (sayColon)
                    out += ' ' + std::string(symbols->colon);
                out += ' ' + std::string(symbols->slash) + ' ' + std::string(symbols->slash) + ' ';
            } else if (!out.empty()) {
                out += saySlashes ? ' ' + std::string(symbols->slash) + ' ' : std::string(" ");
            }
            out += spoken(name);
        }
        // A hidden file's leading dot is its name's (.příklad.txt).
        std::string before = piece.substr(0, first);
        if (before.ends_with('.') && names.size() == 1) {
            before.pop_back();
            out = std::string(symbols->dot) + ' ' + out;
        }
        // A path's root slash is said with the others (/etc/mime.types: slash etc slash ...),
        // and so are the dots of a relative one's start (../map: dot dot slash map).
        if (before.ends_with('/') && names.size() >= 2 && saySlashes) {
            before.pop_back();
            out = std::string(symbols->slash) + ' ' + out;
            for (; before.ends_with('.'); before.pop_back())
                out = std::string(symbols->dot) + ' ' + out;
        }
        return before + out + piece.substr(last);
    }
    if (at <= first || at + 1 >= last)
        return std::nullopt;
    const std::string_view local = std::string_view(piece).substr(first, at - first);
    const std::string_view domain = std::string_view(piece).substr(at + 1, last - at - 1);
    const size_t dot = domain.rfind('.');
    // A domain may hold the language's letters (domæne.dk).
    const std::u32string domainLetters = decode(domain);
    const bool hostName = std::all_of(domainLetters.begin(), domainLetters.end(), [](char32_t c) {
        return isAsciiDigit(c) || c == U'-' || c == U'.' || isLetter(c);
    });
    if (!hostName || dot == std::string_view::npos || dot == 0 || dot + 1 == domain.size() ||
        !state.known(symbols->at) || !state.known(symbols->dot))
        return std::nullopt;
    return piece.substr(0, first) + spoken(local) + ' ' + std::string(symbols->at) + ' ' +
           spoken(domain) + piece.substr(last);
}

std::string_view genderOfUnitAfter(const State& state) {
    const SymbolWords* symbols = state.symbols();
    bool leading = false;
    const Symbol s = symbols ? loneSymbol(nextPiece(state), leading) : Symbol::None;
    const PluralWord* word = symbols && !leading ? unitWord(*symbols, s) : nullptr;
    return word ? word->ruleSet : std::string_view();
}

bool currencyBeforeNumber(const State& state, std::string_view piece) {
    if (!state.language() || !state.language()->symbols ||
        piece.find_first_of("$\xC2\xE2") == std::string_view::npos)
        return false;
    bool leading = false;
    return isCurrency(loneSymbol(piece, leading)) && !leading && nextNumber(state);
}

bool standsBesideNumber(const State& state, std::string_view piece) {
    if (piece == "-")
        return state.symbols() && (rangeHyphen(state) || sumHyphen(state));
    if (piece == "=")
        return state.symbols() && !state.symbols()->equals.empty() && betweenWords(state);
    // Every symbol begins with one of these bytes; most pieces have none of them.
    if (!state.language() || !state.language()->symbols ||
        piece.find_first_of("%$+\xC2\xE2") == std::string_view::npos)
        return false;
    // A plus sign alone between numbers or before one (5 + 3, Now + 1 year) is said: the
    // receiver would never see the sign.
    if (piece == "+")
        return state.amount || nextNumber(state) || betweenWords(state);
    bool leading = false;
    // A country's dollar too (8 US$), which the dictionary takes for its letters.
    return (isCountryDollar(piece) || loneSymbol(piece, leading) != Symbol::None) &&
           (state.amount || nextNumber(state));
}

} // namespace talvora::tidy
