#pragma once
// Text steps that shape number texts; pure functions from one text to another.

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel {

// Drops leading "0"s while the second character is not ",": "007,5" -> "7,5", "0070" -> "70",
// "0" -> "", "0,5" stays.
std::string TrimLeadingZeros(std::string text);

// Drops every leading "0": "0,5" -> ",5", "000" -> "".
std::string TrimAllLeadingZeros(std::string text);

// Puts "." in front of every group of three characters left of the first ",", counting from the
// comma; a text without a comma stays as it is.
std::string GroupThousands(std::string_view text);

// Appends the digits with "." in front of every group of three, counting from the right.
void AppendGrouped(std::string& out, std::string_view digits);

// Inserts "," in front of the last fracDigits characters; the text holds more than fracDigits.
void InsertComma(std::string& text, std::size_t fracDigits);

}  // namespace quorvel
