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

constexpr std::string_view kKomma = " komma";

// Each fraction word as one eight-byte block (no word is longer), so that a word is stored
// with one fixed-size copy and the end moves on by its length.
constexpr std::size_t kBlock = 8;
struct FractionWord {
    char bytes[kBlock];
    std::size_t size;
};
constexpr auto kFractionWords = [] {
    std::array<FractionWord, 10> words{};
    for (std::size_t d = 0; d < words.size(); ++d) {
        words[d].size = kFractionDigits[d].copy(words[d].bytes, kBlock);
    }
    return words;
}();
static_assert(std::all_of(kFractionDigits.begin(), kFractionDigits.end(),
                          [](std::string_view word) { return word.size() <= kBlock; }));

// The words of a result in two parts: the head (sign and integer words, or the limit
// message), then, when the result has a comma, " komma" and one word per digit of `fraction`
// (dots in it count for nothing).
struct WordsPlan {
    std::string head;
    bool hasKomma = false;
    std::string_view fraction;
};

WordsPlan LimitPlan() {
    WordsPlan plan;
    plan.head = kLimitMessage;
    return plan;
}

std::optional<WordsPlan> PlanWords(std::string_view resultText) {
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
        if (c != '.' && ++integerChars > kMaxIntegerChars) return LimitPlan();
    }
    const std::string_view integerPart = text.substr(0, std::min(text.find(','), text.size()));

    WordsPlan plan;
    std::string zahl = WithoutDots(integerPart);
    plan.hasKomma = integerPart.size() < text.size();
    if (plan.hasKomma) {
        // Trailing fraction zeros go, down to one digit; dots count for nothing.
        const std::string_view nachkomma = text.substr(integerPart.size() + 1);
        const std::size_t lastNonZero = nachkomma.find_last_not_of(".0");
        if (lastNonZero != std::string_view::npos) {
            plan.fraction = nachkomma.substr(0, lastNonZero + 1);
        } else if (const std::size_t zero = nachkomma.find('0'); zero != std::string_view::npos) {
            plan.fraction = nachkomma.substr(zero, 1);
        }
    }

    // The sign stays in zahl and counts as a character of its first group.
    const bool minusZahl = !zahl.empty() && zahl.front() == '-';
    const std::size_t zahlLen = zahl.empty() ? 3 : (zahl.size() + 2) / 3 * 3;
    if (zahlLen > kMaxIntegerChars) return LimitPlan();
    zahl.insert(0, zahlLen - zahl.size(), '0');

    plan.head = IntegerWords(zahl);
    if (plan.head.empty()) plan.head = "null";
    if (minusZahl) plan.head.insert(0, "minus ");
    return plan;
}

std::size_t FractionWordsSize(std::string_view fraction) {
    std::size_t size = kKomma.size();
    for (char c : fraction)
        if (c != '.') size += kFractionWords[DigitValue(c)].size;
    return size;
}

// " komma" and the fraction's words into `sink`, in pieces of a fixed buffer.
void WriteFractionWords(std::string_view fraction, const Sink& sink) {
    constexpr std::size_t kPiece = 64 * 1024;
    char buffer[kPiece];
    char* out = std::copy(kKomma.begin(), kKomma.end(), buffer);
    for (char c : fraction) {
        if (c == '.') continue;
        if (out + kBlock > buffer + kPiece) {  // no room for one more block
            sink(std::string_view(buffer, static_cast<std::size_t>(out - buffer)));
            out = buffer;
        }
        const FractionWord& word = kFractionWords[DigitValue(c)];
        std::memcpy(out, word.bytes, kBlock);
        out += word.size;
    }
    if (out != buffer) sink(std::string_view(buffer, static_cast<std::size_t>(out - buffer)));
}

}  // namespace

std::optional<std::size_t> SolutionWordsSize(std::string_view resultText) {
    const std::optional<WordsPlan> plan = PlanWords(resultText);
    if (!plan) return std::nullopt;
    return plan->head.size() + (plan->hasKomma ? FractionWordsSize(plan->fraction) : 0);
}

bool WriteSolutionWords(std::string_view resultText, const Sink& sink) {
    const std::optional<WordsPlan> plan = PlanWords(resultText);
    if (!plan) return false;
    sink(plan->head);
    if (plan->hasKomma) WriteFractionWords(plan->fraction, sink);
    return true;
}

std::optional<std::string> SolutionToWords(std::string_view resultText) {
    const std::optional<std::size_t> size = SolutionWordsSize(resultText);
    if (!size) return std::nullopt;
    std::string worte;
    worte.reserve(*size);
    WriteSolutionWords(resultText, [&](std::string_view piece) { worte.append(piece); });
    return worte;
}

}  // namespace quorvel::words
