// The window helpers: the lengths, switching the operation and clearing the fields.

#include "WindowProcedures.h"

#include <string>

#include "Messages.h"
#include "TextRules.h"

namespace quorvel {
namespace {

// A length as the label shows it: one blank where a sign would stand, then the number.
std::string LengthCaption(std::string_view text) {
    return " " + std::to_string(CountCharacters(text));
}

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

void ShowLengths(MainWindowModel& window) {
    window.lbLength1.Caption = LengthCaption(window.tfInput1.Text);
    window.lbLength2.Caption = LengthCaption(window.tfInput2.Text);
    window.lbLengthSolution.Caption = LengthCaption(window.tfSolution.Text);
    window.lbLengthRest.Caption = LengthCaption(window.tfRest.Text);
}

void ShowOperation(MainWindowModel& window) {
    for (std::size_t index = 0; index < window.opStdCalc.size(); ++index) {
        if (!window.opStdCalc[index].Value) continue;
        const OperationView& view = kOperationViews[index];
        window.lbStdCalcType.Caption = view.sign;
        window.tfRest.Visible = view.divisionControls;
        window.lbRest.Visible = view.divisionControls;
        window.lbLengthRest.Visible = view.divisionControls;
        window.tfNachkommaStellen.Visible = view.divisionControls;
        window.lbNachkommaStellen.Visible = view.divisionControls;
        window.tfSolutionWords.Text = view.helpText();
    }
}

void ResetFields(MainWindowModel& window) {
    window.tfInput1.Text.clear();
    window.tfInput2.Text.clear();
    window.tfSolution.Text.clear();
    window.tfRest.Text.clear();
    window.tfSolutionWords.Text.clear();
    window.lbLength1.Caption = "0";
    window.lbLength2.Caption = "0";
    window.lbLengthSolution.Caption = "0";
    window.lbLengthRest.Caption = "0";
}

}  // namespace quorvel
