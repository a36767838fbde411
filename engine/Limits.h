#pragma once
#include <cstddef>

namespace quorvel {

// Longest text the engine accepts in a number field, in characters.
inline constexpr std::size_t kMaxFieldChars = 2'000'000;
// Largest division limit (extra decimal places) the engine accepts.
inline constexpr std::size_t kMaxDecimals = 1'000'000;

}  // namespace quorvel
