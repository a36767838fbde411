#pragma once
// Entries of the editing menus of the long text widgets, worded and drawn as in
// Qt's text widgets, so the loaded Qt translation gives them in German.

#include <QKeySequence>
#include <QString>

class QAction;

namespace quorvel::ui {

// The translation of text in Qt's context (such as "QLineEdit"), followed by the shortcut of
// key where there is one.
QString EditMenuEntry(const char* context, const char* text, QKeySequence::StandardKey key);

// Gives action the icon of that name from the desktop's theme, where the theme has one.
void SetThemeIcon(QAction* action, const char* name);

}  // namespace quorvel::ui
