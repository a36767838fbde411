// The result in German words: the integer part in groups of three digits with their scale
// words (long scale, up to undezilliarde), "minus " in front of a negative result and the
// fraction digits one by one after " komma". The words carry the calculator's blanks as they
// fall: a trailing blank after a zero units group, two blanks after "minus" for a sign that
// fills a group of its own.

#include "NumberWords.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "TextRules.h"

namespace quorvel::words {
namespace {

// Longest integer part, sign included and filled up to whole groups, that has words.
constexpr std::size_t kMaxIntegerChars = 72;

constexpr std::array<const char*, 10> kHundreds = {"",
                                                   "einhundert",
                                                   "zweihundert",
                                                   "dreihundert",
                                                   "vierhundert",
                                                   "fünfhundert",
                                                   "sechshundert",
                                                   "siebenhundert",
                                                   "achthundert",
                                                   "neunhundert"};

// Index 1 is never read: a one takes "ein", "eins" or "eine" depending on its place.
constexpr std::array<const char*, 10> kUnits = {"",     "ein",   "zwei",   "drei", "vier",
                                                "fünf", "sechs", "sieben", "acht", "neun"};

constexpr std::array<const char*, 10> kTeens = {"zehn",     "elf",      "zwölf",    "dreizehn",
                                                "vierzehn", "fünfzehn", "sechzehn", "siebzehn",
                                                "achtzehn", "neunzehn"};

// Index 1 is never read: the teens have their own table.
constexpr std::array<const char*, 10> kTens = {
    "", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};

// By gruppeNr; index 0 is unused. "tausend" is written without a blank.
constexpr std::array<const char*, 25> kScaleWords = {"",
                                                     "",
                                                     "tausend",
                                                     " million",
                                                     " milliarde",
                                                     " billion",
                                                     " billiarde",
                                                     " trillion",
                                                     " trilliarde",
                                                     " quadrillion",
                                                     " quadrilliarde",
                                                     " quintillion",
                                                     " quintilliarde",
                                                     " sextillion",
                                                     " sextilliarde",
                                                     " septillion",
                                                     " septilliarde",
                                                     " oktillion",
                                                     " oktilliarde",
                                                     " nonillion",
                                                     " nonilliarde",
                                                     " dezillion",
                                                     " dezilliarde",
                                                     " undezillion",
                                                     " undezilliarde"};

constexpr std::array<std::string_view, 10> kFractionDigits = {
    " null", " eins", " zwei", " drei", " vier", " fünf", " sechs", " sieben", " acht", " neun"};

// Plural ending of a scale word: "en" for the -illions, "n" for the -illiarden.
const char* PluralEnding(int gruppeNr) {
    if (gruppeNr < 3) return "";
    return gruppeNr % 2 == 1 ? "en" : "n";
}

// The text with every "." removed, in one pass.
std::string WithoutDots(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c != '.') result.push_back(c);
    }
    return result;
}

// Words of one group of three characters; gruppeNr 1 is the units group.
std::string GroupWords(std::string_view gruppe, int gruppeNr) {
    assert(gruppe.size() == 3 && gruppeNr >= 1 && gruppeNr < int(kScaleWords.size()));
    const int hunderter = DigitValue(gruppe[0]);
    const int zehner = DigitValue(gruppe[1]);
    const int einer = DigitValue(gruppe[2]);

    std::string gruppeWorte = kHundreds[hunderter];
    if (zehner != 1) {
        if (einer == 1) {
            // "ein" inside a compound and before "tausend", "eins" alone, "eine million".
            if (zehner != 0 || gruppeNr == 2) {
                gruppeWorte += "ein";
            } else {
                gruppeWorte += gruppeNr == 1 ? "eins" : "eine";
            }
        } else {
            gruppeWorte += kUnits[einer];
        }
    }
    if (einer > 0 && zehner > 1) gruppeWorte += "und";
    gruppeWorte += zehner == 1 ? kTeens[einer] : kTens[zehner];
    if (hunderter != 0 || zehner != 0 || einer != 0) gruppeWorte += kScaleWords[gruppeNr];
    if (hunderter > 0 || zehner > 0 || einer > 1) gruppeWorte += PluralEnding(gruppeNr);
    return gruppeWorte;
}

// Words of an integer part whose length is a multiple of three and at most the limit.
// A group without words still gives one blank when the words so far do not begin with one.
std::string IntegerWords(std::string_view zahl) {
    assert(!zahl.empty() && zahl.size() % 3 == 0 && zahl.size() <= kMaxIntegerChars);
    // Groups from the right; each new group goes in front, so collect and join once.
    std::vector<std::string> groupsFromRight;
    bool worteBeginsWithBlank = false;
    std::size_t totalSize = 0;
    int gruppeNr = 0;
    for (std::size_t end = zahl.size(); end > 0; end -= 3) {
        ++gruppeNr;
        std::string gruppeWorte = GroupWords(zahl.substr(end - 3, 3), gruppeNr);
        if (gruppeNr > 1 && !worteBeginsWithBlank) gruppeWorte += ' ';
        if (!gruppeWorte.empty()) worteBeginsWithBlank = gruppeWorte.front() == ' ';
        totalSize += gruppeWorte.size();
        groupsFromRight.push_back(std::move(gruppeWorte));
    }
    std::string worte;
    worte.reserve(totalSize);
    for (auto group = groupsFromRight.rbegin(); group != groupsFromRight.rend(); ++group) {
        worte += *group;
    }
    return worte;
}

// Appends " komma" and one word per fraction digit. A fraction can have a million digits:
// the words are measured first, then each is stored as one eight-byte block (no word is
// longer) and the end moves on by its length.
void AppendFractionWords(std::string& worte, std::string_view nachkomma) {
    constexpr std::string_view kKomma = " komma";
    constexpr std::size_t kBlock = 8;
    struct Word {
        char bytes[kBlock];
        std::size_t size;
    };
    constexpr auto kWords = [] {
        std::array<Word, 10> words{};
        for (std::size_t d = 0; d < words.size(); ++d) {
            words[d].size = kFractionDigits[d].copy(words[d].bytes, kBlock);
        }
        return words;
    }();
    static_assert(std::all_of(kFractionDigits.begin(), kFractionDigits.end(),
                              [](std::string_view word) { return word.size() <= kBlock; }));

    std::size_t size = kKomma.size();
    for (char c : nachkomma) size += kWords[DigitValue(c)].size;
    const std::size_t start = worte.size();
    worte.resize(start + size + kBlock);  // room for the last block's unused bytes
    char* out = worte.data() + start;
    out = std::copy(kKomma.begin(), kKomma.end(), out);
    for (char c : nachkomma) {
        const Word& word = kWords[DigitValue(c)];
        std::memcpy(out, word.bytes, kBlock);
        out += word.size;
    }
    worte.resize(start + size);
}

}  // namespace

std::optional<std::string> SolutionToWords(std::string_view resultText) {
    std::string_view text = resultText;
    // A quotient without decimal places ends in a bare comma; it reads as its integer part.
    if (!text.empty() && text.back() == ',') text.remove_suffix(1);
    // Nothing to read (empty, "DIVISION by ZERO"): the words box keeps its text.
    if (text.empty() || !IsDigit(text.back())) return std::nullopt;

    // An integer part beyond the limit gets the message as soon as its first characters show
    // it, without reading a long text to its end.
    std::size_t integerChars = 0;
    for (char c : text) {
        if (c == ',') break;
        if (c != '.' && ++integerChars > kMaxIntegerChars) return std::string(kLimitMessage);
    }
    const std::string_view integerPart = text.substr(0, std::min(text.find(','), text.size()));

    // Dots count for nothing; the fraction, which may be long, is copied only if it has any.
    std::string zahl = WithoutDots(integerPart);
    const bool hasKomma = integerPart.size() < text.size();
    std::string_view nachkomma;
    std::string nachkommaWithoutDots;
    if (hasKomma) {
        nachkomma = text.substr(integerPart.size() + 1);
        if (nachkomma.find('.') != std::string_view::npos) {
            nachkommaWithoutDots = WithoutDots(nachkomma);
            nachkomma = nachkommaWithoutDots;
        }
    }
    // Trailing fraction zeros go, down to one digit.
    while (nachkomma.size() > 1 && nachkomma.back() == '0') nachkomma.remove_suffix(1);

    // The sign stays in zahl and counts as a character of its first group.
    const bool minusZahl = !zahl.empty() && zahl.front() == '-';
    const std::size_t zahlLen = zahl.empty() ? 3 : (zahl.size() + 2) / 3 * 3;
    if (zahlLen > kMaxIntegerChars) return std::string(kLimitMessage);
    zahl.insert(0, zahlLen - zahl.size(), '0');

    std::string worte = IntegerWords(zahl);
    if (worte.empty()) worte = "null";
    if (minusZahl) worte.insert(0, "minus ");
    if (hasKomma) AppendFractionWords(worte, nachkomma);
    return worte;
}

}  // namespace quorvel::words
