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

// Integer digits for a number of exactly `length` digits: no leading zero, carry runs after it.
std::string Integer(testing::NumberTyper& typer, std::size_t length) {
    std::string digits = CarryHeavy(typer, static_cast<int>(length));
    if (!digits.empty()) digits[0] = static_cast<char>('1' + typer.Uniform(0, 8));
    return digits;
}

// Runs a calculation at the default thresholds; says whether it took the digit-by-digit path
// as the working state shows it, and checks that the texts are those of the forced plain path.
bool TookThePlainPath(const testing::Calculation& c) {
    testing::Calculator calc;
    calc.Run(c);
    EXPECT_EQ(calc.window.tfSolution.Text, RunOnPath(c, false).tfSolution.Text);
    ExpectSamePaths(c);
    switch (c.operation) {
        case Operation::Addition:
        case Operation::Subtraktion:
            return calc.state.valLen < KernelThresholds{}.addSubtractDigits;
        case Operation::Multiplikation:
            return !calc.state.valC.empty();  // the rows keep the multiplicand there
        case Operation::Division:
            return calc.state.dividendPos > 0;  // the digits brought down one by one
    }
    return false;
}

// Operands just below and at each default threshold: the run at the defaults takes the
// digit-by-digit algorithm on one side and the kernel on the other, with the same texts.
TEST(KernelPaths, AgreeAcrossTheDefaultThresholds) {
    const KernelThresholds defaults;
    testing::NumberTyper typer(99);
    // Sums and differences: the aligned length is the digit count + 1 (",0" is added).
    for (std::size_t valLen : {defaults.addSubtractDigits - 1, defaults.addSubtractDigits}) {
        const std::string a = Integer(typer, valLen - 1), b = Integer(typer, valLen - 1);
        for (auto op : {Operation::Addition, Operation::Subtraktion})
            EXPECT_EQ(TookThePlainPath({a, op, b}), valLen < defaults.addSubtractDigits) << valLen;
    }
    for (std::size_t valLen : {defaults.multiplyDigits - 1, defaults.multiplyDigits}) {
        const std::string a = Integer(typer, valLen - 1), b = Integer(typer, valLen - 1);
        EXPECT_EQ(TookThePlainPath({a, Operation::Multiplikation, b}),
                  valLen < defaults.multiplyDigits)
            << valLen;
    }
    // Divisions of two integers: the aligned divisor has one digit more than typed (",0" is
    // added) and the quotient 1 + limit digits, so the work (quotient digits times divisor
    // digits) falls just below the threshold and reaches it.
    for (std::size_t divisorDigits : {7, 8}) {
        const std::size_t below = (defaults.divideWork - 1) / divisorDigits;  // quotient digits
        for (std::size_t quotientDigits : {below, below + 1}) {
            const std::string limit = std::to_string(quotientDigits - 1);
            const std::string a = Integer(typer, divisorDigits - 1);
            const std::string b = Integer(typer, divisorDigits - 1);
            EXPECT_EQ(TookThePlainPath({a, Operation::Division, b, limit}),
                      quotientDigits * divisorDigits < defaults.divideWork)
                << divisorDigits << " divisor digits, limit " << limit;
        }
    }
}

// Long enough for the block division by a reciprocal: a quotient in one block, in two halves
// and in several blocks, and quotients that end exactly, or one unit away from it, where the
// last block cannot be settled from its estimate alone.
TEST(KernelPaths, LongDivisionsInBlocks) {
    testing::NumberTyper typer(2002);
    const std::string b = CarryHeavy(typer, 2000);
    const std::string a = "7" + CarryHeavy(typer, 1999);
    for (const char* limit : {"500", "2000", "3000"})
        ExpectSamePaths({a, Operation::Division, b, limit});

    testing::Calculator calc;
    const std::string q = "3" + CarryHeavy(typer, 1199);
    const std::string product = calc.Run({q, Operation::Multiplikation, b}).tfSolution.Text;
    const std::string below = calc.Run({product, Operation::Subtraktion, "1"}).tfSolution.Text;
    const std::string above = calc.Run({product, Operation::Addition, "1"}).tfSolution.Text;
    for (const std::string& dividend : {product, below, above})
        for (const char* limit : {"0", "3", "1200"})
            ExpectSamePaths({dividend, Operation::Division, b, limit});
}

}  // namespace
}  // namespace quorvel
