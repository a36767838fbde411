// Reading, checking and aligning the operands: what the digit operations receive, how a run
// ends, and the bounds. What the fields show is in the shared case file (WindowTextsTest).

#include <gtest/gtest.h>

#include "Engine.h"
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
    // What Addition receives; valA and valB empty when the row does not say.
    const char* valA;
    const char* valB;
    std::size_t valLen;
    std::size_t fracLen;
};

TEST(Calculate, AlignsBothNumbersForTheDigitOperations) {
    const AlignCase cases[] = {
        {"", "", "00", "00", 2, 1},
        {",5", "2", "05", "20", 2, 1},
        {"5,", "3", "50", "30", 2, 1},
        {"-", "2", "", "", 2, 1},
        {"-,5", "2", "", "", 2, 1},
        {"1.234.567,8", "2", "12345678", "00000020", 8, 1},
        {"0007", "1", "00070", "00010", 5, 1},
        {"1,5", "2,25", "150", "225", 3, 2},
        {"1,25", "3", "125", "300", 3, 2},
        {"1,500", "2,50", "15", "25", 2, 1},
        {"1,0", "2,00", "10", "20", 2, 1},
        {",5", ",25", "050", "025", 3, 2},
        {"-1234567", "-89,10", "", "", 8, 1},
        {"5", "-0,00", "", "", 2, 1},
        {"1234", "5", "12340", "00050", 5, 1},
        {"123", "4", "1230", "0040", 4, 1},
        {".-5", "1", "", "", 2, 1},
        {"1,2.3", "4", "123", "400", 3, 2},
        {"...", "..", "00", "00", 2, 1},
    };
    for (const auto& c : cases) {
        Calculator calc;
        calc.Run({c.input1, Operation::Addition, c.input2});
        SCOPED_TRACE(std::string(c.input1) + " | " + c.input2);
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
        {{"1", Operation::Division, "3", "100000001"}, Outcome::Refused},
    };
    // One window for all: a run that is refused after a shown one is refused all the same,
    // though the labels still show the lengths of the run before.
    Calculator calc;
    for (const auto& c : cases) {
        calc.Run(c.calculation);
        EXPECT_EQ(calc.outcome, c.outcome) << c.calculation.input1 << " | " << c.calculation.input2;
    }
}

// A caller that writes the words itself gets the words box empty and the same words in
// pieces, none longer than 64 KiB.
TEST(Calculate, WordsLeftToTheCallerComePieceByPiece) {
    std::string whole;
    std::string pieces;
    std::size_t longest = 0;
    for (bool leftToCaller : {false, true}) {
        MainWindowModel window;
        Engine engine(window);
        if (leftToCaller) engine.LeaveWordsToCaller();
        SelectOperation(window, Operation::Division);
        window.tfNachkommaStellen.Text = "200000";
        window.tfInput1.Text = "-1";
        window.tfInput2.Text = "7";
        ASSERT_EQ(engine.Calculate(), Outcome::Shown);
        if (!leftToCaller) {
            whole = window.tfSolutionWords.Text;
            continue;
        }
        EXPECT_EQ(window.tfSolutionWords.Text, "");
        EXPECT_EQ(SolutionWordsSize(window.tfSolution.Text), whole.size());
        EXPECT_TRUE(WriteSolutionWords(window.tfSolution.Text, [&](std::string_view piece) {
            pieces.append(piece);
            longest = std::max(longest, piece.size());
        }));
    }
    EXPECT_TRUE(pieces == whole);
    EXPECT_GT(whole.size(), 1'000'000u);
    EXPECT_LE(longest, 64u * 1024);
    EXPECT_FALSE(WriteSolutionWords("DIVISION by ZERO", [](std::string_view) { FAIL(); }));
}

// Too long for the case file: fields at the bound and one past it. The texts at the bound are
// thousands dots, which read as zero at once; beyond a bound a run is refused before any work.
TEST(Calculate, BoundsAcceptTheBoundAndRefuseOnePast) {
    const std::string atBound(kMaxFieldChars, '.');
    const std::string tooLong(kMaxFieldChars + 1, '.');
    const std::string limitAtBound = std::to_string(kMaxDecimals);
    const std::string limitPast = std::to_string(kMaxDecimals + 1);
    struct Case {
        const std::string& input1;
        const std::string& input2;
        const std::string& limit;
        const char* message;  // nullptr: computed
    } cases[] = {
        {tooLong, "1", limitAtBound, messages::TooLong1()},
        {"1", tooLong, limitAtBound, messages::TooLong2()},
        {"0", "1", limitPast, messages::TooManyDecimals()},
        {atBound, atBound, limitAtBound, nullptr},
        {"0", "1", limitAtBound, nullptr},
    };
    for (const auto& c : cases) {
        MainWindowModel window;
        Engine engine(window);
        SelectOperation(window, Operation::Division);
        window.tfNachkommaStellen.Text = c.limit;
        window.tfInput1.Text = c.input1;
        window.tfInput2.Text = c.input2;
        RunControl control;
        const Outcome outcome = engine.Calculate(control);
        if (c.message) {
            EXPECT_EQ(outcome, Outcome::Refused);
            EXPECT_EQ(window.tfSolutionWords.Text, c.message);
            EXPECT_TRUE(window.tfInput1.Text == c.input1 && window.tfInput2.Text == c.input2);
            EXPECT_EQ(window.lbLength1.Caption, "");
            EXPECT_EQ(control.WorkKnown(), 0u);
        } else {
            EXPECT_EQ(window.tfSolution.Text, "0");
        }
    }
}

}  // namespace
}  // namespace quorvel
