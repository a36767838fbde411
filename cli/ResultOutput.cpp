#include "ResultOutput.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string_view>

#include "SolutionWords.h"

namespace quorvel::cli {
namespace {

// The words box after the result line. Words left to the caller are written piece by piece
// as they are made: a long fraction has about 5.3 characters of words a digit, more than is
// worth holding whole.
void WriteWords(const CalculationResult& result, std::ostream& out) {
    if (result.wordsLeftToCaller) {
        WriteSolutionWords(result.window.tfSolution.Text, [&out](std::string_view piece) {
            out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        });
    } else {
        out << result.window.tfSolutionWords.Text;
    }
    out << '\n';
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
            WriteWords(result, out);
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
