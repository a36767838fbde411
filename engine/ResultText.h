#pragma once
// A result's digits written as the result field shows them, in the buffer they came in.

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel {

// How a result's digits are shown.
struct ResultShape {
    std::size_t zerosAfter = 0;        // zeros that follow the digits, never written out before
    std::size_t fractionDigits = 0;    // digits behind the comma
    std::size_t minIntegerDigits = 1;  // integer digits at least, filled up with leading zeros
    bool minus = false;                // a "-" in front
    bool group = false;                // thousands dots in the integer part
};

// The digits of head, then tail, then shape.zerosAfter zeros, without their leading zeros,
// with the comma, the integer digits the shape asks for, dots and sign; exactly ",0" at the
// end goes ("12,00" and a bare comma stay). Reuses head's buffer; counts its work.
std::string ResultText(std::string head, std::string_view tail, const ResultShape& shape);

// The buffer ResultText needs for head digits of at most `headDigits` and a tail of
// `tailDigits`: reserved with the head, it lets ResultText work without moving the text.
std::size_t ResultCapacity(std::size_t headDigits, std::size_t tailDigits,
                           const ResultShape& shape);

}  // namespace quorvel
