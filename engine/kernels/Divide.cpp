// Division front end: short divisors, normalization, and the choice between schoolbook and
// Newton division.
#include <algorithm>
#include <cassert>

#include "LimbDivide.h"
#include "LimbMultiply.h"

namespace quorvel::kernels {
namespace {

enum class DivideMethod { kBySize, kSchoolbook, kNewton };

// With onlyWhetherZero the caller reads of the remainder only whether it is empty: it may be
// left multiplied by the normalizing factor, or be the stand-in {1} for a non-zero remainder
// that the Newton division did not need to compute.
QuotientRemainder Divide(LimbSpan a, LimbSpan b, DivideMethod method,
                         bool onlyWhetherZero = false) {
    const std::size_t na = TrimmedSize(a.data(), a.size());
    const std::size_t n = TrimmedSize(b.data(), b.size());
    assert(n > 0);
    QuotientRemainder result;
    if (Compare(a.data(), na, b.data(), n) < 0) {
        result.remainder.assign(a.begin(), a.begin() + na);
        return result;
    }
    if (n == 1) {
        result.quotient.resize(na);
        Limb rem = DivideSmall(result.quotient.data(), a.data(), na, b[0]);
        Trim(result.quotient);
        if (rem != 0) result.remainder.push_back(rem);
        return result;
    }
    // Normalize: scaling both by f puts the divisor's top limb at kBase / 2 or above and keeps
    // the quotient. With the extra limb, the top n limbs of u stay below v.
    const Limb f = kBase / (b[n - 1] + 1);
    LimbVector v(n), u(na + 1);
    [[maybe_unused]] Limb vCarry = MultiplySmall(v.data(), b.data(), n, f);
    assert(vCarry == 0);
    u[na] = MultiplySmall(u.data(), a.data(), na, f);

    const std::size_t m = u.size() - n;
    const bool newton = n >= 3 && (method == DivideMethod::kNewton ||
                                   (method == DivideMethod::kBySize && PrefersNewton(n, m)));
    result.quotient.resize(m);
    if (newton && onlyWhetherZero) {
        if (!DivideNormalizedNewtonQuotient(result.quotient.data(), u.data(), u.size(), v.data(),
                                            n)) {
            Trim(result.quotient);
            result.remainder = {1};
            return result;
        }
    } else if (newton) {
        DivideNormalizedNewton(result.quotient.data(), u.data(), u.size(), v.data(), n);
    } else {
        DivideNormalizedSchoolbook(result.quotient.data(), u.data(), u.size(), v.data(), n);
    }
    Trim(result.quotient);
    u.resize(n);
    if (!onlyWhetherZero) {
        [[maybe_unused]] Limb rem = DivideSmall(u.data(), u.data(), n, f);
        assert(rem == 0);
    }
    Trim(u);
    result.remainder = std::move(u);
    return result;
}

}  // namespace

bool PrefersNewton(std::size_t divisorLimbs, std::size_t quotientLimbs) {
    return divisorLimbs >= kNewtonMinDivisorLimbs && quotientLimbs >= kNewtonMinQuotientLimbs &&
           divisorLimbs * quotientLimbs >= kNewtonMinWork;
}

std::uint64_t DivideWork(std::size_t nu, std::size_t n) {
    if (n <= 1 || nu < n) return nu;
    const std::size_t m = nu - n + 1;
    if (!PrefersNewton(n, m)) return std::uint64_t{m} * n / 16;
    // As DivideByBlocks cuts the quotient: blocks of up to n limbs (a middle one in halves),
    // each an estimate from the reciprocal; a product with the divisor (modulo about its
    // length) fixes every block but the last, which its guard limb settles as a rule; the
    // reciprocal of a block's length costs about three products of half of it.
    std::size_t blocks = (m + n - 1) / n;
    if (blocks == 1 && 3 * m > n) blocks = 2;
    const std::size_t k = (m + blocks - 1) / blocks;
    return blocks * MultiplyWork(k + 3, k + 3) + (blocks - 1) * MultiplyWork(n / 2 + 1, n / 2 + 1) +
           3 * MultiplyWork(k / 2, k / 2);
}

QuotientRemainder DivideWithRemainder(LimbSpan a, LimbSpan b) {
    return Divide(a, b, DivideMethod::kBySize);
}
LimbQuotient DivideQuotient(LimbSpan a, LimbSpan b) {
    QuotientRemainder qr = Divide(a, b, DivideMethod::kBySize, true);
    return {std::move(qr.quotient), qr.remainder.empty()};
}

QuotientRemainder DivideSchoolbook(LimbSpan a, LimbSpan b) {
    return Divide(a, b, DivideMethod::kSchoolbook);
}
QuotientRemainder DivideNewton(LimbSpan a, LimbSpan b) {
    return Divide(a, b, DivideMethod::kNewton);
}

}  // namespace quorvel::kernels
