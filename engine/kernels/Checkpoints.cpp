// The run control and work plan of each thread.
#include "Checkpoints.h"

#include <algorithm>
#include <exception>

namespace quorvel::kernels {
namespace {

// Each thread has its own control, plan and hook; a worker thread sees none of them until a
// ScopedCheckpointContext installs its caller's.
thread_local RunControl* current = nullptr;
thread_local WorkPlan* currentPlan = nullptr;
thread_local const std::function<void()>* currentHook = nullptr;

}  // namespace

RunControl* CurrentRunControl() noexcept {
    return current;
}

ScopedRunControl::ScopedRunControl(RunControl* control) noexcept : saved_(current) {
    current = control;
}

ScopedRunControl::~ScopedRunControl() {
    current = saved_;
}

void PlanWork(std::uint64_t units) noexcept {
    if (current != nullptr) current->AddKnown(units);
}

void Checkpoint(std::uint64_t units) {
    if (current == nullptr) return;
    // The plan caps what is counted: with 3 units left, Checkpoint(5) adds only 3, and later
    // checkpoints add 0 until the plan ends.
    if (currentPlan != nullptr) units = currentPlan->Take(units);
    if (units != 0) current->AddDone(units);
    // The hook runs before the stop check, so a stop it requests is thrown at this same
    // checkpoint.
    if (currentHook != nullptr) (*currentHook)();
    if (current->StopRequested()) throw StopRequested{};
}

WorkPlan::WorkPlan(std::uint64_t units) noexcept
    : left_(units), saved_(currentPlan), exceptionsAtStart_(std::uncaught_exceptions()) {
    PlanWork(units);
    currentPlan = this;
}

WorkPlan::~WorkPlan() {
    currentPlan = saved_;
    // Counts the rest as done only if no new exception is unwinding, so a run stopped by
    // StopRequested does not show full progress.
    const std::uint64_t rest = Take(~std::uint64_t{0});
    if (current != nullptr && std::uncaught_exceptions() == exceptionsAtStart_)
        current->AddDone(rest);
}

std::uint64_t WorkPlan::Take(std::uint64_t units) noexcept {
    std::uint64_t left = left_.load(std::memory_order_relaxed);
    std::uint64_t taken;
    // Worker threads share this plan, so the take is a compare-exchange loop: on failure `left` is
    // reloaded and `taken` is recomputed.
    do {
        taken = std::min(units, left);
    } while (!left_.compare_exchange_weak(left, left - taken, std::memory_order_relaxed));
    return taken;
}

ScopedCheckpointHook::ScopedCheckpointHook(const std::function<void()>& hook) noexcept
    : saved_(currentHook) {
    currentHook = &hook;
}

ScopedCheckpointHook::~ScopedCheckpointHook() {
    currentHook = saved_;
}

CheckpointContext CurrentCheckpointContext() noexcept {
    return {current, currentPlan, currentHook};
}

ScopedCheckpointContext::ScopedCheckpointContext(CheckpointContext context) noexcept
    : saved_{current, currentPlan, currentHook} {
    current = context.control;
    currentPlan = context.plan;
    currentHook = context.hook;
}

ScopedCheckpointContext::~ScopedCheckpointContext() {
    current = saved_.control;
    currentPlan = saved_.plan;
    currentHook = saved_.hook;
}

}  // namespace quorvel::kernels
