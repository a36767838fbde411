// The kernels at the lengths where products leave one transform for blocks: tens of millions
// of digits, several seconds each (ctest label `large`, not in the default run).
#include <gtest/gtest.h>

#include "FastKernels.h"
#include "LimbDivide.h"
#include "LimbMultiply.h"
#include "NttPrime.h"
#include "RandomNumbers.h"

namespace quorvel::kernels {
namespace {

using reference::RandomLimbs;

// (10^n - 1)^2 = 10^2n - 2*10^n + 1: the largest coefficients, by blocks, squared and as two
// operands.
TEST(Large, SquareOfNinesByBlocks) {
    const std::size_t n = 40'000'000;  // 2 * n / 9 limbs need more than one transform
    static_assert(2 * 40'000'000 / 9 > ntt::kMaxLength);
    const std::string nines(n, '9');
    const std::string expected = std::string(n - 1, '9') + "8" + std::string(n - 1, '0') + "1";
    EXPECT_TRUE(MultiplyFast(nines, nines) == expected);
    EXPECT_TRUE(MultiplyFast(nines, "0" + nines) == expected);
}

// Where one transform still reaches, blocks and slices give its digits.
TEST(Large, BlocksAndSlicesAgreeWithOneTransform) {
    std::mt19937_64 rng(51);
    const std::size_t sizes[][2] = {
        {4'000'000, 4'000'000},  // two blocks each, at the longest single transform
        {6'500'000, 111'112},    // slices of a long operand past a million digits
        {5'000'000, 2'500'000},
    };
    for (auto [na, nb] : sizes) {
        SCOPED_TRACE(std::to_string(na) + " x " + std::to_string(nb));
        ASSERT_LE(NttLength(na + nb - 1), ntt::kMaxLength);
        const LimbVector a = RandomLimbs(rng, na), b = RandomLimbs(rng, nb);
        LimbVector single(na + nb), blocks(na + nb);
        MultiplyNtt(single.data(), a.data(), na, b.data(), nb);
        MultiplyBlocks(blocks.data(), a.data(), na, b.data(), nb);
        EXPECT_TRUE(blocks == single);
    }
}

// A Newton division whose products go by blocks: a = q * b + r with 0 <= r < b.
TEST(Large, NewtonDivisionRoundTripByBlocks) {
    std::mt19937_64 rng(52);
    const LimbVector a = RandomLimbs(rng, 9'000'000), b = RandomLimbs(rng, 4'500'000);
    const QuotientRemainder qr = DivideWithRemainder(a, b);
    ASSERT_LT(Compare(qr.remainder.data(), qr.remainder.size(), b.data(), b.size()), 0);
    LimbVector back = Multiply(qr.quotient, b);
    back.resize(std::max(back.size(), qr.remainder.size()) + 1, 0);
    AddInto(back.data(), back.size(), qr.remainder.data(), qr.remainder.size());
    Trim(back);
    EXPECT_TRUE(back == a);
}

}  // namespace
}  // namespace quorvel::kernels
