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

    // Every call is one check of the run; it says whether the run is to stop there.
    bool StopRequested() const noexcept {
        const std::uint64_t check = checks_.fetch_add(1, std::memory_order_relaxed) + 1;
        return check >= stopAtCheck_ || stop_.stop_requested();
    }

    // Checks made so far. With StopAtCheck, tests stop a run at each of its checks in turn.
    std::uint64_t Checks() const noexcept { return checks_.load(std::memory_order_relaxed); }
    // Stops the run at its check number `check` (1: the first) and at every check after it;
    // set before the run starts.
    void StopAtCheck(std::uint64_t check) noexcept { stopAtCheck_ = check; }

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
    std::uint64_t stopAtCheck_ = UINT64_MAX;
    mutable std::atomic<std::uint64_t> checks_{0};
    std::atomic<std::uint64_t> done_{0};
    std::atomic<std::uint64_t> known_{0};
};

}  // namespace quorvel
