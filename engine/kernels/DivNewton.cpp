// Division by a Newton reciprocal. The quotient is found in blocks of up to n limbs from the
// top: each block is estimated from the reciprocal of the divisor's leading limbs (off by less
// than one unit of the limb below it), then fixed exactly against the full divisor. When only
// the quotient is wanted, the last block's estimate is usually exact enough on its own.
#include <algorithm>
#include <cassert>

#include "Checkpoints.h"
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

// r[0..len) = a mod (kBase^len - 1): the limbs above len wrap around to the bottom.
void Fold(Limb* r, std::size_t len, const Limb* a, std::size_t n) {
    const std::size_t first = std::min(n, len);
    std::copy(a, a + first, r);
    std::fill(r + first, r + len, 0);
    for (std::size_t off = len; off < n; off += len) {
        Limb carry = AddInto(r, len, a + off, std::min(len, n - off));
        const Limb one = 1;
        while (carry) carry = AddInto(r, len, &one, 1);
    }
}

// Transform length of a cyclic product that still pins down a difference below
// kBase^bound, or 0 when it would be no shorter than the full product of na by nb limbs.
std::size_t CyclicLength(std::size_t bound, std::size_t na, std::size_t nb) {
    if (std::min(na, nb) < NttThreshold()) return 0;
    const std::size_t len = NttLength(bound + 1);
    return len < NttLength(na + nb - 1) ? len : 0;
}

// X = c - a * b for a difference known to satisfy |X| < kBase^bound: writes |X| to
// x[0..bound) and returns whether X < 0. The product is taken modulo kBase^len - 1 when that
// needs a shorter transform: a residue below kBase^(len-1) is X itself, one above it is X +
// kBase^len - 1.
bool SmallDifference(Limb* x, std::size_t bound, const Limb* c, std::size_t nc, const Limb* a,
                     std::size_t na, const Limb* b, std::size_t nb) {
    bool negative;
    LimbVector r;
    if (const std::size_t len = CyclicLength(bound, na, nb); len != 0) {
        LimbVector product(len);
        MultiplyCyclic(product.data(), len, a, na, b, nb);
        r.resize(len);
        Fold(r.data(), len, c, nc);
        if (SubtractFrom(r.data(), len, product.data(), len) != 0) Decrement(r.data(), len);
        negative = r[len - 1] != 0;
        if (negative)
            for (Limb& limb : r) limb = kBase - 1 - limb;
    } else {
        r.resize(std::max(na + nb, nc) + 1, 0);
        Multiply(r.data(), a, na, b, nb);
        negative = Compare(r.data(), r.size(), c, nc) > 0;
        if (negative) {
            SubtractFrom(r.data(), r.size(), c, nc);
        } else {
            LimbVector product = std::move(r);
            r.assign(c, c + nc);
            r.resize(product.size(), 0);
            SubtractFrom(r.data(), r.size(), product.data(), product.size());
        }
    }
    assert(TrimmedSize(r.data(), r.size()) <= bound);
    r.resize(std::max(r.size(), bound), 0);
    std::copy(r.begin(), r.begin() + bound, x);
    return negative;
}

// A guard limb of the estimate this far from a limb boundary settles the quotient: the
// estimate is then less than one guard unit from the true value, so it has the same integer
// part, and the true value is no integer.
constexpr Limb kGuardMargin = 8;

// Divides the window w (n + k limbs, below v * kBase^k) by v into q[0..k), leaving the
// remainder in w[0..n). V is the reciprocal of v * kBase^(vLen - n) cut to its top vLen
// limbs, vLen >= k + 2.
// With quotientOnly, a block whose estimate settles the quotient skips the remainder, leaves
// w undefined and returns false (the remainder is then not zero); otherwise returns true.
bool DivideBlock(Limb* q, Limb* w, std::size_t k, const Limb* v, std::size_t n, const LimbVector& V,
                 std::size_t vLen, bool quotientOnly) {
    assert(n >= 3 && vLen >= k + 2);
    // Estimate: q ~ (w >> (n-3)) * V >> (vLen+3), from the top k + 3 limbs of w. With vLen
    // >= k + 2 it is off from w / v by less than one unit of the limb below q, the guard limb.
    LimbVector estimate(k + 3 + V.size());
    Multiply(estimate.data(), w + n - 3, k + 3, V.data(), V.size());
    const Limb* qEstimate = estimate.data() + vLen + 3;
    const std::size_t qEstimateLen = estimate.size() - vLen - 3;
    const Limb guard = estimate[vLen + 2];
    if (TrimmedSize(qEstimate, qEstimateLen) > k) {
        std::fill(q, q + k, kBase - 1);  // the true quotient is below kBase^k
    } else {
        std::copy(qEstimate, qEstimate + k, q);
        if (quotientOnly && guard >= kGuardMargin && guard < kBase - kGuardMargin) return false;
    }

    // Exact correction: the estimate is a few units off, so w - q * v is below v in size.
    [[maybe_unused]] int corrections = 0;  // more than a handful would mean a wrong estimate
    LimbVector x(n + 1);
    if (SmallDifference(x.data(), n + 1, w, n + k, q, k, v, n)) {
        // Negative: raise the difference by v until it is no longer below zero.
        for (;;) {
            assert(++corrections <= 8);
            Decrement(q, k);
            if (Compare(x.data(), n + 1, v, n) <= 0) {
                LimbVector rest(v, v + n);
                rest.push_back(0);
                SubtractFrom(rest.data(), n + 1, x.data(), n + 1);
                x = std::move(rest);
                break;
            }
            SubtractFrom(x.data(), n + 1, v, n);
        }
    }
    while (Compare(x.data(), n + 1, v, n) >= 0) {
        assert(++corrections <= 8);
        Increment(q, k);
        SubtractFrom(x.data(), n + 1, v, n);
    }
    std::copy(x.begin(), x.begin() + n, w);
    std::fill(w + n, w + n + k, 0);
    return true;
}

// Quotient limbs per block: a long quotient in blocks of at most n limbs, a middle one in two
// halves (a reciprocal of half the length and two half-length estimates cost less than one
// full-length reciprocal and estimate), a short one in one block.
std::size_t BlockLength(std::size_t m, std::size_t n) {
    if (m > n) {
        const std::size_t blocks = (m + n - 1) / n;
        return (m + blocks - 1) / blocks;
    }
    return 3 * m > n ? (m + 1) / 2 : m;
}

bool DivideByBlocks(Limb* q, Limb* u, std::size_t nu, const Limb* v, std::size_t n,
                    bool quotientOnly) {
    assert(n >= 3 && nu >= n && v[n - 1] >= kBase / 2);
    assert(Compare(u + nu - n, n, v, n) < 0);
    const std::size_t m = nu - n;
    if (m == 0) return true;
    const std::size_t blockLen = BlockLength(m, n);
    // Two limbs more than a block, so an estimate is off by less than one unit of its guard
    // limb; a divisor shorter than that is taken with zero limbs below it.
    const std::size_t vLen = blockLen + 2;
    LimbVector top(vLen, 0);
    const std::size_t taken = std::min(n, vLen);
    std::copy(v + (n - taken), v + n, top.end() - static_cast<std::ptrdiff_t>(taken));
    const LimbVector V = Reciprocal(top.data(), vLen);
    // The first block takes the odd part, so the others are full.
    std::size_t pos = m;
    std::size_t k = m % blockLen == 0 ? blockLen : m % blockLen;
    bool remainderKept = true;
    while (pos > 0) {
        Checkpoint();  // a Newton step: one block of the quotient
        pos -= k;
        remainderKept = DivideBlock(q + pos, u + pos, k, v, n, V, vLen, quotientOnly && pos == 0);
        k = blockLen;
    }
    return remainderKept;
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
    Checkpoint();                                      // a Newton step of the reciprocal

    // |E| < 5 * B^n: the error of vh and the cut-off low part of d each give a few units.
    const std::size_t eLen = n + 2;
    LimbVector power(n + h + 1, 0);
    power[n + h] = 1;
    LimbVector e(eLen);
    const bool negative =
        SmallDifference(e.data(), eLen, power.data(), power.size(), d, n, vh.data(), vh.size());
    // Only the top of E reaches the result: drop its h - 2 lowest limbs.
    const std::size_t dropped = h - 2;
    LimbVector correction(vh.size() + eLen - dropped);
    Multiply(correction.data(), vh.data(), vh.size(), e.data() + dropped, eLen - dropped);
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
    DivideByBlocks(q, u, nu, v, n, false);
}

bool DivideNormalizedNewtonQuotient(Limb* q, Limb* u, std::size_t nu, const Limb* v,
                                    std::size_t n) {
    return DivideByBlocks(q, u, nu, v, n, true);
}

}  // namespace quorvel::kernels
