#include "LongRunHeap.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>  // defines __GLIBC__ where the C library is glibc
#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace quorvel::heap {

namespace {

// What glibc keeps at the top of the heap and maps on its own by default.
constexpr int kDefaultThreshold = 128 << 10;
// A calculation on long numbers frees and takes buffers of megabytes; keeping them in the heap
// instead of returning them to the system saves thousands of page faults.
constexpr std::size_t kKeep = std::size_t{256} << 20;

}  // namespace

void ShareOneHeap() {
#if defined(__linux__) && defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

void GiveBackFreedMemory() {
#if defined(__linux__) && defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kDefaultThreshold);
    mallopt(M_TRIM_THRESHOLD, kDefaultThreshold);
    malloc_trim(0);
#endif
}

void KeepFreedBuffers() {
#if defined(__linux__) && defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kKeep);
    mallopt(M_TRIM_THRESHOLD, kKeep);
#endif
}

void PrepareForLongNumbers([[maybe_unused]] std::uintmax_t inputBytes) {
#if defined(__linux__) && defined(__GLIBC__)
    if (inputBytes < kLongNumberBytes) return;
    // Measured peaks stay below a dozen times the input (a product, a quotient of twice the
    // length); what is reserved and never touched costs no memory.
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    // Up to 1 GiB, what a product of two of the longest numbers takes. Buffers up to the
    // reserve's size come from the heap and stay there when freed: the thresholds lie above
    // it, or the reserve itself would be mapped on its own, apart from the heap.
    constexpr std::size_t kLargestReserve = (std::size_t{1} << 30) - 2 * kHugePage;
    const std::size_t reserve = static_cast<std::size_t>(
        std::min<std::uintmax_t>(16 * inputBytes + 2 * kHugePage, kLargestReserve));
    const std::size_t keep = std::max(kKeep, reserve + 2 * kHugePage);
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(keep));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(keep));
    void* block = std::malloc(reserve);  // grows the heap by the reserve, untouched
    if (block == nullptr) return;
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = end & ~(kHugePage - 1);
    // Only a block at the top of the program's break is the heap's new part (an allocator
    // of its own, as under a sanitizer, puts it elsewhere). Where transparent huge pages are
    // off, the advice changes nothing.
    if (begin + reserve <= end && first < last)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    std::free(block);  // back into the heap's free top, where the run takes its buffers from
#endif
}

}  // namespace quorvel::heap
