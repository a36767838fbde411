#pragma once
// A number on the command line is either the text itself or @FILE, the text of a file, so
// that numbers of a million digits need no argument list of that size.

#include <string>
#include <variant>

namespace quorvel::cli {

struct NumberText {
    std::string text;
};
struct NumberError {
    std::string message;  // one line for standard error
};

// The number an argument stands for. A file's text loses one final "\n" or "\r\n"; the file
// is only read, never written.
std::variant<NumberText, NumberError> ReadNumberArgument(const std::string& argument);

}  // namespace quorvel::cli
