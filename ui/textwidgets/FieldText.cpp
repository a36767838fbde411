#include "FieldText.h"

#include <algorithm>
#include <cassert>

#include "WordBoundaries.h"

namespace quorvel::ui {

std::size_t Utf16Length(std::string_view utf8) {
    // Without branches, so that the compiler runs it over many bytes at once: every byte that
    // starts a character counts one, and a four-byte one once more.
    std::size_t units = 0;
    for (const char byte : utf8) {
        const auto value = static_cast<unsigned char>(byte);
        units += static_cast<std::size_t>((value & 0xC0) != 0x80) + (value >= 0xF0);
    }
    return units;
}

std::string_view FirstUnits(std::string_view utf8, std::size_t count) {
    std::size_t byte = 0;
    for (std::size_t seen = 0; byte < utf8.size();) {
        seen += Utf16Units(utf8[byte]);
        if (seen > count) break;
        byte = NextCodePoint(utf8, byte);
    }
    return utf8.substr(0, byte);
}

void FieldText::Assign(std::string text) {
    text_ = std::move(text);
    characters_ = Utf16Length(text_);
    known_ = {};
}

void FieldText::Replace(std::size_t position, std::size_t count, std::string_view insert) {
    assert(position + count <= characters_);
    const std::size_t from = ByteOf(position);
    const std::size_t to = ByteOf(position + count);
    const std::size_t inserted = Utf16Length(insert);
    characters_ = characters_ - count + inserted;
    text_.replace(from, to - from, insert);
    // The end of the insert is where the caret goes next.
    known_ = {position + inserted, from + insert.size()};
}

std::string_view FieldText::Slice(std::size_t position, std::size_t count) const {
    const std::size_t from = ByteOf(position);
    const std::size_t to = ByteOf(std::min(position + count, characters_));
    return std::string_view(text_).substr(from, to - from);
}

std::size_t FieldText::ByteOf(std::size_t position) const {
    assert(position <= characters_);
    if (Ascii()) return position;
    // Walk from the nearest of the start, the end and the place found last.
    Place from{0, 0};
    if (characters_ - position < position) from = {characters_, text_.size()};
    const std::size_t fromKnown =
        known_.position > position ? known_.position - position : position - known_.position;
    if (fromKnown < std::min(position, characters_ - position)) from = known_;
    std::size_t byte = from.byte;
    std::size_t at = from.position;
    while (at < position) {
        const std::size_t units = Utf16Units(text_[byte]);
        if (at + units > position) break;  // inside a surrogate pair
        at += units;
        byte = NextCodePoint(text_, byte);
    }
    while (at > position) {
        byte = PreviousCodePoint(text_, byte);
        at -= Utf16Units(text_[byte]);
    }
    known_ = {at, byte};
    return byte;
}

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

char32_t FieldText::DecodeBefore(std::size_t& byte) const {
    assert(byte > 0);
    byte = PreviousCodePoint(text_, byte);
    std::size_t start = byte;
    return Decode(start);
}

std::size_t FieldText::PositionOf(std::size_t byte) const {
    if (Ascii()) return byte;
    if (byte == text_.size()) return characters_;
    // Word bounds lie near the place ByteOf found last.
    const std::string_view text(text_);
    if (byte >= known_.byte && byte - known_.byte < byte) {
        return known_.position + Utf16Length(text.substr(known_.byte, byte - known_.byte));
    }
    if (byte < known_.byte && known_.byte - byte < byte) {
        return known_.position - Utf16Length(text.substr(byte, known_.byte - byte));
    }
    return Utf16Length(text.substr(0, byte));
}

namespace {

// The line edit steps one code point at a time.
struct CodePointSteps {
    std::string_view text;
    std::size_t Next(std::size_t byte) const { return NextCodePoint(text, byte); }
    std::size_t Previous(std::size_t byte) const { return PreviousCodePoint(text, byte); }
};

}  // namespace

std::size_t FieldText::WordStart(std::size_t position) const {
    const std::size_t byte = ByteOf(std::min(position, characters_));
    return PositionOf(text_words::WordStart(text_, byte, CodePointSteps{text_}));
}

std::size_t FieldText::WordEnd(std::size_t position) const {
    const std::size_t byte = ByteOf(std::min(position, characters_));
    return PositionOf(text_words::WordEnd(text_, byte, CodePointSteps{text_}));
}

std::size_t FieldText::NextWordStart(std::size_t position) const {
    return PositionOf(text_words::NextWordStart(text_, ByteOf(position), CodePointSteps{text_}));
}

std::size_t FieldText::PreviousWordStart(std::size_t position) const {
    return PositionOf(
        text_words::PreviousWordStart(text_, ByteOf(position), CodePointSteps{text_}));
}

}  // namespace quorvel::ui
