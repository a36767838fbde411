#include "ResultOutput.h"

#include <cerrno>
#include <cstring>
#include <ostream>

namespace quorvel::cli {
namespace {

// The words box after the result line. This is the one place the words are written, so that
// a writer which hands them out piece by piece as they are made (a long fraction has about
// 5.3 characters of words a digit) can take over here without a whole copy in memory.
void WriteWords(const MainWindowModel& window, std::ostream& out) {
    out << window.tfSolutionWords.Text << '\n';
}

}  // namespace

void WriteResult(const CalculationResult& result, OutputForm form, std::ostream& out) {
    switch (form) {
        case OutputForm::Json:
            out << ToJsonLine(WindowTextsToJson(result)) << '\n';
            break;
        case OutputForm::ResultOnly:
            out << result.window.tfSolution.Text << '\n';
            break;
        case OutputForm::ResultAndWords:
            out << result.window.tfSolution.Text << '\n';
            WriteWords(result.window, out);
            break;
    }
}

bool Delivered(std::ostream& out, int& errorNumber) {
    out.flush();
    errorNumber = out ? 0 : errno;
    return static_cast<bool>(out);
}

std::string WriteFailureMessage(int errorNumber) {
    std::string message = "quorvel-cli: cannot write to standard output";
    if (errorNumber != 0) message += std::string(": ") + std::strerror(errorNumber);
    return message;
}

}  // namespace quorvel::cli
