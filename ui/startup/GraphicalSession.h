#pragma once
// The window needs a graphical session. Without one the program says so in one line, names
// the way to start it on a virtual display, and ends with status 1, instead of Qt's abort.

namespace quorvel::ui {

// The line written to standard error when there is no usable display.
inline constexpr const char* kNoDisplayMessage =
    "quorvel braucht eine grafische Sitzung (X11 oder Wayland) und fand keine nutzbare "
    "Anzeige; auf einer virtuellen Anzeige startet es mit: xvfb-run -a quorvel\n";

// Exit status of a start without a usable display.
inline constexpr int kExitNoDisplay = 1;

// True when neither DISPLAY nor WAYLAND_DISPLAY names a display and QT_QPA_PLATFORM chooses
// no platform either: Qt would find nothing to show the window on.
bool NoDisplayNamed();

// Writes kNoDisplayMessage and ends the program with kExitNoDisplay.
[[noreturn]] void ExitForMissingDisplay();

// Watches Qt's messages while the application object is made: should Qt find no platform to
// show windows on (a display that is named but cannot be reached), the program ends through
// ExitForMissingDisplay. Qt's other messages of that time are held back and passed on when
// the guard ends.
class DisplayFailureGuard {
  public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};

}  // namespace quorvel::ui
