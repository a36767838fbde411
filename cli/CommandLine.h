#pragma once
// The command line of quorvel-cli: one calculation from its arguments, or batch mode.

#include <iosfwd>
#include <variant>

#include "CalculationRunner.h"

namespace quorvel::cli {

struct SingleCalculation {
    CalculationRequest request;
    bool json = false;  // print the window's texts as one JSON object
};
struct BatchRun {};
struct Finished {
    int exitStatus;  // help was printed, or an error line was written to `err`
};
using Command = std::variant<SingleCalculation, BatchRun, Finished>;

// Reads the arguments and any @FILE numbers. Help and version go to `out`; a bad invocation
// writes one line to `err` and gives Finished with the usage status.
Command ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace quorvel::cli
