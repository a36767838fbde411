/*
 * Small text shaping for number texts, each step taking a text and returning or extending another.
 */
#include "TextSteps.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "TextRules.h"

namespace quorvel {

std::string TrimLeadingZeros(std::string text) {
    std::size_t drop = 0;
    while (CharAt(text, drop + 1) == '0' && CharAt(text, drop + 2) != ',') ++drop;
    text.erase(0, drop);
    return text;
}

std::string TrimAllLeadingZeros(std::string text) {
    text.erase(0, std::min(text.find_first_not_of('0'), text.size()));
    return text;
}

std::string GroupThousands(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::string(text);
    std::string grouped;
    grouped.reserve(text.size() + comma / 3);
    AppendGrouped(grouped, text.substr(0, comma));
    grouped.append(text.substr(comma));
    return grouped;
}

void AppendGrouped(std::string& out, std::string_view digits) {
    // The leftmost group holds one to three digits; for 7 digits, (6 % 3) + 1 = 1, then two full
    // groups give "1.234.567".
    const std::size_t first = digits.empty() ? 0 : (digits.size() - 1) % 3 + 1;
    const std::size_t groups = (digits.size() - first) / 3;
    const std::size_t at = out.size();
    // The output grows once to its final size; every digit and dot is then written in place.
    out.resize(at + first + 4 * groups);
    char* next = out.data() + at;
    std::memcpy(next, digits.data(), first);
    next += first;
    for (std::size_t pos = first; pos < digits.size(); pos += 3) {
        *next++ = '.';
        std::memcpy(next, digits.data() + pos, 3);
        next += 3;
    }
}

void InsertComma(std::string& text, std::size_t fracDigits) {
    // The precondition leaves at least one character in front of the comma.
    assert(text.size() > fracDigits);
    text.insert(text.size() - fracDigits, 1, ',');
}

}  // namespace quorvel
