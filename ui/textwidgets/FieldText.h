#pragma once
// The text of a long line edit, held once as UTF-8, addressed by positions in UTF-16 units as
// a QString counts them (an "ä" is one, an emoji two). Plain ASCII text, where a position is
// the byte offset itself, is the fast case; only a text with other characters pays for
// walking to a position, from the nearest place it knows.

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
    // Replaces count units from position on with insert (UTF-8).
    void Replace(std::size_t position, std::size_t count, std::string_view insert);
    // count units from position on, as UTF-8.
    std::string_view Slice(std::size_t position, std::size_t count) const;

    // Byte offset of a position (size() gives the end of the text); a position inside a
    // surrogate pair gives the start of its character.
    std::size_t ByteOf(std::size_t position) const;
    // position, or the start of the surrogate pair it falls inside.
    std::size_t CharacterStart(std::size_t position) const { return PositionOf(ByteOf(position)); }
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
    // comes from Qt's strings and the program), where that holds just when the counts agree.
    bool Ascii() const { return characters_ == text_.size(); }
    // Position of a byte offset that starts a character.
    std::size_t PositionOf(std::size_t byte) const;

    // A position and its byte offset.
    struct Place {
        std::size_t position = 0;
        std::size_t byte = 0;
    };

    std::string text_;
    std::size_t characters_ = 0;  // in UTF-16 units
    // The place ByteOf found last: the next one is mostly near it, at the caret.
    mutable Place known_;
};

// The length of a UTF-8 text in UTF-16 units.
std::size_t Utf16Length(std::string_view utf8);
// UTF-16 units of the character a UTF-8 lead byte starts: 2 beyond the basic plane.
inline std::size_t Utf16Units(char lead) {
    return static_cast<unsigned char>(lead) >= 0xF0 ? 2 : 1;
}
// The longest start of a UTF-8 text of at most count UTF-16 units, whole characters only.
std::string_view FirstUnits(std::string_view utf8, std::size_t count);

}  // namespace quorvel::ui
