#pragma once
// Fast kernels for long digit texts. Input texts hold the characters '0' to '9' only and may
// begin with zeros; results hold no leading zeros ("0" for zero). They give the same digits
// as the digit-by-digit operations, which stay the path for short operands.

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel::kernels {

// Longest operands, their digits counted together, whose product or quotient (the dividend's
// digits, its scale and the divisor's digits) the kernels form. The transform product by
// blocks is exact while the shorter operand of a product has at most 78,000,000 limbs of
// nine digits (702,000,000 digits); this bound keeps well below that, where the memory of a
// larger machine than the calculator's own is still enough.
inline constexpr std::size_t kMaxTotalDigits = 450'000'000;

// Each result text comes with room for at least `capacity` characters, so that a caller who
// lays it out for display (comma, zeros, dots, sign) never moves it to a larger buffer.

// a + b.
std::string AddFast(std::string_view a, std::string_view b, std::size_t capacity = 0);

// a - b; precondition a >= b.
std::string SubtractFast(std::string_view a, std::string_view b, std::size_t capacity = 0);

// a * b.
std::string MultiplyFast(std::string_view a, std::string_view b, std::size_t capacity = 0);

struct Quotient {
    std::string digits;  // floor(dividend * 10^scale / divisor)
    bool exact;          // whether the remainder is zero
    bool operator==(const Quotient&) const = default;
};

// Precondition: divisor is not zero (a zero divisor throws std::domain_error).
Quotient DivideFast(std::string_view dividend, std::string_view divisor, std::size_t scale,
                    std::size_t capacity = 0);

}  // namespace quorvel::kernels
