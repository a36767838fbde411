#pragma once
// The digit-by-digit loops shared by the operations: from the last position to the first,
// filling a buffer from the back, so a text of n digits costs n steps.

#include <algorithm>
#include <cassert>
#include <string>
#include <string_view>
#include <utility>

#include "TextRules.h"

namespace quorvel {

// a + b for digit texts of equal length; a carry out of the first digit becomes a leading "1".
inline std::string AddSameLength(std::string_view a, std::string_view b) {
    assert(a.size() == b.size());
    std::string sum(a.size() + 1, '0');
    int carry = 0;
    for (std::size_t i = a.size(); i >= 1; --i) {
        int digit = DigitValue(a[i - 1]) + DigitValue(b[i - 1]) + carry;
        carry = digit > 9;
        sum[i] = DigitChar(digit - 10 * carry);
    }
    if (carry == 1)
        sum[0] = '1';
    else
        sum.erase(0, 1);
    return sum;
}

// a - b for digit texts of equal length with a >= b; leading zeros stay.
inline std::string SubtractSameLength(std::string_view a, std::string_view b) {
    assert(a.size() == b.size() && a >= b);
    std::string difference(a.size(), '0');
    int borrow = 0;
    for (std::size_t i = a.size(); i >= 1; --i) {
        int digit = DigitValue(a[i - 1]) - DigitValue(b[i - 1]) - borrow;
        borrow = digit < 0;
        difference[i - 1] = DigitChar(digit + 10 * borrow);
    }
    return difference;
}

// The text with zeros put in front until it has the given length.
inline std::string PadToLength(std::string&& text, std::size_t length) {
    if (text.size() < length) text.insert(0, length - text.size(), '0');
    return std::move(text);
}
inline std::string PadToLength(std::string_view text, std::size_t length) {
    std::string padded;
    padded.reserve(std::max(length, text.size()));
    if (text.size() < length) padded.assign(length - text.size(), '0');
    padded.append(text);
    return padded;
}

}  // namespace quorvel
