/*
 * Runs one calculation by filling a window model the way a user would: choose the operation, set
 * the options, type the numbers, then let Engine calculate. RunCalculation runs RunOnWindow on the
 * window held inside its own result, so the texts stay readable afterwards. WindowTextsToJson
 * collects those texts and the outcome name into a fixed key order, and ToJsonLine turns that into
 * one output line.
 */
#include "CalculationRunner.h"

#include <cassert>
#include <utility>

namespace quorvel::cli {

Outcome RunOnWindow(MainWindowModel& window, CalculationRequest request, RunControl* control) {
    assert(request.chkTausender == 0 || request.chkTausender == 1);
    Engine engine(window);
    // This has to be set on the engine before Calculate, which decides whether the words box gets
    // filled.
    if (request.wordsToCaller) engine.LeaveWordsToCaller();
    // The operation is chosen and shown before the options and numbers are set, in the same order
    // as on the window.
    SelectOperation(window, request.operation);
    engine.ShowOperation();
    window.chkTausender.Value = request.chkTausender;
    window.tfNachkommaStellen.Text = std::move(request.tfNachkommaStellen);
    window.tfInput1.Text = std::move(request.tfInput1);
    window.tfInput2.Text = std::move(request.tfInput2);
    // Without a control, the unwatched Calculate overload runs.
    return control != nullptr ? engine.Calculate(*control) : engine.Calculate();
}

CalculationResult RunCalculation(CalculationRequest request, RunControl* control) {
    CalculationResult result;
    // The flag is copied here because the request is moved into RunOnWindow on the next line.
    const bool wordsToCaller = request.wordsToCaller;
    result.outcome = RunOnWindow(result.window, std::move(request), control);
    // Only a shown result leaves the words to the caller. For example, wordsToCaller with a
    // DivisionByZero outcome gives false, because the window's own text stays.
    result.wordsLeftToCaller = wordsToCaller && result.outcome == Outcome::Shown;
    return result;
}

std::string_view OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Shown:
            return "Shown";
        case Outcome::DivisionByZero:
            return "DivisionByZero";
        case Outcome::Refused:
            return "Refused";
        case Outcome::OutOfMemory:
            return "OutOfMemory";
        case Outcome::Failed:
            return "Failed";
        case Outcome::Stopped:
            return "Stopped";
    }
    // Reached only for a value outside the listed enumerators, such as an integer cast to Outcome.
    return "Failed";
}

std::optional<Operation> OperationFromSymbol(std::string_view symbol) {
    if (symbol == "+") return Operation::Addition;
    if (symbol == "-") return Operation::Subtraktion;
    if (symbol == "*") return Operation::Multiplikation;
    if (symbol == "/") return Operation::Division;
    return std::nullopt;
}

// ordered_json keeps insertion order, so every answer lists its keys in this same order.
nlohmann::ordered_json WindowTextsToJson(const CalculationResult& result) {
    const MainWindowModel& window = result.window;
    return {
        {"tfInput1", window.tfInput1.Text},
        {"tfInput2", window.tfInput2.Text},
        {"tfSolution", window.tfSolution.Text},
        {"tfRest", window.tfRest.Text},
        {"tfSolutionWords", window.tfSolutionWords.Text},
        {"lbLength1", window.lbLength1.Caption},
        {"lbLength2", window.lbLength2.Caption},
        {"lbLengthSolution", window.lbLengthSolution.Caption},
        {"lbLengthRest", window.lbLengthRest.Caption},
        {"outcome", OutcomeName(result.outcome)},
    };
}

std::string ToJsonLine(const nlohmann::ordered_json& object) {
    // An indent of -1 gives one line with no breaks. ensure_ascii false writes UTF-8 as is, and
    // replace puts U+FFFD in place of invalid bytes instead of throwing.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace quorvel::cli
