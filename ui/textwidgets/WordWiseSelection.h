#pragma once
// A drag after a double click selects by whole words and keeps the first word selected, as
// Qt's text widgets do.

#include <cstddef>
#include <utility>

namespace quorvel::ui {

// The anchor and the moving end of the selection when the mouse is at place after a double
// click on word ([start, end)); text gives WordStart(place) and WordEnd(place).
template <class Text>
std::pair<std::size_t, std::size_t> WordWiseSelection(const Text& text,
                                                      std::pair<std::size_t, std::size_t> word,
                                                      std::size_t place) {
    const auto [wordStart, wordEnd] = word;
    if (place < wordStart) return {wordEnd, text.WordStart(place)};
    return {wordStart, place > wordEnd ? text.WordEnd(place) : wordEnd};
}

}  // namespace quorvel::ui
