#pragma once
// The command line of quorvel-cli: one calculation from its arguments, or batch mode.

#include <iosfwd>
#include <string_view>
#include <variant>

#include "CalculationRunner.h"

namespace quorvel::cli {

// What a single calculation prints on standard output.
enum class OutputForm {
    ResultAndWords,  // the result field on the first line, the words box after it
    Json,            // the window's texts and the outcome as one JSON object
    ResultOnly,      // the result field alone
};

struct SingleCalculation {
    CalculationRequest request;
    OutputForm form = OutputForm::ResultAndWords;
    bool quiet = false;  // no progress line on standard error
};
struct BatchRun {
    bool quiet = false;
};
struct Finished {
    int exitStatus;  // help was printed, or an error line was written to `err`
};
using Command = std::variant<SingleCalculation, BatchRun, Finished>;

// Reads the arguments and any @FILE or @- numbers. Help and version go to `out`; a bad
// invocation writes one line to `err` and gives Finished with the usage status.
Command ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// The text of --help.
std::string_view HelpText();

}  // namespace quorvel::cli
