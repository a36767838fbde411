#include "FailingAllocations.h"

#include <cstdlib>
#include <new>
#include <stdexcept>

namespace quorvel::testing {
namespace {

std::size_t gFailFrom = 0;
Failure gFailure = Failure::OutOfMemory;

}  // namespace

void FailFrom(std::size_t size, Failure failure) {
    gFailFrom = size;
    gFailure = failure;
}

}  // namespace quorvel::testing

void* operator new(std::size_t size) {
    using namespace quorvel::testing;
    if (gFailFrom != 0 && size >= gFailFrom) {
        if (gFailure == Failure::Other)
            throw std::runtime_error("a failure inside the calculation");
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
