#pragma once
// Numbers inside the kernels: little-endian arrays of base 10^9 limbs, so a limb is nine
// decimal digits and a digit text maps onto limbs without any base conversion. The routines
// here work on bare arrays (pointer and length, no sign); a "trimmed" array has no zero limb
// on top, and zero is the empty array.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::kernels {

using Limb = std::uint32_t;
using LimbVector = std::vector<Limb>;
using LimbSpan = std::span<const Limb>;

inline constexpr Limb kBase = 1'000'000'000;
inline constexpr int kLimbDigits = 9;

// Work units of converting this many limbs to or from text, as the checkpoints count them.
inline constexpr std::uint64_t TextWork(std::size_t limbs) {
    return std::uint64_t{4} * limbs;
}

// Digits '0'..'9' (leading zeros allowed) to trimmed limbs, nine characters per limb; long
// texts pass checkpoints and spread over the cores (as does ToText).
LimbVector ToLimbs(std::string_view digits);

// The value digits * 10^zeros as trimmed limbs.
LimbVector ToLimbs(std::string_view digits, std::size_t zeros);

// Limbs to a digit text without leading zeros; "0" for zero. A longer text has room for at
// least `capacity` characters.
std::string ToText(LimbSpan limbs, std::size_t capacity = 0);

// Length of a without its zero limbs on top.
std::size_t TrimmedSize(const Limb* a, std::size_t n);
void Trim(LimbVector& a);

// Sign of a - b for arrays of any length (zero limbs on top are ignored).
int Compare(const Limb* a, std::size_t na, const Limb* b, std::size_t nb);

// r = a + b with na >= nb; r has room for na limbs and may alias a. Returns the carry (0 or 1).
Limb Add(Limb* r, const Limb* a, std::size_t na, const Limb* b, std::size_t nb);

// r = a - b with na >= nb; r has room for na limbs and may alias a. Returns the borrow, which
// is 0 when a >= b.
Limb Subtract(Limb* r, const Limb* a, std::size_t na, const Limb* b, std::size_t nb);

// r = a * m + carryIn with m, carryIn < kBase; r may alias a. Returns the carry out (< kBase).
Limb MultiplySmall(Limb* r, const Limb* a, std::size_t n, Limb m, Limb carryIn = 0);

// q = a / d with 0 < d < kBase; q may alias a. Returns the remainder.
Limb DivideSmall(Limb* q, const Limb* a, std::size_t n, Limb d);

// Adds b into r[0..nr) and carries on as far as needed; nr >= nb. Returns the carry out of r.
Limb AddInto(Limb* r, std::size_t nr, const Limb* b, std::size_t nb);

// Subtracts b from r[0..nr), borrowing as far as needed; nr >= nb. Returns the final borrow.
Limb SubtractFrom(Limb* r, std::size_t nr, const Limb* b, std::size_t nb);

}  // namespace quorvel::kernels
