#include "TextSteps.h"

#include <algorithm>
#include <cassert>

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
    const std::size_t first = digits.empty() ? 0 : (digits.size() - 1) % 3 + 1;
    out.append(digits.substr(0, first));
    for (std::size_t pos = first; pos < digits.size(); pos += 3) {
        out.push_back('.');
        out.append(digits.substr(pos, 3));
    }
}

void InsertComma(std::string& text, std::size_t fracDigits) {
    assert(text.size() > fracDigits);
    text.insert(text.size() - fracDigits, 1, ',');
}

}  // namespace quorvel
