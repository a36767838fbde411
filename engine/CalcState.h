#pragma once
// The engine's working values for one calculation. Each procedure sets the fields it needs
// before it reads them, so no run depends on what an earlier run left behind. Lengths and
// positions are std::size_t, as long as the texts can be; each loop keeps its own counter.
// The window sees nothing of them until the run has its result.

#include <cstddef>
#include <optional>
#include <string>

#include "Engine.h"
#include "Limits.h"

namespace quorvel {

// Longest aligned digit string (valLen): the integer digits of one number beside the fraction
// digits of the other, each at most a whole field.
inline constexpr std::size_t kMaxValLen = 2 * kMaxFieldChars;

struct CalcState {
    std::string valA;        // number 1's aligned digits; running sum of the product
    std::string valB;        // number 2's aligned digits; current shifted row of the product
    std::string valC;        // swap slot, saved multiplicand, partial remainder of the division
    std::string valD;        // saved multiplier; current divisor multiple of the division
    std::string dividend;    // the division's copy of the dividend digits, leading zeros included
    std::string divisor;     // the divisor without leading zeros, in a digit-by-digit division
    std::string subtrahend;  // divisor multiple to take off the partial remainder
    int divEnd = 0;          // 1 once the division is to stop
    std::size_t extraDigits = 0;       // zeros brought down past the end of the dividend
    std::size_t nachkommaStellen = 0;  // limit of extra decimal places
    std::string solution;              // result text being built; then its displayed form
    std::optional<std::string> words;  // the words box's new text; none: it keeps its text
    int carryMul = 0;                  // carry of one multiplication row, 0 to 8
    int digit = 0;                     // current result digit, first unreduced
    std::size_t valLen = 0;            // length of the aligned operands or of a working text
    int flipSign = 0;                  // 1 when a difference's sign is to be inverted
    std::size_t komma1 = 0;            // 1-based comma position in number 1, 0 = none
    std::size_t komma2 = 0;            // 1-based comma position in number 2, 0 = none
    std::size_t fracLen = 0;      // digits behind the comma: of the operands, then of the result
    int minusSolution = 0;        // 1 when the result is negative
    int minus1 = 0;               // 1 when number 1 is negative
    int minus2 = 0;               // 1 when number 2 is negative
    std::size_t fracShift = 0;    // decimal places of the quotient, counted by the division
    std::size_t dividendPos = 0;  // how many dividend characters have been brought down
    std::optional<RefusedCharacter> refusedCharacter;  // set when a character was refused
};

}  // namespace quorvel
