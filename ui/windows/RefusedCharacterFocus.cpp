#include "RefusedCharacterFocus.h"

#include <string_view>

#include "LongLineEdit.h"

namespace quorvel::ui {
namespace {

// Characters of UTF-8 text counted as code points and as UTF-16 units; the two differ only by
// the characters beyond U+FFFF (four bytes in UTF-8, two units in UTF-16).
struct CharacterCounts {
    qsizetype codePoints = 0;
    qsizetype utf16Units = 0;
};

CharacterCounts Count(std::string_view utf8) {
    CharacterCounts counts;
    for (const char byte : utf8) {
        const auto value = static_cast<unsigned char>(byte);
        counts.codePoints += (value & 0xC0) != 0x80;
        counts.utf16Units += ((value & 0xC0) != 0x80) + (value >= 0xF0);
    }
    return counts;
}

// The field's own position of a byte offset into its UTF-8 text: the one place where the
// engine's bytes meet the field's positions. Whether the field counts code points or UTF-16
// units, its length tells. (Before a refused character stand only allowed ones, all ASCII;
// the two counts part only behind a refused character beyond U+FFFF.)
qsizetype FieldPosition(const LongLineEdit& field, std::size_t byteOffset) {
    const std::string_view text = field.utf8();
    const CharacterCounts before = Count(text.substr(0, byteOffset));
    if (before.codePoints == before.utf16Units) return before.codePoints;
    const bool countsUtf16 = field.length() != Count(text).codePoints;
    return countsUtf16 ? before.utf16Units : before.codePoints;
}

}  // namespace

void SelectRefusedCharacter(const RefusedCharacter& refused, LongLineEdit* input1,
                            LongLineEdit* input2) {
    LongLineEdit* field = refused.field == 1 ? input1 : input2;
    const qsizetype start = FieldPosition(*field, refused.byteOffset);
    const qsizetype end = FieldPosition(*field, refused.byteOffset + refused.byteLength);
    field->setFocus(Qt::OtherFocusReason);
    field->setSelection(start, end - start);
}

}  // namespace quorvel::ui
