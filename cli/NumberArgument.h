#pragma once
// A number on the command line is the text itself, @FILE, the text of a file, or @-, the text
// of standard input, so that numbers of millions of digits need no argument list of that size.

#include <string>
#include <variant>

namespace quorvel::cli {

struct NumberText {
    std::string text;
};
struct NumberError {
    std::string message;  // one line for standard error
};

// The number an argument stands for: the argument itself, @FILE the file's text, @- the text
// of standard input. The text loses one final "\n" or "\r\n"; a file is only read, never
// written. A text that cannot be a number (not UTF-8, binary, too long) is refused here,
// before any calculation. Ctrl+C while standard input is awaited ends its text there.
std::variant<NumberText, NumberError> ReadNumberArgument(const std::string& argument);

// Whether the argument is @-, which reads standard input.
bool ReadsStandardInput(const std::string& argument);

}  // namespace quorvel::cli
