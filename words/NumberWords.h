#pragma once
// The German words for a result as the result field shows it.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::words {

// The words box's text for a result whose integer part is too long for words.
inline constexpr const char* kLimitMessage =
    "Die eingegebene Zahl hat mehr als 72 Stellen (vor dem Komma) und ist daher größer als 999 "
    "Undezilliarden (...).\r\nDiese Zahl kann man nicht in Worte fassen!\r\nEnttäuscht??? "
    ";-)\r\nFalls die Zahl 101 Stellen hat, ist es mindestens ein Googol...";

// Words (or the 72-digit limit message) for the text of the result field, or std::nullopt
// when the words box is to keep its text (empty text, text that ends in neither a digit nor
// a bare comma after digits, such as "DIVISION by ZERO").
std::optional<std::string> SolutionToWords(std::string_view resultText);

// Receives words piece by piece, in order; a piece lives only during the call.
using Sink = std::function<void(std::string_view piece)>;

// The same words handed to `sink` as they are made, in pieces of at most 64 KiB (the head of
// sign and integer words may be longer only as the limit message); false, with nothing
// written, where SolutionToWords gives std::nullopt.
bool WriteSolutionWords(std::string_view resultText, const Sink& sink);

// Bytes of the words of SolutionToWords, counted without making them.
std::optional<std::size_t> SolutionWordsSize(std::string_view resultText);

}  // namespace quorvel::words
