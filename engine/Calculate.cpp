// Reading, checking and aligning the two operands; the start of every calculation.

#include <algorithm>
#include <cassert>
#include <new>
#include <optional>
#include <utility>

#include "CalculationSteps.h"
#include "DecimalLimit.h"
#include "Limits.h"
#include "Messages.h"
#include "RefusedCharacter.h"
#include "TextRules.h"
#include "TextSteps.h"
#include "WindowProcedures.h"

namespace quorvel {
namespace {

// What the character check found in one number text.
struct CharacterCheck {
    const char* refusal = nullptr;  // why the text is refused; nullptr when every character passed
    std::size_t komma = 0;          // 1-based position of the comma, 0 = none
    int minus = 0;                  // 1 when the text begins with "-"
    std::size_t refusedAt = 0;      // 1-based position of the character refused
};

CharacterCheck Refuse(const char* why, std::size_t at) {
    CharacterCheck check;
    check.refusal = why;
    check.refusedAt = at;
    return check;
}

// The first offending character decides the refusal.
CharacterCheck CheckCharacters(std::string_view number, const char* tooManyCommas,
                               const char* invalidChar) {
    CharacterCheck check;
    for (std::size_t i = 1; i <= number.size(); ++i) {
        i = SkipDigits(number, i - 1) + 1;  // runs of digits pass
        if (i > number.size()) break;
        const char c = CharAt(number, i);
        if (c == ',') {
            if (check.komma != 0) return Refuse(tooManyCommas, i);
            check.komma = i;
        } else if (c == '-') {
            if (i != 1) return Refuse(messages::kMinusFirst, i);
            check.minus = 1;
        } else {
            return Refuse(invalidChar, i);
        }
    }
    return check;
}

// A bound of the calculator that the window's texts exceed, or nullptr.
const char* CheckBounds(const MainWindowModel& window) {
    if (LongerThanField(window.tfInput1.Text)) return messages::TooLong1();
    if (LongerThanField(window.tfInput2.Text)) return messages::TooLong2();
    if (window.opStdCalc[static_cast<int>(Operation::Division)].Value &&
        !ReadDecimalLimit(window.tfNachkommaStellen.Text))
        return messages::TooManyDecimals();
    return nullptr;
}

void RemoveDots(std::string& number) {
    // Most numbers have no dots, and one quick search tells.
    const std::size_t firstDot = number.find('.');
    if (firstDot == std::string::npos) return;
    number.erase(std::remove(number.begin() + firstDot, number.end(), '.'), number.end());
}

// Puts count zeros in front of the text in one step.
void PadFront(std::string& text, std::size_t count) {
    text.insert(0, count, '0');
}

}  // namespace

Outcome CalculationSteps::Calculate() noexcept {
    try {
        return CalculateUnchecked();
    } catch (const std::bad_alloc&) {
        return BreakOff(Outcome::OutOfMemory, messages::kOutOfMemory);
    } catch (...) {
        return BreakOff(Outcome::Failed, messages::kCalculationFailed);
    }
}

// Ends a run that broke off and keeps the window usable: gives the working state back,
// empties the result field, shows the message and the lengths. With the working texts freed,
// the few bytes of the message are there; should even they be missing, the words box keeps
// its text.
Outcome CalculationSteps::BreakOff(Outcome outcome, const char* message) noexcept {
    // The old state is moved out and dropped, which frees its texts' buffers; assigning an
    // empty state would keep them.
    std::exchange(state_, CalcState{});
    window_.tfSolution.Text.clear();
    try {
        window_.tfSolutionWords.Text = message;
        ShowLengths(window_);
    } catch (const std::bad_alloc&) {
    }
    return outcome;
}

Outcome CalculationSteps::CalculateUnchecked() {
    CalcState& s = state_;
    s.refusedCharacter.reset();
    // A refused input changes only the words box.
    if (const char* refusal = CheckBounds(window_)) {
        window_.tfSolutionWords.Text = refusal;
        return Outcome::Refused;
    }

    // Read, exactly as typed.
    // Room for the alignment below, so the long texts are never moved to a larger buffer.
    const std::size_t room =
        std::max(window_.tfInput1.Text.size(), window_.tfInput2.Text.size()) + 4;
    s.valA.reserve(room);
    s.valB.reserve(room);
    s.valA = window_.tfInput1.Text;
    s.valB = window_.tfInput2.Text;

    // Thousands dots go before any check, wherever they stand.
    RemoveDots(s.valA);
    RemoveDots(s.valB);

    // Character checks; number 2 only once number 1 has passed.
    const CharacterCheck number1 =
        CheckCharacters(s.valA, messages::kTooManyCommas1, messages::kInvalidChar1);
    const CharacterCheck number2 =
        number1.refusal
            ? CharacterCheck{}
            : CheckCharacters(s.valB, messages::kTooManyCommas2, messages::kInvalidChar2);
    if (const char* refusal = number1.refusal ? number1.refusal : number2.refusal) {
        s.refusedCharacter =
            number1.refusal ? LocateRefusedCharacter(1, window_.tfInput1.Text, number1.refusedAt)
                            : LocateRefusedCharacter(2, window_.tfInput2.Text, number2.refusedAt);
        window_.tfSolutionWords.Text = refusal;
        return Outcome::Refused;
    }
    s.komma1 = number1.komma;
    s.minus1 = number1.minus;
    s.komma2 = number2.komma;
    s.minus2 = number2.minus;

    // Sign removal.
    if (s.minus1 == 1) {
        s.valA.erase(0, 1);
        if (s.komma1 > 0) --s.komma1;
    }
    if (s.minus2 == 1) {
        s.valB.erase(0, 1);
        if (s.komma2 > 0) --s.komma2;
    }

    // Comma completion: an integer gets ",0".
    if (s.komma1 == 0) {
        s.valA += ",0";
        s.komma1 = s.valA.size() - 1;
    }
    if (s.komma2 == 0) {
        s.valB += ",0";
        s.komma2 = s.valB.size() - 1;
    }

    // Integer alignment: the shorter integer part is filled up with leading zeros.
    if (s.komma1 < s.komma2) {
        PadFront(s.valA, s.komma2 - s.komma1);
        s.komma1 = s.komma2;
    } else if (s.komma2 < s.komma1) {
        PadFront(s.valB, s.komma1 - s.komma2);
        s.komma2 = s.komma1;
    }

    // Empty integer part.
    if (s.komma1 == 1 && s.komma2 == 1) {
        PadFront(s.valA, 1);
        PadFront(s.valB, 1);
        s.komma1 = s.komma2 = 2;
    }

    // Fraction alignment and a trailing comma.
    if (s.valA.size() < s.valB.size()) s.valA.append(s.valB.size() - s.valA.size(), '0');
    if (s.valB.size() < s.valA.size()) s.valB.append(s.valA.size() - s.valB.size(), '0');
    if (s.valA.back() == ',') s.valA += '0';
    if (s.valB.back() == ',') s.valB += '0';

    // Shared trailing zeros, down to one fraction digit.
    while (s.valA.ends_with('0') && s.valB.ends_with('0') && !s.valA.ends_with(",0") &&
           !s.valB.ends_with(",0")) {
        s.valA.pop_back();
        s.valB.pop_back();
    }

    // Display copies: trimmed, grouped, integer form, sign.
    s.dispA = TrimLeadingZeros(s.valA);
    s.dispB = TrimLeadingZeros(s.valB);
    if (window_.chkTausender.Value == 1) {
        s.dispA = GroupThousands(s.dispA);
        s.dispB = GroupThousands(s.dispB);
    }
    if (s.dispA.ends_with(",0") && s.dispB.ends_with(",0")) {
        s.dispA.resize(s.dispA.size() - 2);
        s.dispB.resize(s.dispB.size() - 2);
    }
    if (s.minus1 == 1) s.dispA.insert(0, 1, '-');
    if (s.minus2 == 1) s.dispB.insert(0, 1, '-');
    window_.tfInput1.Text = s.dispA;
    window_.tfInput2.Text = s.dispB;

    // Comma removal; both digit strings now have the same length.
    s.valA.erase(s.komma1 - 1, 1);
    s.valB.erase(s.komma2 - 1, 1);
    assert(s.valA.size() == s.valB.size() && s.komma1 == s.komma2);
    s.valLen = s.valA.size();
    assert(s.valLen <= kMaxValLen);
    s.fracLen = s.valLen + 1 - s.komma1;

    return RunOperation();
}

}  // namespace quorvel
