#pragma once
// Where a text widget's selection goes: the clipboard on Ctrl+C, and on X11 the primary
// selection whenever the user selects, for a middle click elsewhere.

#include <QClipboard>
#include <QString>

namespace quorvel::ui {

// Puts a selected text on the clipboard, or into the X11 selection with QClipboard::Selection.
void PutSelectedText(const QString& text, QClipboard::Mode mode);

// Whether the platform keeps an X11 selection. Widgets ask before they make the selected
// text, which costs time for a long selection.
bool HasSelectionBuffer();

}  // namespace quorvel::ui
