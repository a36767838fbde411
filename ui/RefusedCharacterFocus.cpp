#include "RefusedCharacterFocus.h"

#include <string_view>

#include "NumberField.h"

namespace quorvel::ui {
namespace {

// The field's own position of a byte offset into its UTF-8 text: the one place where the
// engine's bytes meet the field's count, which is code points.
qsizetype FieldPosition(const NumberField& field, std::size_t byteOffset) {
    const std::string_view before = std::string_view(field.utf8()).substr(0, byteOffset);
    qsizetype position = 0;
    for (const char byte : before) position += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return position;
}

}  // namespace

void SelectRefusedCharacter(const RefusedCharacter& refused, NumberField* input1,
                            NumberField* input2) {
    NumberField* field = refused.field == 1 ? input1 : input2;
    const qsizetype start = FieldPosition(*field, refused.byteOffset);
    const qsizetype end = FieldPosition(*field, refused.byteOffset + refused.byteLength);
    field->setFocus(Qt::OtherFocusReason);
    field->setSelection(start, end - start);
}

}  // namespace quorvel::ui
