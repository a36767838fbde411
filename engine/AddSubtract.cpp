// Sums and differences of the two aligned magnitudes.

#include <utility>

#include "CalculationSteps.h"
#include "DigitLoops.h"
#include "FastKernels.h"
#include "TextSteps.h"

namespace quorvel {

// Unsigned valA + valB into solution; leading zeros of the operands stay (007 + 1 = 008).
void CalculationSteps::AddDigits() {
    CalcState& s = state_;
    if (s.valLen >= thresholds_.addSubtractDigits)
        s.solution = PadToLength(kernels::AddFast(s.valA, s.valB), s.valLen);
    else
        s.solution = AddSameLength(s.valA, s.valB);
    InsertComma(s.solution, s.fracLen);
    ShowSolution();
}

// |valA - valB| into solution, minusSolution set when valB is the greater; flipSign inverts a
// non-zero result's sign.
void CalculationSteps::SubtractDigits() {
    CalcState& s = state_;
    // Order the operands: equal lengths, digits only, so text order is numeric order.
    if (s.valA < s.valB) {
        std::swap(s.valA, s.valB);
        s.minusSolution = 1;
    }
    if (s.valLen >= thresholds_.addSubtractDigits)
        s.solution = PadToLength(kernels::SubtractFast(s.valA, s.valB), s.fracLen + 1);
    else
        s.solution = SubtractSameLength(s.valA, s.valB);
    InsertComma(s.solution, s.fracLen);
    s.solution = TrimLeadingZeros(std::move(s.solution));
    const bool isZero = s.solution.find_first_not_of("0,") == std::string::npos;
    if (s.flipSign == 1 && !isZero) s.minusSolution = 1 - s.minusSolution;
    ShowSolution();
}

}  // namespace quorvel
