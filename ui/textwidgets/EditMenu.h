#pragma once
// The editing menus of the long text widgets, worded and drawn as in Qt's text widgets, so
// the loaded Qt translation gives them in German.

#include <QKeySequence>

class QAction;
class QContextMenuEvent;
class QMenu;
class QWidget;

namespace quorvel::ui {

// An empty editing menu of widget, named as Qt names its text widgets' menus.
QMenu* NewEditMenu(QWidget* widget);

// Adds an entry: text as Qt translates it in context (such as "QLineEdit"), followed by the
// shortcut of key where there is one, with the desktop theme's icon of that name.
QAction* AddEditEntry(QMenu* menu, const char* context, const char* text,
                      QKeySequence::StandardKey key, const char* icon, bool enabled);

// Shows menu where the context menu was asked for; it deletes itself when it closes.
void PopUpEditMenu(QMenu* menu, const QContextMenuEvent* event);

}  // namespace quorvel::ui
