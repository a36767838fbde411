#pragma once
// Work of one kernel call spread over the processor's cores. A small pool of worker threads,
// started on first use, takes parts of a loop; the calling thread takes a part too and
// takes back any part no worker has started, so a busy pool (another calculation on another
// thread, or a loop inside a part) never waits for itself. Each part runs with the calling
// thread's run control and instruction set, and every part has ended before the call returns.

#include <cstddef>
#include <functional>
#include <optional>

namespace quorvel::kernels {

// Threads a parallel loop of this thread uses: all cores, unless a ScopedThreads of this
// thread asks for fewer.
std::size_t ActiveThreads();

// Runs this thread's kernels on at most `threads` threads (1: on the calling thread alone)
// until the scope ends; tests and benchmarks use it to compare one core with all.
class ScopedThreads {
  public:
    explicit ScopedThreads(std::size_t threads);
    ~ScopedThreads();
    ScopedThreads(const ScopedThreads&) = delete;
    ScopedThreads& operator=(const ScopedThreads&) = delete;

  private:
    std::optional<std::size_t> saved_;
};

// Calls part(begin, end) on consecutive pieces that cover [0, count), in parallel when
// ActiveThreads() > 1 and count > 1. When parts throw, the first exception is rethrown after
// every part has ended.
void ParallelFor(std::size_t count, const std::function<void(std::size_t, std::size_t)>& part);

}  // namespace quorvel::kernels
