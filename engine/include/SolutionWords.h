#pragma once
// The words of a result for a caller that writes them as they are made: the words of a long
// fraction are over five bytes per digit, more than a caller may want to hold at once.

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace quorvel {

// Receives the words piece by piece, in order; a piece lives only during the call.
using WordsSink = std::function<void(std::string_view piece)>;

// The words box's text for the result field's text `resultText` (as a run leaves it in
// tfSolution), handed to `sink` in pieces of at most 64 KiB as they are made. Returns false,
// with nothing written, when a run leaves the words box as it is (no result).
bool WriteSolutionWords(std::string_view resultText, const WordsSink& sink);

// The length in bytes of those words, counted without making them; std::nullopt as false above.
std::optional<std::size_t> SolutionWordsSize(std::string_view resultText);

}  // namespace quorvel
