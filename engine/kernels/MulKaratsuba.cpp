// Karatsuba product: three half-size products instead of four,
// a*b = z2*B^(2lo) + (z1 - z0 - z2)*B^lo + z0 with z1 = (a0 + a1)(b0 + b1).
#include <algorithm>
#include <cassert>
#include <vector>

#include "Checkpoints.h"
#include "LimbMultiply.h"

namespace quorvel::kernels {
namespace {

// Scratch for a balanced product of n limbs: 4*hi per level plus slack for the rounding up.
std::size_t ScratchSize(std::size_t n) {
    return 4 * n + 256;
}

// r[0..2n) = a * b for two n-limb operands; scratch holds ScratchSize(n) limbs.
void KaratsubaBalanced(Limb* r, const Limb* a, const Limb* b, std::size_t n, Limb* scratch) {
    if (n < kKaratsubaThreshold) {
        MultiplySchoolbook(r, a, n, b, n);
        return;
    }
    const std::size_t lo = n / 2, hi = n - lo;  // a = a1*B^lo + a0, a1 has hi >= lo limbs
    Limb* sumA = scratch;
    Limb* sumB = scratch + hi;
    Limb* middle = scratch + 2 * hi;  // 2*hi limbs
    Limb* deeper = scratch + 4 * hi;

    // z1 = (a0 + a1)(b0 + b1); the sums may carry into an extra limb, added in by hand.
    const Limb carryA = Add(sumA, a + lo, hi, a, lo);
    const Limb carryB = Add(sumB, b + lo, hi, b, lo);
    KaratsubaBalanced(middle, sumA, sumB, hi, deeper);
    long top = 0;  // the limb of the middle term above its 2*hi limbs
    if (carryA) top += AddInto(middle + hi, hi, sumB, hi);
    if (carryB) top += AddInto(middle + hi, hi, sumA, hi);
    top += carryA & carryB;

    KaratsubaBalanced(r, a, b, lo, deeper);                     // z0 -> r[0..2lo)
    KaratsubaBalanced(r + 2 * lo, a + lo, b + lo, hi, deeper);  // z2 -> r[2lo..2n)
    top -= SubtractFrom(middle, 2 * hi, r, 2 * lo);
    top -= SubtractFrom(middle, 2 * hi, r + 2 * lo, 2 * hi);
    assert(top >= 0 && top < static_cast<long>(kBase));

    [[maybe_unused]] Limb carry = AddInto(r + lo, 2 * n - lo, middle, 2 * hi);
    if (top > 0) {
        Limb topLimb = static_cast<Limb>(top);
        carry += AddInto(r + lo + 2 * hi, lo, &topLimb, 1);
    }
    assert(carry == 0);
}

}  // namespace

void MultiplyKaratsuba(Limb* r, const Limb* a, std::size_t na, const Limb* b, std::size_t nb) {
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    if (nb < kKaratsubaThreshold) {
        MultiplySchoolbook(r, a, na, b, nb);
        return;
    }
    // The longer operand goes in slices as long as the shorter one.
    std::vector<Limb> scratch(ScratchSize(nb) + 2 * nb);
    Limb* slice = scratch.data() + ScratchSize(nb);
    std::fill(r, r + na + nb, 0);
    for (std::size_t off = 0; off < na; off += nb) {
        const std::size_t len = std::min(nb, na - off);
        if (len == nb)
            KaratsubaBalanced(slice, a + off, b, nb, scratch.data());
        else
            MultiplyKaratsuba(slice, b, nb, a + off, len);
        AddInto(r + off, na + nb - off, slice, nb + len);
        Checkpoint(std::uint64_t{nb} * len / 16);
    }
}

}  // namespace quorvel::kernels
