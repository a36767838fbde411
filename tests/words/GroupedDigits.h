#pragma once
// Digits as the result field shows them grouped: a "." in front of every group of three.

#include <string>

inline std::string Grouped(const std::string& digits) {
    std::string text;
    for (std::size_t pos = 0; pos < digits.size(); ++pos) {
        if (pos > 0 && (digits.size() - pos) % 3 == 0) text += '.';
        text += digits[pos];
    }
    return text;
}
