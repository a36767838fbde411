#pragma once
// The window's procedures that touch only the window: lengths, the operation switch, "Reset".

#include "MainWindowModel.h"

namespace quorvel {

void ShowLengths(MainWindowModel& window);    // the four length labels
void ShowOperation(MainWindowModel& window);  // sign, division controls, help text
void ResetFields(MainWindowModel& window);    // empty text boxes, "0" in the length labels

}  // namespace quorvel
