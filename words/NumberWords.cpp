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
#include <string>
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

constexpr std::array<const char*, 10> kFractionDigits = {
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

// " komma" and one word per fraction digit.
std::string FractionWords(std::string_view nachkomma) {
    std::string gruppeWorte = " komma";
    gruppeWorte.reserve(gruppeWorte.size() + nachkomma.size() * 8);
    for (char c : nachkomma) gruppeWorte += kFractionDigits[DigitValue(c)];
    return gruppeWorte;
}

}  // namespace

std::optional<std::string> SolutionToWords(std::string_view resultText) {
    std::string_view text = resultText;
    // A quotient without decimal places ends in a bare comma; it reads as its integer part.
    if (!text.empty() && text.back() == ',') text.remove_suffix(1);
    // Nothing to read (empty, "DIVISION by ZERO"): the words box keeps its text.
    if (text.empty() || !IsDigit(text.back())) return std::nullopt;

    // An integer part beyond the limit gets the message without copying a long text.
    const std::string_view integerPart = text.substr(0, std::min(text.find(','), text.size()));
    const auto integerChars = static_cast<std::size_t>(
        integerPart.size() - std::count(integerPart.begin(), integerPart.end(), '.'));
    if (integerChars > kMaxIntegerChars) return std::string(kLimitMessage);

    std::string zahl = WithoutDots(text);
    std::string nachkomma;
    std::size_t kommaPos = 0;  // 1-based, 0 when there is no comma
    if (const std::size_t comma = zahl.find(','); comma != std::string::npos) {
        kommaPos = comma + 1;
        nachkomma = zahl.substr(kommaPos);
        zahl.resize(kommaPos - 1);
    }
    // Trailing fraction zeros go, down to one digit.
    while (nachkomma.size() > 1 && nachkomma.back() == '0') nachkomma.pop_back();

    // The sign stays in zahl and counts as a character of its first group.
    const bool minusZahl = !zahl.empty() && zahl.front() == '-';
    const std::size_t zahlLen = zahl.empty() ? 3 : (zahl.size() + 2) / 3 * 3;
    if (zahlLen > kMaxIntegerChars) return std::string(kLimitMessage);
    zahl.insert(0, zahlLen - zahl.size(), '0');

    std::string worte = IntegerWords(zahl);
    if (worte.empty()) worte = "null";
    if (minusZahl) worte.insert(0, "minus ");
    if (kommaPos > 0) worte += FractionWords(nachkomma);
    return worte;
}

}  // namespace quorvel::words
