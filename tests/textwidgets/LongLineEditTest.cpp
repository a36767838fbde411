// The number field on its own, driven by real key presses and clicks: typing and the typing
// limit, caret and selection by keyboard and mouse, clipboard, undo and redo, the context
// menu, read-only mode, input methods, and all of it on texts of millions of characters.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <random>

#include "LongLineEdit.h"

using quorvel::ui::LongLineEdit;

namespace {

// A field as the window places it: 673 x 19 pixels, right-aligned, shown and focused.
struct ShownField {
    // Declared before the field so it is built first and the field can take it as parent; by Qt
    // parent ownership the window deletes the field when the fixture goes away.
    QWidget window;
    LongLineEdit* field = new LongLineEdit(&window);

    // Right alignment is the default; vertical centring is always added to whatever horizontal
    // alignment is passed.
    explicit ShownField(Qt::Alignment alignment = Qt::AlignRight) {
        field->setGeometry(10, 10, 673, 19);
        field->setAlignment(alignment | Qt::AlignVCenter);
        window.resize(700, 40);
        window.show();
        // The field is shown and focused before any test sends keys or clicks. If the window is
        // never exposed, qFatal stops the whole run rather than letting later checks fail in
        // confusing ways.
        if (!QTest::qWaitForWindowExposed(&window)) qFatal("field not shown");
        field->setFocus();
    }
};

// Builds a string that cycles through the digits 1 to 9 and never contains 0. For example, a count
// of 11 gives "12345678912". Because each text starts with "1234", tests can check where an edit
// landed. A count of 0 gives an empty string.
QString Digits(qsizetype count) {
    QString text(count, QLatin1Char('0'));
    for (qsizetype i = 0; i < count; ++i) text[i] = QLatin1Char(static_cast<char>('1' + i % 9));
    return text;
}

// Types text key by key; also characters that have no key of their own here, such as "ä".
void Type(LongLineEdit* field, const QString& text) {
    // Iterates UTF-16 units, so a character outside the basic plane, such as the emoji in the
    // random test, arrives as two key events with one surrogate each. Key_unknown means only the
    // event text is sent, with no named key.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Key names of the test tables: "Shift+Left", "Ctrl+Z", "x" (types x).
void Press(LongLineEdit* field, const QString& keys) {
    // Splits on spaces and drops empty parts, so a space can never be typed through this helper.
    // Texts with spaces are set directly instead.
    for (const QString& name : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QKeySequence sequence(name);
        // A single character is always typed as text, even when QKeySequence would read it as a
        // key such as "x" or "7". A longer name that does not parse as a shortcut is also typed
        // character by character.
        if (name.size() == 1 || sequence.isEmpty()) {
            Type(field, name);
        } else {
            // Only the first combination of the parsed sequence is clicked; any further ones are
            // ignored.
            const QKeyCombination combination = sequence[0];
            QTest::keyClick(field, combination.key(), combination.keyboardModifiers());
        }
    }
}

// A point just right of the caret place before position; moves the caret there.
QPoint PointAtCharacter(LongLineEdit* field, qsizetype position) {
    // This moves the caret as a side effect, so callers that need several points compute them all
    // before clicking. The one-pixel shift puts the point just past the caret line, on the
    // character that begins at position.
    field->setCursorPosition(position);
    return field->cursorRect().center() + QPoint(1, 0);
}

}  // namespace

// QTest runs each private slot as one test. keyboardEditing gets one run per row of
// keyboardEditing_data.
class LongLineEditTest : public QObject {
    Q_OBJECT
  private slots:
    void keyboardEditing_data();
    void keyboardEditing();
    void typingLimitHoldsForTypingNotForTheProgram();
    void clipboardCopyCutPaste();
    void undoTakesBackTypingAtOnceAndRedoRestores();
    void undoAndRedoRetraceRandomEdits();
    void enterSignalsForBothEnterKeys();
    void clickDoubleClickAndDrag();
    void dragPastTheEdgeScrolls();
    void contextMenuInGerman();
    void readOnlyFieldSelectsAndCopiesButDoesNotEdit();
    void inputMethodCommitsText();
    void alignmentPutsShortTextsAtItsSide();
    void millionCharacterTexts();
};

// Each row starts from `start` with the caret at the end, presses `keys`, and expects the
// text, the caret and the selected text.
void LongLineEditTest::keyboardEditing_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("selected");
    // Dots and commas are typed as plain text, and the caret ends after the seventh character.
    QTest::newRow("typing") << ""
                            << "1 . 2 3 4 , 5"
                            << "1.234,5" << 7 << "";
    // The field takes letters as well as digits.
    QTest::newRow("typing a letter") << "12"
                                     << "x"
                                     << "12x" << 3 << "";
    // "ä" is a single character, so Press types it as text rather than looking it up as a key.
    QTest::newRow("typing an umlaut") << "12"
                                      << "ä 3"
                                      << "12ä3" << 4 << "";
    QTest::newRow("Backspace") << "1234"
                               << "Backspace"
                               << "123" << 3 << "";
    QTest::newRow("Delete at Home") << "1234"
                                    << "Home Delete"
                                    << "234" << 0 << "";
    QTest::newRow("Left then type") << "1234"
                                    << "Left Left 9"
                                    << "12934" << 3 << "";
    // From caret 4, two Shift+Left presses leave the caret at 2 with the anchor at 4, which
    // selects "34".
    QTest::newRow("Shift+Left") << "1234"
                                << "Shift+Left Shift+Left"
                                << "1234" << 2 << "34";
    // Left brings the caret to 3, and Shift+Home then selects positions 0 to 3, which is "123".
    QTest::newRow("Shift+Home") << "1234"
                                << "Left Shift+Home"
                                << "1234" << 0 << "123";
    QTest::newRow("Shift+End") << "1234"
                               << "Home Right Shift+End"
                               << "1234" << 4 << "234";
    QTest::newRow("Left drops a selection") << "1234"
                                            << "Shift+Left Shift+Left Left"
                                            << "1234" << 2 << "";
    QTest::newRow("typing replaces the selection") << "1234"
                                                   << "Shift+Left Shift+Left 7"
                                                   << "127" << 3 << "";
    // From the end, at 10, the caret stops at 3, the start of "1.234,5". The dots and the comma
    // inside it do not end a word.
    QTest::newRow("Ctrl+Left over a number") << "12 1.234,5"
                                             << "Ctrl+Left"
                                             << "12 1.234,5" << 3 << "";
    QTest::newRow("Ctrl+Left twice") << "12 1.234,5"
                                     << "Ctrl+Left Ctrl+Left"
                                     << "12 1.234,5" << 0 << "";
    QTest::newRow("Ctrl+Right") << "12 1.234,5"
                                << "Home Ctrl+Right"
                                << "12 1.234,5" << 3 << "";
    // The text has length 9. The caret goes back to 6, and the selection covers the last word.
    QTest::newRow("Ctrl+Shift+Left") << "-12,5 678"
                                     << "Ctrl+Shift+Left"
                                     << "-12,5 678" << 6 << "678";
    // The word before the caret is removed, but the space in front of it stays, so the caret ends
    // at 3.
    QTest::newRow("Ctrl+Backspace") << "12 345"
                                    << "Ctrl+Backspace"
                                    << "12 " << 3 << "";
    // Select-all leaves the caret at the end of the text.
    QTest::newRow("Ctrl+A") << "1234"
                            << "Ctrl+A"
                            << "1234" << 4 << "1234";
    QTest::newRow("Ctrl+A then Delete") << "1234"
                                        << "Ctrl+A Delete"
                                        << "" << 0 << "";
}

// A new field is made for every row. setText leaves the caret at the end, which is the starting
// point each row assumes.
void LongLineEditTest::keyboardEditing() {
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, selected);
    ShownField f;
    f.field->setText(start);
    Press(f.field, keys);
    QCOMPARE(f.field->text(), text);
    QCOMPARE(f.field->cursorPosition(), caret);
    QCOMPARE(f.field->selectedText(), selected);
    // length() counts the same UTF-16 units as QString::size().
    QCOMPARE(f.field->length(), text.size());
}

void LongLineEditTest::typingLimitHoldsForTypingNotForTheProgram() {
    ShownField f;
    f.field->setMaxLength(5);
    // Of the seven digits clicked, 6 and 7 find no room and are dropped.
    QTest::keyClicks(f.field, QStringLiteral("1234567"));
    QCOMPARE(f.field->text(), QStringLiteral("12345"));
    // A paste is cut to what still fits; replacing a selection frees its room.
    f.field->setText(QStringLiteral("123"));
    QGuiApplication::clipboard()->setText(QStringLiteral("98765"));
    QTest::keyClick(f.field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.field->text(), QStringLiteral("12398"));
    // Selecting the "8" frees one place. The paste then puts "9", the first pasted character, in
    // its place.
    QTest::keyClick(f.field, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(f.field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.field->text(), QStringLiteral("12399"));
    // The limit counts characters, not bytes.
    f.field->clear();
    // Six characters of two UTF-8 bytes each are typed. Five are kept, so "è" is the one dropped.
    Type(f.field, QString::fromUtf8("äöüßéè"));
    QCOMPARE(f.field->text(), QString::fromUtf8("äöüßé"));
    // What the program writes stays whole.
    f.field->setText(QStringLiteral("123456789"));
    QCOMPARE(f.field->text(), QStringLiteral("123456789"));
}

void LongLineEditTest::clipboardCopyCutPaste() {
    ShownField f;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The text has length 8. Two Shift+Left presses select the trailing ",5".
    f.field->setText(QStringLiteral("-1.234,5"));
    Press(f.field, QStringLiteral("Shift+Left Shift+Left Ctrl+C"));
    QCOMPARE(clipboard->text(), QStringLiteral(",5"));
    Press(f.field, QStringLiteral("Ctrl+X"));
    QCOMPARE(clipboard->text(), QStringLiteral(",5"));
    QCOMPARE(f.field->text(), QStringLiteral("-1.234"));
    // The cut ",5" is pasted at position 0, and the caret lands after the two pasted characters.
    Press(f.field, QStringLiteral("Home Ctrl+V"));
    QCOMPARE(f.field->text(), QStringLiteral(",5-1.234"));
    QCOMPARE(f.field->cursorPosition(), 2);
    // Shift+Insert pastes and Ctrl+Insert copies, as in any line edit.
    clipboard->setText(QStringLiteral("7"));
    // The paste replaces the whole selection, leaving just the clipboard text.
    Press(f.field, QStringLiteral("Ctrl+A Shift+Ins"));
    QCOMPARE(f.field->text(), QStringLiteral("7"));
    // Typing "8" after the paste gives "78", which is then selected and copied with Ctrl+Insert.
    Press(f.field, QStringLiteral("8 Ctrl+A Ctrl+Ins"));
    QCOMPARE(clipboard->text(), QStringLiteral("78"));
    // Nothing selected: a copy leaves the clipboard alone.
    Press(f.field, QStringLiteral("End Ctrl+C"));
    QCOMPARE(clipboard->text(), QStringLiteral("78"));
}

void LongLineEditTest::undoTakesBackTypingAtOnceAndRedoRestores() {
    ShownField f;
    QVERIFY(!f.field->isUndoAvailable());
    QTest::keyClicks(f.field, QStringLiteral("123"));
    QGuiApplication::clipboard()->setText(QStringLiteral("456"));
    // Three undo steps are set up: the typed "123" as one step, the paste as one, and the Delete
    // as one.
    Press(f.field, QStringLiteral("Ctrl+V Home Delete"));
    QCOMPARE(f.field->text(), QStringLiteral("23456"));
    // The first undo takes back only the Delete and restores the leading "1".
    QTest::keyClick(f.field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.field->text(), QStringLiteral("123456"));
    QTest::keyClick(f.field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.field->text(), QStringLiteral("123"));
    QTest::keyClick(f.field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.field->text(), QString());  // the three typed digits go at once
    QVERIFY(!f.field->isUndoAvailable());
    QVERIFY(f.field->isRedoAvailable());
    // The two redo shortcuts restore the typing and then the paste. The Delete is left on the redo
    // list.
    Press(f.field, QStringLiteral("Ctrl+Shift+Z Ctrl+Y"));
    QCOMPARE(f.field->text(), QStringLiteral("123456"));
    // A new edit forgets what was undone; the program's text clears the history.
    QTest::keyClick(f.field, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClicks(f.field, QStringLiteral("9"));
    QVERIFY(!f.field->isRedoAvailable());
    QCOMPARE(f.field->text(), QStringLiteral("1239"));
    f.field->setText(QStringLiteral("5"));
    QVERIFY(!f.field->isUndoAvailable());
}

// Random typing, Backspaces, Deletes, caret moves, pastes over selections and undo/redo in
// between, with characters of one to four UTF-8 bytes (two UTF-16 units): undoing everything
// passes back through every text in reverse, and redoing everything forward again.
void LongLineEditTest::undoAndRedoRetraceRandomEdits() {
    // The "😀9" piece is a surrogate pair followed by a digit. Digits(300) is a long piece that
    // makes single edits large.
    const QStringList pieces = {QStringLiteral("7"),     QStringLiteral("12,5"),
                                QString::fromUtf8("ä"),  QString::fromUtf8("€"),
                                QString::fromUtf8("😀9"), Digits(300)};
    const QStringList keys = {QStringLiteral("Backspace"),  QStringLiteral("Delete"),
                              QStringLiteral("Left"),       QStringLiteral("Home"),
                              QStringLiteral("Shift+Left"), QStringLiteral("Ctrl+Z"),
                              QStringLiteral("Ctrl+Y")};
    // The fixed seed makes every run draw the same edits, so a failure can be reproduced.
    std::mt19937 random(2002);
    for (int round = 0; round < 20; ++round) {
        ShownField f;
        f.field->setText(Digits(40));
        for (int edit = 0; edit < 60; ++edit) {
            // A piece is drawn on every edit, even when the key branch below does not use it, so
            // the random sequence depends on this order.
            const QString& piece = pieces[random() % pieces.size()];
            // The three branches are: type a piece, paste a piece over up to two characters before
            // the caret, or press one key from the list. That list includes Ctrl+Z and Ctrl+Y, so
            // undo and redo also happen between edits.
            switch (random() % 3) {
                case 0:
                    Type(f.field, piece);
                    break;
                case 1:
                    QGuiApplication::clipboard()->setText(piece);
                    Press(f.field, QStringLiteral("Shift+Left Shift+Left Ctrl+V"));
                    break;
                default:
                    Press(f.field, keys[random() % keys.size()]);
            }
        }
        // Typing one more character is a new edit, which empties any redo list left by a random
        // Ctrl+Z. The redo walk below therefore ends exactly at the final text.
        Type(f.field, QStringLiteral("5"));  // nothing left to redo
        // Texts are prepended while undoing, so the list reads from oldest to newest.
        QStringList undone = {f.field->text()};
        while (f.field->isUndoAvailable()) {
            QTest::keyClick(f.field, Qt::Key_Z, Qt::ControlModifier);
            undone.prepend(f.field->text());
        }
        // Undo must stop at the text that setText gave, because setText clears the history.
        QCOMPARE(undone.front(), Digits(40));
        QStringList redone = {f.field->text()};
        while (f.field->isRedoAvailable()) {
            QTest::keyClick(f.field, Qt::Key_Y, Qt::ControlModifier);
            redone.append(f.field->text());
        }
        // Comparing whole lists checks every intermediate text and its order, not just the two
        // ends.
        QCOMPARE(redone, undone);
    }
}

void LongLineEditTest::enterSignalsForBothEnterKeys() {
    ShownField f;
    QSignalSpy spy(f.field, &LongLineEdit::returnPressed);
    QTest::keyClicks(f.field, QStringLiteral("12"));
    // Return and keypad Enter each emit returnPressed once. Neither one changes the text.
    QTest::keyClick(f.field, Qt::Key_Return);
    QTest::keyClick(f.field, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(f.field->text(), QStringLiteral("12"));
}

void LongLineEditTest::clickDoubleClickAndDrag() {
    // Left alignment puts character positions at fixed places from the left edge. In this text the
    // number "1.234,56" spans positions 3 to 11, and the text ends at 14.
    ShownField f(Qt::AlignLeft);
    f.field->setText(QStringLiteral("ab 1.234,56 cd"));
    QTest::mouseClick(f.field, Qt::LeftButton, {}, PointAtCharacter(f.field, 5));
    QCOMPARE(f.field->cursorPosition(), 5);
    QVERIFY(!f.field->hasSelectedText());
    // A double click selects the whole number, dots and comma included.
    QTest::mouseDClick(f.field, Qt::LeftButton, {}, PointAtCharacter(f.field, 5));
    QCOMPARE(f.field->selectedText(), QStringLiteral("1.234,56"));
    // Shift+click reaches from the caret.
    const QPoint second = PointAtCharacter(f.field, 1);
    const QPoint fifth = PointAtCharacter(f.field, 4);
    QTest::mouseClick(f.field, Qt::LeftButton, {}, second);
    QTest::mouseClick(f.field, Qt::LeftButton, Qt::ShiftModifier, fifth);
    QCOMPARE(f.field->selectedText(), QStringLiteral("b 1"));
    // Pressing, moving and releasing selects what lies between (pressed after the double-click
    // time, so the press is not taken as a second click).
    const QPoint from = PointAtCharacter(f.field, 12);
    const QPoint to = PointAtCharacter(f.field, 14);
    // The press gets a timestamp one millisecond past the double-click interval, so it is not
    // paired with the earlier clicks.
    QTest::mousePress(f.field, Qt::LeftButton, {}, from, QApplication::doubleClickInterval() + 1);
    // The move event itself triggers no button, but it reports the left button as held, which
    // marks it as a drag.
    QMouseEvent move(QEvent::MouseMove, to, f.field->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(f.field, &move);
    QTest::mouseRelease(f.field, Qt::LeftButton, {}, to);
    QCOMPARE(f.field->selectedText(), QStringLiteral("cd"));
    QCOMPARE(f.field->cursorPosition(), 14);
}

// Holding the button beyond the left edge keeps moving the selection towards the start.
void LongLineEditTest::dragPastTheEdgeScrolls() {
    ShownField f;
    // Ten thousand digits are far wider than 673 pixels. setText leaves the caret at the end, so
    // the right end is what is visible.
    f.field->setText(Digits(10'000));
    // Two pixels left of the caret puts the press on the last visible digit.
    const QPoint inside = f.field->cursorRect().center() - QPoint(2, 0);
    QTest::mousePress(f.field, Qt::LeftButton, {}, inside);
    const qsizetype pressed = f.field->cursorPosition();
    // Coordinates are local to the field, so x = -40 is left of its left edge.
    const QPoint outside(-40, inside.y());
    QMouseEvent move(QEvent::MouseMove, outside, f.field->mapToGlobal(outside), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.field, &move);
    const qsizetype afterMove = f.field->cursorPosition();
    // Only one move event is sent. A caret more than 100 positions further left can only come from
    // the field scrolling on its own while the button is held, and QTRY_VERIFY polls until that
    // shows.
    QTRY_VERIFY(f.field->cursorPosition() < afterMove - 100);
    QTest::mouseRelease(f.field, Qt::LeftButton, {}, outside);
    const qsizetype released = f.field->cursorPosition();
    QTest::qWait(200);
    QCOMPARE(f.field->cursorPosition(), released);  // scrolling ends with the button
    // The selection runs from the press position to where scrolling stopped.
    QCOMPARE(f.field->selectionLength(), pressed - released);
}

void LongLineEditTest::contextMenuInGerman() {
    QTranslator german;
    // Uses Qt's own German translations; the test fails if qtbase_de cannot be loaded.
    QVERIFY(german.load(QStringLiteral("qtbase_de"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&german);
    ShownField f;
    f.field->setText(QStringLiteral("123"));
    // The caller owns the returned menu, and the unique_ptr deletes it.
    std::unique_ptr<QMenu> menu(f.field->createStandardContextMenu());
    QStringList entries;
    for (QAction* action : menu->actions()) {
        // The part after a tab, which holds the shortcut text, is cut off. Separators are skipped,
        // so the expected list holds action names only.
        if (!action->isSeparator()) entries << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    QCOMPARE(entries,
             (QStringList{QStringLiteral("&Rückgängig"), QStringLiteral("Wieder&herstellen"),
                          QStringLiteral("&Ausschneiden"), QStringLiteral("&Kopieren"),
                          QStringLiteral("Einf&ügen"), QStringLiteral("Löschen"),
                          QStringLiteral("Alles auswählen")}));
    // The translator is removed after the menu has been built, so the menu keeps its German texts.
    QCoreApplication::removeTranslator(&german);
    // Nothing selected: cut, copy and delete are off; "select all" works.
    QVERIFY(!menu->actions()[3]->isEnabled());
    QVERIFY(!menu->actions()[4]->isEnabled());
    menu->actions().last()->trigger();
    QCOMPARE(f.field->selectedText(), QStringLiteral("123"));
}

void LongLineEditTest::readOnlyFieldSelectsAndCopiesButDoesNotEdit() {
    ShownField f;
    f.field->setText(QStringLiteral("42"));
    f.field->setReadOnly(true);
    // "7", Backspace, Ctrl+X and Ctrl+V change nothing. Ctrl+A and Ctrl+C still work, which is how
    // "42" reaches the clipboard.
    Press(f.field, QStringLiteral("7 Backspace Ctrl+A Ctrl+C Ctrl+X Ctrl+V"));
    QCOMPARE(f.field->text(), QStringLiteral("42"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("42"));
    std::unique_ptr<QMenu> menu(f.field->createStandardContextMenu());
    QCOMPARE(menu->actions().size(), 3);  // copy, separator, select all
}

void LongLineEditTest::inputMethodCommitsText() {
    ShownField f;
    f.field->setText(QStringLiteral("12"));
    // This carries preedit text with no attributes: a character still being composed.
    QInputMethodEvent compose(QStringLiteral("3"), {});
    QApplication::sendEvent(f.field, &compose);
    QCOMPARE(f.field->text(), QStringLiteral("12"));  // composing is not yet text
    // The commit inserts at the caret, which setText left at the end.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("3"));
    QApplication::sendEvent(f.field, &commit);
    QCOMPARE(f.field->text(), QStringLiteral("123"));
    // The input method sees the committed text and a caret after it.
    QCOMPARE(f.field->inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("123"));
    QCOMPARE(f.field->inputMethodQuery(Qt::ImCursorPosition).toInt(), 3);
}

void LongLineEditTest::alignmentPutsShortTextsAtItsSide() {
    for (Qt::Alignment alignment : {Qt::AlignRight, Qt::AlignLeft}) {
        ShownField f(alignment);
        f.field->setText(QStringLiteral("12"));
        // The field is 673 pixels wide. With two digits, the caret sits near the right edge when
        // right-aligned and near the left edge when left-aligned.
        const int caretX = f.field->cursorRect().center().x();
        QVERIFY2(alignment == Qt::AlignRight ? caretX > 660 : caretX < 40,
                 qPrintable(QString::number(caretX)));
        // Clicking in the empty space puts the caret at the nearer end of the text: 0 for right
        // alignment, 2 for left. y = 9 is the middle of the 19-pixel height.
        QTest::mouseClick(f.field, Qt::LeftButton, {},
                          QPoint(alignment == Qt::AlignRight ? 5 : 660, 9));
        QCOMPARE(f.field->cursorPosition(), alignment == Qt::AlignRight ? 0 : 2);
    }
}

void LongLineEditTest::millionCharacterTexts() {
    ShownField f;
    const QString million = Digits(1'000'000);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(million);
    // The limit is raised above the million characters so that the paste goes in whole.
    f.field->setMaxLength(2'000'000);
    QTest::keyClick(f.field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.field->length(), 1'000'000);
    QCOMPARE(f.field->cursorPosition(), 1'000'000);
    // grab() paints the field into a pixmap; a non-null result means the long text could be drawn.
    QVERIFY(!f.field->grab().isNull());

    // Home, type, End, Shift+Home: the caret goes everywhere and the text follows.
    Press(f.field, QStringLiteral("Home 7 End Shift+Home Ctrl+C"));
    QCOMPARE(clipboard->text().size(), 1'000'001);
    QVERIFY(clipboard->text().startsWith(QStringLiteral("71234")));
    QCOMPARE(f.field->selectionLength(), 1'000'001);

    // A double click selects the whole number; undo and redo move millions of characters.
    QTest::mouseDClick(f.field, Qt::LeftButton, {}, f.field->cursorRect().center());
    QCOMPARE(f.field->selectionLength(), 1'000'001);
    Press(f.field, QStringLiteral("Delete"));
    QCOMPARE(f.field->length(), 0);
    Press(f.field, QStringLiteral("Ctrl+Z"));
    QCOMPARE(f.field->length(), 1'000'001);
    // The first undo removes the typed "7", leaving 1,000,000. The second takes back the paste,
    // leaving an empty field.
    Press(f.field, QStringLiteral("Ctrl+Z Ctrl+Z"));
    QCOMPARE(f.field->length(), 0);
    // Redo brings back the paste only, without the "7".
    Press(f.field, QStringLiteral("Ctrl+Y"));
    QCOMPARE(f.field->text(), million);

    // The typing limit holds at two million characters; the program may write more.
    const QString twoMillion = million + million;
    f.field->setText(twoMillion);
    QTest::keyClicks(f.field, QStringLiteral("5"));
    QCOMPARE(f.field->length(), 2'000'000);
    f.field->setText(twoMillion + QStringLiteral("123"));
    QCOMPARE(f.field->length(), 2'000'003);
    // Every digit is one UTF-8 byte, so the byte count equals the character count.
    QCOMPARE(f.field->utf8().size(), std::size_t{2'000'003});
    QVERIFY(!f.field->grab().isNull());
}

// QTEST_MAIN creates the application object and runs the slots. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(LongLineEditTest)
#include "LongLineEditTest.moc"
