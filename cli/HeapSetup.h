#pragma once
// How much the numbers of one quorvel-cli run take, for the heap set up before they are read.

#include <cstdint>

namespace quorvel::cli {

// The bytes the numbers of a command line take: each argument's length, and the file size
// of a number given as @FILE; for @-, the size of the file on standard input, or the longest
// number when it is a pipe or a terminal.
std::uintmax_t InputBytes(int argc, const char* const* argv);

}  // namespace quorvel::cli
