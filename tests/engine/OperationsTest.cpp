// Sums, differences and products as the result field shows them, with their sign rules.

#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace quorvel {
namespace {

using testing::Calculation;
using testing::RunOnce;

// The group flag turns on thousands dots in the result.
struct ResultCase {
    const char* input1;
    Operation operation;
    const char* input2;
    bool group;
    const char* solution;
};

constexpr auto kAdd = Operation::Addition;
constexpr auto kSub = Operation::Subtraktion;
constexpr auto kMul = Operation::Multiplikation;

// Each case runs in a fresh window with a fixed decimal limit of 100. A failure names the
// operation by its number.
void ExpectResults(const std::vector<ResultCase>& cases) {
    for (const auto& c : cases) {
        const auto window = RunOnce({c.input1, c.operation, c.input2, "100", c.group});
        EXPECT_EQ(window.tfSolution.Text, c.solution)
            << c.input1 << " op" << static_cast<int>(c.operation) << " " << c.input2;
    }
}

TEST(AddSubtract, SignRulesAndDigits) {
    // The expected texts bear out several rules. Leading zeros survive ("007" gives "008"). A zero
    // keeps the common sign of both operands ("-0" plus "-0" gives "-0"). Differences that cancel
    // keep their decimals ("0,00"), except that a final ",0" is dropped, so "-0,5" plus "0,5"
    // gives "0". An empty field or a lone minus reads as 0.
    ExpectResults({
        {"5", kAdd, "3", false, "8"},
        {"-5", kAdd, "3", false, "-2"},
        {"3", kAdd, "-5", false, "-2"},
        {"-5", kAdd, "-3", false, "-8"},
        {"3", kSub, "5", false, "-2"},
        {"-3", kSub, "5", false, "-8"},
        {"3", kSub, "-5", false, "8"},
        {"-3", kSub, "-5", false, "2"},
        {"-5", kSub, "-3", false, "-2"},
        {"99", kAdd, "1", false, "100"},
        {"100", kSub, "1", false, "99"},
        {"1", kSub, "100", false, "-99"},
        {"0,5", kAdd, "0,25", false, "0,75"},
        {"0,1", kAdd, "0,9", false, "1"},
        {"12,34", kAdd, "0,66", false, "13,00"},
        {"0,001", kSub, "0,002", false, "-0,001"},
        {"007", kAdd, "1", false, "008"},
        {"-007", kSub, "1", false, "-008"},
        {"5", kSub, "5", false, "0"},
        {"-0,5", kAdd, "0,5", false, "0"},
        {"0,25", kSub, "0,25", false, "0,00"},
        {"-0,25", kAdd, "0,25", false, "0,00"},
        {"-0", kAdd, "-0", false, "-0"},
        {"-0", kSub, "0", false, "-0"},
        {"", kAdd, "", false, "0"},
        {"-", kAdd, "5", false, "5"},
        {"1,50", kSub, "1,5", false, "0"},
        {"-1234567", kAdd, "1", true, "-1.234.566"},
        {"999", kAdd, "1", true, "1.000"},
        {"1234,5", kAdd, "0,5", true, "1.235"},
        {"99999999999999999999", kAdd, "1", false, "100000000000000000000"},
    });
}

TEST(Multiply, ProductsKeepTwiceTheDecimals) {
    // The common scale is at least one decimal and a product doubles it: 6 times 2 shows two
    // decimals, while 1,25 times 4 shows four. The sign follows from the signs differing, even for
    // zero, so -5 times 0 gives "-0,00".
    ExpectResults({
        {"6", kMul, "2", false, "12,00"},
        {"-2", kMul, "3", false, "-6,00"},
        {"2", kMul, "-3", false, "-6,00"},
        {"-2", kMul, "-3", false, "6,00"},
        {"12", kMul, "34", false, "408,00"},
        {"99", kMul, "99", false, "9801,00"},
        {"0,5", kMul, "0,5", false, "0,25"},
        {"0,1", kMul, "0,1", false, "0,01"},
        {"1,5", kMul, "1,5", false, "2,25"},
        {"2", kMul, "0,5", false, "1,00"},
        {"1,25", kMul, "4", false, "5,0000"},
        {"12,5", kMul, "0,04", false, "0,5000"},
        {"9,99", kMul, "9,99", false, "99,8001"},
        {"007", kMul, "1", false, "7,00"},
        {"0", kMul, "0", false, "0,00"},
        {"-5", kMul, "0", false, "-0,00"},
        {"", kMul, "7", false, "0,00"},
        {"1234", kMul, "1000", true, "1.234.000,00"},
        {"-1000", kMul, "1000", true, "-1.000.000,00"},
    });
}

TEST(CalculationRun, LengthsAndWordsFollowTheResult) {
    // The inputs stay exactly as typed. The sum 1234,0 drops its ",0" and is grouped as "1.234".
    // Each length caption counts the characters of its field, dots and comma included, behind a
    // leading space.
    const auto window = RunOnce({"1.234,5", kAdd, "-0,5", "100", true});
    EXPECT_EQ(window.tfInput1.Text, "1.234,5");
    EXPECT_EQ(window.tfInput2.Text, "-0,5");
    EXPECT_EQ(window.tfSolution.Text, "1.234");
    EXPECT_EQ(window.lbLength1.Caption, " 7");
    EXPECT_EQ(window.lbLength2.Caption, " 4");
    EXPECT_EQ(window.lbLengthSolution.Caption, " 5");
    EXPECT_EQ(window.lbLengthRest.Caption, " 0");
    EXPECT_EQ(window.tfSolutionWords.Text, "eintausend zweihundertvierunddreißig");
}

TEST(CalculationRun, SameOperandsAndRerunsGiveTheSameResults) {
    const std::vector<Calculation> runs = {
        {"12,5", kAdd, "12,5"},
        {"12,5", kSub, "12,5"},
        {"-12,5", kMul, "-12,5"},
        {"12,5", Operation::Division, "12,5"},
        {"1", Operation::Division, "3", "20"},
    };
    // Each calculation runs, then a refused input and a division by zero run on the same
    // calculator, then the calculation runs again. Its result and words must match the first run
    // and also a fresh window.
    for (const auto& run : runs) {
        testing::Calculator calc;
        const std::string first = calc.Run(run).tfSolution.Text;
        const std::string firstWords = calc.window.tfSolutionWords.Text;
        // A refused input and a division by zero in between leave nothing behind.
        calc.Run({"1x", kAdd, "2"});
        calc.Run({"5", Operation::Division, "0"});
        calc.Run(run);
        EXPECT_EQ(calc.window.tfSolution.Text, first) << run.input1;
        EXPECT_EQ(calc.window.tfSolutionWords.Text, firstWords) << run.input1;
        EXPECT_EQ(RunOnce(run).tfSolution.Text, first);
    }
}

}  // namespace
}  // namespace quorvel
