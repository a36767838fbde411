#pragma once
// The text of a long line edit, held once as UTF-8, addressed by positions in UTF-16 units as
// a QString counts them (an "ä" is one, an emoji two). Plain ASCII text, where a position is
// the byte offset itself, is the fast case; only a text with other characters pays for
// walking to a position, from the nearest place it knows.
//
// The bytes lie in one buffer with a gap where the last edit was, so an edit moves only the
// bytes between it and the edit before, not the text behind it: a keystroke in the middle of
// a hundred million characters costs what it costs in a short text. Byte offsets count the
// text's own bytes, never the gap's.

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel::ui {

class FieldText {
  public:
    // The whole text in one piece: closes the gap, moving the bytes behind it (only then).
    const std::string& utf8() const;
    std::size_t size() const { return characters_; }
    // The text's length in bytes.
    std::size_t bytes() const { return buffer_.size() - Gap(); }
    bool empty() const { return bytes() == 0; }

    void Assign(std::string text);
    // Replaces count units from position on with insert (UTF-8).
    void Replace(std::size_t position, std::size_t count, std::string_view insert);
    // count units from position on, as UTF-8. The gap moves out of the stretch, to its nearer
    // end, and the view is valid until the text next changes or moves its gap.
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
    bool Ascii() const { return characters_ == bytes(); }
    // Position of a byte offset that starts a character.
    std::size_t PositionOf(std::size_t byte) const;
    // UTF-16 units of the bytes [from, to).
    std::size_t UnitsBetween(std::size_t from, std::size_t to) const;

    friend struct GapFreeBytes;
    std::size_t Gap() const { return gapEnd_ - gapStart_; }
    // The byte at a byte offset of the text.
    char At(std::size_t byte) const { return buffer_[byte < gapStart_ ? byte : byte + Gap()]; }
    std::size_t NextCodePoint(std::size_t byte) const;
    std::size_t PreviousCodePoint(std::size_t byte) const;
    // Puts the gap at byte offset byte, moving the bytes between it and there.
    void MoveGap(std::size_t byte) const;
    // Makes the gap at least bytes long, with room beyond for the edits to come.
    void WidenGap(std::size_t bytes);

    // A position and its byte offset.
    struct Place {
        std::size_t position = 0;
        std::size_t byte = 0;
    };

    // The text before the gap, the gap, and the text after it. Moving the gap leaves the text
    // as it is, so a const reader may move it.
    mutable std::string buffer_;
    mutable std::size_t gapStart_ = 0;
    mutable std::size_t gapEnd_ = 0;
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
