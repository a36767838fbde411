// The window helpers: switching the operation and clearing the fields.

#include "Engine.h"
#include "Messages.h"

namespace quorvel {
namespace {

struct OperationView {
    const char* sign;
    bool divisionControls;
    const char* (*helpText)();
};

// By option index: Addition, Subtraktion, Multiplikation, Division.
constexpr OperationView kOperationViews[] = {
    {"+", false, messages::HelpAddSub},
    {"-", false, messages::HelpAddSub},
    {"*", false, messages::HelpMul},
    {"%", true, messages::HelpDiv},
};

}  // namespace

void Engine::ShowOperation() {
    for (std::size_t index = 0; index < window_.opStdCalc.size(); ++index) {
        if (!window_.opStdCalc[index].Value) continue;
        const OperationView& view = kOperationViews[index];
        window_.lbStdCalcType.Caption = view.sign;
        window_.tfRest.Visible = view.divisionControls;
        window_.lbRest.Visible = view.divisionControls;
        window_.lbLengthRest.Visible = view.divisionControls;
        window_.tfNachkommaStellen.Visible = view.divisionControls;
        window_.lbNachkommaStellen.Visible = view.divisionControls;
        window_.tfSolutionWords.Text = view.helpText();
    }
}

void Engine::ResetFields() {
    window_.tfInput1.Text.clear();
    window_.tfInput2.Text.clear();
    window_.tfSolution.Text.clear();
    window_.tfRest.Text.clear();
    window_.tfSolutionWords.Text.clear();
    window_.lbLength1.Caption = "0";
    window_.lbLength2.Caption = "0";
    window_.lbLengthSolution.Caption = "0";
    window_.lbLengthRest.Caption = "0";
}

}  // namespace quorvel
