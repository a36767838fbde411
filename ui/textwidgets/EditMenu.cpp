/*
 * Builds context menus that look like those of Qt's own text widgets. Each entry takes its text
 * from Qt's translation in the given context, followed by the shortcut's native text, and gets the
 * desktop theme's icon where the theme has one. The menu is shown without blocking and deletes
 * itself when it closes.
 */
#include "EditMenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>

namespace quorvel::ui {
namespace {

// A tab separates the label from the shortcut column; no shortcut is added for UnknownKey or when
// the application turns off shortcuts in context menus.
QString EditMenuEntry(const char* context, const char* text, QKeySequence::StandardKey key) {
    QString entry = QCoreApplication::translate(context, text);
    if (key != QKeySequence::UnknownKey &&
        !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)) {
        entry += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
    }
    return entry;
}

void SetThemeIcon(QAction* action, const char* name) {
    const QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    // When the theme has no such icon, the action stays without one.
    if (!icon.isNull()) action->setIcon(icon);
}

}  // namespace

QMenu* NewEditMenu(QWidget* widget) {
    auto* menu = new QMenu(widget);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    return menu;
}

QAction* AddEditEntry(QMenu* menu, const char* context, const char* text,
                      QKeySequence::StandardKey key, const char* icon, bool enabled) {
    QAction* action = menu->addAction(EditMenuEntry(context, text, key));
    action->setEnabled(enabled);
    SetThemeIcon(action, icon);
    return action;
}

void PopUpEditMenu(QMenu* menu, const QContextMenuEvent* event) {
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // popup returns at once; WA_DeleteOnClose frees the menu when it closes.
    menu->popup(event->globalPos());
}

}  // namespace quorvel::ui
