#pragma once
// The main window when the user makes it larger than designed: the number fields, the result
// field and the remainder field grow wider, the words box wider and taller, and what stands
// at the right of the fields (lengths, copy and paste buttons, "Reset", "Calc!") moves with
// their right edge. The rest keeps its place. At the designed size, or smaller, nothing moves.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace quorvel::ui {

class GrowingLayout : public QObject {
  public:
    // Takes the places of client's named controls as they stand now as the designed ones, for
    // a client area of the designed size.
    GrowingLayout(QWidget* client, QSize designed);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Growth { Stays, FollowsRightEdge, Wider, WiderAndTaller };
    struct Control {
        QPointer<QWidget> widget;
        QRect designed;
        Growth growth;
    };

    static Growth GrowthOf(const QString& name);
    void Arrange(QSize size);

    QWidget* client_;
    QSize designed_;
    std::vector<Control> controls_;
};

}  // namespace quorvel::ui
