// Showing a result and the lengths of the four number fields.

#include <string>

#include "Engine.h"
#include "TextRules.h"
#include "TextSteps.h"

namespace quorvel {
namespace {

// A length as the label shows it: one blank where a sign would stand, then the number.
std::string LengthCaption(std::string_view text) {
    return " " + std::to_string(CountCharacters(text));
}

}  // namespace

void Engine::ShowSolution() {
    CalcState& s = state_;
    if (window_.chkTausender.Value == 1) s.solution = GroupThousands(s.solution);
    if (s.minusSolution == 1) s.solution.insert(0, 1, '-');
    // Only exactly ",0" goes; "12,00" and a bare comma stay.
    if (EndsWith(s.solution, ",0")) s.solution.resize(s.solution.size() - 2);
    window_.tfSolution.Text = s.solution;
}

void Engine::ShowLengths() {
    window_.lbLength1.Caption = LengthCaption(window_.tfInput1.Text);
    window_.lbLength2.Caption = LengthCaption(window_.tfInput2.Text);
    window_.lbLengthSolution.Caption = LengthCaption(window_.tfSolution.Text);
    window_.lbLengthRest.Caption = LengthCaption(window_.tfRest.Text);
}

}  // namespace quorvel
