#pragma once
// The allocations of the memory test binary, which replaces the global operator new: it counts
// the allocations of a run, fails the one a test asks for and keeps that one's call stack, and
// knows how many bytes are in use.

#include <cstddef>
#include <span>

namespace quorvel::testing {

enum class Failure { OutOfMemory, Other };  // std::bad_alloc, or any other exception

// Counts the allocations from here on and fails the failAt-th (1: the first) with `failure`.
void FailAllocation(std::size_t failAt, Failure failure);
// Stops counting; returns the number of allocations since FailAllocation, the failed included.
std::size_t StopFailing();
// Whether the allocation asked for was reached, and so failed.
bool AllocationFailed();
// The return addresses of the failed allocation's call stack, innermost first.
std::span<void* const> FailedCallStack();

// Bytes in the blocks from operator new that are not deleted yet.
std::size_t BytesInUse();

}  // namespace quorvel::testing
