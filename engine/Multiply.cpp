// Long multiplication: one row per digit of operand 1, added into a running total; long
// operands go to the fast kernel with their significant digits alone.

#include "CalculationSteps.h"
#include "Checkpoints.h"
#include "DigitLoops.h"
#include "FastKernels.h"
#include "TextSteps.h"

namespace quorvel {

// The kernels form the product of the significant digits alone: at most two whole fields.
static_assert(2 * kMaxFieldChars <= kernels::kMaxTotalDigits,
              "the largest product the bounds allow must fit the transform");

// Product of the magnitudes into solution with 2 x fracLen decimals; the caller set
// minusSolution and left solution empty.
void CalculationSteps::MultiplyDigits() {
    CalcState& s = state_;
    ResultShape shape = Shape(2 * s.fracLen);
    if (s.valLen >= thresholds_.multiplyDigits) {
        // Same digits as the rows below, computed by the fast kernel; the zeros that align
        // the fractions come back as zeros behind the product.
        const std::string_view a = number1_.digits.empty() ? "0" : number1_.digits;
        const std::string_view b = number2_.digits.empty() ? "0" : number2_.digits;
        shape.zerosAfter = 2 * s.fracLen - number1_.fraction.size() - number2_.fraction.size();
        kernels::Checkpoint();
        std::string product =
            kernels::MultiplyFast(a, b, ResultCapacity(a.size() + b.size(), 0, shape));
        kernels::Checkpoint();
        s.solution = ResultText(std::move(product), {}, shape);
        return;
    }
    s.valA = AlignedDigits(number1_, alignment_);
    s.valB = AlignedDigits(number2_, alignment_);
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
    s.solution = ResultText(std::move(s.solution), {}, shape);
}

// solution = valA + valB, two texts of equal length.
void CalculationSteps::AddRow() {
    CalcState& s = state_;
    s.solution = AddSameLength(s.valA, s.valB);
}

}  // namespace quorvel
