#pragma once
// What a caller hands a calculation that may take long: a stop request, raised from any
// thread, and the run's progress, read from any thread. The engine looks at both only at
// coarse checkpoints (every so many limbs, every transform stage, every Newton step).

#include <atomic>
#include <cstdint>
#include <stop_token>
#include <utility>

namespace quorvel {

class RunControl {
  public:
    RunControl() = default;
    explicit RunControl(std::stop_token stop) : stop_(std::move(stop)) {}
    RunControl(const RunControl&) = delete;
    RunControl& operator=(const RunControl&) = delete;

    bool StopRequested() const noexcept { return stop_.stop_requested(); }

    // Work done and work known so far, in the run's own units: done <= known, and known may
    // grow as the run learns more. Safe to read from any thread while the run goes on.
    std::uint64_t WorkDone() const noexcept { return done_.load(std::memory_order_relaxed); }
    std::uint64_t WorkKnown() const noexcept { return known_.load(std::memory_order_relaxed); }

    // For the engine: more work became known; some work is done.
    void AddKnown(std::uint64_t units) noexcept {
        known_.fetch_add(units, std::memory_order_relaxed);
    }
    void AddDone(std::uint64_t units) noexcept {
        done_.fetch_add(units, std::memory_order_relaxed);
    }

  private:
    std::stop_token stop_;
    std::atomic<std::uint64_t> done_{0};
    std::atomic<std::uint64_t> known_{0};
};

}  // namespace quorvel
