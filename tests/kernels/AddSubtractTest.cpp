// Sums and differences of digit texts against the digit-by-digit reference.
#include <gtest/gtest.h>

#include "FastKernels.h"
#include "RandomNumbers.h"
#include "ReferenceArithmetic.h"

namespace quorvel::kernels {
namespace {

using namespace reference;

// Each pair is checked in both orders for the sum. The difference is a minus b with a never below
// b. Empty texts and leading zeros read as zero, and results carry no leading zeros except a
// single "0".
TEST(AddSubtract, Table) {
    struct Case {
        std::string a, b, sum, difference;
    };
    // Forty nines plus one carries through every digit into a 41-digit power of ten, and that
    // power minus one borrows all the way back.
    const std::string nines(40, '9'), one40 = "1" + std::string(40, '0');
    const Case cases[] = {
        {"0", "0", "0", "0"},
        {"", "", "0", "0"},
        {"000", "0", "0", "0"},
        {"5", "5", "10", "0"},
        {"999999999", "1", "1000000000", "999999998"},
        {"1000000000", "1", "1000000001", "999999999"},
        {nines, "1", one40, std::string(39, '9') + "8"},
        {one40, "1", "1" + std::string(39, '0') + "1", nines},
        {"0000000000000000012", "0009", "21", "3"},
        {"123456789123456789", "123456789123456789", "246913578246913578", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " , " + c.b);
        EXPECT_EQ(AddFast(c.a, c.b), c.sum);
        EXPECT_EQ(AddFast(c.b, c.a), c.sum);
        EXPECT_EQ(SubtractFast(c.a, c.b), c.difference);
    }
}

TEST(AddSubtract, AgainstInt128) {
    std::mt19937_64 rng(2);
    for (int k = 0; k < 2000; ++k) {
        // A shift of 2 to 101 bits spreads the operands over many lengths and keeps each below
        // 2^126, so a + b cannot overflow the 128-bit sum.
        Uint128 a = (Uint128{rng()} << 64 | rng()) >> (rng() % 100 + 2);
        Uint128 b = (Uint128{rng()} << 64 | rng()) >> (rng() % 100 + 2);
        // Ordered so that a - b is never negative.
        if (a < b) std::swap(a, b);
        ASSERT_EQ(AddFast(ToDigits(a), ToDigits(b)), ToDigits(a + b));
        ASSERT_EQ(SubtractFast(ToDigits(a), ToDigits(b)), ToDigits(a - b));
    }
}

TEST(AddSubtract, RandomLengthsAndCarryRuns) {
    std::mt19937_64 rng(3);
    for (int k = 0; k < 400; ++k) {
        std::size_t la = rng() % 300 + 1, lb = rng() % 300 + 1;
        // Alternates the two generators over the iterations, on a different cycle for each
        // operand, so every mix of the two kinds meets both kernels.
        std::string a = k % 2 ? RandomRuns(rng, la) : RandomDigits(rng, la, rng() % 12);
        std::string b = k % 3 ? RandomRuns(rng, lb) : RandomDigits(rng, lb, rng() % 12);
        ASSERT_EQ(AddFast(a, b), reference::Add(a, b)) << a << " + " << b;
        // Subtraction needs the larger value first, compared by value rather than by text length.
        if (reference::Compare(a, b) < 0) std::swap(a, b);
        ASSERT_EQ(SubtractFast(a, b), reference::Subtract(a, b)) << a << " - " << b;
    }
}

}  // namespace
}  // namespace quorvel::kernels
