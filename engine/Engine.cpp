// The engine's public face: each procedure of the window, on the caller's window.

#include "Engine.h"

#include "CalculationSteps.h"
#include "Checkpoints.h"
#include "WindowProcedures.h"

namespace quorvel {

Engine::Engine(MainWindowModel& window) : window_(window), state_(std::make_unique<CalcState>()) {}

Engine::~Engine() = default;

Outcome Engine::Calculate() noexcept {
    return CalculationSteps(window_, *state_).Calculate();
}

Outcome Engine::Calculate(RunControl& control) noexcept {
    const kernels::ScopedRunControl scope(&control);
    return CalculationSteps(window_, *state_).Calculate();
}

std::optional<RefusedCharacter> Engine::LastRefusedCharacter() const {
    return state_->refusedCharacter;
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
