#pragma once
// Checkpoints of a long run inside the engine and its kernels. The engine puts the caller's
// RunControl in place for the calculating thread; kernels that hand work to other threads
// give each task the same control. A checkpoint counts work done and, once a stop is
// requested, throws StopRequested, which unwinds to the engine and frees everything on the way.

#include <atomic>
#include <cstdint>
#include <functional>

#include "RunControl.h"

namespace quorvel::kernels {

// Thrown at a checkpoint after a stop request. Not a std::exception, so that no handler for
// failures takes it for one.
struct StopRequested {};

// The control of this thread's run, or nullptr outside a controlled run.
RunControl* CurrentRunControl() noexcept;

// Makes `control` (may be nullptr) this thread's run control until the scope ends.
class ScopedRunControl {
  public:
    explicit ScopedRunControl(RunControl* control) noexcept;
    ~ScopedRunControl();
    ScopedRunControl(const ScopedRunControl&) = delete;
    ScopedRunControl& operator=(const ScopedRunControl&) = delete;

  private:
    RunControl* saved_;
};

// More work of this run is known (no-op outside a controlled run).
void PlanWork(std::uint64_t units) noexcept;
// `units` of work are done; throws StopRequested when a stop has been requested.
void Checkpoint(std::uint64_t units = 0);

// The work of one kernel call, planned from its sizes. While it is this thread's plan, the
// checkpoints count against it and never past it, so progress stays within what is known
// however rough the plan; when the call ends normally, what is left counts as done.
class WorkPlan {
  public:
    explicit WorkPlan(std::uint64_t units) noexcept;
    ~WorkPlan();
    WorkPlan(const WorkPlan&) = delete;
    WorkPlan& operator=(const WorkPlan&) = delete;

    // Takes up to `units` from what is left of the plan; returns how many it took.
    std::uint64_t Take(std::uint64_t units) noexcept;

  private:
    std::atomic<std::uint64_t> left_;
    WorkPlan* saved_;
    int exceptionsAtStart_;
};

// For tests: `hook` runs at every checkpoint of this thread's run and of the parts it hands
// to other threads, before the checkpoint looks at the stop request; it may request one.
class ScopedCheckpointHook {
  public:
    explicit ScopedCheckpointHook(const std::function<void()>& hook) noexcept;
    ~ScopedCheckpointHook();
    ScopedCheckpointHook(const ScopedCheckpointHook&) = delete;
    ScopedCheckpointHook& operator=(const ScopedCheckpointHook&) = delete;

  private:
    const std::function<void()>* saved_;
};

// This thread's checkpoints (run control, work plan, hook), for a worker thread to take over.
struct CheckpointContext {
    RunControl* control;
    WorkPlan* plan;
    const std::function<void()>* hook;
};
CheckpointContext CurrentCheckpointContext() noexcept;

// Makes `context` this thread's checkpoints until the scope ends.
class ScopedCheckpointContext {
  public:
    explicit ScopedCheckpointContext(CheckpointContext context) noexcept;
    ~ScopedCheckpointContext();
    ScopedCheckpointContext(const ScopedCheckpointContext&) = delete;
    ScopedCheckpointContext& operator=(const ScopedCheckpointContext&) = delete;

  private:
    CheckpointContext saved_;
};

}  // namespace quorvel::kernels
