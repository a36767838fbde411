// Division by a Newton reciprocal. The quotient is found in blocks of up to n limbs from the
// top: each block is estimated from the reciprocal of the divisor's leading limbs (off by a
// few units at most), then fixed exactly against the full divisor.
#include <algorithm>
#include <cassert>

#include "LimbDivide.h"
#include "LimbMultiply.h"

namespace quorvel::kernels {
namespace {

// a +=/-= one unit, a of n limbs.
void Increment(Limb* a, std::size_t n) {
    const Limb one = 1;
    [[maybe_unused]] Limb carry = AddInto(a, n, &one, 1);
    assert(carry == 0);
}
void Decrement(Limb* a, std::size_t n) {
    const Limb one = 1;
    [[maybe_unused]] Limb borrow = SubtractFrom(a, n, &one, 1);
    assert(borrow == 0);
}

// Divides the window w (n + k limbs, below v * kBase^k) by v into q[0..k), leaving the
// remainder in w[0..n). V is the reciprocal of v's top vLen limbs, vLen >= min(n, k + 1).
void DivideBlock(Limb* q, Limb* w, std::size_t k, const Limb* v, std::size_t n, const LimbVector& V,
                 std::size_t vLen) {
    assert(n >= 3);
    // Estimate: q ~ (w >> (n-3)) * V >> (vLen+3), from the top k + 3 limbs of w.
    LimbVector estimate(k + 3 + V.size());
    Multiply(estimate.data(), w + n - 3, k + 3, V.data(), V.size());
    const Limb* qEstimate = estimate.data() + vLen + 3;
    const std::size_t qEstimateLen = estimate.size() - vLen - 3;
    if (TrimmedSize(qEstimate, qEstimateLen) > k) {
        std::fill(q, q + k, kBase - 1);  // the true quotient is below kBase^k
    } else {
        std::copy(qEstimate, qEstimate + k, q);
    }

    // Exact correction: product = q * v, lowered until it fits under w, then w -= product.
    LimbVector product(n + k);
    Multiply(product.data(), q, k, v, n);
    while (Compare(product.data(), n + k, w, n + k) > 0) {
        Decrement(q, k);
        SubtractFrom(product.data(), n + k, v, n);
    }
    SubtractFrom(w, n + k, product.data(), n + k);
    while (Compare(w, n + k, v, n) >= 0) {
        Increment(q, k);
        SubtractFrom(w, n + k, v, n);
    }
}

}  // namespace

LimbVector Reciprocal(const Limb* d, std::size_t n) {
    assert(n >= 2 && d[n - 1] >= kBase / 2);
    if (n <= kReciprocalBaseLimbs) {
        // kBase^(2n) / d by the schoolbook division; its top n limbs (1, 0, ...) are below d.
        LimbVector u(2 * n + 1, 0);
        u[2 * n] = 1;
        LimbVector v(n + 1);
        DivideNormalizedSchoolbook(v.data(), u.data(), u.size(), d, n);
        return v;
    }
    // Newton step from the reciprocal vh of the top h limbs, with 2h >= n + 3 so the squared
    // error of vh falls below one unit of the result:
    //   V = vh * B^(n-h) + vh * E / B^(2h),  E = B^(n+h) - d * vh.
    const std::size_t h = (n + 4) / 2;
    const LimbVector vh = Reciprocal(d + (n - h), h);  // h + 1 limbs

    LimbVector e(n + h + 1);  // first d * vh, then |E|
    Multiply(e.data(), d, n, vh.data(), vh.size());
    const bool negative = e[n + h] != 0;
    if (negative) {
        e[n + h] -= 1;  // |E| = d * vh - B^(n+h)
    } else {
        // |E| = B^(n+h) - d * vh: complement of the n + h limbs, plus one.
        for (std::size_t k = 0; k < n + h; ++k) e[k] = kBase - 1 - e[k];
        Increment(e.data(), n + h);
    }
    // |E| < 5 * B^n, so limbs above n hold at most a few units; drop the h - 2 lowest limbs.
    const std::size_t dropped = h - 2;
    const std::size_t eLen = n + 2 - dropped;
    assert(TrimmedSize(e.data(), e.size()) <= n + 2);
    LimbVector correction(vh.size() + eLen);
    Multiply(correction.data(), vh.data(), vh.size(), e.data() + dropped, eLen);
    const std::size_t shift = h + 2;  // 2h - dropped
    const Limb* corr = correction.data() + shift;
    const std::size_t corrLen = TrimmedSize(corr, correction.size() - shift);

    LimbVector V(n + 1, 0);
    std::copy(vh.begin(), vh.end(), V.begin() + (n - h));
    assert(corrLen <= n + 1);
    if (negative)
        SubtractFrom(V.data(), n + 1, corr, corrLen);
    else
        AddInto(V.data(), n + 1, corr, corrLen);
    return V;
}

void DivideNormalizedNewton(Limb* q, Limb* u, std::size_t nu, const Limb* v, std::size_t n) {
    assert(n >= 3 && nu >= n && v[n - 1] >= kBase / 2);
    assert(Compare(u + nu - n, n, v, n) < 0);
    const std::size_t m = nu - n;
    if (m == 0) return;
    const std::size_t blockLen = std::min(m, n);
    const std::size_t vLen = std::min(n, blockLen + 1);
    const LimbVector V = Reciprocal(v + (n - vLen), vLen);
    // The first block takes the odd part, so the others are full.
    std::size_t pos = m;
    std::size_t k = m % blockLen == 0 ? blockLen : m % blockLen;
    while (pos > 0) {
        pos -= k;
        DivideBlock(q + pos, u + pos, k, v, n, V, vLen);
        k = blockLen;
    }
}

}  // namespace quorvel::kernels
