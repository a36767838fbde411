#pragma once
// One calculation as the main window runs it: a fresh window in its start state, the
// operation chosen as a click on its option chooses it, the two numbers typed, "Calc!".

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "Engine.h"
#include "MainWindowModel.h"

namespace quorvel::cli {

struct CalculationRequest {
    std::string tfInput1;
    std::string tfInput2;
    Operation operation = Operation::Addition;
    int chkTausender = 0;  // 1: "Tausender gruppieren" ticked
    std::string tfNachkommaStellen = MainWindowModel{}.tfNachkommaStellen.Text;
    // A shown result leaves the words box empty: the caller writes the words itself, piece by
    // piece (SolutionWords.h), or not at all.
    bool wordsToCaller = false;
};

struct CalculationResult {
    MainWindowModel window;  // every text as the window shows it after the run
    Outcome outcome = Outcome::Shown;
    bool wordsLeftToCaller = false;  // the words box is empty; the words follow from tfSolution
};

// The request on `window` as it stands: the operation chosen, the options set, the two
// numbers typed, "Calc!"; watched by `control` where one is given.
Outcome RunOnWindow(MainWindowModel& window, CalculationRequest request,
                    RunControl* control = nullptr);

// The request on a fresh window in its start state.
CalculationResult RunCalculation(CalculationRequest request, RunControl* control = nullptr);

// The outcome's name as the case file and the JSON output write it ("Shown", "Refused", ...).
std::string_view OutcomeName(Outcome outcome);

// "+", "-", "*" or "/" to its operation; nullopt for anything else.
std::optional<Operation> OperationFromSymbol(std::string_view symbol);

// The texts of the number fields, the words box and the length labels after a run, and
// how the run ended ("outcome").
nlohmann::ordered_json WindowTextsToJson(const CalculationResult& result);

// One line of JSON, with any bytes that are not UTF-8 replaced rather than failing.
std::string ToJsonLine(const nlohmann::ordered_json& object);

}  // namespace quorvel::cli
