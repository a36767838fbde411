#pragma once
// The heap of one quorvel-cli run, set up before the numbers are read.

#include <cstdint>

namespace quorvel::cli {

// The bytes the numbers of a command line take: each argument's length, and the file size
// of a number given as @FILE; for @-, the size of the file on standard input, or the longest
// number when it is a pipe or a terminal.
std::uintmax_t InputBytes(int argc, const char* const* argv);

// Keeps freed buffers in the heap for the next step of the calculation. For long numbers it
// also grows the heap once by what the calculation will need and backs that part with
// transparent huge pages where the system offers them: the working texts and limbs then
// cost one page fault per 2 MiB instead of one per 4 KiB. Short numbers keep small pages,
// which are cheaper for a heap of a few hundred KiB.
void SetUpHeap(std::uintmax_t inputBytes);

}  // namespace quorvel::cli
