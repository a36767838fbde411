// The X11 primary selection and the middle click, on the xcb platform (under Xvfb): each row
// runs on a QLineEdit and on the long line edit, and text, caret and what the selection
// holds must agree.

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "BothEdits.h"

class LongLineEditX11SelectionTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void selectionAndMiddleClick_data();
    void selectionAndMiddleClick();
};

void LongLineEditX11SelectionTest::initTestCase() {
    if (!QGuiApplication::clipboard()->supportsSelection()) {
        QSKIP("this platform has no X11 selection");
    }
}

void LongLineEditX11SelectionTest::selectionAndMiddleClick_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("dragFrom");  // a mouse drag over characters, -1: none
    QTest::addColumn<int>("dragTo");
    QTest::addColumn<int>("middleClick");  // the character clicked with the middle button, -1: none
    QTest::newRow("Shift+Home offers the text") << "Shift+Home" << -1 << -1 << -1;
    QTest::newRow("Shift+Left twice") << "Shift+Left Shift+Left" << -1 << -1 << -1;
    QTest::newRow("a mouse drag offers its selection") << "" << 1 << 3 << -1;
    QTest::newRow("Ctrl+A") << "Ctrl+A" << -1 << -1 << -1;
    QTest::newRow("middle click pastes where it clicks") << "" << -1 << -1 << 2;
    QTest::newRow("middle click after a selection") << "Shift+Left" << -1 << -1 << 1;
    // The selection holds what was selected, whatever becomes of the text or the selection.
    QTest::newRow("typing over the selection") << "Shift+Home 7" << -1 << -1 << -1;
    QTest::newRow("the selection given up") << "Shift+Left Shift+Left Home" << -1 << -1 << -1;
    QTest::newRow("Backspace on the selection") << "Shift+Left Backspace" << -1 << -1 << -1;
    QTest::newRow("Backspace on the selection, undone")
        << "Shift+Left Backspace Ctrl+Z" << -1 << -1 << -1;
    QTest::newRow("middle click over the selection") << "Shift+Left" << -1 << -1 << 4;
}

void LongLineEditX11SelectionTest::selectionAndMiddleClick() {
    QFETCH(QString, keys);
    QFETCH(int, dragFrom);
    QFETCH(int, dragTo);
    QFETCH(int, middleClick);
    BothEdits edits(QStringLiteral("12345"));
    QClipboard* clipboard = QGuiApplication::clipboard();
    QString offered[2];
    QWidget* both[] = {edits.stock, edits.ours};
    for (int i = 0; i < 2; ++i) {
        clipboard->setText(QStringLiteral("abc"), QClipboard::Selection);
        QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("abc"));
        Press(both[i], keys);
        if (dragFrom >= 0) {
            const QPoint from = Middle(edits.ours, dragFrom) - QPoint(2, 0);
            const QPoint to = Middle(edits.ours, dragTo) - QPoint(2, 0);
            QTest::mousePress(both[i], Qt::LeftButton, {}, from);
            MoveHeld(both[i], to);
            QTest::mouseRelease(both[i], Qt::LeftButton, {}, to);
        }
        if (middleClick >= 0) {
            const QPoint at = Middle(edits.ours, middleClick) - QPoint(2, 0);
            QTest::mouseClick(both[i], Qt::MiddleButton, {}, at);
        }
        offered[i] = clipboard->text(QClipboard::Selection);
    }
    QCOMPARE(edits.ours->text(), edits.stock->text());
    QCOMPARE(edits.ours->cursorPosition(), edits.stock->cursorPosition());
    QCOMPARE(edits.ours->selectedText(), edits.stock->selectedText());
    QCOMPARE(offered[1], offered[0]);
}

QTEST_MAIN(LongLineEditX11SelectionTest)
#include "LongLineEditX11SelectionTest.moc"
