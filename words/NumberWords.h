#pragma once
// The German words for a result as the result field shows it.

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

}  // namespace quorvel::words
