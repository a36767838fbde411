#pragma once
// The calculator's engine as its callers see it, and all that they see of it:
//   MainWindowModel.h  the main window as plain data, which the caller owns
//   Engine             the window's procedures on that model
//   Outcome            how a calculation ended
//   Limits.h           the bounds of a number field and of the division's decimal places
//   Messages.h         the texts the engine writes into the words box
// The steps of a calculation, the text rules and the kernels stay inside engine/.

#include <memory>

#include "Limits.h"
#include "MainWindowModel.h"
#include "Messages.h"

namespace quorvel {

struct CalcState;

// How a calculation ended. Every outcome leaves its texts in the window as well.
enum class Outcome {
    Shown,           // the result is in tfSolution, its words (or the words' limit message) below
    DivisionByZero,  // "DIVISION by ZERO" in tfSolution and its message in tfSolutionWords
    Refused,         // a number or the division limit was refused: only tfSolutionWords changed
    OutOfMemory,     // too little memory: tfSolution empty, the message in tfSolutionWords
    Failed,          // any other failure inside the engine: shown as OutOfMemory, its own message
};

// Runs the main window's procedures on a MainWindowModel that the caller owns and shows.
class Engine {
  public:
    explicit Engine(MainWindowModel& window);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // "Calc!": reads, checks and aligns both numbers, computes the chosen operation and shows
    // the result, the lengths and the words; says how the run ended. No exception leaves it:
    // running out of memory or any other failure ends the calculation with a message, and the
    // window stays usable.
    Outcome Calculate() noexcept;
    void ShowLengths();    // the four length labels
    void ShowOperation();  // sign, division controls and help text of the chosen option
    void ResetFields();    // empties the five text boxes, "0" in the four length labels

  private:
    MainWindowModel& window_;
    std::unique_ptr<CalcState> state_;  // working values, kept from one run to the next
};

}  // namespace quorvel
