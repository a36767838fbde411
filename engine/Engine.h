#pragma once
// The calculator's engine: every procedure of the calculation run, working on one CalcState
// and reading and writing the window through a MainWindowModel that the caller owns.
// Procedures take no arguments and return nothing; values pass through the two records.

#include <cstddef>
#include <string>

#include "CalcState.h"
#include "MainWindowModel.h"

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

// How a calculation ended. Every outcome leaves its texts in the window as well.
enum class Outcome {
    Shown,           // the result is in tfSolution, its words (or the words' limit message) below
    DivisionByZero,  // "DIVISION by ZERO" in tfSolution and its message in tfSolutionWords
    Refused,         // a number or the division limit was refused: only tfSolutionWords changed
    OutOfMemory,     // too little memory: tfSolution empty, the message in tfSolutionWords
};

class Engine {
  public:
    explicit Engine(MainWindowModel& window) : window_(window) {}

    // Window procedures.
    // Reads, checks and aligns both numbers, then RunOperation; says how the run ended.
    // Running out of memory ends the calculation with a message, and the window stays usable.
    Outcome Calculate();
    void ShowLengths();    // the four length labels
    void ShowOperation();  // sign, division controls and help text of the chosen option
    void ResetFields();    // empties the five text boxes, "0" in the four length labels

    // The calculation run and its steps; public so tests can start from a prepared state.
    Outcome RunOperation();
    void AddDigits();
    void SubtractDigits();
    void MultiplyDigits();
    void AddRow();
    Outcome DivideDigits();
    void BringDownDigit();
    void CheckDivisionEnd();
    void SubtractMultiple();
    void AddDivisor();
    void ShowSolution();
    void SolutionToWords();

    CalcState& state() { return state_; }
    const CalcState& state() const { return state_; }
    MainWindowModel& window() { return window_; }
    KernelThresholds& thresholds() { return thresholds_; }

  private:
    Outcome CalculateUnchecked();
    void DivideFastPath();

    MainWindowModel& window_;
    CalcState state_;
    KernelThresholds thresholds_;
};

}  // namespace quorvel
