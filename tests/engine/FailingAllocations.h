#pragma once
// The allocations of the memory test binary, which replaces the global operator new so that a
// test can make blocks fail.

#include <cstddef>

namespace quorvel::testing {

enum class Failure { OutOfMemory, Other };  // std::bad_alloc, or any other exception

// Fails every allocation of at least `size` bytes with `failure`; 0 fails none.
void FailFrom(std::size_t size, Failure failure = Failure::OutOfMemory);

}  // namespace quorvel::testing
