#pragma once
// After a refused number: the field with the first character that is not allowed takes the
// focus with that character selected, so the user finds it in a long number.

#include "Engine.h"

namespace quorvel::ui {

class LongLineEdit;

// Selects refused's character in input1 or input2 (by refused.field) and focuses that field.
// The field must still hold the text the engine checked.
void SelectRefusedCharacter(const RefusedCharacter& refused, LongLineEdit* input1,
                            LongLineEdit* input2);

}  // namespace quorvel::ui
