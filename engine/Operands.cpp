// Reading the two numbers: the character checks, in pieces between checkpoints, and the
// numbers' digits viewed where they stand.

#include "Operands.h"

#include <algorithm>

#include "Checkpoints.h"
#include "Messages.h"
#include "TextRules.h"
#include "TextSteps.h"

namespace quorvel {
namespace {

// Characters read between two checkpoints.
constexpr std::size_t kPiece = std::size_t{1} << 22;

// Counts work as done without a stop: for the part of a text a refusal leaves unread.
void CountDone(std::size_t units) {
    if (RunControl* control = kernels::CurrentRunControl()) control->AddDone(units);
}

// The text without its thousands dots, copied in pieces; every character is written and the
// end moves on past all but dots, so that runs of dots cost no more than digits.
std::string WithoutDots(std::string_view text) {
    std::string kept(text.size(), '\0');
    char* out = kept.data();
    for (std::size_t start = 0; start < text.size(); start += kPiece) {
        const std::string_view piece = text.substr(start, kPiece);
        for (const char c : piece) {
            *out = c;
            out += c != '.';
        }
        kernels::Checkpoint(piece.size());
    }
    kept.resize(static_cast<std::size_t>(out - kept.data()));
    return kept;
}

// AppendGrouped in pieces with a checkpoint after each: a long integer part takes a while.
void AppendGroupedInPieces(std::string& out, std::string_view digits) {
    // The first piece ends on a group boundary; the others are whole groups, each after a dot.
    const std::size_t firstGroup = digits.empty() ? 0 : (digits.size() - 1) % 3 + 1;
    std::size_t end = std::min(digits.size(), firstGroup + kPiece / 3 * 3);
    AppendGrouped(out, digits.substr(0, end));
    kernels::Checkpoint(end);
    while (end < digits.size()) {
        const std::string_view piece = digits.substr(end, kPiece / 3 * 3);
        out.push_back('.');
        AppendGrouped(out, piece);
        end += piece.size();
        kernels::Checkpoint(piece.size());
    }
}

}  // namespace

const char* ReadOperand(std::string_view text, Operand& number, const char* tooManyCommas,
                        const char* invalidChar) {
    number.hadDots = text.find('.') != std::string_view::npos;
    kernels::PlanWork(number.hadDots ? 2 * text.size() : text.size());
    // Thousands dots go before any check, wherever they stand.
    if (number.hadDots) {
        number.owned = WithoutDots(text);
        CountDone(text.size() - number.owned.size());
        text = number.owned;
    }

    // The first offending character decides the refusal.
    std::size_t komma = 0;  // 1-based position of the comma, 0 = none
    for (std::size_t start = 0; start < text.size(); start += kPiece) {
        const std::string_view upToEnd = text.substr(0, std::min(text.size(), start + kPiece));
        for (std::size_t i = SkipDigits(upToEnd, start); i < upToEnd.size();
             i = SkipDigits(upToEnd, i + 1)) {
            const char* refusal = nullptr;
            if (text[i] == ',') {
                if (komma != 0) refusal = tooManyCommas;
                komma = i + 1;
            } else if (text[i] == '-') {
                if (i != 0) refusal = messages::kMinusFirst;
                number.minus = 1;
            } else {
                refusal = invalidChar;
            }
            if (refusal) {
                number.refusedAt = i + 1;
                CountDone(text.size() - start);
                return refusal;
            }
        }
        kernels::Checkpoint(upToEnd.size() - start);
    }

    const std::size_t signChars = static_cast<std::size_t>(number.minus);
    number.hasComma = komma != 0;
    const std::string_view integerTyped =
        text.substr(signChars, (number.hasComma ? komma - 1 : text.size()) - signChars);
    const std::string_view fractionTyped =
        number.hasComma ? text.substr(komma) : std::string_view();
    number.integerTyped = integerTyped.size();
    number.fractionTyped = fractionTyped.size();
    const std::size_t leadingZeros =
        std::min(integerTyped.find_first_not_of('0'), integerTyped.size());
    const std::size_t fractionDigits =
        fractionTyped.find_last_not_of('0') + 1;  // npos + 1 == 0 for no significant digit
    number.integer = integerTyped.substr(leadingZeros);
    number.fraction = fractionTyped.substr(0, fractionDigits);
    if (number.fraction.empty()) {
        number.digits = number.integer;
    } else if (number.integer.empty()) {
        number.digits = number.fraction;
    } else {
        // A comma between significant digits: the digits are made contiguous, in the copy
        // without dots where there is one, else in a copy of their own.
        const std::size_t integerSize = number.integer.size();
        if (number.hadDots) {
            number.owned.erase(komma - 1, 1);
            number.digits = std::string_view(number.owned)
                                .substr(signChars + leadingZeros, integerSize + fractionDigits);
        } else {
            std::string digits;
            digits.reserve(integerSize + fractionDigits);
            digits.append(number.integer).append(number.fraction);
            number.owned = std::move(digits);
            number.digits = number.owned;
        }
        number.integer = number.digits.substr(0, integerSize);
        number.fraction = number.digits.substr(integerSize);
        kernels::Checkpoint();
    }
    return nullptr;
}

Alignment Align(const Operand& a, const Operand& b) {
    return {std::max({std::size_t{1}, a.integerTyped, b.integerTyped}),
            std::max({std::size_t{1}, a.fraction.size(), b.fraction.size()})};
}

std::string AlignedDigits(const Operand& number, Alignment alignment) {
    std::string digits;
    digits.reserve(alignment.integerDigits + alignment.fractionDigits);
    digits.append(alignment.integerDigits - number.integer.size(), '0');
    digits.append(number.integer);
    digits.append(number.fraction);
    digits.append(alignment.fractionDigits - number.fraction.size(), '0');
    return digits;
}

std::optional<std::string> DisplayText(std::string_view typed, const Operand& number,
                                       const Operand& other, Alignment alignment, bool group) {
    const bool showComma = !number.fraction.empty() || !other.fraction.empty();
    const std::string_view integer = number.integer.empty() ? "0" : number.integer;
    const bool unchanged =
        !number.hadDots && (!group || integer.size() <= 3) &&
        number.integerTyped == integer.size() &&
        (showComma ? number.hasComma && number.fractionTyped == alignment.fractionDigits
                   : !number.hasComma);
    if (unchanged) return std::nullopt;

    const std::size_t padding = showComma ? alignment.fractionDigits - number.fraction.size() : 0;
    const std::size_t work = integer.size() + (showComma ? alignment.fractionDigits : 0);
    kernels::PlanWork(work);
    std::string shown;
    shown.reserve(typed.size() + integer.size() / 3 + alignment.fractionDigits + 3);
    if (number.minus == 1) shown.push_back('-');
    if (group)
        AppendGroupedInPieces(shown, integer);
    else
        shown.append(integer);
    if (showComma) {
        shown.push_back(',');
        shown.append(number.fraction);
        shown.append(padding, '0');
    }
    kernels::Checkpoint(work - (group ? integer.size() : 0));
    return shown;
}

int CompareMagnitudes(const Operand& a, const Operand& b) {
    if (a.integer.size() != b.integer.size()) return a.integer.size() < b.integer.size() ? -1 : 1;
    if (const int order = a.integer.compare(b.integer); order != 0) return order < 0 ? -1 : 1;
    // Without trailing zeros, the longer of two fractions that agree so far is the greater.
    const int order = a.fraction.compare(b.fraction);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace quorvel
