#pragma once
// Division of limb arrays. DivideWithRemainder chooses the algorithm: schoolbook (Knuth's
// algorithm D) while the quotient or the divisor is short, so the cost stays at quotient
// length times divisor length; blocks from a Newton reciprocal on top of the fast product
// when both are long. Both end with an exact correction, so the quotient is the floor.

#include <cstddef>
#include <cstdint>

#include "Limbs.h"

namespace quorvel::kernels {

// The Newton path takes over when divisor and quotient both reach their minimum length (in
// limbs) and their product reaches kNewtonMinWork: the schoolbook loop carries a borrow from
// limb to limb, while the Newton blocks spend their time in the vectorized products.
inline constexpr std::size_t kNewtonMinDivisorLimbs = 16;
inline constexpr std::size_t kNewtonMinQuotientLimbs = 8;
inline constexpr std::size_t kNewtonMinWork = 5000;

// Work units of dividing nu limbs by n limbs, as the checkpoints count them (roughly: a plan
// for progress, not a promise).
std::uint64_t DivideWork(std::size_t nu, std::size_t n);

// Whether DivideWithRemainder takes the Newton path for these lengths.
bool PrefersNewton(std::size_t divisorLimbs, std::size_t quotientLimbs);
// Reciprocals of at most this many limbs come straight from the schoolbook division.
inline constexpr std::size_t kReciprocalBaseLimbs = 60;

struct QuotientRemainder {
    LimbVector quotient;   // trimmed
    LimbVector remainder;  // trimmed
};

// a = quotient * b + remainder with remainder < b. b must not be zero.
QuotientRemainder DivideWithRemainder(LimbSpan a, LimbSpan b);

struct LimbQuotient {
    LimbVector quotient;  // trimmed
    bool exact;           // whether the remainder is zero
};

// The quotient alone, and whether the remainder is zero. b must not be zero.
LimbQuotient DivideQuotient(LimbSpan a, LimbSpan b);

// Forced algorithms, same contract as DivideWithRemainder.
QuotientRemainder DivideSchoolbook(LimbSpan a, LimbSpan b);
QuotientRemainder DivideNewton(LimbSpan a, LimbSpan b);

// The working routines below take a normalized divisor v: n >= 2 limbs, v[n-1] >= kBase / 2.
// u has nu >= n limbs and its top n limbs are below v, so the quotient has nu - n limbs.
// They write the quotient to q[0..nu-n) and leave the remainder in u[0..n), zeros above.
void DivideNormalizedSchoolbook(Limb* q, Limb* u, std::size_t nu, const Limb* v, std::size_t n);
void DivideNormalizedNewton(Limb* q, Limb* u, std::size_t nu, const Limb* v, std::size_t n);
// The same quotient for a caller that needs only it and whether the remainder is zero: when
// the last block's estimate settles the quotient, the remainder is skipped and the call
// returns false (the remainder is not zero; u is left undefined). Otherwise returns true with
// the remainder in u as above.
bool DivideNormalizedNewtonQuotient(Limb* q, Limb* u, std::size_t nu, const Limb* v, std::size_t n);

// For a normalized d of n limbs: V with |V - kBase^(2n) / d| <= 3, as n + 1 limbs.
LimbVector Reciprocal(const Limb* d, std::size_t n);

}  // namespace quorvel::kernels
