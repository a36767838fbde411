// Quotients and exactness: the text kernel against references, the two limb algorithms
// against each other, and round trips through the product where no reference is fast enough.
#include <gtest/gtest.h>

#include "FastKernels.h"
#include "LimbDivide.h"
#include "LimbMultiply.h"
#include "RandomNumbers.h"
#include "ReferenceArithmetic.h"

namespace quorvel::kernels {

// How GoogleTest shows a quotient (found by argument-dependent lookup).
void PrintTo(const Quotient& q, std::ostream* os) {
    *os << q.digits << (q.exact ? " exact" : " cut");
}

namespace {

using namespace reference;

// Adapts the digit-by-digit division to the Quotient shape, so its result compares directly with
// DivideFast's.
Quotient Reference(std::string_view a, std::string_view b, std::size_t scale) {
    reference::Division r = reference::Divide(a, b, scale);
    return {r.quotient, r.exact};
}

// The digits are floor(a * 10^scale / b) with no decimal point, and exact is true only when that
// remainder is zero. For example, 10 / 4 at scale 1 is 100 / 4 = 25, exact, but at scale 0 it is
// 2, cut; 1 / 7 at scale 0 gives "0", cut.
TEST(Divide, Table) {
    struct Case {
        std::string a, b;
        std::size_t scale;
        Quotient expected;
    };
    const Case cases[] = {
        {"1", "3", 100, {std::string(100, '3'), false}},
        {"2", "3", 2, {"66", false}},
        {"1", "7", 0, {"0", false}},
        {"1", "7", 5, {"14285", false}},
        {"10", "4", 0, {"2", false}},
        {"10", "4", 1, {"25", true}},
        {"10", "4", 7, {"25000000", true}},
        {"6", "2", 0, {"3", true}},
        {"0", "5", 9, {"0", true}},
        {"000", "0007", 0, {"0", true}},
        {"5", "1", 0, {"5", true}},
        {"3", "7", 0, {"0", false}},
        {"1", "8", 2, {"12", false}},
        {"1", "8", 3, {"125", true}},
        {"1", "1024", 9, {"976562", false}},
        {"1", "1024", 10, {"9765625", true}},
        {"000123", "000001", 3, {"123000", true}},
        {"1000000000", "1000000000", 0, {"1", true}},
        {"999999999999999999", "1000000000", 0, {"999999999", false}},
        // 1 / 2^100 = 5^100 / 10^100: the remainder becomes zero exactly at scale 100.
        {"1",
         "1267650600228229401496703205376",
         99,
         {"788860905221011805411728565282786229673206435109023004770278930664062", false}},
        {"1",
         "1267650600228229401496703205376",
         100,
         {"7888609052210118054117285652827862296732064351090230047702789306640625", true}},
        {"1",
         "1267650600228229401496703205376",
         101,
         {"78886090522101180541172856528278622967320643510902300477027893066406250", true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " / " + c.b + " scale " + std::to_string(c.scale));
        // The fast kernel and the reference must both give the table's quotient, which also checks
        // the table itself.
        EXPECT_EQ(DivideFast(c.a, c.b, c.scale), c.expected);
        EXPECT_EQ(Reference(c.a, c.b, c.scale), c.expected);
    }
}

// A divisor made only of zeros is zero despite its length and raises std::domain_error.
TEST(Divide, ZeroDivisorThrows) {
    EXPECT_THROW(DivideFast("5", "000", 3), std::domain_error);
}

TEST(Divide, AgainstInt128) {
    std::mt19937_64 rng(9);
    for (int k = 0; k < 3000; ++k) {
        // A shift of at least 8 bits keeps the dividend small enough to be scaled up. The divisor
        // shift of 1 to 127 bits can still yield zero, which is replaced by 1.
        Uint128 a = (Uint128{rng()} << 64 | rng()) >> (rng() % 120 + 8);
        Uint128 b = (Uint128{rng()} << 64 | rng()) >> (rng() % 127 + 1);
        if (b == 0) b = 1;
        std::size_t scale = 0;
        Uint128 scaled = a;
        // Testing scaled below max / 10 before multiplying guarantees that scaled * 10 still fits.
        // The random stop gives scales from 0 up to the headroom.
        while (scaled < (~Uint128{0}) / 10 && rng() % 3) {
            scaled *= 10;
            ++scale;
        }
        // The expected quotient and its exactness come straight from 128-bit division of the
        // scaled dividend.
        Quotient expected{ToDigits(scaled / b), scaled % b == 0};
        ASSERT_EQ(DivideFast(ToDigits(a), ToDigits(b), scale), expected)
            << ToDigits(a) << " / " << ToDigits(b) << " scale " << scale;
    }
}

// Divisor and quotient lengths around one limb, two limbs and the Newton thresholds.
TEST(Divide, TextAgainstReferenceAcrossThresholds) {
    std::mt19937_64 rng(10);
    // The Newton minimum divisor and quotient lengths in digits; the lengths below sit just under
    // and just over each of them.
    const std::size_t d = kNewtonMinDivisorLimbs * kLimbDigits;
    const std::size_t q = kNewtonMinQuotientLimbs * kLimbDigits;
    const std::size_t balanced = 71 * kLimbDigits;  // 71 * 71 limbs passes kNewtonMinWork
    // 71 limbs squared reaches kNewtonMinWork and 70 squared does not, so the balanced lengths
    // straddle that work threshold.
    static_assert(70 * 70 < kNewtonMinWork && 71 * 71 >= kNewtonMinWork);
    const std::size_t divisorLengths[] = {1,  9,     10,    18,           19,
                                          30, d - 9, d + 1, balanced - 9, balanced + 1};
    const std::size_t quotientLengths[] = {1, 12, q - 9, q + 1, balanced - 9, balanced + 1, 700};
    for (std::size_t lb : divisorLengths)
        for (std::size_t lq : quotientLengths) {
            std::string b = lb % 2 ? RandomRuns(rng, lb) : RandomDigits(rng, lb, 2);
            // A dividend of lb + lq - 1 digits gives an integer quotient of about lq digits.
            std::string a = RandomDigits(rng, lb + lq - 1);
            std::size_t scale = rng() % 20;
            SCOPED_TRACE(std::to_string(a.size()) + " / " + std::to_string(lb));
            ASSERT_EQ(DivideFast(a, b, scale), Reference(a, b, scale));
            // The same quotient made exact: a' = q * b.
            std::string exactDividend = MultiplyFast(a, b);
            ASSERT_EQ(DivideFast(exactDividend, b, scale),
                      (Quotient{reference::Normal(a + std::string(scale, '0')), true}));
        }
}

// Divisors that make the estimates work hardest: smallest normalized top, all nines, a
// power of the base, and dividends just around a multiple.
std::vector<LimbVector> HardDivisors(std::mt19937_64& rng, std::size_t n) {
    // The top limb of low is 1 over zeros, nines is kBase - 1 in every limb, half has a top limb
    // of kBase / 2 over zeros, and the last is random.
    LimbVector low(n, 0), nines(n, kBase - 1), half(n, 0), random = RandomLimbs(rng, n);
    low.back() = 1;
    half.back() = kBase / 2;
    return {low, nines, half, random};
}

TEST(Divide, NewtonAgreesWithSchoolbook) {
    std::mt19937_64 rng(11);
    const std::size_t shapes[][2] = {// divisor limbs, quotient limbs
                                     {3, 200},    {61, 61},     {100, 60},  {60, 1000}, {1000, 60},
                                     {200, 1000}, {1500, 1400}, {2500, 40}, {777, 3001}};
    for (auto [n, m] : shapes)
        for (const LimbVector& b : HardDivisors(rng, n)) {
            SCOPED_TRACE(std::to_string(n) + " limbs, quotient " + std::to_string(m));
            LimbVector q = RandomLimbs(rng, m);
            LimbVector product = Multiply(q, b);
            // Each shape is checked at the exact multiple and one unit either side, where the
            // estimate alone cannot settle the quotient.
            for (int offset : {-1, 0, 1}) {  // q*b - 1, q*b, q*b + 1
                LimbVector a = product;
                const Limb one = 1;
                if (offset < 0) SubtractFrom(a.data(), a.size(), &one, 1);
                // The extra zero limb gives the added one room to carry past the product's top.
                if (offset > 0) {
                    a.push_back(0);
                    AddInto(a.data(), a.size(), &one, 1);
                }
                // Trim normalizes the dividend after the borrow or carry, before both divisions
                // see it.
                Trim(a);
                QuotientRemainder byNewton = DivideNewton(a, b);
                QuotientRemainder bySchoolbook = DivideSchoolbook(a, b);
                ASSERT_EQ(byNewton.quotient, bySchoolbook.quotient) << offset;
                ASSERT_EQ(byNewton.remainder, bySchoolbook.remainder) << offset;
                // DivideWithRemainder must give the same quotient whichever algorithm it picks for
                // the shape.
                ASSERT_EQ(DivideWithRemainder(a, b).quotient, bySchoolbook.quotient);
            }
        }
}

// power is kBase^(2n): 2n + 1 limbs with only the top one set. Reciprocal of the n-limb divisor
// must land within 3 of floor(kBase^(2n) / d).
TEST(Divide, ReciprocalIsWithinThreeUnits) {
    std::mt19937_64 rng(12);
    for (std::size_t n : {2, 60, 61, 64, 200, 1001}) {
        for (LimbVector d : HardDivisors(rng, n)) {
            // Raises the top limb to at least half the base, so every divisor passed to Reciprocal
            // has its top limb at or above kBase / 2.
            if (d.back() < kBase / 2) d.back() += kBase / 2;
            LimbVector power(2 * n + 1, 0);
            power.back() = 1;
            LimbVector exact = DivideSchoolbook(power, d).quotient;
            LimbVector approx = Reciprocal(d.data(), n);
            Trim(approx);
            // low is exact - 3, and high is exact + 3 with an extra limb so the addition can
            // carry.
            LimbVector low = exact, high = exact;
            Limb three = 3;
            SubtractFrom(low.data(), low.size(), &three, 1);
            high.push_back(0);
            AddInto(high.data(), high.size(), &three, 1);
            EXPECT_GE(Compare(approx.data(), approx.size(), low.data(), low.size()), 0) << n;
            EXPECT_LE(Compare(approx.data(), approx.size(), high.data(), high.size()), 0) << n;
        }
    }
}

// q * b <= a * 10^scale < (q + 1) * b, checked with the product kernel.
void ExpectFloorQuotient(const std::string& a, const std::string& b, std::size_t scale) {
    // Checks the floor property without a reference: q is right exactly when q * b <= a * 10^scale
    // < (q + 1) * b, with the scaled dividend built as a followed by scale zeros.
    const auto [q, exact] = DivideFast(a, b, scale);
    const std::string scaled = a + std::string(scale, '0');
    const std::string low = MultiplyFast(q, b);
    const std::string high = AddFast(low, b);
    ASSERT_LE(reference::Compare(low, scaled), 0);
    ASSERT_LT(reference::Compare(scaled, high), 0);
    // The quotient counts as exact only when q * b equals the scaled dividend.
    EXPECT_EQ(exact, reference::Compare(low, scaled) == 0);
}

TEST(Divide, LargeRoundTrips) {
    std::mt19937_64 rng(13);
    // (q * b + r) / b gives q with remainder r; exact only when r is 0.
    for (auto [lq, lb] : {std::pair{300'000, 300'000}, {200'000, 20'000}, {5'000, 400'000}}) {
        SCOPED_TRACE(std::to_string(lq) + " / " + std::to_string(lb));
        const std::string q = RandomDigits(rng, lq), b = RandomDigits(rng, lb);
        const std::string product = MultiplyFast(q, b);
        EXPECT_EQ(DivideFast(product, b, 0), (Quotient{q, true}));
        // r is one digit shorter than b, so adding it to q * b changes only the remainder, which
        // the quotient must report as cut.
        const std::string r = RandomDigits(rng, lb - 1);
        EXPECT_EQ(DivideFast(AddFast(product, r), b, 0), (Quotient{q, false}));
    }
    // The shapes the calculator meets: equal lengths with a short or a long scale.
    ExpectFloorQuotient(RandomDigits(rng, 1'000'000), RandomDigits(rng, 1'000'000), 100);
    ExpectFloorQuotient(RandomDigits(rng, 100'000), RandomDigits(rng, 100'000), 100'000);
    ExpectFloorQuotient(RandomDigits(rng, 400'000), RandomDigits(rng, 200'000), 100);
    ExpectFloorQuotient(RandomDigits(rng, 300'000), RandomDigits(rng, 3'000), 0);
}

}  // namespace
}  // namespace quorvel::kernels
