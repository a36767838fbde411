#pragma once
// While a drag of the selection holds the mouse beyond an edge of a text widget, the view
// keeps scrolling in steps, as long as the button is held and the mouse stays out.

#include <QBasicTimer>
#include <QPoint>
#include <QTimerEvent>

namespace quorvel::ui {

class EdgeScroll {
  public:
    // The mouse is beyond an edge at this point: steps come to receiver's timerEvent.
    void Hold(QPoint at, QObject* receiver) {
        point_ = at;
        if (!timer_.isActive()) timer_.start(kStepInterval, receiver);
    }
    // The mouse came back or the button went up.
    void Stop() { timer_.stop(); }
    // Whether event is a step; the drag then goes on to point().
    bool IsStep(const QTimerEvent* event) const { return event->timerId() == timer_.timerId(); }
    QPoint point() const { return point_; }

  private:
    // Milliseconds between steps.
    static constexpr int kStepInterval = 50;

    QBasicTimer timer_;
    QPoint point_;
};

}  // namespace quorvel::ui
