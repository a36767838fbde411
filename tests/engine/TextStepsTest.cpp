// The text rules, the three text steps and ShowLengths. ShowSolution's texts are in the
// shared case file.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ResultText.h"
#include "TextRules.h"
#include "TextSteps.h"
#include "WindowProcedures.h"

namespace quorvel {
namespace {

TEST(TextRules, PastTheEndIsTheEmptyTextAndReadsZero) {
    EXPECT_EQ(CharAt("12", 2), '2');
    EXPECT_EQ(CharAt("12", 3), kEmpty);
    EXPECT_EQ(CharAt("", 1), kEmpty);
    EXPECT_LT(CharAt("1", 5), '0');
    EXPECT_EQ(DigitValue(kEmpty), 0);
    EXPECT_EQ(DigitValue('-'), 0);
    EXPECT_EQ(DigitValue('7'), 7);
    EXPECT_EQ(DigitChar(9), '9');
}

TEST(TextRules, SkipDigitsStopsAtTheFirstOtherCharacter) {
    // Every position of a stop character within and after the eight-character blocks.
    for (char stop : {'/', ':', ',', '-', '\0', '\x80', '\xff', ' '}) {
        for (std::size_t at = 0; at < 20; ++at) {
            std::string text(20, '5');
            text[at] = stop;
            EXPECT_EQ(SkipDigits(text, 0), at) << int(stop) << " at " << at;
            EXPECT_EQ(SkipDigits(text, at + 1), 20u);
        }
    }
    EXPECT_EQ(SkipDigits("0123456789", 0), 10u);
    EXPECT_EQ(SkipDigits("", 0), 0u);
}

TEST(TextRules, CountsCharactersNotBytes) {
    EXPECT_EQ(CountCharacters(""), 0u);
    EXPECT_EQ(CountCharacters("1.234"), 5u);
    EXPECT_EQ(CountCharacters("ä"), 1u);
    EXPECT_EQ(CountCharacters("Größe€"), 6u);
}

struct TrimCase {
    const char* text;
    const char* trimLeading;
    const char* trimAll;
};

TEST(TextSteps, TrimLeadingZerosKeepsTheZeroBeforeTheComma) {
    const TrimCase cases[] = {
        {"007,5", "7,5", "7,5"}, {"000,0", "0,0", ",0"}, {"0,5", "0,5", ",5"}, {"0,", "0,", ","},
        {"0070", "70", "70"},    {"000", "", ""},        {"0", "", ""},        {"", "", ""},
        {"10", "10", "10"},      {",5", ",5", ",5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrimLeadingZeros(c.text), c.trimLeading) << c.text;
        EXPECT_EQ(TrimAllLeadingZeros(c.text), c.trimAll) << c.text;
    }
}

TEST(TextSteps, GroupThousandsCountsFromTheComma) {
    const std::pair<const char*, const char*> cases[] = {
        {"1234567,5", "1.234.567,5"},
        {"123,0", "123,0"},
        {"1234,0", "1.234,0"},
        {"0008,0", "0.008,0"},
        {"123456,0", "123.456,0"},
        {"1234567", "1234567"},  // no comma: no anchor
        {",5", ",5"},
        {"1234,5678", "1.234,5678"},  // the fraction is never grouped
        {"", ""},
    };
    for (const auto& [text, grouped] : cases) EXPECT_EQ(GroupThousands(text), grouped) << text;
}

// A head reserved at ResultCapacity is laid out where it stands, whatever the shape: the
// kernels reserve it with their results, so a long result never moves to a larger buffer.
TEST(ResultText, CapacityKeepsTheHeadsBuffer) {
    std::mt19937 random(15);
    const auto digits = [&random](std::size_t length, int zeroEvery) {
        std::string text(length, '0');
        for (char& c : text)
            if (random() % zeroEvery != 0) c = static_cast<char>('0' + random() % 10);
        return text;
    };
    for (int round = 0; round < 2000; ++round) {
        const ResultShape shape{.zerosAfter = random() % 4,
                                .fractionDigits = random() % 3 == 0 ? 0 : random() % 40,
                                .minIntegerDigits = 1 + random() % 40,
                                .minus = random() % 2 == 0,
                                .group = random() % 2 == 0};
        // Heads with leading zeros, mostly zeros, or none at all; all longer than a text that
        // is kept inside the string object.
        std::string head = digits(16 + random() % 30, 1 + static_cast<int>(random() % 4));
        const std::string tail = digits(random() % 6, 3);
        const std::size_t capacity = ResultCapacity(head.size(), tail.size(), shape);
        head.reserve(capacity);
        const char* buffer = head.data();
        const std::string shown = ResultText(std::move(head), tail, shape);
        ASSERT_EQ(shown.data(), buffer) << shown << " capacity " << capacity;
    }
}

TEST(ShowLengths, WritesEachLengthBehindOneBlank) {
    MainWindowModel window;
    window.tfInput1.Text = "1.234";
    window.tfInput2.Text = "";
    window.tfSolution.Text = "-1.234,5";
    window.tfRest.Text = "äöü";
    ShowLengths(window);
    EXPECT_EQ(window.lbLength1.Caption, " 5");
    EXPECT_EQ(window.lbLength2.Caption, " 0");
    EXPECT_EQ(window.lbLengthSolution.Caption, " 8");
    EXPECT_EQ(window.lbLengthRest.Caption, " 3");
    window.tfSolution.Text = "DIVISION by ZERO";
    ShowLengths(window);
    EXPECT_EQ(window.lbLengthSolution.Caption, " 16");
}

}  // namespace
}  // namespace quorvel
