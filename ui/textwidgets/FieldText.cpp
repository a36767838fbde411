#include "FieldText.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <functional>

#include "WordBoundaries.h"

namespace quorvel::ui {

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080;

// How many of a word's eight bytes have their high bit set in mask (only high bits set).
std::size_t HighBitsIn(std::uint64_t mask) {
    return static_cast<std::size_t>(((mask >> 7) * 0x0101010101010101) >> 56);
}

// UTF-16 units of eight bytes of UTF-8: every byte that starts a character counts one (a
// continuation byte is 10xxxxxx), and a four-byte one once more (11110xxx). Shifting a word
// left by k brings each byte's bit 7-k to its top.
std::size_t Utf16UnitsOfWord(std::uint64_t word) {
    const std::uint64_t continuations = word & ~(word << 1) & kHighBits;
    const std::uint64_t fourByteLeads = word & (word << 1) & (word << 2) & (word << 3) & kHighBits;
    return 8 - HighBitsIn(continuations) + HighBitsIn(fourByteLeads);
}

std::uint64_t WordAt(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

}  // namespace

std::size_t Utf16Length(std::string_view utf8) {
    // A result of hundreds of millions of digits is counted as it is shown, so this runs at
    // the speed of memory: 32 bytes of ASCII at a time, eight bytes of anything else.
    const char* byte = utf8.data();
    const char* const end = byte + utf8.size();
    std::size_t units = 0;
    for (; end - byte >= 32; byte += 32) {
        const std::uint64_t words[] = {WordAt(byte), WordAt(byte + 8), WordAt(byte + 16),
                                       WordAt(byte + 24)};
        if (((words[0] | words[1] | words[2] | words[3]) & kHighBits) == 0) {
            units += 32;
            continue;
        }
        for (const std::uint64_t word : words) units += Utf16UnitsOfWord(word);
    }
    for (; byte < end; ++byte) {
        const auto value = static_cast<unsigned char>(*byte);
        units += static_cast<std::size_t>((value & 0xC0) != 0x80) + (value >= 0xF0);
    }
    return units;
}

std::string_view FirstUnits(std::string_view utf8, std::size_t count) {
    // No character takes more UTF-16 units than UTF-8 bytes.
    if (utf8.size() <= count) return utf8;
    std::size_t byte = 0;
    for (std::size_t seen = 0; byte < utf8.size();) {
        seen += Utf16Units(utf8[byte]);
        if (seen > count) break;
        byte = NextCodePoint(utf8, byte);
    }
    return utf8.substr(0, byte);
}

namespace {

// The least room a gap is widened to beyond what an edit needs: typing fills it a byte at a
// time, so the buffer is seldom widened, and a text's own length in sixteenths, so that a
// long text is copied to a larger buffer only after edits of that much.
constexpr std::size_t kLeastRoom = 64 << 10;

}  // namespace

const std::string& FieldText::utf8() const {
    if (Gap() > 0) {
        MoveGap(bytes());
        buffer_.resize(gapStart_);
        gapEnd_ = gapStart_;
    }
    return buffer_;
}

void FieldText::Assign(std::string text) {
    buffer_ = std::move(text);
    gapStart_ = gapEnd_ = buffer_.size();
    // Room the text came with is the gap for the first edits (the pages are not touched).
    buffer_.resize(std::min(buffer_.capacity(), buffer_.size() + kLeastRoom));
    gapEnd_ = buffer_.size();
    characters_ = UnitsBetween(0, bytes());
    known_ = {};
}

void FieldText::Replace(std::size_t position, std::size_t count, std::string_view insert) {
    assert(position + count <= characters_);
    // A stretch of this very text is copied before the gap moves under it.
    const std::less<const char*> before;
    std::string ownCopy;
    if (!insert.empty() && !before(insert.data(), buffer_.data()) &&
        before(insert.data(), buffer_.data() + buffer_.size())) {
        ownCopy.assign(insert);
        insert = ownCopy;
    }
    const std::size_t from = ByteOf(position);
    const std::size_t to = ByteOf(position + count);
    // The removed bytes join the gap, which moves to the nearer end of them.
    const std::size_t toFrom = gapStart_ > from ? gapStart_ - from : from - gapStart_;
    const std::size_t toTo = gapStart_ > to ? gapStart_ - to : to - gapStart_;
    if (toTo < toFrom) {
        MoveGap(to);
        gapStart_ = from;
    } else {
        MoveGap(from);
        gapEnd_ += to - from;
    }
    WidenGap(insert.size());
    insert.copy(buffer_.data() + gapStart_, insert.size());
    gapStart_ += insert.size();
    const std::size_t inserted = Utf16Length(insert);
    characters_ = characters_ - count + inserted;
    // A text cut to a small part of its buffer gives the rest back.
    if (Gap() > 4 * kLeastRoom && Gap() > 2 * bytes()) {
        utf8();
        buffer_.shrink_to_fit();
    }
    // The end of the insert is where the caret goes next.
    known_ = {position + inserted, from + insert.size()};
}

std::string_view FieldText::Slice(std::size_t position, std::size_t count) const {
    const std::size_t from = ByteOf(position);
    const std::size_t to = ByteOf(std::min(position + count, characters_));
    if (from < gapStart_ && gapStart_ < to && Gap() > 0) {
        MoveGap(gapStart_ - from < to - gapStart_ ? from : to);
    }
    const std::size_t start = from < gapStart_ ? from : from + Gap();
    return std::string_view(buffer_).substr(start, to - from);
}

void FieldText::MoveGap(std::size_t byte) const {
    assert(byte <= bytes());
    const std::size_t gap = Gap();
    char* data = buffer_.data();
    if (gap > 0 && byte < gapStart_) {
        std::memmove(data + byte + gap, data + byte, gapStart_ - byte);
    } else if (gap > 0 && byte > gapStart_) {
        std::memmove(data + gapStart_, data + gapEnd_, byte - gapStart_);
    }
    gapStart_ = byte;
    gapEnd_ = byte + gap;
}

void FieldText::WidenGap(std::size_t needed) {
    if (Gap() >= needed) return;
    const std::size_t tail = buffer_.size() - gapEnd_;
    const std::size_t least = bytes() + needed;
    std::size_t size = least + std::max(kLeastRoom, bytes() / 16);
    // Room the buffer has already comes first: a larger buffer means copying the whole text.
    if (size > buffer_.capacity() && least + kLeastRoom <= buffer_.capacity()) {
        size = buffer_.capacity();
    }
    buffer_.resize(size);
    char* data = buffer_.data();
    std::memmove(data + size - tail, data + gapEnd_, tail);
    gapEnd_ = size - tail;
}

std::size_t FieldText::UnitsBetween(std::size_t from, std::size_t to) const {
    const std::string_view all(buffer_);
    if (to <= gapStart_) return Utf16Length(all.substr(from, to - from));
    if (from >= gapStart_) return Utf16Length(all.substr(from + Gap(), to - from));
    return Utf16Length(all.substr(from, gapStart_ - from)) +
           Utf16Length(all.substr(gapEnd_, to - gapStart_));
}

std::size_t FieldText::NextCodePoint(std::size_t byte) const {
    do ++byte;
    while (byte < bytes() && IsContinuation(At(byte)));
    return byte;
}

std::size_t FieldText::PreviousCodePoint(std::size_t byte) const {
    do --byte;
    while (byte > 0 && IsContinuation(At(byte)));
    return byte;
}

std::size_t FieldText::ByteOf(std::size_t position) const {
    assert(position <= characters_);
    if (Ascii()) return position;
    // Walk from the nearest of the start, the end and the place found last.
    Place from{0, 0};
    if (characters_ - position < position) from = {characters_, bytes()};
    const std::size_t fromKnown =
        known_.position > position ? known_.position - position : position - known_.position;
    if (fromKnown < std::min(position, characters_ - position)) from = known_;
    std::size_t byte = from.byte;
    std::size_t at = from.position;
    while (at < position) {
        const std::size_t units = Utf16Units(At(byte));
        if (at + units > position) break;  // inside a surrogate pair
        at += units;
        byte = NextCodePoint(byte);
    }
    while (at > position) {
        byte = PreviousCodePoint(byte);
        at -= Utf16Units(At(byte));
    }
    known_ = {at, byte};
    return byte;
}

char32_t FieldText::Decode(std::size_t& byte) const {
    assert(byte < bytes());
    const auto lead = static_cast<unsigned char>(At(byte++));
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t code = lead & (0x3F >> extra);
    for (int i = 0; i < extra && byte < bytes() && IsContinuation(At(byte)); ++i) {
        code = (code << 6) | (static_cast<unsigned char>(At(byte++)) & 0x3F);
    }
    return code;
}

char32_t FieldText::DecodeBefore(std::size_t& byte) const {
    assert(byte > 0);
    byte = PreviousCodePoint(byte);
    std::size_t start = byte;
    return Decode(start);
}

std::size_t FieldText::PositionOf(std::size_t byte) const {
    if (Ascii()) return byte;
    if (byte == bytes()) return characters_;
    // Word bounds lie near the place ByteOf found last.
    if (byte >= known_.byte && byte - known_.byte < byte) {
        return known_.position + UnitsBetween(known_.byte, byte);
    }
    if (byte < known_.byte && known_.byte - byte < byte) {
        return known_.position - UnitsBetween(byte, known_.byte);
    }
    return UnitsBetween(0, byte);
}

// The text's bytes as the word walkers read them, the gap left out.
struct GapFreeBytes {
    const FieldText& text;
    std::size_t size() const { return text.bytes(); }
    bool empty() const { return text.empty(); }
    char operator[](std::size_t byte) const { return text.At(byte); }
    // The line edit steps one code point at a time.
    std::size_t Next(std::size_t byte) const { return text.NextCodePoint(byte); }
    std::size_t Previous(std::size_t byte) const { return text.PreviousCodePoint(byte); }
};

std::size_t FieldText::WordStart(std::size_t position) const {
    const std::size_t byte = ByteOf(std::min(position, characters_));
    const GapFreeBytes text{*this};
    return PositionOf(text_words::WordStart(text, byte, text));
}

std::size_t FieldText::WordEnd(std::size_t position) const {
    const std::size_t byte = ByteOf(std::min(position, characters_));
    const GapFreeBytes text{*this};
    return PositionOf(text_words::WordEnd(text, byte, text));
}

std::size_t FieldText::NextWordStart(std::size_t position) const {
    const GapFreeBytes text{*this};
    return PositionOf(text_words::NextWordStart(text, ByteOf(position), text));
}

std::size_t FieldText::PreviousWordStart(std::size_t position) const {
    const GapFreeBytes text{*this};
    return PositionOf(text_words::PreviousWordStart(text, ByteOf(position), text));
}

}  // namespace quorvel::ui
