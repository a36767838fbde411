// Dragging a selection out of either widget: a press inside the selection and a move beyond
// the drag distance start a drag whose data is the selected text as text/plain; a press and a
// move shorter than that start none. QDrag::exec blocks on a platform that drags: the data is
// read while the drag runs (or, where the platform ends it at once, right after), and the
// drag is then given up, as a user pressing Esc would.

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <optional>

#include "LongLineEdit.h"
#include "LongTextView.h"

using quorvel::ui::LongLineEdit;
using quorvel::ui::LongTextView;

namespace {

// What a drag started by source carried, read from the drag itself.
struct DraggedData {
    QString text;
    QStringList formats;
};

std::optional<DraggedData> DragOf(QWidget* source) {
    const QDrag* drag = source->findChild<QDrag*>();
    if (drag == nullptr || drag->mimeData() == nullptr) return std::nullopt;
    return DraggedData{drag->mimeData()->text(), drag->mimeData()->formats()};
}

void SendMouse(QWidget* target, QEvent::Type type, QPoint point, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QMouseEvent event(type, point, target->mapToGlobal(point), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Presses at from and moves the held button to to; what a drag started then carried.
std::optional<DraggedData> PressAndMove(QWidget* source, QWidget* target, QPoint from, QPoint to) {
    std::optional<DraggedData> seen;
    bool moving = false;
    // Runs inside a blocking drag, or later where the drag ended at once.
    QTimer::singleShot(0, source, [source, &seen, &moving] {
        if (!moving) return;
        seen = DragOf(source);
        QDrag::cancel();
    });
    SendMouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    moving = true;
    SendMouse(target, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    moving = false;
    if (!seen) seen = DragOf(source);
    SendMouse(target, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
    return seen;
}

}  // namespace

class SelectionDragOutTest : public QObject {
    Q_OBJECT
  private slots:
    void fromTheLineEdit_data();
    void fromTheLineEdit();
    void fromTheTextView_data();
    void fromTheTextView();
};

void SelectionDragOutTest::fromTheLineEdit_data() {
    QTest::addColumn<int>("distance");  // pixels the mouse moves to the right
    QTest::addColumn<bool>("drags");
    QTest::newRow("beyond the drag distance") << QApplication::startDragDistance() + 3 << true;
    QTest::newRow("short of it") << 1 << false;
}

void SelectionDragOutTest::fromTheLineEdit() {
    QFETCH(int, distance);
    QFETCH(bool, drags);
    QWidget window;
    auto* edit = new LongLineEdit(&window);
    edit->setGeometry(10, 10, 400, 24);
    edit->setText(QStringLiteral("zwei drei vier"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    edit->setSelection(5, 4);  // "drei"
    edit->setCursorPosition(6);
    const int inside = edit->cursorRect().center().x();
    edit->setSelection(5, 4);
    const QPoint from(inside, edit->height() / 2);
    const std::optional<DraggedData> dragged =
        PressAndMove(edit, edit, from, from + QPoint(distance, 0));
    QCOMPARE(dragged.has_value(), drags);
    if (drags) {
        QCOMPARE(dragged->text, QStringLiteral("drei"));
        QVERIFY(dragged->formats.contains(QStringLiteral("text/plain")));
        // Dropped nowhere: the text stays as it was.
        QCOMPARE(edit->text(), QStringLiteral("zwei drei vier"));
    }
}

void SelectionDragOutTest::fromTheTextView_data() {
    fromTheLineEdit_data();
}

void SelectionDragOutTest::fromTheTextView() {
    QFETCH(int, distance);
    QFETCH(bool, drags);
    QWidget window;
    auto* view = new LongTextView(&window);
    view->setGeometry(10, 10, 400, 120);
    view->setUtf8("Addition und Subtraktion:\r\nGeben Sie Zahlen an.");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    view->setSelection(9, 20);  // "und Subtraktion:\nGeb"
    const QPoint from = view->characterRect(14).center();
    const std::optional<DraggedData> dragged =
        PressAndMove(view, view->viewport(), from, from + QPoint(distance, 0));
    QCOMPARE(dragged.has_value(), drags);
    if (drags) {
        QCOMPARE(dragged->text, QStringLiteral("und Subtraktion:\nGeb"));
        QVERIFY(dragged->formats.contains(QStringLiteral("text/plain")));
    }
}

QTEST_MAIN(SelectionDragOutTest)
#include "SelectionDragOutTest.moc"
