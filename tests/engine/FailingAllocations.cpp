/*
 * Replaces the global operator new and delete for the test binary. FailAllocation arms a counter;
 * each later new while counting raises it, and the failAt-th throws after saving its call stack.
 * StopFailing disarms and reports the count. Every block adds its usable size to bytesInUse, and
 * delete takes it away again.
 */
#include "FailingAllocations.h"

#include <execinfo.h>
#include <malloc.h>

#include <cstdlib>
#include <new>
#include <stdexcept>

namespace quorvel::testing {
namespace {

constexpr int kMaxDepth = 64;

struct Allocations {
    bool counting = false;
    std::size_t count = 0;
    std::size_t failAt = 0;
    Failure failure = Failure::OutOfMemory;
    bool failed = false;
    void* stack[kMaxDepth] = {};
    int depth = 0;
    std::size_t bytesInUse = 0;
};

// Ready before any static object allocates.
constinit Allocations gAllocations;

}  // namespace

void FailAllocation(std::size_t failAt, Failure failure) {
    gAllocations.counting = true;
    gAllocations.count = 0;
    gAllocations.failAt = failAt;
    gAllocations.failure = failure;
    gAllocations.failed = false;
    // Resets depth so FailedCallStack stays empty until the armed allocation fails.
    gAllocations.depth = 0;
}

std::size_t StopFailing() {
    gAllocations.counting = false;
    return gAllocations.count;
}

bool AllocationFailed() {
    return gAllocations.failed;
}

std::span<void* const> FailedCallStack() {
    return {gAllocations.stack, static_cast<std::size_t>(gAllocations.depth)};
}

std::size_t BytesInUse() {
    return gAllocations.bytesInUse;
}

}  // namespace quorvel::testing

void* operator new(std::size_t size) {
    using namespace quorvel::testing;
    Allocations& a = gAllocations;
    // Counting starts at 1 after the increment, so a failAt of 0 fails nothing.
    if (a.counting && ++a.count == a.failAt) {
        a.failed = true;
        a.depth = backtrace(a.stack, kMaxDepth);  // fills a fixed array, allocates nothing here
        if (a.failure == Failure::Other) throw std::runtime_error("a failure inside the engine");
        throw std::bad_alloc();
    }
    // A zero-byte request still gets its own non-null block.
    void* block = std::malloc(size ? size : 1);
    if (block == nullptr) throw std::bad_alloc();
    // Counts the usable size, not the request, so delete can subtract the same amount without
    // knowing the size.
    a.bytesInUse += malloc_usable_size(block);
    return block;
}

void operator delete(void* block) noexcept {
    if (block == nullptr) return;
    quorvel::testing::gAllocations.bytesInUse -= malloc_usable_size(block);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
