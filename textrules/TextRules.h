#pragma once
// The text rules every digit loop relies on: a position past the end reads as the empty
// text, which compares lower than any digit and has the digit value 0, as "-" does.
// Positions are 1-based, as the digit loops count them.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quorvel {

// The empty text, as a character: lower than '0'.
inline constexpr char kEmpty = '\0';

// Character at 1-based position pos, or kEmpty when pos lies past the end (or is 0).
inline char CharAt(std::string_view text, std::size_t pos) {
    return pos >= 1 && pos <= text.size() ? text[pos - 1] : kEmpty;
}

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Index of the first character at or after `from` that is not a digit (text.size() if none);
// looks at eight characters at a time, since numbers are long runs of digits.
inline std::size_t SkipDigits(std::string_view text, std::size_t from) {
    std::size_t i = from;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, text.data() + i, 8);
        const std::uint64_t offset = eight ^ 0x3030303030303030u;  // digits become 0 to 9
        if (((offset + 0x7676767676767676u) | offset) & 0x8080808080808080u) break;
    }
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i;
}

// Digit value of a character: 0 to 9 for "0" to "9", 0 for the empty text, "-" and the rest.
inline int DigitValue(char c) {
    return IsDigit(c) ? c - '0' : 0;
}

// Digit value 0 to 9 turned back into its character.
inline char DigitChar(int value) {
    return static_cast<char>('0' + value);
}

// Number of characters of a UTF-8 text (an "ä" counts once).
inline std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    std::size_t i = 0;
    // Eight plain ASCII bytes at a time are eight characters.
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, text.data() + i, 8);
        if (eight & 0x8080808080808080u) break;
        count += 8;
    }
    for (; i < text.size(); ++i) count += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    return count;
}

}  // namespace quorvel
