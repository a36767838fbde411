// Linear-time limb routines: comparison, sums and differences with carry, multiplication and
// division by a single limb.
#include <cassert>

#include "Limbs.h"

namespace quorvel::kernels {

std::size_t TrimmedSize(const Limb* a, std::size_t n) {
    while (n > 0 && a[n - 1] == 0) --n;
    return n;
}

void Trim(LimbVector& a) {
    a.resize(TrimmedSize(a.data(), a.size()));
}

int Compare(const Limb* a, std::size_t na, const Limb* b, std::size_t nb) {
    na = TrimmedSize(a, na);
    nb = TrimmedSize(b, nb);
    if (na != nb) return na < nb ? -1 : 1;
    for (std::size_t k = na; k-- > 0;)
        if (a[k] != b[k]) return a[k] < b[k] ? -1 : 1;
    return 0;
}

Limb Add(Limb* r, const Limb* a, std::size_t na, const Limb* b, std::size_t nb) {
    assert(na >= nb);
    Limb carry = 0;
    std::size_t k = 0;
    for (; k < nb; ++k) {
        Limb s = a[k] + b[k] + carry;  // < 2 * kBase, fits in 32 bits
        carry = s >= kBase;
        r[k] = carry ? s - kBase : s;
    }
    for (; k < na; ++k) {
        Limb s = a[k] + carry;
        carry = s == kBase;
        r[k] = carry ? 0 : s;
    }
    return carry;
}

Limb Subtract(Limb* r, const Limb* a, std::size_t na, const Limb* b, std::size_t nb) {
    assert(na >= nb);
    Limb borrow = 0;
    std::size_t k = 0;
    for (; k < nb; ++k) {
        Limb d = a[k] - b[k] - borrow;  // wraps when negative
        borrow = a[k] < b[k] + borrow;
        r[k] = borrow ? d + kBase : d;
    }
    for (; k < na; ++k) {
        Limb v = a[k];
        r[k] = (borrow && v == 0) ? kBase - 1 : v - borrow;
        borrow = borrow && v == 0;
    }
    return borrow;
}

Limb AddInto(Limb* r, std::size_t nr, const Limb* b, std::size_t nb) {
    assert(nr >= nb);
    Limb carry = Add(r, r, nb, b, nb);
    for (std::size_t k = nb; carry && k < nr; ++k) {
        carry = r[k] == kBase - 1;
        r[k] = carry ? 0 : r[k] + 1;
    }
    return carry;
}

Limb SubtractFrom(Limb* r, std::size_t nr, const Limb* b, std::size_t nb) {
    assert(nr >= nb);
    Limb borrow = Subtract(r, r, nb, b, nb);
    for (std::size_t k = nb; borrow && k < nr; ++k) {
        borrow = r[k] == 0;
        r[k] = borrow ? kBase - 1 : r[k] - 1;
    }
    return borrow;
}

Limb MultiplySmall(Limb* r, const Limb* a, std::size_t n, Limb m, Limb carryIn) {
    assert(m < kBase && carryIn < kBase);
    // The products split into limbs independently; only a 0/1 carry runs from limb to limb.
    Limb high = carryIn;
    Limb carry = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint64_t t = std::uint64_t{a[k]} * m;
        const Limb nextHigh = static_cast<Limb>(t / kBase);
        Limb s = static_cast<Limb>(t - std::uint64_t{nextHigh} * kBase) + high + carry;
        carry = s >= kBase;
        r[k] = carry ? s - kBase : s;
        high = nextHigh;
    }
    return high + carry;  // below kBase: the full product a * m + carryIn has n + 1 limbs
}

Limb DivideSmall(Limb* q, const Limb* a, std::size_t n, Limb d) {
    assert(d > 0 && d < kBase);
    // Each step divides t = rem * kBase + a[k] < 2^60 by d through a multiply with
    // floor((2^64 - 1) / d); the estimate is at most one too small.
    __extension__ typedef unsigned __int128 Wide;
    const std::uint64_t inverse = ~std::uint64_t{0} / d;
    std::uint64_t rem = 0;
    for (std::size_t k = n; k-- > 0;) {
        const std::uint64_t t = rem * kBase + a[k];
        std::uint64_t digit = static_cast<std::uint64_t>((static_cast<Wide>(t) * inverse) >> 64);
        rem = t - digit * d;
        if (rem >= d) {
            ++digit;
            rem -= d;
        }
        q[k] = static_cast<Limb>(digit);
    }
    return static_cast<Limb>(rem);
}

}  // namespace quorvel::kernels
