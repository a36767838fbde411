// The quotient alone: the Newton division that skips the last remainder when its estimate
// settles the quotient, against the schoolbook division, on every way of cutting the
// quotient into blocks and on dividends right at a multiple, where it must not skip.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "LimbDivide.h"
#include "LimbMultiply.h"
#include "RandomNumbers.h"

namespace quorvel::kernels {
namespace {

using reference::RandomLimbs;

LimbVector PlusSmall(LimbVector a, int offset) {
    const Limb step = static_cast<Limb>(offset < 0 ? -offset : offset);
    if (offset < 0) {
        SubtractFrom(a.data(), a.size(), &step, 1);
    } else {
        a.push_back(0);
        AddInto(a.data(), a.size(), &step, 1);
    }
    Trim(a);
    return a;
}

TEST(DivideQuotient, AgreesWithSchoolbookOnEveryBlockShape) {
    std::mt19937_64 rng(21);
    // Divisor limbs, quotient limbs: one block (quotient below a third of the divisor), two
    // halves, blocks as long as the divisor and one limb either side, and a quotient of many
    // blocks with an odd first one.
    const std::size_t shapes[][2] = {{300, 40},  {300, 99},  {300, 101},  {200, 199}, {200, 200},
                                     {200, 201}, {120, 241}, {100, 1000}, {70, 2003}, {5000, 1700}};
    for (auto [n, m] : shapes) {
        ASSERT_TRUE(PrefersNewton(n, m));
        LimbVector b = RandomLimbs(rng, n);
        if (n % 2 == 0) b.back() = 1;  // the smallest top limb: the hardest normalization
        const LimbVector q = RandomLimbs(rng, m);
        const LimbVector product = Multiply(q, b);
        const LimbVector random = RandomLimbs(rng, product.size());
        // Random dividends settle from the estimate; those right at a multiple need the
        // remainder.
        for (const LimbVector& a : {random, product, PlusSmall(product, -1), PlusSmall(product, 1),
                                    PlusSmall(product, -7)}) {
            SCOPED_TRACE(std::to_string(n) + " limbs, quotient " + std::to_string(m));
            const QuotientRemainder expected = DivideSchoolbook(a, b);
            const LimbQuotient quotient = DivideQuotient(a, b);
            ASSERT_EQ(quotient.quotient, expected.quotient);
            ASSERT_EQ(quotient.exact, expected.remainder.empty());
            ASSERT_EQ(DivideNewton(a, b).remainder, expected.remainder);
        }
    }
}

}  // namespace
}  // namespace quorvel::kernels
