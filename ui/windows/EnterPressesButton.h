#pragma once
// Command buttons of a window that is no dialog: Enter presses them as Space does.

class QPushButton;

namespace quorvel::ui {

// Enter and the keypad's Enter on the focused button click it; other keys go on to the button.
void LetEnterPress(QPushButton* button);

}  // namespace quorvel::ui
