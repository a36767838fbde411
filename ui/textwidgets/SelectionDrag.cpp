/*
 * Starts a drag of selected text only once a waiting press has moved far enough, then runs it
 * through QDrag until it ends.
 */
#include "SelectionDrag.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QWidget>

namespace quorvel::ui {

bool SelectionDrag::StartsAt(QPoint at, Qt::MouseButtons buttons) {
    if (!pending_ || !(buttons & Qt::LeftButton)) return false;
    // The distance is Manhattan: a move from (10, 10) to (13, 12) counts 5 against the desktop's
    // start distance.
    if ((at - pressPoint_).manhattanLength() < QApplication::startDragDistance()) return false;
    pending_ = false;
    return true;
}

QMimeData* DraggedTextData(const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

DragOutcome DragTextOut(QWidget* source, const QString& text, Qt::DropActions actions,
                        Qt::DropAction proposed) {
    auto* drag = new QDrag(source);
    drag->setMimeData(DraggedTextData(text));
    // exec runs its own event loop and returns only once the drop is done or given up.
    const Qt::DropAction action = drag->exec(actions, proposed);
    return {action, drag->target()};
}

}  // namespace quorvel::ui
