/*
 * Keeps a UTF-8 text together with two counts, characters_ and multiByte_, the number of lead
 * bytes of multi-byte characters; Assign and Replace are the two paths that change the text, and
 * both keep these counts in step with it. Callers address the text by character position. ByteOf
 * turns a position into a byte offset, walking from the start unless multiByte_ is 0, in which
 * case positions are byte offsets. The word moves classify each character with KindAt as word,
 * space or other, and step between character start bytes with PreviousStart and NextStart.
 */
#include "FieldText.h"

#include <algorithm>
#include <cassert>

#include "Limits.h"

namespace quorvel::ui {
namespace {

// In UTF-8, a byte of the form 10xxxxxx continues a character and never starts one.
bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool IsAsciiDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

bool IsAsciiLetter(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

}  // namespace

// Counts bytes of the form 11xxxxxx, one per multi-byte character; a result of 0 lets ByteOf and
// the word moves treat positions as byte offsets.
std::size_t CountMultiByte(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) == 0xC0;
    }));
}

// Each step takes a lead byte and then its continuation bytes, so for "äb" a count of 1 gives the
// two bytes of "ä"; a count past the end gives the whole text.
std::string_view FirstCharacters(std::string_view utf8, std::size_t count) {
    std::size_t byte = 0;
    for (std::size_t seen = 0; seen < count && byte < utf8.size(); ++seen) {
        ++byte;
        while (byte < utf8.size() && IsContinuation(utf8[byte])) ++byte;
    }
    return utf8.substr(0, byte);
}

// Both counts are recomputed from scratch here, whereas Replace adjusts them.
void FieldText::Assign(std::string text) {
    text_ = std::move(text);
    characters_ = CharacterCount(text_);
    multiByte_ = CountMultiByte(text_);
}

// from and to must be taken before multiByte_ changes, since ByteOf reads it; the counts are then
// adjusted by the removed and inserted pieces alone, without rescanning the whole text.
void FieldText::Replace(std::size_t position, std::size_t count, std::string_view insert) {
    assert(position + count <= characters_);
    const std::size_t from = ByteOf(position);
    const std::size_t to = ByteOf(position + count);
    const std::string_view removed(text_.data() + from, to - from);
    multiByte_ = multiByte_ - CountMultiByte(removed) + CountMultiByte(insert);
    characters_ = characters_ - count + CharacterCount(insert);
    text_.replace(from, to - from, insert);
}

// Only the end is clamped to characters_; position itself must not pass characters_, as ByteOf
// asserts.
std::string_view FieldText::Slice(std::size_t position, std::size_t count) const {
    const std::size_t from = ByteOf(position);
    const std::size_t to = ByteOf(std::min(position + count, characters_));
    return std::string_view(text_).substr(from, to - from);
}

// A position equal to characters_ gives text_.size(), the offset just past the end. Example: in
// "äb", position 1 gives byte 2, since "ä" takes two bytes.
std::size_t FieldText::ByteOf(std::size_t position) const {
    assert(position <= characters_);
    if (multiByte_ == 0) return position;
    std::size_t byte = 0;
    for (std::size_t seen = 0; seen < position; ++seen) {
        ++byte;
        while (byte < text_.size() && IsContinuation(text_[byte])) ++byte;
    }
    return byte;
}

char32_t FieldText::At(std::size_t position) const {
    std::size_t byte = ByteOf(position);
    return Decode(byte);
}

// The lead byte decides how many continuation bytes follow: three from 0xF0, two from 0xE0,
// otherwise one; the 0x3F >> extra mask keeps the lead's payload bits. Example: "ä" is C3 A4, so
// extra is 1, code starts at 0x03 and becomes (0x03 << 6) | 0x24 = 0xE4. Decoding stops early at a
// byte that is not a continuation, and byte ends just past what was read.
char32_t FieldText::Decode(std::size_t& byte) const {
    assert(byte < text_.size());
    const auto lead = static_cast<unsigned char>(text_[byte++]);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t code = lead & (0x3F >> extra);
    for (int i = 0; i < extra && byte < text_.size() && IsContinuation(text_[byte]); ++i) {
        code = (code << 6) | (static_cast<unsigned char>(text_[byte++]) & 0x3F);
    }
    return code;
}

// Leaves byte at the start of the previous character and decodes from a copy, so that the caller's
// offset stays on that start.
char32_t FieldText::DecodeBefore(std::size_t& byte) const {
    assert(byte > 0);
    do --byte;
    while (byte > 0 && IsContinuation(text_[byte]));
    std::size_t start = byte;
    return Decode(start);
}

// "." and "," between two digits belong to the number; other scripts' characters count as
// letters.
FieldText::Kind FieldText::KindAt(std::size_t byte) const {
    // Any byte from 0x80 up counts as a word character; the callers always pass the start byte of
    // a character.
    const char c = text_[byte];
    if (IsAsciiDigit(c) || IsAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80) {
        return Kind::Word;
    }
    if (c == ' ' || c == '\t') return Kind::Space;
    // The byte + 1 check keeps the look-ahead inside the text; with it, "1.000,5" is a single
    // word, while a "." at the end of a sentence counts as other.
    const bool insideNumber = (c == '.' || c == ',') && byte > 0 && byte + 1 < text_.size() &&
                              IsAsciiDigit(text_[byte - 1]) && IsAsciiDigit(text_[byte + 1]);
    return insideNumber ? Kind::Word : Kind::Other;
}

namespace {

// Character position of a byte offset that starts a character.
std::size_t PositionOfByte(const std::string& text, std::size_t byte, bool ascii) {
    // Text with no multi-byte character has byte offsets equal to positions, so counting the
    // prefix is skipped.
    return ascii ? byte : CharacterCount(std::string_view(text).substr(0, byte));
}

// Requires byte > 0; steps back over continuation bytes to the lead byte.
std::size_t PreviousStart(const std::string& text, std::size_t byte) {
    do --byte;
    while (byte > 0 && IsContinuation(text[byte]));
    return byte;
}

// Steps to the next lead byte, or to text.size() at the end.
std::size_t NextStart(const std::string& text, std::size_t byte) {
    do ++byte;
    while (byte < text.size() && IsContinuation(text[byte]));
    return byte;
}

}  // namespace

// A position at or past the end counts as the last character. Runs of word or space characters
// extend back to the run's start, while an other character is a run of one. Example: in "ab  cd",
// position 3 is a space, and the result is 2.
std::size_t FieldText::WordStart(std::size_t position) const {
    if (text_.empty()) return 0;
    // characters_ - 1 cannot wrap, since the empty text returned above.
    std::size_t byte = ByteOf(std::min(position, characters_ - 1));
    const Kind kind = KindAt(byte);
    if (kind != Kind::Other) {
        while (byte > 0 && KindAt(PreviousStart(text_, byte)) == kind) {
            byte = PreviousStart(text_, byte);
        }
    }
    return PositionOfByte(text_, byte, multiByte_ == 0);
}

// Gives the position just past the run holding the character, so for "ab  cd" position 0 gives 2,
// and an other character gives its own position plus one.
std::size_t FieldText::WordEnd(std::size_t position) const {
    if (text_.empty()) return 0;
    std::size_t byte = ByteOf(std::min(position, characters_ - 1));
    const Kind kind = KindAt(byte);
    byte = NextStart(text_, byte);
    if (kind != Kind::Other) {
        while (byte < text_.size() && KindAt(byte) == kind) byte = NextStart(text_, byte);
    }
    return PositionOfByte(text_, byte, multiByte_ == 0);
}

// Skips the rest of a word run, or a single space or other character, and then all following
// spaces. Example: in "ab, cd", position 0 gives 2 (the comma is other), and position 2 gives 4.
std::size_t FieldText::NextWordStart(std::size_t position) const {
    std::size_t byte = ByteOf(position);
    if (byte == text_.size()) return characters_;
    const Kind kind = KindAt(byte);
    byte = NextStart(text_, byte);
    if (kind == Kind::Word) {
        while (byte < text_.size() && KindAt(byte) == Kind::Word) byte = NextStart(text_, byte);
    }
    while (byte < text_.size() && KindAt(byte) == Kind::Space) byte = NextStart(text_, byte);
    return PositionOfByte(text_, byte, multiByte_ == 0);
}

// Skips the spaces before position, then steps back one character; if that is a word character,
// the whole run back to its start is taken. Example: in "ab  cd", position 4 gives 0.
std::size_t FieldText::PreviousWordStart(std::size_t position) const {
    std::size_t byte = ByteOf(position);
    while (byte > 0 && KindAt(PreviousStart(text_, byte)) == Kind::Space) {
        byte = PreviousStart(text_, byte);
    }
    if (byte == 0) return 0;
    byte = PreviousStart(text_, byte);
    if (KindAt(byte) == Kind::Word) {
        while (byte > 0 && KindAt(PreviousStart(text_, byte)) == Kind::Word) {
            byte = PreviousStart(text_, byte);
        }
    }
    return PositionOfByte(text_, byte, multiByte_ == 0);
}

}  // namespace quorvel::ui
