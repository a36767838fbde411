// Long division: a division by zero, and the lenient reading of the limit. The quotients as
// the window shows them are in the shared case file.

#include <gtest/gtest.h>

#include "DecimalLimit.h"
#include "EngineFixture.h"

namespace quorvel {
namespace {

// The window's texts after a division by zero are in the case file; the result text is
// written straight into the field, and the working result stays empty.
TEST(Divide, ByZeroLeavesTheResultTextEmpty) {
    for (const char* divisor : {"0", "-0", "0,000", "-0,00", ""}) {
        testing::Calculator calc;
        calc.Run({"5", Operation::Division, divisor});
        EXPECT_EQ(calc.outcome, Outcome::DivisionByZero) << divisor;
        EXPECT_EQ(calc.state.solution, "") << divisor;
    }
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
        {"100000000", 100000000},
        {"100000000.5", 100000000},
        {"100000000.51", std::nullopt},
        {"100000001", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"00000000000000000000042", 42},
    };
    for (const auto& [text, limit] : cases) EXPECT_EQ(ReadDecimalLimit(text), limit) << text;
}

}  // namespace
}  // namespace quorvel
