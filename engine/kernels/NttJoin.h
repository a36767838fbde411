#pragma once
// The step from residues modulo the three transform primes to limbs: Garner's form of the
// Chinese remainder theorem, one coefficient at a time, with the carry into the next limb.

#include <cstddef>
#include <cstdint>

#include "Limbs.h"
#include "NttPrime.h"

namespace quorvel::kernels {

// Coefficients of a limb convolution are exact below the three primes' product (about
// 7.9e25): a coefficient sums at most min(na, nb) products below 10^18, so the shorter
// operand of a product may have up to this many limbs.
inline constexpr std::size_t kMaxShorterLimbs = 78'000'000;

// r[0..count) = the coefficients with residues r0, r1, r2 (canonical) plus `carry` at the
// bottom, as limbs; returns the carry out of the top. Long runs spread over the cores and
// pass checkpoints.
std::uint64_t JoinResidues(Limb* r, const ntt::Residue* r0, const ntt::Residue* r1,
                           const ntt::Residue* r2, std::size_t count, std::uint64_t carry);

// Adds `value` at the bottom of r[0..n); returns what is carried out of the top.
std::uint64_t AddCarry(Limb* r, std::size_t n, std::uint64_t value);

}  // namespace quorvel::kernels
