// The long line edit held to QLineEdit row by row: each row of the keyboard, clipboard and
// input-method tables runs on both, and text, caret, selection, clipboard, what an input
// method is told and the signals must agree. An input method's composition in a
// right-aligned field is drawn inside the text, as the whole text would be.

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextCharFormat>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "BothEdits.h"
#include "LongLineEdit.h"

using quorvel::ui::LongLineEdit;

namespace {

// Builds one input-method event whose preedit is shown as a composition but is not part of the
// text, while the commit string goes into the text; sendEvent delivers it at once, although
// BothEdits gave neither edit focus. compositionStandsInsideARightAlignedText passes its own
// TextFormat and Cursor attributes; every other caller leaves them empty.
void SendInputMethod(QWidget* edit, const QString& preedit, const QString& commit,
                     const QList<QInputMethodEvent::Attribute>& attributes = {}) {
    QInputMethodEvent event(preedit, attributes);
    event.setCommitString(commit);
    QApplication::sendEvent(edit, &event);
}

const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");
// Three UTF-16 units, a base letter, a combining mark and x, so the rows built on it check whether
// both edits step over and delete the letter and its mark in the same way.
const QString kAccented = QStringLiteral("e\u0301x");  // e, combining acute, x

}  // namespace

// Each slot with a _data partner runs once per row added there, and QFETCH reads the row's columns
// by name, so a column renamed in one place must be renamed in the other.
class LongLineEditBesideQLineEditTest : public QObject {
    Q_OBJECT
  private slots:
    void keysAndClipboard_data();
    void keysAndClipboard();
    void inputMethod_data();
    void inputMethod();
    void signalsOfALineEdit_data();
    void signalsOfALineEdit();
    void compositionStandsInsideARightAlignedText();
    void drawsWhatALineEditDraws_data();
    void drawsWhatALineEditDraws();
    void mouse_data();
    void mouse();
    void doubleClickAndDrag_data();
    void doubleClickAndDrag();
    void dropOfText_data();
    void dropOfText();
    void rightToLeft_data();
    void rightToLeft();
};

// The text column is the edits' starting text and keys is the space-separated list that Press
// sends; every row is checked only by agreement with QLineEdit, never against a fixed result.
void LongLineEditBesideQLineEditTest::keysAndClipboard_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    const QString emojiText = QStringLiteral("a") + kEmoji + QStringLiteral("b");
    QTest::newRow("End after an emoji") << emojiText << "End";
    QTest::newRow("Right over an emoji") << emojiText << "Home Right Right";
    QTest::newRow("Left over an emoji") << emojiText << "End Left Left";
    QTest::newRow("Shift+Left over an emoji, copied")
        << emojiText << "End Shift+Left Shift+Left Ctrl+C";
    QTest::newRow("Backspace over an emoji") << emojiText << "End Backspace Backspace";
    QTest::newRow("Delete of an emoji") << emojiText << "Home Right Delete";
    QTest::newRow("Right over a combining accent") << kAccented << "Home Right";
    QTest::newRow("Left over a combining accent") << kAccented << "End Left Left";
    QTest::newRow("Delete of a letter with its accent") << kAccented << "Home Delete";
    QTest::newRow("Backspace after an accent") << kAccented << "End Left Backspace";
    // Undo grouping: whether two Backspaces come back as one step or as two is left to QLineEdit,
    // and ours must end with the same text and the same isUndoAvailable.
    QTest::newRow("Backspaces undone at once") << "123"
                                               << "Backspace Backspace Ctrl+Z";
    QTest::newRow("Deletes undone at once") << "123"
                                            << "Home Delete Delete Ctrl+Z";
    QTest::newRow("Backspaces, undo, redo") << "123"
                                            << "Backspace Backspace Ctrl+Z Ctrl+Y";
    QTest::newRow("typing undone at once") << ""
                                           << "1 2 3 Ctrl+Z";
    // On "12", Left puts the caret before 2 and typing 3 gives "132"; the row checks that Ctrl+Z
    // then undoes only the typing.
    QTest::newRow("typing after a move is a step of its own") << "12"
                                                              << "Left 3 Ctrl+Z";
    QTest::newRow("Backspace then typing") << "123"
                                           << "Backspace 4 Ctrl+Z";
    QTest::newRow("Backspace then typing, undone twice") << "123"
                                                         << "Backspace 4 Ctrl+Z Ctrl+Z";
    QTest::newRow("Backspaces after a move") << "12345"
                                             << "Backspace Left Backspace Ctrl+Z";
    QTest::newRow("Shift+Home") << "12 345"
                                << "Left Shift+Home";
    QTest::newRow("Ctrl+Left, Shift+End") << "12 345"
                                          << "Ctrl+Left Shift+End";
    QTest::newRow("copy") << "abc"
                          << "Shift+Left Shift+Left Ctrl+C";
    QTest::newRow("cut all") << "abc"
                             << "Ctrl+A Ctrl+X";
    // On "abc", Shift+Left selects c and Ctrl+X leaves "ab", Home moves to the start, and the two
    // pastes put two copies of c there, so the clipboard and the text both take part.
    QTest::newRow("cut, paste twice") << "abc"
                                      << "Shift+Left Ctrl+X Home Ctrl+V Ctrl+V";
    QTest::newRow("paste replaces the selection") << "abc"
                                                  << "Shift+Left Ctrl+C Ctrl+A Ctrl+V";
    QTest::newRow("Ctrl+Backspace") << "12 345"
                                    << "Ctrl+Backspace";
    QTest::newRow("selection typed over") << "12345"
                                          << "Shift+Left Shift+Left 9";
    QTest::newRow("selection deleted, undone") << "12345"
                                               << "Shift+Left Shift+Left Backspace Ctrl+Z";
    QTest::newRow("selection deleted with Delete, undone") << "12345"
                                                           << "Home Shift+Right Delete Ctrl+Z";
    QTest::newRow("selection typed over, undone") << "12345"
                                                  << "Shift+Left Shift+Left 9 8 Ctrl+Z";
    QTest::newRow("selection typed over, undone twice")
        << "12345"
        << "Shift+Left Shift+Left 9 8 Ctrl+Z Ctrl+Z";
    QTest::newRow("paste over all, undone") << "abc"
                                            << "Shift+Left Ctrl+C Ctrl+A Ctrl+V Ctrl+Z";
    QTest::newRow("cut, undone") << "abc"
                                 << "Shift+Left Ctrl+X Ctrl+Z";
    QTest::newRow("selection deleted, undone, redone")
        << "12345"
        << "Shift+Left Shift+Left Backspace Ctrl+Z Ctrl+Y";
}

void LongLineEditBesideQLineEditTest::keysAndClipboard() {
    QFETCH(QString, text);
    QFETCH(QString, keys);
    BothEdits edits(text);
    // The edits share the one system clipboard, so it is set to the same text before each run and
    // the stock result is read before ours runs. A row that copies nothing then compares "vorher"
    // with "vorher".
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    Press(edits.stock, keys);
    const QString stockClipboard = QGuiApplication::clipboard()->text();
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    Press(edits.ours, keys);
    QCOMPARE(edits.ours->text(), edits.stock->text());
    QCOMPARE(edits.ours->cursorPosition(), edits.stock->cursorPosition());
    QCOMPARE(edits.ours->selectionStart(), edits.stock->selectionStart());
    QCOMPARE(edits.ours->selectedText(), edits.stock->selectedText());
    QCOMPARE(QGuiApplication::clipboard()->text(), stockClipboard);
    // Shows whether the grouping of the keys left an undo step on both edits, even where the texts
    // already agree.
    QCOMPARE(edits.ours->isUndoAvailable(), edits.stock->isUndoAvailable());
}

void LongLineEditBesideQLineEditTest::inputMethod_data() {
    QTest::addColumn<QString>("text");
    // A row's keys are sent first, then the preedit and commit as one input-method event.
    QTest::addColumn<QString>("keys");  // before the input method speaks
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<QString>("commit");
    const QString emojiText = QStringLiteral("a") + kEmoji + QStringLiteral("b");
    QTest::newRow("commit") << "12"
                            << ""
                            << ""
                            << "3";
    QTest::newRow("composing") << "12"
                               << "Left"
                               << "x"
                               << "";
    QTest::newRow("commit over a selection") << "123"
                                             << "Shift+Left"
                                             << ""
                                             << "ä";
    // With neither a preedit nor a commit, no event is sent, and the row only compares what an
    // input method is told with the caret after the emoji or between it and b.
    QTest::newRow("after an emoji") << emojiText << "End"
                                    << ""
                                    << "";
    QTest::newRow("between an emoji and b") << emojiText << "End Left"
                                            << ""
                                            << "";
}

void LongLineEditBesideQLineEditTest::inputMethod() {
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QFETCH(QString, preedit);
    QFETCH(QString, commit);
    BothEdits edits(text);
    // Each edit holds its own state, so running one after the other cannot change the other's
    // result, unlike the shared clipboard in keysAndClipboard.
    for (QWidget* edit : {static_cast<QWidget*>(edits.stock), static_cast<QWidget*>(edits.ours)}) {
        Press(edit, keys);
        if (!preedit.isEmpty() || !commit.isEmpty()) SendInputMethod(edit, preedit, commit);
    }
    QCOMPARE(edits.ours->text(), edits.stock->text());
    QCOMPARE(edits.ours->cursorPosition(), edits.stock->cursorPosition());
    // These queries give the caret, the anchor and the surrounding text that an input method
    // reads, and each QVariant answer must equal the line edit's.
    for (const Qt::InputMethodQuery query :
         {Qt::ImCursorPosition, Qt::ImAnchorPosition, Qt::ImSurroundingText, Qt::ImCurrentSelection,
          Qt::ImTextBeforeCursor, Qt::ImTextAfterCursor, Qt::ImAbsolutePosition}) {
        QCOMPARE(edits.ours->inputMethodQuery(query), edits.stock->inputMethodQuery(query));
    }
}

void LongLineEditBesideQLineEditTest::signalsOfALineEdit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::newRow("typing") << "12"
                            << "3 4";
    QTest::newRow("Backspace, undo") << "12"
                                     << "Backspace Ctrl+Z";
    QTest::newRow("moves only") << "12"
                                << "Left Home End";
    QTest::newRow("select and cut") << "123"
                                    << "Shift+Left Ctrl+X";
    // Typing and then Enter gives textChanged, textEdited, returnPressed and editingFinished; the
    // next row checks Enter with the text unchanged.
    QTest::newRow("Enter") << "12"
                           << "3 Return";
    QTest::newRow("Enter unchanged") << "12"
                                     << "Return";
}

// textChanged, textEdited, returnPressed and editingFinished come as from a line edit, with
// the same texts.
void LongLineEditBesideQLineEditTest::signalsOfALineEdit() {
    QFETCH(QString, text);
    QFETCH(QString, keys);
    BothEdits edits(text);
    // The spies are made after the BothEdits constructor has set the text, so they record only
    // what the key presses emit.
    QSignalSpy stockChanged(edits.stock, &QLineEdit::textChanged);
    QSignalSpy stockEdited(edits.stock, &QLineEdit::textEdited);
    QSignalSpy stockReturn(edits.stock, &QLineEdit::returnPressed);
    QSignalSpy stockFinished(edits.stock, &QLineEdit::editingFinished);
    QSignalSpy oursChanged(edits.ours, &LongLineEdit::textChanged);
    QSignalSpy oursEdited(edits.ours, &LongLineEdit::textEdited);
    QSignalSpy oursReturn(edits.ours, &LongLineEdit::returnPressed);
    QSignalSpy oursFinished(edits.ours, &LongLineEdit::editingFinished);
    Press(edits.stock, keys);
    Press(edits.ours, keys);
    // A QSignalSpy is a list of argument lists, so comparing two spies whole checks the number of
    // emissions, their order and the text each one carried.
    QCOMPARE(oursChanged, stockChanged);
    QCOMPARE(oursEdited, stockEdited);
    QCOMPARE(oursReturn.count(), stockReturn.count());
    QCOMPARE(oursFinished.count(), stockFinished.count());
}

// "123" with "4567" composed after it shows as "1234567" would, right-aligned and whole.
void LongLineEditBesideQLineEditTest::compositionStandsInsideARightAlignedText() {
    // Two separate windows: one composes after "123" and the other already holds the whole
    // "1234567", and both are right-aligned so that any shift of the composed text shows in the
    // pixels.
    BothEdits composing(QStringLiteral("123"), Qt::AlignRight);
    BothEdits whole(QStringLiteral("1234567"), Qt::AlignRight);
    // A plain format over the four preedit units, and the input method's cursor after them with
    // length 0, which QInputMethodEvent treats as hidden, so nothing but the text is drawn.
    const QList<QInputMethodEvent::Attribute> plain = {
        {QInputMethodEvent::TextFormat, 0, 4, QTextCharFormat()},
        {QInputMethodEvent::Cursor, 4, 0, QVariant()}};
    SendInputMethod(composing.ours, QStringLiteral("4567"), QString(), plain);
    // A preedit is only shown: the text stays "123" while the composition is drawn.
    QCOMPARE(composing.ours->text(), QStringLiteral("123"));
    // grab renders the widget into a pixmap, so the images match only if every pixel of the
    // composed field equals the field that holds the whole text.
    QCOMPARE(composing.ours->grab().toImage(), whole.ours->grab().toImage());

    // The input method's cursor and formats are its own: an underline shows.
    const QTextCharFormat underlined = [] {
        QTextCharFormat format;
        format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        return format;
    }();
    // The same preedit sent with an underline format and no cursor attribute; the images must now
    // differ, which shows that formats from the input method are drawn and not dropped.
    SendInputMethod(composing.ours, QStringLiteral("4567"), QString(),
                    {{QInputMethodEvent::TextFormat, 0, 4, underlined}});
    QVERIFY(composing.ours->grab().toImage() != whole.ours->grab().toImage());
    // An empty preedit with a commit ends the composition and inserts 4567 at the caret, which
    // setText left at the end of "123".
    SendInputMethod(composing.ours, QString(), QStringLiteral("4567"));
    QCOMPARE(composing.ours->text(), QStringLiteral("1234567"));
    QCOMPARE(composing.ours->grab().toImage(), whole.ours->grab().toImage());
}

// Indices into "zwei drei vier fünf": 2 lies in zwei, 6 in drei (d is 5, r is 6) and 11 in vier (v
// is 10, i is 11).
void LongLineEditBesideQLineEditTest::mouse_data() {
    QTest::addColumn<int>("pressed");  // the character pressed on
    QTest::addColumn<int>("moved");    // the character the mouse moves to, -1: none
    QTest::newRow("click") << 6 << -1;
    QTest::newRow("drag") << 6 << 11;
    QTest::newRow("drag backwards") << 11 << 2;
}

void LongLineEditBesideQLineEditTest::mouse() {
    QFETCH(int, pressed);
    QFETCH(int, moved);
    BothEdits edits(QStringLiteral("zwei drei vier fünf"));
    // Measured in ours only. Both edits have the same width, height, font and alignment, so the
    // same widget-local point falls on the same character in the line edit.
    const QPoint from = Middle(edits.ours, pressed);
    const QPoint to = moved >= 0 ? Middle(edits.ours, moved) : from;
    for (QWidget* edit : {static_cast<QWidget*>(edits.stock), static_cast<QWidget*>(edits.ours)}) {
        // Press, an optional move with the button held, then release at the end point, which for a
        // click is the point pressed.
        QTest::mousePress(edit, Qt::LeftButton, {}, from);
        if (moved >= 0) MoveHeld(edit, to);
        QTest::mouseRelease(edit, Qt::LeftButton, {}, to);
    }
    QCOMPARE(edits.ours->selectedText(), edits.stock->selectedText());
    QCOMPARE(edits.ours->cursorPosition(), edits.stock->cursorPosition());
}

void LongLineEditBesideQLineEditTest::doubleClickAndDrag_data() {
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("moved");
    QTest::addColumn<QString>("selected");
    // The expected words come from the table, not from the line edit, whose drag after a double
    // click behaves differently.
    QTest::newRow("double click") << 6 << -1 << "drei";
    QTest::newRow("drag on") << 6 << 11 << "drei vier";
    // From vier back to zwei: the selection grows to whole words and still holds drei and vier,
    // the words it started on and passed over.
    QTest::newRow("drag back") << 11 << 1 << "zwei drei vier";
    QTest::newRow("drag within the word") << 6 << 7 << "drei";
}

// A double click and a drag on select whole words and keep the first, as a text editor does
// (a QLineEdit goes on character by character from one end of the word).
void LongLineEditBesideQLineEditTest::doubleClickAndDrag() {
    QFETCH(int, pressed);
    QFETCH(int, moved);
    QFETCH(QString, selected);
    BothEdits edits(QStringLiteral("zwei drei vier fünf"));
    const QPoint from = Middle(edits.ours, pressed);
    const QPoint to = moved >= 0 ? Middle(edits.ours, moved) : from;
    // The order press, release, double click, move, release follows what a window system sends for
    // a double click with the button kept down.
    QTest::mousePress(edits.ours, Qt::LeftButton, {}, from);
    QTest::mouseRelease(edits.ours, Qt::LeftButton, {}, from);
    // As the mouse sends it: the second press comes as a double click, the button held on.
    QMouseEvent second(QEvent::MouseButtonDblClick, from, edits.ours->mapToGlobal(from),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edits.ours, &second);
    if (moved >= 0) MoveHeld(edits.ours, to);
    QTest::mouseRelease(edits.ours, Qt::LeftButton, {}, to);
    // Checked only against the table's words, since the line edit would give a different selection
    // here.
    QCOMPARE(edits.ours->selectedText(), selected);
}

void LongLineEditBesideQLineEditTest::dropOfText_data() {
    QTest::addColumn<int>("at");  // the character dropped on
    QTest::newRow("before the first") << 0;
    QTest::newRow("in the middle") << 2;
}

// Text dragged from another program and dropped lands where it was dropped.
void LongLineEditBesideQLineEditTest::dropOfText() {
    QFETCH(int, at);
    BothEdits edits(QStringLiteral("4242"));
    // Two pixels left of the character's middle lies in its left half, nearer the position before
    // that character than after it.
    const QPoint point = Middle(edits.ours, at) - QPoint(2, 0);
    for (QWidget* edit : {static_cast<QWidget*>(edits.stock), static_cast<QWidget*>(edits.ours)}) {
        // A new QMimeData is made for each edit. The drag events only point to it, and it outlives
        // them because they are made inside the same loop body.
        QMimeData data;
        data.setText(QStringLiteral("abc"));
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        // If the enter event is not accepted, the edit takes no part in the drag, so the move and
        // the drop are not tested.
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &move);
        QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        QVERIFY(drop.isAccepted());
    }
    QCOMPARE(edits.ours->text(), edits.stock->text());
    QCOMPARE(edits.ours->cursorPosition(), edits.stock->cursorPosition());

    // Files are left to whoever watches the field.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/zahl.txt"))});
    QDragEnterEvent enter(point, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edits.ours, &enter);
    // Only ours is checked with a drag that carries only URLs and no text, and it must refuse the
    // drag at the enter event.
    QVERIFY(!enter.isAccepted());
}

void LongLineEditBesideQLineEditTest::drawsWhatALineEditDraws_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("keys");
    // When exact is false, only the first and last columns of ink are compared, each within one
    // pixel.
    QTest::addColumn<bool>("exact");  // else the ink within a pixel at both ends
    QString digits;
    // i % 10 cycles through '0' to '9', giving 300 digits, far wider than the 673-pixel field, so
    // the field has to scroll.
    for (int i = 0; i < 300; ++i) digits += QLatin1Char(static_cast<char>('0' + i % 10));
    QTest::newRow("short, left") << "12345" << false << "" << true;
    QTest::newRow("short, right") << "12345" << true << "" << true;
    // At the start both edits draw from the first character with no fractional offset, so an exact
    // match is required.
    QTest::newRow("long, at the start") << digits << true << "Home" << true;
    // Scrolled to the end: the last digit stands at the right edge, with no gap behind it.
    // The line edit scrolls by whole pixels from the start of the whole text, the long line
    // edit by what it measures from the end; the glyphs may stand a fraction apart.
    QTest::newRow("long, at the end") << digits << true << "" << false;
    QTest::newRow("long, at the end, left-aligned") << digits << false << "" << false;
    QTest::newRow("long, back from the end")
        << digits << true << "Home End Left Left Left" << false;
    // Two Backspaces shorten the text at its end, so the view must follow the new end in the same
    // way the line edit's does.
    QTest::newRow("long, deleted at the end") << digits << true << "Backspace Backspace" << false;
}

// The same pixels as a QLineEdit, unfocused so that neither draws a caret.
void LongLineEditBesideQLineEditTest::drawsWhatALineEditDraws() {
    QFETCH(QString, text);
    QFETCH(bool, right);
    QFETCH(QString, keys);
    QFETCH(bool, exact);
    BothEdits edits(text, right ? Qt::AlignRight : Qt::AlignLeft);
    Press(edits.stock, keys);
    Press(edits.ours, keys);
    // The whole widget is grabbed with its frame. Neither edit has focus, so no caret is drawn in
    // either image.
    const QImage ours = edits.ours->grab().toImage();
    const QImage stock = edits.stock->grab().toImage();
    if (exact) {
        QCOMPARE(ours, stock);
        return;
    }
    // The leftmost and rightmost columns of dark text inside the frame.
    auto ink = [](const QImage& image) {
        // With no ink at all, left stays at the width and right at -1, and the comparison still
        // needs the two images to agree on that.
        int left = image.width();
        int right = -1;
        for (int y = 3; y < image.height() - 3; ++y) {
            for (int x = 3; x < image.width() - 3; ++x) {
                if (qGray(image.pixel(x, y)) < 128)
                    left = std::min(left, x), right = std::max(right, x);
            }
        }
        return std::pair(left, right);
    };
    const auto [oursLeft, oursRight] = ink(ours);
    const auto [stockLeft, stockRight] = ink(stock);
    // The failure message prints both ranges, so a miss shows which end moved and by how many
    // pixels.
    QVERIFY2(std::abs(oursLeft - stockLeft) <= 1 && std::abs(oursRight - stockRight) <= 1,
             qPrintable(QStringLiteral("ink %1..%2, line edit %3..%4")
                            .arg(oursLeft)
                            .arg(oursRight)
                            .arg(stockLeft)
                            .arg(stockRight)));
}

void LongLineEditBesideQLineEditTest::rightToLeft_data() {
    QTest::addColumn<QString>("text");
    // When true, the widgets' layout direction is set to right-to-left; the text's own direction
    // comes from its characters.
    QTest::addColumn<bool>("widgetRightToLeft");
    QTest::addColumn<QString>("keys");
    const QString hebrew = QString::fromUtf8("\xD7\x90\xD7\x91 \xD7\x92\xD7\x93\xD7\x94");
    QTest::newRow("Right in a right-to-left text") << hebrew << false << "Right Right";
    QTest::newRow("Left from its start") << hebrew << false << "Home Left Left";
    QTest::newRow("Shift+Left in it") << hebrew << false << "Home Shift+Left Shift+Left";
    QTest::newRow("Ctrl+Right in it") << hebrew << false << "Ctrl+Right";
    QTest::newRow("Ctrl+Shift+Left in it") << hebrew << false << "Home Ctrl+Shift+Left";
    QTest::newRow("digits in a right-to-left widget") << "12 345" << true << "Home Right";
    QTest::newRow("Ctrl+Left there") << "12 345" << true << "Ctrl+Left";
    // The only row with no keys, and so the only one whose pixels are compared, with digits in a
    // right-to-left widget.
    QTest::newRow("digits there, as drawn") << "12345" << true << "";
}

// As in a line edit, the text's own direction mirrors the arrow keys and the alignment;
// the widget's layout direction leaves them. Drawn in logical order, a right-to-left text is
// compared by its caret and selection, and digits by their pixels.
void LongLineEditBesideQLineEditTest::rightToLeft() {
    QFETCH(QString, text);
    QFETCH(bool, widgetRightToLeft);
    QFETCH(QString, keys);
    // BothEdits aligns both edits left; the layout direction is changed afterwards, on both edits
    // alike.
    BothEdits edits(text);
    if (widgetRightToLeft) {
        edits.stock->setLayoutDirection(Qt::RightToLeft);
        edits.ours->setLayoutDirection(Qt::RightToLeft);
    }
    Press(edits.stock, keys);
    Press(edits.ours, keys);
    QCOMPARE(edits.ours->cursorPosition(), edits.stock->cursorPosition());
    QCOMPARE(edits.ours->selectedText(), edits.stock->selectedText());
    // Pixels are compared only when no keys were sent; every other row is checked by its caret and
    // selection alone.
    if (keys.isEmpty()) QCOMPARE(edits.ours->grab().toImage(), edits.stock->grab().toImage());
}

QTEST_MAIN(LongLineEditBesideQLineEditTest)
#include "LongLineEditBesideQLineEditTest.moc"
