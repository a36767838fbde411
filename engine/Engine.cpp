// The engine's public face: each procedure of the window, on the caller's window.

#include "Engine.h"

#include "CalculationSteps.h"
#include "Checkpoints.h"
#include "WindowProcedures.h"

namespace quorvel {

Engine::Engine(MainWindowModel& window) : window_(window) {}

Engine::~Engine() = default;

Outcome Engine::Calculate() noexcept {
    return Run(nullptr);
}

Outcome Engine::Calculate(RunControl& control) noexcept {
    return Run(&control);
}

// The working state lives as long as the run.
Outcome Engine::Run(RunControl* control) noexcept {
    const kernels::ScopedRunControl scope(control);
    CalcState state;
    CalculationSteps steps(window_, state);
    if (wordsToCaller_) steps.LeaveWordsToCaller();
    const Outcome outcome = steps.Calculate();
    refusedCharacter_ = state.refusedCharacter;
    return outcome;
}

std::optional<RefusedCharacter> Engine::LastRefusedCharacter() const {
    return refusedCharacter_;
}

void Engine::ShowLengths() {
    quorvel::ShowLengths(window_);
}

void Engine::ShowOperation() {
    quorvel::ShowOperation(window_);
}

void Engine::ResetFields() {
    quorvel::ResetFields(window_);
}

}  // namespace quorvel
