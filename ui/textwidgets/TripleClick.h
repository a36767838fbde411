#pragma once
// Tells a third click from a new first one: a press soon after a double click and near it.

#include <QApplication>
#include <QElapsedTimer>
#include <QPoint>

namespace quorvel::ui {

class TripleClick {
  public:
    void DoubleClicked(QPoint at) {
        sinceDoubleClick_.start();
        doubleClickPoint_ = at;
    }

    // Whether a press at this point is the third click; the press after it is a first one.
    bool IsThirdClick(QPoint at) {
        const bool third =
            sinceDoubleClick_.isValid() &&
            sinceDoubleClick_.elapsed() < QApplication::doubleClickInterval() &&
            (at - doubleClickPoint_).manhattanLength() < QApplication::startDragDistance();
        sinceDoubleClick_.invalidate();
        return third;
    }

  private:
    QElapsedTimer sinceDoubleClick_;
    QPoint doubleClickPoint_;
};

}  // namespace quorvel::ui
