// Showing a result.

#include "CalculationSteps.h"
#include "TextRules.h"
#include "TextSteps.h"

namespace quorvel {

void CalculationSteps::ShowSolution() {
    CalcState& s = state_;
    if (window_.chkTausender.Value == 1) s.solution = GroupThousands(s.solution);
    if (s.minusSolution == 1) s.solution.insert(0, 1, '-');
    // Only exactly ",0" goes; "12,00" and a bare comma stay.
    if (s.solution.ends_with(",0")) s.solution.resize(s.solution.size() - 2);
    window_.tfSolution.Text = s.solution;
}

}  // namespace quorvel
