#pragma once
// A warning the window shows without waiting for it: the user reads it and goes on.

#include <QString>

class QWidget;

namespace quorvel::ui {

// Opens a window-modal warning with text over about's window, titled as that window, named
// objectName for tests; it is deleted when closed.
void ShowWarning(QWidget* about, const QString& text, const QString& objectName);

}  // namespace quorvel::ui
