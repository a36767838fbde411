// Checks from outside the word tables: every number below 1000 reads back to itself
// through a small parser of its own, and random result texts keep their words under the
// changes that must not matter (thousands dots, trailing fraction zeros, a bare comma).

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "GroupedDigits.h"
#include "NumberWords.h"

namespace {

using quorvel::words::SolutionToWords;

bool ConsumePrefix(std::string_view& text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Value of the words of a number below 1000 as written alone, or -1 when they do not parse.
int ReadBackBelowThousand(std::string_view text) {
    static constexpr std::array<std::string_view, 10> kDigitNames = {
        "", "ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};
    static constexpr std::array<std::string_view, 10> kTensNames = {
        "",        "zehn",    "zwanzig", "dreißig", "vierzig",
        "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
    if (text == "null") return 0;
    int value = 0;
    for (int d = 9; d >= 1; --d) {
        if (ConsumePrefix(text, std::string(kDigitNames[d]) + "hundert")) {
            value = 100 * d;
            break;
        }
    }
    if (text.empty()) return value;
    if (text == "eins") return value + 1;
    if (text == "elf") return value + 11;
    if (text == "zwölf") return value + 12;
    // "sechzehn" and "siebzehn" shorten their unit word.
    if (text == "sechzehn") return value + 16;
    if (text == "siebzehn") return value + 17;
    // Whole tens first: "dreißig" and "achtzig" begin with a unit word.
    for (int t = 1; t <= 9; ++t) {
        if (text == kTensNames[t]) return value + 10 * t;
    }
    int unit = 0;
    for (int d = 9; d >= 1; --d) {
        if (ConsumePrefix(text, kDigitNames[d])) {
            unit = d;
            break;
        }
    }
    if (unit > 0 && text.empty()) return unit == 1 ? -1 : value + unit;
    if (unit > 0 && text.substr(0, 4) != "zehn" && !ConsumePrefix(text, "und")) return -1;
    for (int t = 1; t <= 9; ++t) {
        if (text == kTensNames[t]) return value + 10 * t + unit;
    }
    return -1;
}

TEST(NumberWordsReadBack, EveryNumberBelowThousandReadsBack) {
    for (int n = 0; n < 1000; ++n) {
        const auto words = SolutionToWords(std::to_string(n));
        ASSERT_TRUE(words.has_value()) << n;
        EXPECT_EQ(ReadBackBelowThousand(*words), n) << n << ": " << *words;
    }
}

class NumberWordsInvariants : public testing::Test {
  protected:
    // Digits of the given length; the first is not 0 so that it is the leading digit.
    std::string RandomNumber(std::size_t length) {
        std::string digits;
        for (std::size_t pos = 0; pos < length; ++pos) {
            digits += static_cast<char>('0' + (pos == 0 ? 1 + random_() % 9 : random_() % 10));
        }
        return digits;
    }
    std::size_t RandomLength(std::size_t max) { return 1 + random_() % max; }

    std::mt19937 random_{20020704};
};

TEST_F(NumberWordsInvariants, ThousandsDotsDoNotChangeTheWords) {
    for (int round = 0; round < 300; ++round) {
        const std::string integer = RandomNumber(RandomLength(80));
        const std::string fraction = RandomNumber(RandomLength(5));
        EXPECT_EQ(SolutionToWords(Grouped(integer)), SolutionToWords(integer)) << integer;
        EXPECT_EQ(SolutionToWords(Grouped(integer) + "," + fraction),
                  SolutionToWords(integer + "," + fraction))
            << integer;
    }
}

TEST_F(NumberWordsInvariants, FractionIsReadAfterTheIntegerWords) {
    for (int round = 0; round < 300; ++round) {
        const std::string integer = RandomNumber(RandomLength(72));
        const std::string fraction = RandomNumber(RandomLength(6));
        const auto integerWords = SolutionToWords(integer);
        ASSERT_TRUE(integerWords.has_value());
        const auto withFraction = SolutionToWords(integer + "," + fraction);
        ASSERT_TRUE(withFraction.has_value());
        EXPECT_EQ(withFraction->substr(0, integerWords->size() + 6), *integerWords + " komma")
            << integer << "," << fraction;
        EXPECT_EQ(SolutionToWords(integer + "," + fraction + "000"), withFraction);
        EXPECT_EQ(SolutionToWords(integer + ","), integerWords);
    }
}

TEST_F(NumberWordsInvariants, MinusGoesInFront) {
    for (int round = 0; round < 300; ++round) {
        const std::string integer = RandomNumber(RandomLength(71));
        const auto words = SolutionToWords(integer);
        ASSERT_TRUE(words.has_value());
        // A sign that starts a group of its own adds that group's separator blank.
        const std::string separator = integer.size() % 3 == 0 ? " " : "";
        EXPECT_EQ(SolutionToWords("-" + integer), "minus " + separator + *words) << integer;
    }
}

}  // namespace
