// Long multiplication: one row per digit of operand 1, added into a running total.

#include "CalculationSteps.h"
#include "DigitLoops.h"
#include "FastKernels.h"
#include "TextSteps.h"

namespace quorvel {

static_assert(2 * kMaxValLen <= kernels::kMaxTotalDigits,
              "the largest product the bounds allow must fit the transform");

// Product of the magnitudes into solution with 2 x fracLen decimals; the caller set
// minusSolution and left solution empty.
void CalculationSteps::MultiplyDigits() {
    CalcState& s = state_;
    if (s.valLen >= thresholds_.multiplyDigits) {
        // Same digits as the rows below, computed by the fast kernel.
        s.solution = PadToLength(kernels::MultiplyFast(s.valA, s.valB), 2 * s.fracLen + 1);
    } else {
        s.valC = s.valA;  // supplies the outer digit
        s.valD = s.valB;  // supplies the inner digits
        for (std::size_t i = s.valLen; i >= 1; --i) {
            const int x = DigitValue(CharAt(s.valC, i));
            // The row: operand 2 times x, then (valLen - i) zeros; built from the back.
            const std::size_t zeros = s.valLen - i;
            s.valB.assign(s.valLen + 1 + zeros, '0');
            s.carryMul = 0;
            for (std::size_t j = s.valLen; j >= 1; --j) {
                int p = x * DigitValue(CharAt(s.valD, j)) + s.carryMul;
                s.carryMul = p / 10;
                s.digit = p % 10;
                s.valB[j] = DigitChar(s.digit);
            }
            if (s.carryMul != 0)
                s.valB[0] = DigitChar(s.carryMul);
            else
                s.valB.erase(0, 1);
            // The total so far, filled up to the row's length.
            s.valA = PadToLength(s.solution, s.valB.size());
            AddRow();
        }
    }
    InsertComma(s.solution, 2 * s.fracLen);
    s.solution = TrimLeadingZeros(std::move(s.solution));
    ShowSolution();
}

// solution = valA + valB, two texts of equal length.
void CalculationSteps::AddRow() {
    CalcState& s = state_;
    s.solution = AddSameLength(s.valA, s.valB);
}

}  // namespace quorvel
