// What a screen reader gets from the words box through QAccessible: role, state, name and
// text, pieces by character, word, line and paragraph, the selection, places on the screen,
// and five million characters handed out only as far as they are asked for.

#include <QAccessible>
#include <QTest>
#include <string>

#include "ListeningScreenReader.h"
#include "LongTextView.h"

using quorvel::test::ListeningScreenReader;
using quorvel::ui::LongTextView;

namespace {

// Offsets into this text count characters, not UTF-8 bytes, and each "\r\n" becomes one "\n". The
// first line, "Diese Zahl kann man nicht in Worte fassen!", is 42 characters, so the "\n" sits at
// 42 and "Enttäuscht" runs from 43 to 53, with its "ä" at 47.
const char kMessage[] =
    "Diese Zahl kann man nicht in Worte fassen!\r\nEnttäuscht??? ;-)\r\nFalls die Zahl 101 "
    "Stellen hat, ist es mindestens ein Googol...";

// A box as the main window places it, shown.
struct ShownBox {
    // Declared before box so that it is constructed first and can be box's parent; as the parent
    // it deletes box when the struct goes.
    QWidget window;
    LongTextView* box = new LongTextView(&window);

    ShownBox() {
        // The box keeps this size in every test, so a character near the text's start, such as 46,
        // lies in view and has a place on the screen.
        box->setGeometry(0, 0, 833, 161);
        window.resize(840, 170);
        window.show();
        // Screen places are only asked of an exposed window; if it never appears, qFatal ends the
        // run instead of letting each check fail on its own.
        if (!QTest::qWaitForWindowExposed(&window)) qFatal("box not shown");
    }
};

}  // namespace

class LongTextViewAccessibleTest : public QObject {
    Q_OBJECT
  private slots:
    void roleStateNameAndText();
    void piecesOfTheText_data();
    void piecesOfTheText();
    void selectionAndPlaces();
    void screenReaderIsToldOfNewTextAndSelection();
    void fiveMillionCharactersAreHandedOutAsAskedFor();
    void longTextsGoToReadersInWindows();
};

void LongTextViewAccessibleTest::roleStateNameAndText() {
    ShownBox b;
    b.box->setAccessibleName(QStringLiteral("Worte und Hinweise"));
    b.box->setUtf8(kMessage);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(b.box);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Worte und Hinweise"));
    // Each "\r\n" reaches the reader as a single "\n", so the value is the message with that
    // replacement.
    QCOMPARE(accessible->text(QAccessible::Value),
             QString::fromUtf8(kMessage).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    const QAccessible::State state = accessible->state();
    QVERIFY(state.readOnly);
    QVERIFY(!state.editable);
    QVERIFY(state.multiLine);
    QVERIFY(state.selectableText);
    QVERIFY(state.focusable);
    // One text for a reader, without the viewport as a child of its own.
    QCOMPARE(accessible->childCount(), 0);
    // The role is EditableText, yet no editing interface is offered, matching the readOnly and not
    // editable states above.
    QVERIFY(accessible->editableTextInterface() == nullptr);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text != nullptr);
    // 124 counts characters: each "\r\n" is one and the two-byte "ä" is one.
    QCOMPARE(text->characterCount(), 124);
    QCOMPARE(text->text(43, 53), QStringLiteral("Enttäuscht"));
}

void LongTextViewAccessibleTest::piecesOfTheText_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // Offset 46 is the second "t" of "Enttäuscht" (E 43, n 44, t 45, t 46, ä 47), so the
    // characters before and after it are "t" and "ä".
    QTest::newRow("character") << 46 << int(QAccessible::CharBoundary) << "t"
                               << "t"
                               << "ä";
    QTest::newRow("word") << 46 << int(QAccessible::WordBoundary) << "Enttäuscht"
                          << "\n"
                          << "?";
    // At the start there is no word before, so that piece is empty and start and end are not
    // checked.
    QTest::newRow("word at the start") << 2 << int(QAccessible::WordBoundary) << "Diese"
                                       << ""
                                       << " ";
    // A line carries the "\n" that ends it, and the lines before and after are whole lines of the
    // shown text.
    QTest::newRow("line") << 46 << int(QAccessible::LineBoundary) << "Enttäuscht??? ;-)\n"
                          << "Diese Zahl kann man nicht in Worte fassen!\n"
                          << "Falls die Zahl 101 Stellen hat, ist es mindestens ein Googol...";
    QTest::newRow("paragraph") << 0 << int(QAccessible::ParagraphBoundary)
                               << "Diese Zahl kann man nicht in Worte fassen!\n"
                               << ""
                               << "Enttäuscht??? ;-)\n";
    // Without a boundary the whole text is one piece, and nothing lies before or after it.
    QTest::newRow("no boundary") << 5 << int(QAccessible::NoBoundary)
                                 << QString::fromUtf8(kMessage).replace(QStringLiteral("\r\n"),
                                                                        QStringLiteral("\n"))
                                 << ""
                                 << "";
}

void LongTextViewAccessibleTest::piecesOfTheText() {
    QFETCH(int, offset);
    QFETCH(int, boundary);
    QFETCH(QString, at);
    QFETCH(QString, before);
    QFETCH(QString, after);
    ShownBox b;
    b.box->setUtf8(kMessage);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(b.box)->textInterface();
    // The table keeps the boundary as an int, so it is cast back to the enum here.
    const auto type = static_cast<QAccessible::TextBoundaryType>(boundary);
    int start = 0;
    int end = 0;
    QCOMPARE(text->textAtOffset(offset, type, &start, &end), at);
    // The start and end that textAtOffset writes must lead back to the same piece through text().
    QCOMPARE(text->text(start, end), at);
    QCOMPARE(text->textBeforeOffset(offset, type, &start, &end), before);
    QCOMPARE(text->textAfterOffset(offset, type, &start, &end), after);
}

void LongTextViewAccessibleTest::selectionAndPlaces() {
    ShownBox b;
    b.box->setUtf8(kMessage);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(b.box)->textInterface();
    QCOMPARE(text->selectionCount(), 0);
    // Selection 0 from offset 6 to 10 covers "Zahl" ("Diese" is 0 to 4 and the space is 5).
    text->setSelection(0, 6, 10);
    QCOMPARE(b.box->selectedText(), QStringLiteral("Zahl"));
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    QCOMPARE(start, 6);
    QCOMPARE(end, 10);
    // The caret is left at the selection's end.
    QCOMPARE(text->cursorPosition(), 10);
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    text->setCursorPosition(20);
    QCOMPARE(text->cursorPosition(), 20);

    // A character in view has a place on the screen, and that place leads back to it.
    const QRect place = text->characterRect(46);
    QVERIFY(!place.isEmpty());
    QCOMPARE(text->offsetAtPoint(place.center()), 46);
    // offsetAtPoint takes screen coordinates, hence mapToGlobal; a point above and left of the box
    // gives -1.
    QCOMPARE(text->offsetAtPoint(b.box->mapToGlobal(QPoint(-10, -10))), -1);
}

void LongTextViewAccessibleTest::screenReaderIsToldOfNewTextAndSelection() {
    ShownBox b;
    // Set before the reader listens, so that only the next text is reported.
    b.box->setUtf8("eins");
    ListeningScreenReader reader(b.box);
    b.box->setUtf8(kMessage);
    QCOMPARE(reader.news().updatedTexts, QStringList{QString::fromUtf8(kMessage).replace(
                                             QStringLiteral("\r\n"), QStringLiteral("\n"))});
    // This call takes a start and a length: 6 and 4 select "Zahl" again.
    b.box->setSelection(6, 4);
    QCOMPARE(reader.news().events, (QList<QAccessible::Event>{QAccessible::TextUpdated,
                                                              QAccessible::TextSelectionChanged}));
    // Scrolling tells nothing: the text and its selection stay.
    b.box->scrollLines(1);
    QCOMPARE(reader.news().events.size(), 2);
}

void LongTextViewAccessibleTest::fiveMillionCharactersAreHandedOutAsAskedFor() {
    ShownBox b;
    std::string words = "null komma";
    // Even i add " sieben" (7 characters) and odd i add " fünf" (5 characters): 500,000 × 7 +
    // 500,000 × 5 + 10 for "null komma" gives 6,000,010. Because the last i is odd, the text ends
    // in "sieben fünf", the last 11 characters.
    for (int i = 0; i < 1'000'000; ++i) words += i % 2 ? " fünf" : " sieben";
    b.box->setUtf8(words);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(b.box)->textInterface();
    const int count = text->characterCount();
    QCOMPARE(count, 6'000'010);
    QCOMPARE(text->text(count - 11, count), QStringLiteral("sieben fünf"));
    int start = 0;
    int end = 0;
    // count - 2 is the "n" of the final "fünf", so the word ends at count.
    QCOMPARE(text->textAtOffset(count - 2, QAccessible::WordBoundary, &start, &end),
             QStringLiteral("fünf"));
    QCOMPARE(end, count);
    // No attributes: the whole text is one run.
    QCOMPARE(text->attributes(count / 2, &start, &end), QString());
    QCOMPARE(start, 0);
    QCOMPARE(end, count);
    // The last line, found by laying out every line above it.
    const QString last = text->textAtOffset(count - 1, QAccessible::LineBoundary, &start, &end);
    QVERIFY(last.endsWith(QStringLiteral("sieben fünf")));
    QCOMPARE(end, count);
    // Out of view, a character has no place on the screen; scrolled to, it has one.
    QVERIFY(text->characterRect(count - 1).isEmpty());
    // Scrolling the last four characters into view gives them a place on the screen.
    text->scrollToSubstring(count - 4, count);
    QVERIFY(!text->characterRect(count - 1).isEmpty());
}

// The value, a paragraph of millions of characters and the news of a new text are the
// window of 4096 characters that holds the caret or the offset; any range asked for comes
// whole.
void LongTextViewAccessibleTest::longTextsGoToReadersInWindows() {
    constexpr int kWindow = 4096;
    ShownBox b;
    b.box->setUtf8("eins");
    ListeningScreenReader reader(b.box);
    // "Zeile\r\n" makes a six-character paragraph before the long one, so count is 6,000,016.
    std::string words = "Zeile\r\nnull komma";
    for (int i = 0; i < 1'000'000; ++i) words += i % 2 ? " fünf" : " sieben";
    b.box->setUtf8(words);
    // Only one window of the new text is reported, not six million characters.
    QCOMPARE(reader.news().updatedTexts.size(), 1);
    QCOMPARE(reader.news().updatedTexts.front().size(), kWindow);
    QVERIFY(reader.news().updatedTexts.front().startsWith(QStringLiteral("Zeile\nnull komma")));

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(b.box);
    QAccessibleTextInterface* text = accessible->textInterface();
    const int count = text->characterCount();
    // The caret is at 0, so the value is the first window.
    QCOMPARE(accessible->text(QAccessible::Value), text->text(0, kWindow));
    b.box->setSelection(3'000'000, 2);
    // The caret ends the selection at 3,000,002; integer division rounds down to the window start,
    // 732 × 4096 = 2,998,272.
    const int first = 3'000'002 / kWindow * kWindow;
    QCOMPARE(accessible->text(QAccessible::Value), text->text(first, first + kWindow));
    int start = 0;
    int end = 0;
    // A paragraph of six million characters: its part in the window.
    QCOMPARE(text->textAtOffset(kWindow + 5, QAccessible::ParagraphBoundary, &start, &end),
             text->text(kWindow, 2 * kWindow));
    QCOMPARE(start, kWindow);
    // A paragraph shorter than a window comes whole, with its line break.
    QCOMPARE(text->textAtOffset(3, QAccessible::ParagraphBoundary, &start, &end),
             QStringLiteral("Zeile\n"));
    QCOMPARE(text->textAtOffset(kWindow + 5, QAccessible::NoBoundary, &start, &end).size(),
             kWindow);
    // The piece after offset 4101 is the next whole window, starting at 8192.
    QCOMPARE(text->textAfterOffset(kWindow + 5, QAccessible::NoBoundary, &start, &end).size(),
             kWindow);
    QCOMPARE(start, 2 * kWindow);
    QCOMPARE(text->text(0, count).size(), count);
}

QTEST_MAIN(LongTextViewAccessibleTest)
#include "LongTextViewAccessibleTest.moc"
