#pragma once
// Batch mode: one JSON request per input line, one JSON object per output line, in order.

#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

#include "CalculationRunner.h"
#include "RunWatcher.h"

namespace quorvel::cli {

// A request from one line such as
//   {"tfInput1": "1,5", "tfInput2": "-2", "op": "*", "chkTausender": 1, "tfNachkommaStellen": "5"}
// Missing keys keep the start values of the window (op "+"); anything else gives an error text.
std::variant<CalculationRequest, std::string> ParseBatchRequest(std::string_view line);

struct BatchOptions {
    // Each calculation with a RunWatcher: Ctrl+C ends the batch (a CtrlCCatcher is made for
    // each line), and `display` shows a long line's progress.
    bool watched = false;
    ProgressDisplay display;
    std::ostream* err = nullptr;  // for the message when the answers cannot be written
};

// Runs every line of `in` on a fresh window and writes the window's texts, or {"line": n,
// "error": ...} for a line that is not a valid request, each line flushed as it is answered.
// Returns the exit status; a failed write or Ctrl+C ends the batch at once.
int RunBatch(std::istream& in, std::ostream& out, const BatchOptions& options = {});

}  // namespace quorvel::cli
