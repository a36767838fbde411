#pragma once
// The two numbers of a calculation as read from their fields: sign, integer digits as typed
// and fraction digits without trailing zeros, viewed in the field's text where it can be and
// copied once where it cannot (thousands dots, or a comma between significant digits). The
// zeros that only align the two numbers are never written out; the digit-by-digit loops get
// them from AlignedDigits, the display texts from DisplayText.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// One number. Its views point into the field's text or into `owned`, so an Operand stays
// where it was read and the field's text stays unchanged until the run ends.
struct Operand {
    Operand() = default;
    Operand(const Operand&) = delete;
    Operand& operator=(const Operand&) = delete;

    int minus = 0;                  // 1 when the text begins with "-"
    bool hasComma = false;          // whether the text has a comma
    bool hadDots = false;           // whether the text had thousands dots
    std::size_t integerTyped = 0;   // integer digits as typed, leading zeros included
    std::size_t fractionTyped = 0;  // fraction digits as typed, trailing zeros included
    std::size_t refusedAt = 0;      // 1-based place (dots removed) of a refused character, 0 = none
    std::string_view integer;       // integer digits without leading zeros
    std::string_view fraction;      // fraction digits without trailing zeros
    // Significant digits: `integer` followed by `fraction` (the fraction's leading zeros
    // stay when the integer part is zero); empty for zero.
    std::string_view digits;
    std::string owned;  // the characters when the field's text cannot be viewed

    bool IsZero() const { return digits.find_first_not_of('0') == std::string_view::npos; }
    // Back to a number not read yet, its copy freed.
    void Clear() noexcept {
        minus = 0;
        hasComma = hadDots = false;
        integerTyped = fractionTyped = refusedAt = 0;
        integer = fraction = digits = {};
        std::string().swap(owned);
    }
};

// Reads a field's text into `number`, checking its characters: nullptr when they pass, else
// the refusal (tooManyCommas, the minus message or invalidChar) of the first offending one.
// Counts the work done at checkpoints, the text's length in all.
const char* ReadOperand(std::string_view text, Operand& number, const char* tooManyCommas,
                        const char* invalidChar);

// How two numbers line up: the aligned digit strings have integerDigits + fractionDigits
// digits, the integer parts filled up with leading zeros, the fractions with trailing ones,
// both down to the fraction digits that matter (at least one).
struct Alignment {
    std::size_t integerDigits = 0;
    std::size_t fractionDigits = 0;
};
Alignment Align(const Operand& a, const Operand& b);

// The number's aligned digit string (no comma), for the digit-by-digit loops.
std::string AlignedDigits(const Operand& number, Alignment alignment);

// The number as its field shows it after a run: sign, integer part without leading zeros
// (thousands dots when grouped), the aligned fraction; ",0" goes when neither number has a
// fraction. std::nullopt when the field's text already is exactly that.
std::optional<std::string> DisplayText(std::string_view typed, const Operand& number,
                                       const Operand& other, Alignment alignment, bool group);

// -1, 0 or 1 as the magnitude of a is below, equal to or above that of b.
int CompareMagnitudes(const Operand& a, const Operand& b);

}  // namespace quorvel
