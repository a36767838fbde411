// A whole calculation from arbitrary bytes: operation, grouping, limit and both number fields.
// Input lines: operation ("+", "-", "*", "/"; else the byte picks one), grouping ("1" ticks it),
// limit, number 1, number 2 (the rest of the input). Every accepted input must show the exact
// result, the same on both kernel paths, and the same numbers and result again when the
// written-back fields are calculated once more.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "CalculationSteps.h"
#include "DecimalLimit.h"
#include "Messages.h"
#include "ReferenceArithmetic.h"

namespace {

using namespace quorvel;
using reference::Decimal;

// Prints what failed and the three fields to stderr, then aborts so the fuzzer records the input
// as a crash.
[[noreturn]] void Fail(const char* what, const MainWindowModel& w) {
    std::fprintf(stderr, "%s\n  input1 '%s'\n  input2 '%s'\n  result '%s'\n", what,
                 w.tfInput1.Text.c_str(), w.tfInput2.Text.c_str(), w.tfSolution.Text.c_str());
    std::abort();
}

// Returns the text up to the next newline and moves `rest` past it. Without a newline the whole
// remainder is the line and later lines are empty; `last` takes everything left, newlines
// included. E.g. "+\n1" gives "+", then "1", then "".
std::string_view NextLine(std::string_view& rest, bool last = false) {
    if (last) return std::exchange(rest, {});
    const auto end = rest.find('\n');
    const auto line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return line;
}

struct Run {
    MainWindowModel window;
    Outcome outcome;
};

// Threshold 1 keeps the default KernelThresholds; any other value sets all three limits to it, so
// 0 and the maximum send the same input down both kernel paths.
Run Calculated(const MainWindowModel& start, std::size_t threshold) {
    Run run{start, Outcome::Shown};
    KernelThresholds t;
    if (threshold != 1) t.addSubtractDigits = t.multiplyDigits = t.divideWork = threshold;
    CalcState state;
    run.outcome = CalculationSteps(run.window, state, t).Calculate();
    return run;
}

// Two runs match only if the outcome and all six visible texts are equal.
bool SameTexts(const Run& x, const Run& y) {
    const MainWindowModel& a = x.window;
    const MainWindowModel& b = y.window;
    return x.outcome == y.outcome && a.tfInput1.Text == b.tfInput1.Text &&
           a.tfInput2.Text == b.tfInput2.Text && a.tfSolution.Text == b.tfSolution.Text &&
           a.tfSolutionWords.Text == b.tfSolutionWords.Text &&
           a.lbLength1.Caption == b.lbLength1.Caption &&
           a.lbLengthSolution.Caption == b.lbLengthSolution.Caption;
}

// The shown quotient q with f decimals must be a/b cut at f places, f as small as an exact end
// allows and never above the limit.
void CheckQuotient(const Decimal& a, const Decimal& b, const Decimal& shown, std::size_t limit,
                   const MainWindowModel& w) {
    // A nonzero quotient shown without a comma is checked as one decimal (5 as 5,0). For that case
    // only, the `f == 1` exception lets f exceed the limit.
    Decimal q = shown;
    if (!q.hasComma && q.magnitude != "0") {  // a final ",0" was dropped
        q.magnitude = reference::Shift(q.magnitude, 1);
        q.scale = 1;
    }
    const std::size_t f = q.scale;
    if (f > limit && !(f == 1 && !shown.hasComma)) Fail("more decimals than the limit", w);
    // In integers this checks q = floor(a·10^f / b) on magnitudes only: low <= top and remainder <
    // step. E.g. a = 1, b = 3, f = 2 gives top = 100, step = 3, q = 33, low = 99 and remainder 1.
    const std::string top = reference::Shift(a.magnitude, f + b.scale);
    const std::string step = reference::Shift(b.magnitude, a.scale);
    const std::string low = reference::Multiply(q.magnitude, step);
    if (reference::Compare(low, top) > 0) Fail("quotient too large", w);
    const std::string remainder = reference::Subtract(top, low);
    if (reference::Compare(remainder, step) >= 0) Fail("quotient too small", w);
    // An inexact quotient must use every allowed decimal, and an exact one must end on a nonzero
    // digit, which makes f as short as possible.
    if (remainder != "0" && f != limit && shown.hasComma) Fail("cut before the limit", w);
    if (remainder == "0" && f > 0 && q.magnitude.back() == '0' && shown.hasComma)
        Fail("exact quotient with a trailing zero", w);
}

void CheckValue(const Run& run, Operation op, std::size_t limit) {
    const MainWindowModel& w = run.window;
    // The check parses the written-back fields rather than the raw fuzz input, so it tests what
    // the window finally shows.
    const auto a = reference::Parse(w.tfInput1.Text);
    const auto b = reference::Parse(w.tfInput2.Text);
    if (!a || !b) Fail("written-back number is no number", w);
    // This outcome is only valid for a division with a zero divisor and a nonzero dividend that
    // shows the message text.
    if (run.outcome == Outcome::DivisionByZero) {
        if (op != Operation::Division || b->magnitude != "0" || a->magnitude == "0" ||
            w.tfSolution.Text != messages::kDivisionByZeroResult)
            Fail("unexpected division by zero", w);
        return;
    }
    const auto shown = reference::Parse(w.tfSolution.Text);
    if (!shown) Fail("result is no number", w);
    Decimal expected;
    switch (op) {
        case Operation::Addition:
            expected = reference::AddSigned(*a, *b);
            break;
        case Operation::Subtraktion: {
            Decimal negB = *b;
            negB.negative = !negB.negative;
            expected = reference::AddSigned(*a, negB);
            break;
        }
        case Operation::Multiplikation:
            expected.magnitude = reference::Multiply(a->magnitude, b->magnitude);
            expected.scale = a->scale + b->scale;
            expected.negative = a->negative != b->negative;
            break;
        case Operation::Division:
            // For a zero dividend only a zero quotient is required; CheckQuotient is skipped.
            if (a->magnitude == "0") {
                if (shown->magnitude != "0") Fail("zero dividend, non-zero quotient", w);
                return;
            }
            CheckQuotient(*a, *b, *shown, limit, w);
            return;
    }
    // Subtraction is checked as a + (-b); the other results are compared by value with SameValue.
    if (!reference::SameValue(expected, *shown)) Fail("wrong result", w);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view opLine = NextLine(rest);
    const std::string_view groupLine = NextLine(rest);
    const std::string_view limitLine = NextLine(rest);
    const std::string_view input1 = NextLine(rest);
    const std::string_view input2 = NextLine(rest, true);

    static constexpr std::string_view kSigns = "+-*/";
    Operation op = Operation::Addition;
    if (!opLine.empty()) {
        // The cast relies on Operation's first four values being in the order of kSigns. Any other
        // first byte picks one of them by its value mod 4.
        const auto sign = kSigns.find(opLine[0]);
        op = static_cast<Operation>(
            sign != std::string_view::npos ? sign : static_cast<unsigned char>(opLine[0]) % 4);
    }
    const auto limit = ReadDecimalLimit(limitLine);
    // Without a readable limit, divisions are not skipped here.
    if (op == Operation::Division && limit && *limit > 3000) return 0;  // keeps runs short

    MainWindowModel start;
    SelectOperation(start, op);
    // Only a line exactly "1" ticks the grouping.
    start.chkTausender.Value = groupLine == "1" ? 1 : 0;
    start.tfNachkommaStellen.Text = limitLine;
    start.tfInput1.Text = input1;
    start.tfInput2.Text = input2;

    // The same start window runs with the default, the maximum and the zero threshold, and all
    // three must show identical texts.
    const Run shown = Calculated(start, 1);
    const Run plain = Calculated(start, std::numeric_limits<std::size_t>::max());
    const Run fast = Calculated(start, 0);
    if (!SameTexts(shown, plain) || !SameTexts(plain, fast))
        Fail("kernel paths differ", plain.window);

    // A refused input must leave input 1 as typed and the result and length label empty. Any other
    // break-off fails every input; Fail does not return, so nothing falls through to the checks.
    switch (shown.outcome) {
        case Outcome::Refused:
            if (shown.window.tfInput1.Text != start.tfInput1.Text ||
                shown.window.tfSolution.Text != "" || shown.window.lbLength1.Caption != "")
                Fail("refused input changed the fields", shown.window);
            return 0;
        case Outcome::OutOfMemory:
        case Outcome::Failed:
        case Outcome::Stopped:
            Fail("the calculation broke off", shown.window);
        case Outcome::Shown:
        case Outcome::DivisionByZero:
            break;
    }
    // An unreadable limit counts as 0 for the quotient check.
    CheckValue(shown, op, limit.value_or(0));

    // The written-back fields show the same texts again and the same result; the result's
    // text may lose leading zeros that only the first input had (007 + 1 shows 008, 7 + 1 shows 8).
    const Run again = Calculated(shown.window, 1);
    // Calculating the written-back window must keep both inputs' texts exactly.
    if (again.outcome != shown.outcome ||
        again.window.tfInput1.Text != shown.window.tfInput1.Text ||
        again.window.tfInput2.Text != shown.window.tfInput2.Text)
        Fail("second run shows other numbers", again.window);
    const auto first = reference::Parse(shown.window.tfSolution.Text);
    const auto second = reference::Parse(again.window.tfSolution.Text);
    // Results are compared by value, and their signs are compared as well on top of SameValue.
    if (first.has_value() != second.has_value() ||
        (first && (!reference::SameValue(*first, *second) || first->negative != second->negative)))
        Fail("second run gives another result", again.window);
    return 0;
}
