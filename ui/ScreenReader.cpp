#include "ScreenReader.h"

#include <QAccessible>
#include <QWidget>
#include <cassert>

namespace quorvel::ui {

void NameControlsForScreenReaders(QWidget* window) {
    for (const AccessibleNameEntry& entry : kAccessibleNames) {
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(entry.object));
        assert(control != nullptr && "named control missing from the window");
        if (control != nullptr) control->setAccessibleName(QString::fromUtf8(entry.name));
    }
}

void AnnounceText(QWidget* source, const QString& text) {
    // The whole text counts as replaced, so that a reader speaks all of it.
    QAccessibleTextUpdateEvent event(source, 0, text, text);
    QAccessible::updateAccessibility(&event);
}

}  // namespace quorvel::ui
