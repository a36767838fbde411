#include "EditMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>

namespace quorvel::ui {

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
    if (!icon.isNull()) action->setIcon(icon);
}

}  // namespace quorvel::ui
