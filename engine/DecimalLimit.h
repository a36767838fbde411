#pragma once
// Lenient reading of the division's decimal-place limit from the window's field.

#include <cstddef>
#include <optional>
#include <string_view>

namespace quorvel {

// Reads the text as a number and rounds it to a whole number, halves to the even neighbour.
// Blanks are ignored; an optional sign, digits and one "." are taken up to the first other
// character ("2,9" reads 2); a text that does not begin with a number reads 0. A negative
// number counts as 0. Returns std::nullopt when the number exceeds kMaxDecimals.
std::optional<std::size_t> ReadDecimalLimit(std::string_view text);

}  // namespace quorvel
