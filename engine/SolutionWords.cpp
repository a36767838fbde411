/*
 * Passes both calls unchanged to the functions of the same names in words.
 */
#include "SolutionWords.h"

#include "NumberWords.h"

namespace quorvel {

bool WriteSolutionWords(std::string_view resultText, const WordsSink& sink) {
    return words::WriteSolutionWords(resultText, sink);
}

std::optional<std::size_t> SolutionWordsSize(std::string_view resultText) {
    return words::SolutionWordsSize(resultText);
}

}  // namespace quorvel
