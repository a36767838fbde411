#pragma once
#include <cstddef>
#include <string_view>

namespace quorvel {

// Longest text the engine accepts in a number field, in characters.
inline constexpr std::size_t kMaxFieldChars = 100'000'000;
// Largest division limit (extra decimal places) the engine accepts.
inline constexpr std::size_t kMaxDecimals = 100'000'000;

// Number of characters of a UTF-8 text as the bounds and the length labels count them (an
// "ä" counts once).
std::size_t CharacterCount(std::string_view text);

// Whether a UTF-8 text has more characters than a number field takes.
bool LongerThanField(std::string_view text);

}  // namespace quorvel
