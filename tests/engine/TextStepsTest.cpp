// The text rules, the three text steps and ShowLengths. ShowSolution's texts are in the
// shared case file.

#include <gtest/gtest.h>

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
