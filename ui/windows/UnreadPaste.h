#pragma once
// A paste whose text another program did not hand over in time, as can happen with a number
// of many millions of digits, is told to the user instead of passing silently.

namespace quorvel::ui {

class LongLineEdit;

// Shows a German warning over field's window whenever a paste into field gets no text.
void TellWhenPasteFails(LongLineEdit* field);

}  // namespace quorvel::ui
