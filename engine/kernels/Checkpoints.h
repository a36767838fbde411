#pragma once
// Checkpoints of a long run inside the engine and its kernels. The engine puts the caller's
// RunControl in place for the calculating thread; kernels that hand work to other threads
// give each task the same control. A checkpoint counts work done and, once a stop is
// requested, throws StopRequested, which unwinds to the engine and frees everything on the way.

#include <cstdint>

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

}  // namespace quorvel::kernels
