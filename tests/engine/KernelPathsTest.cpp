// The fast kernels and the digit-by-digit algorithms must show identical texts: the same
// calculations run once with every operation forced onto each path.

#include <gtest/gtest.h>

#include <limits>

#include "EngineFixture.h"
#include "RandomOperands.h"

namespace quorvel {
namespace {

constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();

MainWindowModel RunOnPath(const testing::Calculation& c, bool fast) {
    testing::Calculator calc;
    auto& t = calc.thresholds;
    t.addSubtractDigits = t.multiplyDigits = t.divideWork = fast ? 0 : kNever;
    return calc.Run(c);
}

void ExpectSamePaths(const testing::Calculation& c) {
    const MainWindowModel plain = RunOnPath(c, false);
    const MainWindowModel fast = RunOnPath(c, true);
    ASSERT_EQ(fast.tfSolution.Text, plain.tfSolution.Text)
        << "'" << c.input1 << "' op" << static_cast<int>(c.operation) << " '" << c.input2
        << "' limit " << c.limit;
    ASSERT_EQ(fast.tfSolutionWords.Text, plain.tfSolutionWords.Text);
}

// Digits that favour long carries and borrows: runs of 9s and 0s.
std::string CarryHeavy(testing::NumberTyper& typer, int length) {
    std::string digits;
    while (static_cast<int>(digits.size()) < length) {
        const int kind = typer.Uniform(0, 3);
        const char c = kind == 0   ? '9'
                       : kind == 1 ? '0'
                                   : static_cast<char>('0' + typer.Uniform(0, 9));
        digits.append(static_cast<std::size_t>(typer.Uniform(1, 12)), c);
    }
    digits.resize(static_cast<std::size_t>(length));
    return digits;
}

TEST(KernelPaths, RandomOperandsGiveIdenticalTexts) {
    testing::NumberTyper typer(4711);
    for (int run = 0; run < 400; ++run) {
        const auto op = static_cast<Operation>(run % 4);
        std::string a = CarryHeavy(typer, typer.Uniform(0, 150));
        std::string b = CarryHeavy(typer, typer.Uniform(0, run % 8 == 0 ? 3 : 150));
        if (typer.Uniform(0, 1))
            a.insert(static_cast<std::size_t>(typer.Uniform(0, static_cast<int>(a.size()))), ",");
        if (typer.Uniform(0, 1))
            b.insert(static_cast<std::size_t>(typer.Uniform(0, static_cast<int>(b.size()))), ",");
        if (typer.Uniform(0, 2) == 0) a.insert(0, "-");
        if (typer.Uniform(0, 2) == 0) b.insert(0, "-");
        const std::string limit = std::to_string(typer.Uniform(0, 60));
        ExpectSamePaths({a, op, b, limit, typer.Uniform(0, 1) == 1});
    }
}

TEST(KernelPaths, DivisionsThatEndExactlyAtTheLimit) {
    // 1 / 2^k ends after k decimals: limits just below, at and above that.
    std::string power = "1";
    for (int k = 1; k <= 40; ++k) {
        int carry = 0;
        for (auto it = power.rbegin(); it != power.rend(); ++it) {
            int d = (*it - '0') * 2 + carry;
            *it = static_cast<char>('0' + d % 10);
            carry = d / 10;
        }
        if (carry) power.insert(0, 1, static_cast<char>('0' + carry));
        for (int limit : {k - 1, k, k + 1})
            ExpectSamePaths({"1", Operation::Division, power, std::to_string(limit)});
        ExpectSamePaths(
            {"3" + std::string(static_cast<std::size_t>(k), '0'), Operation::Division, power, "0"});
    }
}

TEST(KernelPaths, AgreeAcrossTheDefaultThresholds) {
    const KernelThresholds defaults;
    testing::NumberTyper typer(99);
    for (std::size_t n : {defaults.multiplyDigits - 2, defaults.multiplyDigits - 1,
                          defaults.multiplyDigits, defaults.multiplyDigits + 1}) {
        const std::string a = CarryHeavy(typer, static_cast<int>(n) - 1);
        const std::string b = CarryHeavy(typer, static_cast<int>(n) - 1);
        // Calculate adds ",0": the aligned length is the digit count + 1.
        for (auto op : {Operation::Multiplikation, Operation::Division}) {
            testing::Calculator calc;
            const auto& auto_ = calc.Run({a, op, b, "40"});
            ExpectSamePaths({a, op, b, "40"});
            EXPECT_EQ(auto_.tfSolution.Text, RunOnPath({a, op, b, "40"}, false).tfSolution.Text);
        }
    }
}

}  // namespace
}  // namespace quorvel
