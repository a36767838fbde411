// Product by number-theoretic transforms modulo three primes below 2^30, joined by the
// Chinese remainder theorem. A coefficient of the limb convolution is below n * 10^18, and
// the three primes multiply to about 7.9e25, so every coefficient is exact for operands of up
// to 7.9e7 limbs; the transform length of 2^23 is the tighter limit.
#include <algorithm>
#include <cassert>
#include <memory>
#include <stdexcept>

#include "LimbMultiply.h"
#include "NttTransforms.h"

namespace quorvel::kernels {
namespace {

using ntt::Prime0;
using ntt::Prime1;
using ntt::Prime2;
using ntt::Residue;
// Residue buffers are written in full before they are read, so they skip the zero fill.
using ResidueBuffer = std::unique_ptr<Residue[]>;
ResidueBuffer NewBuffer(std::size_t length) {
    return std::make_unique_for_overwrite<Residue[]>(length);
}

// f[0..length) = a folded modulo x^length - 1, reduced modulo P.
template <class Pr>
void LoadResidues(Residue* f, std::size_t length, const Limb* a, std::size_t n) {
    const std::size_t first = std::min(n, length);
    for (std::size_t k = 0; k < first; ++k) f[k] = a[k] % Pr::kP;
    std::fill(f + first, f + length, 0);
    for (std::size_t k = length; k < n; ++k) {
        Residue v = f[k % length] + a[k] % Pr::kP;
        f[k % length] = v >= Pr::kP ? v - Pr::kP : v;
    }
}

// result[0..length) = cyclic convolution of a and b modulo P, canonical. `spare` is a buffer
// of length residues (unused when squaring).
template <class Pr>
void CyclicConvolution(Residue* result, Residue* spare, std::size_t length, const Limb* a,
                       std::size_t na, const Limb* b, std::size_t nb) {
    LoadResidues<Pr>(result, length, a, na);
    ntt::Forward<Pr>(result, length);
    const bool squaring = a == b && na == nb;
    const Residue* other = result;
    if (!squaring) {
        LoadResidues<Pr>(spare, length, b, nb);
        ntt::Forward<Pr>(spare, length);
        other = spare;
    }
    ntt::PointwiseMultiply<Pr>(result, other, length);
    ntt::Inverse<Pr>(result, length);
}

// Constants of Garner's form x = r0 + P0*t1 + P0*P1*t2.
constexpr Residue kInvP0ModP1 =  // P0^-1 * R mod P1
    Prime1::Power(Prime1::ToMontgomery(Prime0::kP % Prime1::kP), Prime1::kP - 2);
constexpr Residue kInvP0P1ModP2 = Prime2::Power(
    Prime2::ToMontgomery(static_cast<Residue>(std::uint64_t{Prime0::kP} * Prime1::kP % Prime2::kP)),
    Prime2::kP - 2);
constexpr std::uint64_t kP0P1 = std::uint64_t{Prime0::kP} * Prime1::kP;
constexpr std::uint64_t kP0P1High = kP0P1 / kBase, kP0P1Low = kP0P1 % kBase;

// Joins the residues of coefficient k and adds it with the running carry into one limb.
struct CarryJoin {
    std::uint64_t carry = 0;
    Limb Next(Residue r0, Residue r1, Residue r2) {
        Residue t1 = Prime1::Canonical(Prime1::Mul(r1 + Prime1::kP - r0 % Prime1::kP, kInvP0ModP1));
        std::uint64_t v = r0 + std::uint64_t{Prime0::kP} * t1;
        Residue t2 = Prime2::Canonical(
            Prime2::Mul(r2 + Prime2::kP - static_cast<Residue>(v % Prime2::kP), kInvP0P1ModP2));
        std::uint64_t u = v + kP0P1Low * t2 + carry;
        std::uint64_t high = u / kBase;
        carry = high + kP0P1High * t2;
        return static_cast<Limb>(u - high * kBase);
    }
};

struct Convolution {
    ResidueBuffer r0, r1, r2;
    Convolution(std::size_t length, const Limb* a, std::size_t na, const Limb* b, std::size_t nb)
        : r0(NewBuffer(length)), r1(NewBuffer(length)), r2(NewBuffer(length)) {
        // A coefficient sums at most `length` products of two folded limbs.
        assert(static_cast<double>(length) * ((na + length - 1) / length) *
                   ((nb + length - 1) / length) * 1e18 <
               7.8e25);
        CyclicConvolution<Prime0>(r0.get(), r1.get(), length, a, na, b, nb);
        CyclicConvolution<Prime1>(r1.get(), r2.get(), length, a, na, b, nb);
        ResidueBuffer spare = a == b && na == nb ? nullptr : NewBuffer(length);
        CyclicConvolution<Prime2>(r2.get(), spare.get(), length, a, na, b, nb);
    }
};

}  // namespace

std::size_t NttLength(std::size_t n) {
    std::size_t length = 2;
    while (length < n) length *= 2;
    return length;
}

void MultiplyNtt(Limb* r, const Limb* a, std::size_t na, const Limb* b, std::size_t nb) {
    if (na == 0 || nb == 0) {
        std::fill(r, r + na + nb, 0);
        return;
    }
    const std::size_t coefficients = na + nb - 1;
    const std::size_t length = NttLength(coefficients);
    if (length > ntt::kMaxLength) throw std::length_error("product too long for the transform");
    Convolution c(length, a, na, b, nb);
    CarryJoin join;
    for (std::size_t k = 0; k < coefficients; ++k) r[k] = join.Next(c.r0[k], c.r1[k], c.r2[k]);
    assert(join.carry < kBase);
    r[coefficients] = static_cast<Limb>(join.carry);
}

void MultiplyCyclic(Limb* r, std::size_t len, const Limb* a, std::size_t na, const Limb* b,
                    std::size_t nb) {
    assert(len == NttLength(len));
    if (len > ntt::kMaxLength) throw std::length_error("product too long for the transform");
    Convolution c(len, a, na, b, nb);
    CarryJoin join;
    for (std::size_t k = 0; k < len; ++k) r[k] = join.Next(c.r0[k], c.r1[k], c.r2[k]);
    // kBase^len is 1 modulo kBase^len - 1: the carry out of the top comes in at the bottom.
    std::uint64_t carry = join.carry;
    while (carry != 0) {
        for (std::size_t k = 0; k < len && carry != 0; ++k) {
            std::uint64_t v = r[k] + carry;
            carry = v / kBase;
            r[k] = static_cast<Limb>(v - carry * kBase);
        }
    }
}

}  // namespace quorvel::kernels
