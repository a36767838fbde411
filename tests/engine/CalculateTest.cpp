// Reading, checking and aligning the operands: what the fields show afterwards, what the
// digit operations receive, and the refusals.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "Limits.h"
#include "Messages.h"

namespace quorvel {
namespace {

using testing::Calculation;
using testing::Calculator;

struct AlignCase {
    const char* input1;
    const char* input2;
    bool group;
    const char* shown1;
    const char* shown2;
    // What Addition receives; empty when the row does not say.
    const char* valA;
    const char* valB;
    std::size_t valLen;
    std::size_t fracLen;
};

TEST(Calculate, NormalisesAndAlignsBothNumbers) {
    const AlignCase cases[] = {
        {"", "", false, "0", "0", "00", "00", 2, 1},
        {",5", "2", false, "0,5", "2,0", "05", "20", 2, 1},
        {"5,", "3", false, "5", "3", "50", "30", 2, 1},
        {"-", "2", false, "-0", "2", "", "", 2, 1},
        {"-,5", "2", false, "-0,5", "2,0", "", "", 2, 1},
        {"1.234.567,8", "2", false, "1234567,8", "2,0", "12345678", "00000020", 8, 1},
        {"1.234.567,8", "2", true, "1.234.567,8", "2,0", "12345678", "00000020", 8, 1},
        {"0007", "1", false, "7", "1", "00070", "00010", 5, 1},
        {"1,5", "2,25", false, "1,50", "2,25", "150", "225", 3, 2},
        {"1,25", "3", false, "1,25", "3,00", "125", "300", 3, 2},
        {"1,500", "2,50", false, "1,5", "2,5", "15", "25", 2, 1},
        {"1,0", "2,00", false, "1", "2", "10", "20", 2, 1},
        {",5", ",25", false, "0,50", "0,25", "050", "025", 3, 2},
        {"-1234567", "-89,10", true, "-1.234.567,0", "-89,1", "", "", 8, 1},
        {"5", "-0,00", false, "5", "-0", "", "", 2, 1},
        {"1234", "5", true, "1.234", "5", "12340", "00050", 5, 1},
        {"123", "4", true, "123", "4", "1230", "0040", 4, 1},
        {".-5", "1", false, "-5", "1", "", "", 2, 1},
        {"1,2.3", "4", false, "1,23", "4,00", "123", "400", 3, 2},
        {"...", "..", false, "0", "0", "00", "00", 2, 1},
    };
    for (const auto& c : cases) {
        Calculator calc;
        calc.Run({c.input1, Operation::Addition, c.input2, "100", c.group});
        SCOPED_TRACE(std::string(c.input1) + " | " + c.input2);
        EXPECT_EQ(calc.window.tfInput1.Text, c.shown1);
        EXPECT_EQ(calc.window.tfInput2.Text, c.shown2);
        EXPECT_EQ(calc.state.valLen, c.valLen);
        EXPECT_EQ(calc.state.fracLen, c.fracLen);
        if (*c.valA) {
            EXPECT_EQ(calc.state.valA, c.valA);
            EXPECT_EQ(calc.state.valB, c.valB);
        }
    }
}

TEST(Calculate, RecordsSignsApartFromTheDigits) {
    Calculator calc;
    calc.Run({"-", Operation::Multiplikation, "-0,00"});
    EXPECT_EQ(calc.state.minus1, 1);
    EXPECT_EQ(calc.state.minus2, 1);
    calc.Run({"5", Operation::Multiplikation, "3"});
    EXPECT_EQ(calc.state.minus1, 0);  // reset by the next run
    EXPECT_EQ(calc.state.minus2, 0);
}

TEST(Calculate, WritingBackIsStable) {
    for (bool group : {false, true}) {
        Calculator calc;
        calc.Run({"-0001234567,890", Operation::Addition, "12,5", "100", group});
        const std::string shown1 = calc.window.tfInput1.Text;
        const std::string shown2 = calc.window.tfInput2.Text;
        calc.Calculate();
        EXPECT_EQ(calc.window.tfInput1.Text, shown1);
        EXPECT_EQ(calc.window.tfInput2.Text, shown2);
    }
}

struct RefusalCase {
    const char* input1;
    const char* input2;
    const char* message;
};

TEST(Calculate, RefusesBadInputWithItsMessageAndChangesNothingElse) {
    const RefusalCase cases[] = {
        {"--5", "1", messages::kMinusFirst},       {"5-", "1", messages::kMinusFirst},
        {"1", "-2-", messages::kMinusFirst},       {"1,2,3", "1", messages::kTooManyCommas1},
        {"1", "2,3,4", messages::kTooManyCommas2}, {"1 2", "1", messages::kInvalidChar1},
        {"1a", "1", messages::kInvalidChar1},      {"12x", "1,2,3", messages::kInvalidChar1},
        {"1", "x", messages::kInvalidChar2},       {"1", "ä", messages::kInvalidChar2},
        {"\t1", "1", messages::kInvalidChar1},     {"1\r\n", "1", messages::kInvalidChar1},
        {"1,-5", "1", messages::kMinusFirst},  // the first offending character decides
        {"1,,a", "1", messages::kTooManyCommas1},  {"1", "1,a,", messages::kInvalidChar2},
    };
    for (const auto& c : cases) {
        Calculator calc;
        calc.Run({"7", Operation::Addition, "8"});  // an earlier result stays visible
        calc.window.tfInput1.Text = c.input1;
        calc.window.tfInput2.Text = c.input2;
        calc.Calculate();
        SCOPED_TRACE(std::string(c.input1) + " | " + c.input2);
        EXPECT_EQ(calc.window.tfSolutionWords.Text, c.message);
        EXPECT_EQ(calc.window.tfInput1.Text, c.input1);
        EXPECT_EQ(calc.window.tfInput2.Text, c.input2);
        EXPECT_EQ(calc.window.tfSolution.Text, "15");
        EXPECT_EQ(calc.window.lbLength1.Caption, " 1");
    }
}

TEST(Calculate, InvalidCharacterMessageIsExact) {
    EXPECT_STREQ(messages::kInvalidChar1,
                 "Unzulässiges Zeichen in Zahl 1!\r\nZulässig:\r\n0 1 2 3 4 5 6 7 8 9\r\nsowie "
                 "einmal\r\n ,  (komma)\r\n - (minus)\r\nPunkte (Tausendergruppierung) werden "
                 "ausgefiltert");
}

TEST(Calculate, SaysHowTheRunEnded) {
    const std::string tooLong(kMaxFieldChars + 1, '1');
    const struct {
        Calculation calculation;
        Outcome outcome;
    } cases[] = {
        {{"5", Operation::Addition, "3"}, Outcome::Shown},
        {{"1", Operation::Division, "3", "0"}, Outcome::Shown},  // "0," ends in no digit
        {{"0", Operation::Division, "0"}, Outcome::Shown},
        {{"5", Operation::Division, "-0,0"}, Outcome::DivisionByZero},
        {{"1a", Operation::Multiplikation, "2"}, Outcome::Refused},
        {{"1", Operation::Subtraktion, "2,3,4"}, Outcome::Refused},
        {{tooLong, Operation::Addition, "1"}, Outcome::Refused},
        {{"1", Operation::Division, "3", "1000001"}, Outcome::Refused},
    };
    // One window for all: a run that is refused after a shown one is refused all the same,
    // though the labels still show the lengths of the run before.
    Calculator calc;
    for (const auto& c : cases) {
        calc.Run(c.calculation);
        EXPECT_EQ(calc.outcome, c.outcome) << c.calculation.input1 << " | " << c.calculation.input2;
    }
}

TEST(Calculate, RefusesFieldsBeyondTheBoundAndTooManyDecimals) {
    const std::string atBound(2'000'000, '9');
    const std::string tooLong(2'000'001, '9');
    const std::string commas(1'000'000, ',');
    struct Case {
        std::string input1, input2;
        Operation operation;
        const char* limit;
        const char* message;  // nullptr: computed
    } cases[] = {
        {tooLong, "1", Operation::Addition, "100", messages::TooLong1()},
        {"1", tooLong, Operation::Addition, "100", messages::TooLong2()},
        {"1", "3", Operation::Division, "1000001", messages::TooManyDecimals()},
        {"1", "3", Operation::Division, "1000000.6", messages::TooManyDecimals()},
        {"1", "3", Operation::Multiplikation, "1000001", nullptr},  // only a division reads it
        {commas, "1", Operation::Addition, "100", messages::kTooManyCommas1},
        {atBound, "1", Operation::Addition, "100", nullptr},
    };
    for (const auto& c : cases) {
        Calculator calc;
        calc.Run({c.input1, c.operation, c.input2, c.limit});
        if (c.message) {
            EXPECT_EQ(calc.window.tfSolutionWords.Text, c.message);
            EXPECT_EQ(calc.window.tfInput1.Text, c.input1);
            EXPECT_EQ(calc.window.tfSolution.Text, "");
        } else {
            EXPECT_FALSE(calc.window.tfSolution.Text.empty());
        }
    }
}

}  // namespace
}  // namespace quorvel
