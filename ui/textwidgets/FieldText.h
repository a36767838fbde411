#pragma once
// The text of a number field, held once as UTF-8, addressed by character positions (an "ä"
// is one character). Numbers are plain ASCII, where a position is the byte offset itself;
// only a text with other characters pays for walking to a position, from the nearest place
// it knows.

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel::ui {

class FieldText {
  public:
    const std::string& utf8() const { return text_; }
    std::size_t size() const { return characters_; }
    bool empty() const { return text_.empty(); }

    void Assign(std::string text);
    // Replaces count characters from position on with insert (UTF-8).
    void Replace(std::size_t position, std::size_t count, std::string_view insert);
    // count characters from position on, as UTF-8.
    std::string_view Slice(std::size_t position, std::size_t count) const;

    // Byte offset of a character position (size() gives the end of the text).
    std::size_t ByteOf(std::size_t position) const;
    // The code point that starts at byte offset byte; moves byte past it.
    char32_t Decode(std::size_t& byte) const;
    // The code point that ends at byte offset byte; moves byte to its start.
    char32_t DecodeBefore(std::size_t& byte) const;

    // Word bounds around position, for double clicks and Ctrl+arrows: a word is a run of
    // letters and digits, with "." and "," inside a number belonging to it.
    std::size_t WordStart(std::size_t position) const;
    std::size_t WordEnd(std::size_t position) const;
    // Where Ctrl+Right and Ctrl+Left go: the start of the next word, the start of this one.
    std::size_t NextWordStart(std::size_t position) const;
    std::size_t PreviousWordStart(std::size_t position) const;

  private:
    // Every character is one byte, so positions are byte offsets. The text is valid UTF-8 (it
    // comes from Qt's strings and the engine), where that holds just when the counts agree.
    bool Ascii() const { return characters_ == text_.size(); }
    // Character position of a byte offset that starts a character.
    std::size_t PositionOf(std::size_t byte) const;

    // A character position and its byte offset.
    struct Place {
        std::size_t position = 0;
        std::size_t byte = 0;
    };

    std::string text_;
    std::size_t characters_ = 0;
    // The place ByteOf found last: the next one is mostly near it, at the caret.
    mutable Place known_;
};

// The first count characters of a UTF-8 text (all of it when it is shorter).
std::string_view FirstCharacters(std::string_view utf8, std::size_t count);

}  // namespace quorvel::ui
