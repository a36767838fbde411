#include "CalculationRunner.h"

#include <cassert>
#include <utility>

#include "Engine.h"

namespace quorvel::cli {

CalculationOutcome RunCalculation(CalculationRequest request) {
    assert(request.chkTausender == 0 || request.chkTausender == 1);
    CalculationOutcome outcome;
    MainWindowModel& window = outcome.window;
    Engine engine(window);
    SelectOperation(window, request.operation);
    engine.ShowOperation();
    window.chkTausender.Value = request.chkTausender;
    window.tfNachkommaStellen.Text = std::move(request.tfNachkommaStellen);
    window.tfInput1.Text = std::move(request.tfInput1);
    window.tfInput2.Text = std::move(request.tfInput2);
    engine.Calculate();
    // Every run that gets past the checks shows the lengths; a refused one leaves the
    // labels as the fresh window has them, empty.
    outcome.refused = window.lbLength1.Caption.empty();
    // A finished run always leaves a result text, "DIVISION by ZERO" included.
    outcome.failed = !outcome.refused && window.tfSolution.Text.empty();
    return outcome;
}

std::optional<Operation> OperationFromSymbol(std::string_view symbol) {
    if (symbol == "+") return Operation::Addition;
    if (symbol == "-") return Operation::Subtraktion;
    if (symbol == "*") return Operation::Multiplikation;
    if (symbol == "/") return Operation::Division;
    return std::nullopt;
}

nlohmann::ordered_json WindowTextsToJson(const MainWindowModel& window) {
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
    };
}

std::string ToJsonLine(const nlohmann::ordered_json& object) {
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace quorvel::cli
