#pragma once
// Dragging a selection out of a text widget: a press inside the selection waits until the
// mouse has moved the desktop's drag distance, then the selected text leaves as text/plain.
// A click inside the selection without moving is no drag; the widget handles its release.

#include <QPoint>
#include <QString>
#include <Qt>

class QMimeData;
class QObject;
class QWidget;

namespace quorvel::ui {

class SelectionDrag {
  public:
    // The left button went down inside the selection at this point.
    void Press(QPoint at) {
        pending_ = true;
        pressPoint_ = at;
    }
    bool pending() const { return pending_; }
    // The button came up; whether a press inside the selection was still waiting.
    bool Release() {
        const bool was = pending_;
        pending_ = false;
        return was;
    }
    // Whether a move to at with these buttons starts the drag now; the wait ends then.
    bool StartsAt(QPoint at, Qt::MouseButtons buttons);

  private:
    bool pending_ = false;
    QPoint pressPoint_;
};

// What a dragged selection carries: its text, as text/plain.
QMimeData* DraggedTextData(const QString& text);

// What became of a drag: what the target did with the text, and which target it was.
struct DragOutcome {
    Qt::DropAction action = Qt::IgnoreAction;
    QObject* target = nullptr;
};

// Drags text out of source and returns once it was dropped or the drag was given up.
DragOutcome DragTextOut(QWidget* source, const QString& text, Qt::DropActions actions,
                        Qt::DropAction proposed);

}  // namespace quorvel::ui
