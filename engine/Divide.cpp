// Long division: one quotient digit at a time, each found by adding the divisor to itself
// until the multiple passes the partial remainder; zeros are brought down past the end of the
// dividend until the remainder is zero or the decimal limit is reached.

#include <algorithm>
#include <cassert>

#include "CalculationSteps.h"
#include "Checkpoints.h"
#include "DecimalLimit.h"
#include "DigitLoops.h"
#include "FastKernels.h"
#include "Limits.h"
#include "Messages.h"
#include "TextSteps.h"

namespace quorvel {

// The kernels get the significant digits of both numbers, the limit and the shift that aligns
// the two fractions (at most the divisor's fraction digits, less than a field).
static_assert(3 * kMaxFieldChars + kMaxDecimals <= kernels::kMaxTotalDigits,
              "the largest quotient the bounds allow must fit the transform");

namespace {

bool AllZeros(std::string_view text) {
    return !text.empty() && text.find_first_not_of('0') == std::string_view::npos;
}

}  // namespace

// Quotient of the magnitudes into solution, fracLen = its decimal places; the caller set
// minusSolution and left solution empty. A zero divisor writes its two messages instead.
Outcome CalculationSteps::DivideDigits() {
    CalcState& s = state_;
    s.nachkommaStellen = ReadDecimalLimit(window_.tfNachkommaStellen.Text).value_or(kMaxDecimals);
    s.extraDigits = 0;
    s.divEnd = 0;
    s.dividendPos = 0;
    s.fracShift = 0;
    s.valC.clear();

    if (number1_.IsZero()) {  // a zero dividend gives 0, even over a zero divisor
        s.solution = s.minusSolution == 1 ? "-0" : "0";
        return Outcome::Shown;
    }
    if (number2_.IsZero()) {
        s.solution = messages::kDivisionByZeroResult;
        s.words = messages::kDivisionByZero;
        return Outcome::DivisionByZero;
    }
    // The aligned divisor without its leading zeros.
    const std::string_view fraction2 = number2_.fraction;
    const std::size_t divisorDigits =
        !number2_.integer.empty()
            ? number2_.integer.size() + s.fracLen
            : s.fracLen - std::min(fraction2.find_first_not_of('0'), fraction2.size());
    // One quotient digit per dividend position from the divisor's length on, plus the decimals.
    const std::size_t quotientDigits = s.valLen - divisorDigits + 1 + s.nachkommaStellen;
    if (quotientDigits * divisorDigits >= thresholds_.divideWork) {
        DivideFastPath();
    } else {
        s.dividend = AlignedDigits(number1_, alignment_);
        s.valD = TrimAllLeadingZeros(AlignedDigits(number2_, alignment_));
        s.divisor = s.valD;  // valD becomes each multiple of it in turn
        std::string quotient;
        int multipleCount = 0;
        // First partial remainder: as many digits as the divisor has.
        while (s.valC.size() < s.valD.size()) BringDownDigit();

        while (s.divEnd != 1) {
            if (s.valD.size() < s.valC.size()) s.valD = PadToLength(s.valD, s.valC.size());
            // Compare: a longer multiple is the greater; equal lengths compare digit by digit.
            const int order = s.valD.size() > s.valC.size() ? -1 : s.valC.compare(s.valD);
            if (order > 0) {  // the remainder passes this multiple: try the next one
                ++multipleCount;
                s.subtrahend = s.valD;
                AddDivisor();
            } else if (order == 0) {  // the remainder is exactly this multiple
                quotient.push_back(DigitChar(multipleCount + 1));
                s.valC = "0";
                s.valD = s.divisor;
                BringDownDigit();
                multipleCount = 0;
                CheckDivisionEnd();
            } else {  // subtract the last multiple below the remainder, bring down
                quotient.push_back(DigitChar(multipleCount));
                if (multipleCount > 0) SubtractMultiple();
                s.valD = s.divisor;
                const std::size_t extraBefore = s.extraDigits;
                BringDownDigit();
                multipleCount = 0;
                CheckDivisionEnd();
                // A zero brought down past the dividend at the end gets no quotient digit.
                if (s.divEnd == 1 && s.extraDigits > extraBefore) --s.fracShift;
            }
        }
        s.fracLen = s.fracShift;
        s.solution = ResultText(std::move(quotient), {}, Shape(s.fracLen));
    }
    return Outcome::Shown;
}

// The same quotient digits and decimal places from one call of the fast kernel: the quotient
// cut at nachkommaStellen decimals, shortened by the trailing zeros it has when it ends early.
// The kernel divides the significant digits: number 1 / number 2 is a / b * 10^(fb - fa) for
// their digits a and b with fa and fb fraction digits.
void CalculationSteps::DivideFastPath() {
    CalcState& s = state_;
    std::string_view dividend = number1_.digits;
    const std::size_t shiftUp = s.nachkommaStellen + number2_.fraction.size();
    std::size_t scale = 0;
    bool droppedNonZero = false;  // a digit dropped from the dividend was not zero
    if (shiftUp >= number1_.fraction.size()) {
        scale = shiftUp - number1_.fraction.size();
    } else {
        // floor(a / 10^m / b) = floor(floor(a / 10^m) / b)
        const std::size_t dropped = std::min(number1_.fraction.size() - shiftUp, dividend.size());
        droppedNonZero = dividend.substr(dividend.size() - dropped).find_first_not_of('0') !=
                         std::string_view::npos;
        dividend.remove_suffix(dropped);
    }
    kernels::Checkpoint();
    // The quotient has at most one digit more than the scaled dividend has beyond the
    // divisor's significant digits (the divisor is not zero).
    const std::size_t divisorDigits =
        number2_.digits.size() - number2_.digits.find_first_not_of('0');
    const std::size_t quotientDigits =
        dividend.size() + scale + 1 - std::min(dividend.size() + scale, divisorDigits);
    kernels::Quotient quotient =
        kernels::DivideFast(dividend.empty() ? "0" : dividend, number2_.digits, scale,
                            ResultCapacity(quotientDigits, 0, Shape(s.nachkommaStellen)));
    kernels::Checkpoint();
    std::string digits = std::move(quotient.digits);
    s.fracLen = s.nachkommaStellen;
    if (quotient.exact && !droppedNonZero) {
        std::size_t zeros = 0;
        while (zeros < s.fracLen && zeros < digits.size() &&
               digits[digits.size() - 1 - zeros] == '0')
            ++zeros;
        digits.resize(digits.size() - zeros);
        s.fracLen -= zeros;
    }
    s.solution = ResultText(std::move(digits), {}, Shape(s.fracLen));
}

// Appends the next dividend digit to valC; past the dividend a "0", unless the remainder is
// already zero, which ends the division.
void CalculationSteps::BringDownDigit() {
    CalcState& s = state_;
    if (s.dividendPos < s.dividend.size()) {
        ++s.dividendPos;
        s.valC.push_back(s.dividend[s.dividendPos - 1]);
    } else if (AllZeros(s.valC)) {
        s.divEnd = 1;
    } else {
        s.valC.push_back('0');
        ++s.fracShift;
        ++s.extraDigits;
    }
}

void CalculationSteps::CheckDivisionEnd() {
    CalcState& s = state_;
    if (s.extraDigits > s.nachkommaStellen)
        s.divEnd = 1;
    else if (s.dividendPos == s.dividend.size() && s.valC == "0")
        s.divEnd = 1;
}

// valC = valC - subtrahend, without leading zeros; both have the same length and subtrahend
// is the smaller.
void CalculationSteps::SubtractMultiple() {
    CalcState& s = state_;
    assert(s.valC.size() == s.subtrahend.size());
    s.solution = TrimLeadingZeros(SubtractSameLength(s.valC, s.subtrahend));
    s.valC = s.solution;
}

// valD = valD + the divisor: the next multiple.
void CalculationSteps::AddDivisor() {
    CalcState& s = state_;
    s.valLen = s.valD.size();
    s.solution = AddSameLength(s.valD, PadToLength(s.divisor, s.valLen));
    s.valD = s.solution;
}

}  // namespace quorvel
