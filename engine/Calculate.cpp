// Reading, checking and aligning the two operands; the start of every calculation.

#include <algorithm>
#include <cassert>
#include <new>
#include <optional>
#include <utility>

#include "CalculationSteps.h"
#include "Checkpoints.h"
#include "DecimalLimit.h"
#include "Limits.h"
#include "Messages.h"
#include "RefusedCharacter.h"
#include "TextRules.h"
#include "TextSteps.h"
#include "WindowProcedures.h"

namespace quorvel {
namespace {

// A bound of the calculator that the window's texts exceed, or nullptr.
const char* CheckBounds(const MainWindowModel& window) {
    if (LongerThanField(window.tfInput1.Text)) return messages::TooLong1();
    if (LongerThanField(window.tfInput2.Text)) return messages::TooLong2();
    if (window.opStdCalc[static_cast<int>(Operation::Division)].Value &&
        !ReadDecimalLimit(window.tfNachkommaStellen.Text))
        return messages::TooManyDecimals();
    return nullptr;
}

}  // namespace

Outcome CalculationSteps::Calculate() noexcept {
    try {
        return CalculateUnchecked();
    } catch (const kernels::StopRequested&) {
        return Stop();
    } catch (const std::bad_alloc&) {
        return BreakOff(Outcome::OutOfMemory, messages::kOutOfMemory);
    } catch (...) {
        return BreakOff(Outcome::Failed, messages::kCalculationFailed);
    }
}

// Ends a run that broke off and keeps the window usable: gives the working state back,
// empties the result field, shows the message and the lengths. With the working texts freed,
// the few bytes of the message are there; should even they be missing, the words box keeps
// its text.
Outcome CalculationSteps::BreakOff(Outcome outcome, const char* message) noexcept {
    FreeWorkingState();
    window_.tfSolution.Text.clear();
    try {
        window_.tfSolutionWords.Text = message;
        ShowLengths(window_);
    } catch (const std::bad_alloc&) {
    }
    return outcome;
}

// A run stopped at a checkpoint: nothing of it was shown, so the window is unchanged.
Outcome CalculationSteps::Stop() noexcept {
    FreeWorkingState();
    return Outcome::Stopped;
}

void CalculationSteps::FreeWorkingState() noexcept {
    // The old state is moved out and dropped, which frees its texts' buffers; assigning an
    // empty state would keep them.
    std::exchange(state_, CalcState{});
    number1_.Clear();
    number2_.Clear();
}

Outcome CalculationSteps::CalculateUnchecked() {
    CalcState& s = state_;
    s.refusedCharacter.reset();
    // A refused input changes only the words box; the bounds are checked before any work.
    if (const char* refusal = CheckBounds(window_)) {
        window_.tfSolutionWords.Text = refusal;
        return Outcome::Refused;
    }

    // Read and check; number 2 only once number 1 has passed. The fields' texts stay as they
    // are until the result is shown.
    number1_.Clear();
    number2_.Clear();
    const char* refusal = ReadOperand(window_.tfInput1.Text, number1_, messages::kTooManyCommas1,
                                      messages::kInvalidChar1);
    if (!refusal)
        refusal = ReadOperand(window_.tfInput2.Text, number2_, messages::kTooManyCommas2,
                              messages::kInvalidChar2);
    if (refusal) {
        const bool first = number1_.refusedAt != 0;
        s.refusedCharacter =
            first ? LocateRefusedCharacter(1, window_.tfInput1.Text, number1_.refusedAt)
                  : LocateRefusedCharacter(2, window_.tfInput2.Text, number2_.refusedAt);
        window_.tfSolutionWords.Text = refusal;
        return Outcome::Refused;
    }
    s.minus1 = number1_.minus;
    s.minus2 = number2_.minus;

    // Both numbers lined up: integer parts to the longer one, fractions to the longer one
    // without shared trailing zeros, at least one digit each.
    alignment_ = Align(number1_, number2_);
    s.valA.clear();
    s.valB.clear();
    s.valLen = alignment_.integerDigits + alignment_.fractionDigits;
    assert(s.valLen <= kMaxValLen);
    s.komma1 = s.komma2 = alignment_.integerDigits + 1;
    s.fracLen = alignment_.fractionDigits;

    const Outcome outcome = RunOperation();
    number1_.Clear();
    number2_.Clear();
    return outcome;
}

}  // namespace quorvel
