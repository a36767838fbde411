// Showing a run's result: the window gets its new texts only once all of them are made.

#include "CalculationSteps.h"
#include "Checkpoints.h"
#include "NumberWords.h"
#include "WindowProcedures.h"

namespace quorvel {
namespace {

constexpr std::size_t kWordsPiece = std::size_t{1} << 22;

}  // namespace

ResultShape CalculationSteps::Shape(std::size_t fractionDigits,
                                    std::size_t minIntegerDigits) const {
    return {.fractionDigits = fractionDigits,
            .minIntegerDigits = minIntegerDigits,
            .minus = state_.minusSolution == 1,
            .group = window_.chkTausender.Value == 1};
}

// The words of the result text, made once at their full size.
void CalculationSteps::SolutionToWords() {
    CalcState& s = state_;
    if (wordsToCaller_) {
        s.words.emplace();
        return;
    }
    const std::optional<std::size_t> size = words::SolutionWordsSize(s.solution);
    if (!size) return;
    kernels::PlanWork(*size);
    std::string words;
    words.reserve(*size);
    std::size_t unchecked = 0;
    words::WriteSolutionWords(s.solution, [&](std::string_view piece) {
        words.append(piece);
        unchecked += piece.size();
        if (unchecked >= kWordsPiece) kernels::Checkpoint(std::exchange(unchecked, 0));
    });
    kernels::Checkpoint(unchecked);
    s.words = std::move(words);
}

// Both numbers in their display form, the result, the lengths and the words. The new texts
// are made first; then they are moved in, which cannot fail.
void CalculationSteps::ShowResult() {
    CalcState& s = state_;
    const bool group = window_.chkTausender.Value == 1;
    std::optional<std::string> shown1 =
        DisplayText(window_.tfInput1.Text, number1_, number2_, alignment_, group);
    std::optional<std::string> shown2 =
        DisplayText(window_.tfInput2.Text, number2_, number1_, alignment_, group);
    if (shown1) window_.tfInput1.Text = std::move(*shown1);
    if (shown2) window_.tfInput2.Text = std::move(*shown2);
    window_.tfSolution.Text = std::move(s.solution);
    ShowLengths(window_);
    if (s.words) window_.tfSolutionWords.Text = std::move(*s.words);
}

}  // namespace quorvel
