#pragma once
// A calculation run and its steps: every procedure from reading the two numbers to the words
// of the result, on a CalcState and a MainWindowModel that the caller owns. The engine runs
// it; tests run it on a state they can look into and with thresholds of their choice.

#include <cstddef>

#include "CalcState.h"
#include "Engine.h"
#include "Operands.h"
#include "ResultText.h"

namespace quorvel {

// Sizes from which an operation switches from the digit-by-digit algorithm to the fast
// kernels. Tests move them to run both paths on the same operands.
struct KernelThresholds {
    // Measured: the digit-by-digit loops of sums and differences are as fast as the limb
    // kernel up to thousands of digits; rows of products and repeated divisor additions lose
    // to the kernels already at a dozen digits.
    std::size_t addSubtractDigits = 4096;  // aligned operand length (valLen)
    std::size_t multiplyDigits = 16;       // aligned operand length (valLen)
    std::size_t divideWork = 64;           // quotient digits times divisor digits
};

class CalculationSteps {
  public:
    CalculationSteps(MainWindowModel& window, CalcState& state, KernelThresholds thresholds = {})
        : window_(window), state_(state), thresholds_(thresholds) {}

    // Reads, checks and aligns both numbers, then RunOperation; says how the run ended. The
    // window changes only once the result is there. A failure on the way, running out of
    // memory or any other, gives the working state back and ends with a message; a stop
    // requested at a checkpoint gives it back and leaves the window as it was.
    Outcome Calculate() noexcept;

    // A shown result leaves the words box empty: the caller writes the words itself, from
    // the result field's text (WriteSolutionWords).
    void LeaveWordsToCaller() { wordsToCaller_ = true; }

  private:
    Outcome CalculateUnchecked();
    Outcome BreakOff(Outcome outcome, const char* message) noexcept;
    Outcome Stop() noexcept;
    void FreeWorkingState() noexcept;
    Outcome RunOperation();
    void ShowResult();
    void AddDigits();
    void SubtractDigits();
    void MultiplyDigits();
    void AddRow();
    Outcome DivideDigits();
    void BringDownDigit();
    void CheckDivisionEnd();
    void SubtractMultiple();
    void AddDivisor();
    void SolutionToWords();
    void DivideFastPath();
    ResultShape Shape(std::size_t fractionDigits, std::size_t minIntegerDigits = 1) const;

    MainWindowModel& window_;
    CalcState& state_;
    KernelThresholds thresholds_;
    bool wordsToCaller_ = false;
    Operand number1_;
    Operand number2_;
    Alignment alignment_;
};

}  // namespace quorvel
