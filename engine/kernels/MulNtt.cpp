// Product by number-theoretic transforms modulo three primes below 2^30, joined by the
// Chinese remainder theorem (NttJoin.h), in one transform of up to 2^23 residues; longer
// products go by blocks (MulBlocks.cpp).
#include <algorithm>
#include <cassert>
#include <memory>
#include <stdexcept>

#include "LimbMultiply.h"
#include "NttJoin.h"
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
    if (length > ntt::kMaxLength) {
        MultiplyBlocks(r, a, na, b, nb);
        return;
    }
    Convolution c(length, a, na, b, nb);
    const std::uint64_t carry =
        JoinResidues(r, c.r0.get(), c.r1.get(), c.r2.get(), coefficients, 0);
    assert(carry < kBase);
    r[coefficients] = static_cast<Limb>(carry);
}

void MultiplyCyclic(Limb* r, std::size_t len, const Limb* a, std::size_t na, const Limb* b,
                    std::size_t nb) {
    assert(len == NttLength(len));
    if (len > ntt::kMaxLength) {
        MultiplyCyclicByFolding(r, len, a, na, b, nb);
        return;
    }
    Convolution c(len, a, na, b, nb);
    std::uint64_t carry = JoinResidues(r, c.r0.get(), c.r1.get(), c.r2.get(), len, 0);
    // kBase^len is 1 modulo kBase^len - 1: the carry out of the top comes in at the bottom.
    while (carry != 0) carry = AddCarry(r, len, carry);
}

void MultiplyCyclicByFolding(Limb* r, std::size_t len, const Limb* a, std::size_t na, const Limb* b,
                             std::size_t nb) {
    LimbVector full(na + nb);
    Multiply(full.data(), a, na, b, nb);
    std::fill(r, r + len, 0);
    Limb carry = 0;
    for (std::size_t at = 0; at < full.size(); at += len)
        carry += AddInto(r, len, full.data() + at, std::min(len, full.size() - at));
    while (carry != 0) carry = AddInto(r, len, &carry, 1);
}

}  // namespace quorvel::kernels
