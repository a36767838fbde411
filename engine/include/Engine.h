#pragma once
// The calculator's engine as its callers see it, and all that they see of it:
//   MainWindowModel.h  the main window as plain data, which the caller owns
//   Engine             the window's procedures on that model
//   Outcome            how a calculation ended
//   Limits.h           the bounds of a number field and of the division's decimal places
//   Messages.h         the texts the engine writes into the words box
//   SolutionWords.h    the words of a result, written piece by piece as they are made
// The steps of a calculation, the text rules and the kernels stay inside engine/.

#include <cstddef>
#include <optional>

#include "Limits.h"
#include "MainWindowModel.h"
#include "Messages.h"
#include "RunControl.h"
#include "SolutionWords.h"

namespace quorvel {

// How a calculation ended. Every outcome but Stopped leaves its texts in the window as well.
enum class Outcome {
    Shown,           // the result is in tfSolution, its words (or the words' limit message) below
    DivisionByZero,  // "DIVISION by ZERO" in tfSolution and its message in tfSolutionWords
    Refused,         // a number or the division limit was refused: only tfSolutionWords changed
    OutOfMemory,     // too little memory: tfSolution empty, the message in tfSolutionWords
    Failed,          // any other failure inside the engine: shown as OutOfMemory, its own message
    Stopped,         // the caller's RunControl asked for a stop: the window is unchanged
};

// Where a refused number has its first character that is not allowed.
struct RefusedCharacter {
    int field = 0;               // 1 for tfInput1, 2 for tfInput2
    std::size_t byteOffset = 0;  // of the character in that field's UTF-8 text
    std::size_t byteLength = 0;  // of the character in UTF-8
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
    // The same, watched by `control`: progress is counted there, and a stop requested there
    // ends the run at its next checkpoint with Outcome::Stopped.
    Outcome Calculate(RunControl& control) noexcept;
    // From now on a shown result leaves the words box empty, for a caller that writes the
    // words itself as they are made (WriteSolutionWords in SolutionWords.h).
    void LeaveWordsToCaller() { wordsToCaller_ = true; }
    // After Outcome::Refused for a character that is not allowed: where that character
    // stands; empty after any other outcome.
    std::optional<RefusedCharacter> LastRefusedCharacter() const;
    void ShowLengths();    // the four length labels
    void ShowOperation();  // sign, division controls and help text of the chosen option
    void ResetFields();    // empties the five text boxes, "0" in the four length labels

  private:
    Outcome Run(RunControl* control) noexcept;

    MainWindowModel& window_;
    bool wordsToCaller_ = false;
    std::optional<RefusedCharacter> refusedCharacter_;  // of the last run
};

}  // namespace quorvel
