#pragma once
// Products of limb arrays. Multiply picks the algorithm by the length of the shorter operand;
// the others are exposed so tests can run each algorithm on the same operands.

#include <cstddef>
#include <cstdint>

#include "Limbs.h"

namespace quorvel::kernels {

// Shorter operand (in limbs) from which each algorithm takes over; chosen by measurement
// (bench/kernels, AlgorithmsBench). The transform is three times faster with AVX2, which
// moves its threshold far down; without AVX2 Karatsuba keeps a wide middle range.
inline constexpr std::size_t kKaratsubaThreshold = 150;
inline constexpr std::size_t kNttThresholdAvx2 = 240;
inline constexpr std::size_t kNttThresholdPortable = 1800;

// The transform threshold of the instruction set in use.
std::size_t NttThreshold();

// r[0..na+nb) = a * b for any lengths (zero included) while the shorter operand has at most
// kMaxShorterLimbs limbs (NttJoin.h); longer products throw std::length_error.
// r must not overlap a or b.
void Multiply(Limb* r, const Limb* a, std::size_t na, const Limb* b, std::size_t nb);
LimbVector Multiply(LimbSpan a, LimbSpan b);  // trimmed product

// Work units of Multiply for these lengths, as its checkpoints count them (roughly: a plan
// for progress, not a promise).
std::uint64_t MultiplyWork(std::size_t na, std::size_t nb);

// The same product, each by one algorithm only (Karatsuba recurses down to the schoolbook
// below kKaratsubaThreshold; the transform works on any lengths).
void MultiplySchoolbook(Limb* r, const Limb* a, std::size_t na, const Limb* b, std::size_t nb);
void MultiplyKaratsuba(Limb* r, const Limb* a, std::size_t na, const Limb* b, std::size_t nb);
void MultiplyNtt(Limb* r, const Limb* a, std::size_t na, const Limb* b, std::size_t nb);

// Longest block of the transform product by blocks, which takes over from one transform
// beyond ntt::kMaxLength; its transforms are at most twice as long.
inline constexpr std::size_t kMaxBlockLimbs = std::size_t{1} << 21;
// The transform product by blocks of at most about maxBlock limbs (tests choose short ones).
void MultiplyBlocks(Limb* r, const Limb* a, std::size_t na, const Limb* b, std::size_t nb,
                    std::size_t maxBlock = kMaxBlockLimbs);

// Smallest transform length >= n (a power of two); the lengths MultiplyCyclic accepts.
std::size_t NttLength(std::size_t n);

// r[0..len) = a * b mod (kBase^len - 1), len = NttLength(len). Either operand may be longer
// than len (it is folded). Beyond one transform it is the full product, folded. The result may come
// out as kBase^len - 1 (all limbs 999999999) for a product that is 0 modulo kBase^len - 1.
void MultiplyCyclic(Limb* r, std::size_t len, const Limb* a, std::size_t na, const Limb* b,
                    std::size_t nb);
// The same from the full product, its limbs above len folded onto the bottom (any len).
void MultiplyCyclicByFolding(Limb* r, std::size_t len, const Limb* a, std::size_t na, const Limb* b,
                             std::size_t nb);

}  // namespace quorvel::kernels
