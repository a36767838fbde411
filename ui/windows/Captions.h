#pragma once
// SetCaptions: writes the product texts into the three windows.

#include "MainWindowModel.h"

namespace quorvel::ui {

class AboutWindow;
class SplashWindow;

// Writes the main window's title into frm and the product texts into the splash and About
// windows. A splash window that has already closed (nullptr) is skipped.
void SetCaptions(MainWindowModel& frm, SplashWindow* splash, AboutWindow* about);

}  // namespace quorvel::ui
