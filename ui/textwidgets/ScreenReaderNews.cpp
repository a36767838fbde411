/*
 * Turns a text widget's changes into Qt accessibility events, one function per kind of news, and
 * cuts the text around the caret into fixed windows. Each Tell function builds its event on the
 * stack and passes it straight to QAccessible::updateAccessibility.
 */
#include "ScreenReaderNews.h"

#include <QAccessible>
#include <algorithm>

namespace quorvel::ui {

// Windows start at whole multiples of kReaderWindow: at 10000 in a text of 20000 units gives first
// 2 * 4096 = 8192 and the window [8192, 12288).
std::pair<std::size_t, std::size_t> ReaderWindowAt(std::size_t at, std::size_t length) {
    at = std::min(at, length);
    // A caret at the very end would start an empty window, as at 8192 of 8192; one unit back gives
    // [4096, 8192) instead. An empty text keeps [0, 0).
    if (at == length && at > 0) --at;
    const std::size_t first = at / kReaderWindow * kReaderWindow;
    return {first, std::min(length, first + kReaderWindow)};
}

bool ReadersListen() {
    return QAccessible::isActive();
}

void TellCaretMoved(QObject* widget, qsizetype caret) {
    QAccessibleTextCursorEvent event(widget, static_cast<int>(caret));
    QAccessible::updateAccessibility(&event);
}

void TellSelectionChanged(QObject* widget, qsizetype begin, qsizetype end, qsizetype caret) {
    QAccessibleTextSelectionEvent event(widget, static_cast<int>(begin), static_cast<int>(end));
    // The selection event carries the caret too, which may stand at either end of the selection.
    event.setCursorPosition(static_cast<int>(caret));
    QAccessible::updateAccessibility(&event);
}

void TellTextRemoved(QObject* widget, qsizetype position, const QString& removed) {
    QAccessibleTextRemoveEvent event(widget, static_cast<int>(position), removed);
    QAccessible::updateAccessibility(&event);
}

void TellTextInserted(QObject* widget, qsizetype position, const QString& inserted) {
    QAccessibleTextInsertEvent event(widget, static_cast<int>(position), inserted);
    QAccessible::updateAccessibility(&event);
}

void TellTextReplaced(QObject* widget, qsizetype position, const QString& removed,
                      const QString& inserted) {
    QAccessibleTextUpdateEvent event(widget, static_cast<int>(position), removed, inserted);
    QAccessible::updateAccessibility(&event);
}

}  // namespace quorvel::ui
