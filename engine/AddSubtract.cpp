// Sums and differences of the two magnitudes. The fast path never writes out the zeros that
// only align the two numbers: the one with the shorter fraction stands k places further left,
// so the last k digits of the other pass through unchanged (or as their complement).

#include <algorithm>
#include <utility>

#include "CalculationSteps.h"
#include "Checkpoints.h"
#include "DigitLoops.h"
#include "FastKernels.h"
#include "TextSteps.h"

namespace quorvel {
namespace {

// The kernels read an empty digit text as zero only when it says "0".
std::string_view Digits(std::string_view digits) {
    return digits.empty() ? std::string_view("0") : digits;
}

// 10^k - low for the k digits of low, which are not all zero.
std::string TensComplement(std::string_view low) {
    std::string complement(low.size(), '0');
    for (std::size_t i = 0; i < low.size(); ++i) complement[i] = DigitChar(9 - DigitValue(low[i]));
    std::size_t i = complement.size();
    while (complement[--i] == '9') complement[i] = '0';
    ++complement[i];
    return complement;
}

// digits - 1 for a digit text above zero; leading zeros may appear.
void Decrement(std::string& digits) {
    std::size_t i = digits.size();
    while (digits[--i] == '0') digits[i] = '9';
    --digits[i];
}

}  // namespace

// Unsigned number 1 + number 2 into solution; leading zeros of the operands stay
// (007 + 1 = 008).
void CalculationSteps::AddDigits() {
    CalcState& s = state_;
    ResultShape shape = Shape(s.fracLen, alignment_.integerDigits);
    if (s.valLen >= thresholds_.addSubtractDigits) {
        // x * 10^k + y, where y has the longer fraction.
        const Operand* x = &number1_;
        const Operand* y = &number2_;
        if (x->fraction.size() > y->fraction.size()) std::swap(x, y);
        const std::size_t k = y->fraction.size() - x->fraction.size();
        const std::size_t high = y->digits.size() - k;
        const std::string_view low = y->digits.substr(high);
        shape.zerosAfter = s.fracLen - y->fraction.size();
        const std::size_t sumDigits = std::max(x->digits.size(), high) + 1;
        kernels::Checkpoint();
        std::string sum = kernels::AddFast(Digits(x->digits), Digits(y->digits.substr(0, high)),
                                           ResultCapacity(sumDigits, low.size(), shape));
        kernels::Checkpoint();
        s.solution = ResultText(std::move(sum), low, shape);
    } else {
        s.valA = AlignedDigits(number1_, alignment_);
        s.valB = AlignedDigits(number2_, alignment_);
        s.solution = ResultText(AddSameLength(s.valA, s.valB), {}, shape);
    }
}

// |number 1 - number 2| into solution, minusSolution set when number 2 is the greater;
// flipSign inverts a non-zero result's sign.
void CalculationSteps::SubtractDigits() {
    CalcState& s = state_;
    const int order = CompareMagnitudes(number1_, number2_);
    if (order < 0) s.minusSolution = 1;
    if (s.flipSign == 1 && order != 0) s.minusSolution = 1 - s.minusSolution;
    ResultShape shape = Shape(s.fracLen);
    if (s.valLen >= thresholds_.addSubtractDigits) {
        const Operand& big = order < 0 ? number2_ : number1_;
        const Operand& small = order < 0 ? number1_ : number2_;
        std::string difference;
        std::string complement;
        std::string_view low;
        kernels::Checkpoint();
        if (big.fraction.size() >= small.fraction.size()) {
            // big - small * 10^k: big's last k digits stay.
            const std::size_t high =
                big.digits.size() - (big.fraction.size() - small.fraction.size());
            low = big.digits.substr(high);
            shape.zerosAfter = s.fracLen - big.fraction.size();
            difference =
                kernels::SubtractFast(Digits(big.digits.substr(0, high)), Digits(small.digits),
                                      ResultCapacity(high, low.size(), shape));
        } else {
            // big * 10^k - small, where small's last k digits are not all zero: they leave
            // their complement and take one from the digits above them.
            const std::size_t high =
                small.digits.size() - (small.fraction.size() - big.fraction.size());
            shape.zerosAfter = s.fracLen - small.fraction.size();
            difference = kernels::SubtractFast(
                Digits(big.digits), Digits(small.digits.substr(0, high)),
                ResultCapacity(big.digits.size(), small.digits.size() - high, shape));
            Decrement(difference);
            complement = TensComplement(small.digits.substr(high));
            low = complement;
        }
        kernels::Checkpoint();
        s.solution = ResultText(std::move(difference), low, shape);
    } else {
        s.valA = AlignedDigits(number1_, alignment_);
        s.valB = AlignedDigits(number2_, alignment_);
        if (order < 0) std::swap(s.valA, s.valB);
        s.solution = ResultText(SubtractSameLength(s.valA, s.valB), {}, shape);
    }
}

}  // namespace quorvel
