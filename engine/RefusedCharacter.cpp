/*
 * Turns a refused character's position, counted in the text with its dots removed, back into a
 * byte offset in the typed text, and measures the UTF-8 sequence that starts there so the whole
 * character can be marked.
 */
#include "RefusedCharacter.h"

#include <cassert>

namespace quorvel {
namespace {

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Bytes of the UTF-8 sequence that begins at offset; a byte that begins no valid sequence
// stands alone.
std::size_t SequenceLength(std::string_view text, std::size_t offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    // Only lead bytes of valid multi-byte sequences expect continuation bytes; 0xC0, 0xC1 and
    // anything above 0xF7 stand alone.
    const std::size_t expected = lead >= 0xF0 && lead <= 0xF7   ? 4
                                 : lead >= 0xE0 && lead <= 0xEF ? 3
                                 : lead >= 0xC2 && lead <= 0xDF ? 2
                                                                : 1;
    std::size_t length = 1;
    while (length < expected && offset + length < text.size() &&
           IsContinuationByte(text[offset + length]))
        ++length;
    // A sequence cut short by the text's end or by a non-continuation byte counts as its single
    // lead byte.
    return length == expected ? length : 1;
}

}  // namespace

RefusedCharacter LocateRefusedCharacter(int field, std::string_view typed,
                                        std::size_t positionWithoutDots) {
    assert(positionWithoutDots >= 1);
    std::size_t kept = 0;
    std::size_t offset = 0;
    for (; offset < typed.size(); ++offset) {
        // Dots are passed over without counting; for typed "1.2x" and position 3, the loop stops
        // at offset 3, the "x".
        if (typed[offset] != '.' && ++kept == positionWithoutDots) break;
    }
    assert(offset < typed.size());
    return {field, offset, SequenceLength(typed, offset)};
}

}  // namespace quorvel
