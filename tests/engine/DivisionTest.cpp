// Long division: quotients cut at the decimal limit, exact ends, division by zero, and the
// lenient reading of the limit.

#include <gtest/gtest.h>

#include "DecimalLimit.h"
#include "EngineFixture.h"
#include "Messages.h"

namespace quorvel {
namespace {

using testing::RunOnce;

struct DivisionCase {
    const char* dividend;
    const char* divisor;
    const char* limit;
    std::string solution;
    bool group = false;
};

TEST(Divide, QuotientsAsTheResultFieldShowsThem) {
    const DivisionCase cases[] = {
        {"1", "3", "100", "0," + std::string(100, '3')},
        {"2", "3", "2", "0,66"},
        {"1", "7", "0", "0,"},
        {"1", "7", "1", "0,1"},
        {"1", "7", "5", "0,14285"},
        {"10", "4", "100", "2,5"},
        {"6", "2", "100", "3,"},
        {"20", "2", "100", "10,"},
        {"100", "10", "100", "10,"},
        {"1005", "5", "100", "201,"},
        {"100", "7", "3", "14,285"},
        {"12345", "123", "4", "100,3658"},
        {"95", "3", "3", "31,666"},
        {"1", "8", "100", "0,125"},
        {"1", "8", "3", "0,125"},  // ends exactly at the limit
        {"1", "8", "2", "0,12"},
        {"1", "1024", "100", "0,0009765625"},
        {"1", "11", "1", "0"},
        {"1", "11", "2", "0,09"},
        {"1", "101", "2", "0,00"},
        {"0,5", "0,25", "100", "2,"},
        {"1,25", "0,5", "100", "2,5"},
        {"1,234", "2", "100", "0,617"},
        {"0,001", "0,1", "100", "0,01"},
        {"3", "0,3", "100", "10,"},
        {"0,48", "0,02", "100", "24,"},
        {"007", "2", "100", "3,5"},
        {"-7", "2", "100", "-3,5"},
        {"7", "-2", "100", "-3,5"},
        {"-7", "-2", "100", "3,5"},
        {"0", "5", "100", "0"},
        {"0", "-5", "100", "-0"},
        {"0", "0", "100", "0"},
        {"1", "3", "", "0,"},
        {"1", "3", "abc", "0,"},
        {"1", "3", "2.5", "0,33"},
        {"1", "3", "3.5", "0,3333"},
        {"1", "3", "2,9", "0,33"},
        {"1", "3", " 1 2 ", "0,333333333333"},
        {"1", "3", "-5", "0,"},  // a negative limit counts as 0
        {"1234", "5", "-1", "246,"},
        {"1234567", "1", "100", "1.234.567,", true},
        {"1000000", "3", "2", "333.333,33", true},
        {"-1000", "8", "100", "-125,", true},
    };
    for (const auto& c : cases) {
        const auto window = RunOnce({c.dividend, Operation::Division, c.divisor, c.limit, c.group});
        EXPECT_EQ(window.tfSolution.Text, c.solution)
            << c.dividend << " / " << c.divisor << " limit " << c.limit;
    }
}

TEST(Divide, ByZeroWritesBothMessagesAndNoSolution) {
    for (const char* divisor : {"0", "-0", "0,000", "-0,00", ""}) {
        testing::Calculator calc;
        calc.Run({"5", Operation::Division, divisor});
        EXPECT_EQ(calc.window.tfSolution.Text, messages::kDivisionByZeroResult);
        EXPECT_EQ(calc.window.tfSolutionWords.Text, messages::kDivisionByZero);
        EXPECT_EQ(calc.window.lbLengthSolution.Caption, " 16");
        EXPECT_EQ(calc.state.solution, "");
    }
}

TEST(Divide, ZeroDividendGivesZeroEvenOverZero) {
    EXPECT_EQ(RunOnce({"-0,0", Operation::Division, "0"}).tfSolution.Text, "-0");
}

TEST(DecimalLimit, ReadsLeniently) {
    const std::pair<const char*, std::optional<std::size_t>> cases[] = {
        {"100", 100},
        {"", 0},
        {"abc", 0},
        {"2.5", 2},
        {"3.5", 4},
        {"2,9", 2},
        {"2.51", 3},
        {"0.5", 0},
        {" 1 0 ", 10},
        {"+7", 7},
        {"-3", 0},
        {"-0.5", 0},
        {"7x9", 7},
        {".5", 0},
        {".6", 1},
        {"1.2.3", 1},
        {"1000000", 1000000},
        {"1000000.5", 1000000},
        {"1000000.51", std::nullopt},
        {"1000001", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"00000000000000000000042", 42},
    };
    for (const auto& [text, limit] : cases) EXPECT_EQ(ReadDecimalLimit(text), limit) << text;
}

}  // namespace
}  // namespace quorvel
