// Products: the text kernel against references, and every algorithm against the others at
// lengths around each threshold.
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "FastKernels.h"
#include "LimbMultiply.h"
#include "NttTransforms.h"
#include "RandomNumbers.h"
#include "ReferenceArithmetic.h"

namespace quorvel::kernels {
namespace {

using namespace reference;

using Algorithm = void (*)(Limb*, const Limb*, std::size_t, const Limb*, std::size_t);

// The result has a.size() + b.size() limbs, the most a product can need. Algorithms are compared
// as whole vectors, top zero limbs included.
LimbVector Product(Algorithm algorithm, const LimbVector& a, const LimbVector& b) {
    LimbVector r(a.size() + b.size());
    algorithm(r.data(), a.data(), a.size(), b.data(), b.size());
    return r;
}

TEST(Multiply, Table) {
    struct Case {
        std::string a, b, product;
    };
    // Empty and zero-padded operands must give normalized products. Each case also runs with the
    // operands swapped.
    const Case cases[] = {
        {"0", "0", "0"},
        {"", "123", "0"},
        {"000", "987654321987654321", "0"},
        {"1", "987654321987654321", "987654321987654321"},
        {"007", "0000000000000000000006", "42"},
        {"999999999", "999999999", "999999998000000001"},
        {"1" + std::string(30, '0'), "1" + std::string(25, '0'), "1" + std::string(55, '0')},
        {std::string(50, '9'), std::string(50, '9'),
         std::string(49, '9') + "8" + std::string(49, '0') + "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " * " + c.b);
        EXPECT_EQ(MultiplyFast(c.a, c.b), c.product);
        EXPECT_EQ(MultiplyFast(c.b, c.a), c.product);
    }
}

TEST(Multiply, AgainstInt128) {
    std::mt19937_64 rng(4);
    for (int k = 0; k < 2000; ++k) {
        // Shifting right by rng() % 64 spreads the operands from 64 bits down to zero. Uint128
        // holds any product of two such values exactly.
        std::uint64_t a = rng() >> (rng() % 64), b = rng() >> (rng() % 64);
        ASSERT_EQ(MultiplyFast(ToDigits(a), ToDigits(b)), ToDigits(Uint128{a} * b));
    }
}

// Digit lengths just below and above the limb thresholds, against the text reference.
TEST(Multiply, TextAgainstReferenceAcrossThresholds) {
    std::mt19937_64 rng(5);
    const std::size_t k = kKaratsubaThreshold * kLimbDigits;
    // k is the Karatsuba threshold counted in digits. Each length lies just below, at, or some way
    // past one or more multiples of it.
    for (std::size_t la : {std::size_t{1}, std::size_t{17}, k - 1, k, k + 10, 2 * k + 5}) {
        for (std::size_t lb : {std::size_t{9}, k - 9, k + 1, 3 * k}) {
            // Odd lengths use runs of nines and zeros to get long carries. Even lengths use random
            // digits with three leading zeros.
            std::string a = la % 2 ? RandomRuns(rng, la) : RandomDigits(rng, la, 3);
            std::string b = RandomDigits(rng, lb);
            ASSERT_EQ(MultiplyFast(a, b), reference::Multiply(a, b)) << la << " x " << lb;
        }
    }
}

// The transform runs on AVX2 where the processor has it; every transform test runs on both
// instruction sets.
class TransformMultiply : public ::testing::TestWithParam<ntt::Instructions> {
  protected:
    void SetUp() override {
        // The skip comes before emplace, so no scope is ever opened for AVX2 on a processor
        // without it.
        if (GetParam() == ntt::Instructions::kAvx2 && !ntt::Avx2Available())
            GTEST_SKIP() << "no AVX2 on this processor";
        instructions_.emplace(GetParam());
        ASSERT_EQ(ntt::ActiveInstructions(), GetParam());
    }

  private:
    // optional lets the scope start only after the availability check; it then lasts until the
    // fixture is destroyed, which covers the whole test body.
    std::optional<ntt::ScopedInstructions> instructions_;
};

// A chosen instruction set holds for its scope and its thread only.
TEST(TransformInstructions, ChoiceEndsWithItsScopeAndStaysInItsThread) {
    const ntt::Instructions detected = ntt::ActiveInstructions();
    {
        const ntt::ScopedInstructions portable(ntt::Instructions::kPortable);
        EXPECT_EQ(ntt::ActiveInstructions(), ntt::Instructions::kPortable);
        // The new thread sees the detected set rather than kPortable, so the choice belongs to the
        // thread that made it.
        std::thread([&] { EXPECT_EQ(ntt::ActiveInstructions(), detected); }).join();
    }
    EXPECT_EQ(ntt::ActiveInstructions(), detected);
}

INSTANTIATE_TEST_SUITE_P(Instructions, TransformMultiply,
                         ::testing::Values(ntt::Instructions::kPortable, ntt::Instructions::kAvx2),
                         [](const auto& info) {
                             // The param name becomes the suffix of each test name, "Avx2" or
                             // "Portable".
                             return info.param == ntt::Instructions::kAvx2 ? "Avx2" : "Portable";
                         });

TEST_P(TransformMultiply, ShortTransformsMatchSchoolbook) {
    std::mt19937_64 rng(14);
    const std::size_t sizes[][2] = {{1, 1},  {1, 2},   {3, 5},   {8, 9},
                                    {16, 1}, {16, 17}, {100, 3}, {64, 64}};
    for (auto [na, nb] : sizes) {
        // Odd na makes a all nines, the largest limbs.
        LimbVector a = RandomLimbs(rng, na, na % 2), b = RandomLimbs(rng, nb);
        EXPECT_EQ(Product(MultiplyNtt, a, b), Product(MultiplySchoolbook, a, b))
            << na << " x " << nb;
        EXPECT_EQ(Product(MultiplyNtt, a, a), Product(MultiplySchoolbook, a, a))
            << na << " squared";
    }
}

TEST_P(TransformMultiply, AlgorithmsAgreeAroundThresholds) {
    std::mt19937_64 rng(6);
    // Each pair sits just below or at a Karatsuba or transform threshold, or is unbalanced, so
    // both sides of each dispatch decision meet the schoolbook result.
    const std::size_t sizes[][2] = {
        {kKaratsubaThreshold - 1, kKaratsubaThreshold - 1},
        {kKaratsubaThreshold, kKaratsubaThreshold},
        {kKaratsubaThreshold + 1, kKaratsubaThreshold},
        {2 * kKaratsubaThreshold + 3, 2 * kKaratsubaThreshold - 1},
        {333, 333},
        {1000, 37},
        {kNttThresholdAvx2 - 1, kNttThresholdAvx2 - 1},
        {kNttThresholdAvx2, kNttThresholdAvx2 + 1},
        {kNttThresholdPortable - 1, kNttThresholdPortable - 1},
        {kNttThresholdPortable, kNttThresholdPortable + 1},
        {2500, kNttThresholdAvx2},
        {2049, 2047},
    };
    for (auto [na, nb] : sizes) {
        for (bool nines : {false, true}) {
            SCOPED_TRACE(std::to_string(na) + " x " + std::to_string(nb) + (nines ? " nines" : ""));
            LimbVector a = RandomLimbs(rng, na, nines), b = RandomLimbs(rng, nb, nines);
            LimbVector expected = Product(MultiplySchoolbook, a, b);
            EXPECT_EQ(Product(MultiplyKaratsuba, a, b), expected);
            EXPECT_EQ(Product(MultiplyNtt, a, b), expected);
            // Multiply picks its own algorithm, so it is checked against the same schoolbook
            // product.
            EXPECT_EQ(Product(Multiply, a, b), expected);
        }
    }
}

// (10^n - 1)^2 = 10^2n - 2*10^n + 1 checks the transform at full size and with the largest
// coefficients, where no reference is fast enough.
TEST_P(TransformMultiply, SquareOfNinesAtAMillionDigits) {
    const std::size_t n = 1'000'000;
    const std::string nines(n, '9');
    const std::string expected = std::string(n - 1, '9') + "8" + std::string(n - 1, '0') + "1";
    EXPECT_EQ(MultiplyFast(nines, nines), expected);        // squaring path
    EXPECT_EQ(MultiplyFast(nines, "0" + nines), expected);  // two operands
}

TEST_P(TransformMultiply, SquareEqualsProductOfTwoCopies) {
    std::mt19937_64 rng(7);
    for (std::size_t len : {500, 20'000, 150'000}) {
        std::string a = RandomDigits(rng, len);
        // Prefixing "00" keeps the value but makes the two texts differ, so the squaring result is
        // compared with a two-operand product.
        EXPECT_EQ(MultiplyFast(a, a), MultiplyFast(a, "00" + a)) << len;
    }
}

// kBase^len - 1 and 0 are the same residue; makes them one vector.
LimbVector ZeroForAllNines(LimbVector v) {
    // An all-nines vector is kBase^len - 1, which is congruent to 0, so it is mapped to zeros.
    if (std::all_of(v.begin(), v.end(), [](Limb x) { return x == kBase - 1; }))
        std::fill(v.begin(), v.end(), 0);
    return v;
}

// The cyclic product equals the full product folded modulo kBase^len - 1.
TEST_P(TransformMultiply, CyclicProductIsFoldedFullProduct) {
    std::mt19937_64 rng(8);
    const std::size_t len = 1024;
    const std::size_t sizes[][2] = {{900, 800}, {1024, 1024}, {3000, 700}, {20, 30}};
    for (auto [na, nb] : sizes) {
        LimbVector a = RandomLimbs(rng, na), b = RandomLimbs(rng, nb);
        LimbVector full = Product(MultiplySchoolbook, a, b);
        // One extra limb catches the carry out of the low len limbs.
        LimbVector folded(len + 1, 0);
        // kBase^len is congruent to 1 modulo kBase^len - 1, so every len-limb slice of the full
        // product just adds in. For 900 x 800 the 1700-limb product gives slices of 1024 and 676
        // limbs.
        for (std::size_t off = 0; off < full.size(); off += len) {
            std::size_t n = std::min(len, full.size() - off);
            AddInto(folded.data(), folded.size(), full.data() + off, n);
            if (folded[len] != 0) {  // kBase^len wraps to 1
                folded[len] = 0;
                const Limb one = 1;
                AddInto(folded.data(), folded.size(), &one, 1);
            }
        }
        folded.resize(len);
        LimbVector cyclic(len);
        MultiplyCyclic(cyclic.data(), len, a.data(), na, b.data(), nb);
        // Either side may show zero as all nines, so both are normalized before comparing.
        EXPECT_EQ(ZeroForAllNines(cyclic), ZeroForAllNines(folded)) << na << " x " << nb;
    }
}

}  // namespace
}  // namespace quorvel::kernels
