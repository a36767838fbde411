// The calculation run: sign rules, the chosen digit operation, then the result shown.

#include "CalculationSteps.h"

namespace quorvel {

Outcome CalculationSteps::RunOperation() {
    CalcState& s = state_;
    Outcome outcome = Outcome::Shown;
    s.solution.clear();
    s.minusSolution = 0;
    s.flipSign = 0;

    // Each option is tested on its own; exactly one is selected.
    if (window_.opStdCalc[0].Value) {  // Addition
        if (s.minus1 == 0 && s.minus2 == 0) {
            AddDigits();  // a + b
        } else if (s.minus1 == 1 && s.minus2 == 1) {
            s.minusSolution = 1;  // -(a + b)
            AddDigits();
        } else {
            if (s.minus1 == 1) s.flipSign = 1;  // -(a - b), else a - b
            SubtractDigits();
        }
    }
    if (window_.opStdCalc[1].Value) {  // Subtraktion
        if (s.minus1 == 0 && s.minus2 == 0) {
            SubtractDigits();  // a - b
        } else if (s.minus1 == 1 && s.minus2 == 0) {
            s.minusSolution = 1;  // -(a + b)
            AddDigits();
        } else if (s.minus1 == 1 && s.minus2 == 1) {
            s.flipSign = 1;  // -(a - b)
            SubtractDigits();
        } else {
            AddDigits();  // a + b
        }
    }
    if (window_.opStdCalc[2].Value) {  // Multiplikation
        if (s.minus1 != s.minus2) s.minusSolution = 1;
        MultiplyDigits();
    }
    if (window_.opStdCalc[3].Value) {  // Division
        if (s.minus1 != s.minus2) s.minusSolution = 1;
        outcome = DivideDigits();
    }

    if (outcome == Outcome::Shown) SolutionToWords();
    ShowResult();
    return outcome;
}

}  // namespace quorvel
