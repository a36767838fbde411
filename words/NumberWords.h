#pragma once
// The German words for a result as the result field shows it.

#include <optional>
#include <string>
#include <string_view>

namespace quorvel::words {

// Words (or the 72-digit limit message) for the text of the result field, or std::nullopt
// when the words box is to keep its text (empty text, text that ends in neither a digit nor
// a bare comma after digits, such as "DIVISION by ZERO").
std::optional<std::string> SolutionToWords(std::string_view resultText);

}  // namespace quorvel::words
