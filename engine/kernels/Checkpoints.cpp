// The run control of each thread.
#include "Checkpoints.h"

namespace quorvel::kernels {
namespace {

thread_local RunControl* current = nullptr;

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
    if (units != 0) current->AddDone(units);
    if (current->StopRequested()) throw StopRequested{};
}

}  // namespace quorvel::kernels
