#pragma once
// Batch mode: one JSON request per input line, one JSON object per output line, in order.

#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

#include "CalculationRunner.h"

namespace quorvel::cli {

// A request from one line such as
//   {"tfInput1": "1,5", "tfInput2": "-2", "op": "*", "chkTausender": 1, "tfNachkommaStellen": "5"}
// Missing keys keep the start values of the window (op "+"); anything else gives an error text.
std::variant<CalculationRequest, std::string> ParseBatchRequest(std::string_view line);

// Runs every line of `in` on a fresh window and writes the window's texts, or {"line": n,
// "error": ...} for a line that is not a valid request. Returns the exit status.
int RunBatch(std::istream& in, std::ostream& out);

}  // namespace quorvel::cli
