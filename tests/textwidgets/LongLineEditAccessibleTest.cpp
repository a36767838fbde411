// What a screen reader gets from a number field through QAccessible: role, name, text,
// caret, selection, word pieces and edits, on a short and on a million-character text, and
// ten million characters handed out in windows, and told of in news no longer than a window.

#include <QAccessible>
#include <QList>
#include <QTest>

#include "ListeningScreenReader.h"
#include "LongLineEdit.h"

using quorvel::test::ListeningScreenReader;
using quorvel::ui::LongLineEdit;

namespace {

// News of a changed text as a screen reader hears it: the kind, and how many characters it
// says went and came.
struct TextNews {
    QAccessible::Event event;
    qsizetype removed;
    qsizetype inserted;
    bool operator==(const TextNews&) const = default;
};

QList<TextNews>& HeardTextNews() {
    static QList<TextNews> heard;
    return heard;
}

void RecordTextNews(QAccessibleEvent* event) {
    switch (event->type()) {
        case QAccessible::TextInserted:
            HeardTextNews() << TextNews{
                event->type(), 0,
                static_cast<QAccessibleTextInsertEvent*>(event)->textInserted().size()};
            break;
        case QAccessible::TextRemoved:
            HeardTextNews() << TextNews{
                event->type(),
                static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved().size(), 0};
            break;
        case QAccessible::TextUpdated: {
            const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
            HeardTextNews() << TextNews{event->type(), update->textRemoved().size(),
                                        update->textInserted().size()};
            break;
        }
        default:
            break;
    }
}

}  // namespace

class LongLineEditAccessibleTest : public QObject {
    Q_OBJECT
  private slots:
    void roleNameTextCaretAndSelection();
    void editsThroughTheEditableTextInterface();
    void millionCharactersAreHandedOutAsAskedFor();
    void longTextsGoToReadersInWindows();
    void newsOfLongEditsCarryAWindow();
};

void LongLineEditAccessibleTest::roleNameTextCaretAndSelection() {
    LongLineEdit field;
    field.setAccessibleName(QStringLiteral("Zahl 1"));
    field.setText(QStringLiteral("12 1.234,5"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Zahl 1"));
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("12 1.234,5"));
    QVERIFY(accessible->state().editable);
    QVERIFY(accessible->state().focusable);

    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), 10);
    QCOMPARE(text->cursorPosition(), 10);
    text->setCursorPosition(4);
    QCOMPARE(field.cursorPosition(), 4);
    QCOMPARE(text->text(3, 5), QStringLiteral("1."));
    int start = 0;
    int end = 0;
    QCOMPARE(text->textAtOffset(5, QAccessible::WordBoundary, &start, &end),
             QStringLiteral("1.234,5"));
    QCOMPARE(start, 3);
    QCOMPARE(text->textBeforeOffset(5, QAccessible::WordBoundary, &start, &end),
             QStringLiteral(" "));
    QCOMPARE(text->textAtOffset(1, QAccessible::CharBoundary, &start, &end), QStringLiteral("2"));
    // No attributes: the whole text is one run, which readers speak in one piece.
    QCOMPARE(text->attributes(4, &start, &end), QString());
    QCOMPARE(start, 0);
    QCOMPARE(end, 10);

    QCOMPARE(text->selectionCount(), 0);
    text->setSelection(0, 0, 2);
    QCOMPARE(field.selectedText(), QStringLiteral("12"));
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 2);

    field.setReadOnly(true);
    QVERIFY(accessible->state().readOnly);
    QVERIFY(!accessible->state().editable);
}

void LongLineEditAccessibleTest::editsThroughTheEditableTextInterface() {
    LongLineEdit field;
    field.setText(QStringLiteral("1234"));
    QAccessibleEditableTextInterface* editable =
        QAccessible::queryAccessibleInterface(&field)->editableTextInterface();
    QVERIFY(editable != nullptr);
    editable->insertText(0, QStringLiteral("-"));
    QCOMPARE(field.text(), QStringLiteral("-1234"));
    editable->deleteText(1, 2);
    QCOMPARE(field.text(), QStringLiteral("-234"));
    editable->replaceText(1, 4, QStringLiteral("5"));
    QCOMPARE(field.text(), QStringLiteral("-5"));
    field.undo();
    QCOMPARE(field.text(), QStringLiteral("-234"));
    field.setReadOnly(true);
    editable->insertText(0, QStringLiteral("9"));
    QCOMPARE(field.text(), QStringLiteral("-234"));
}

void LongLineEditAccessibleTest::millionCharactersAreHandedOutAsAskedFor() {
    LongLineEdit field;
    field.setText(QString(2'000'000, QLatin1Char('7')) + QStringLiteral(" 1"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&field)->textInterface();
    QCOMPARE(text->characterCount(), 2'000'002);
    QCOMPARE(text->text(1'999'999, 2'000'002), QStringLiteral("7 1"));
    int start = 0;
    int end = 0;
    QCOMPARE(text->textAtOffset(2'000'001, QAccessible::CharBoundary, &start, &end),
             QStringLiteral("1"));
    QCOMPARE(text->textAtOffset(10, QAccessible::WordBoundary, &start, &end).size(), 2'000'000);
    QCOMPARE(text->textAfterOffset(10, QAccessible::WordBoundary, &start, &end),
             QStringLiteral(" "));
}

// Ten million characters: the value and the pieces that would be the whole text are the
// window of 4096 characters that holds the caret or the offset; any range asked for comes whole.
void LongLineEditAccessibleTest::longTextsGoToReadersInWindows() {
    constexpr int kWindow = 4096;
    constexpr int kLength = 10'000'000;
    LongLineEdit field;
    field.setText(QString(kLength - 2, QLatin1Char('7')) + QStringLiteral("12"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
    QAccessibleTextInterface* text = accessible->textInterface();
    // The caret at the end: the last window, which ends with the text.
    const QString atEnd = accessible->text(QAccessible::Value);
    QCOMPARE(atEnd.size(), kLength % kWindow);
    QVERIFY(atEnd.endsWith(QStringLiteral("712")));

    field.setCursorPosition(5'000'000);
    const int first = 5'000'000 / kWindow * kWindow;
    QCOMPARE(accessible->text(QAccessible::Value), text->text(first, first + kWindow));
    int start = 0;
    int end = 0;
    for (auto boundary : {QAccessible::NoBoundary, QAccessible::LineBoundary,
                          QAccessible::ParagraphBoundary, QAccessible::SentenceBoundary}) {
        QCOMPARE(text->textAtOffset(kWindow + 5, boundary, &start, &end).size(), kWindow);
        QCOMPARE(start, kWindow);
        QCOMPARE(end, 2 * kWindow);
    }
    // The windows follow each other.
    QCOMPARE(text->textAfterOffset(kWindow + 5, QAccessible::LineBoundary, &start, &end).size(),
             kWindow);
    QCOMPARE(start, 2 * kWindow);
    text->textBeforeOffset(kWindow + 5, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, kWindow);
    QCOMPARE(text->text(0, kLength).size(), kLength);
}

// Each edit of a text longer than a window (set, inserted, removed, undone) is told with at
// most its first 4096 characters, as the text view tells its new text.
void LongLineEditAccessibleTest::newsOfLongEditsCarryAWindow() {
    constexpr qsizetype kWindow = 4096;
    const QString digits(10'000, QLatin1Char('7'));
    LongLineEdit field;
    field.setText(QStringLiteral("1"));
    ListeningScreenReader reader(&field);
    QAccessible::installUpdateHandler(RecordTextNews);
    HeardTextNews().clear();
    field.setText(digits);
    field.insert(digits);
    field.clear();
    field.undo();
    QCOMPARE(field.text().size(), 2 * digits.size());
    const QList<TextNews> expected{{QAccessible::TextUpdated, 1, kWindow},
                                   {QAccessible::TextInserted, 0, kWindow},
                                   {QAccessible::TextRemoved, kWindow, 0},
                                   {QAccessible::TextUpdated, 0, kWindow}};
    QCOMPARE(HeardTextNews(), expected);
}

QTEST_MAIN(LongLineEditAccessibleTest)
#include "LongLineEditAccessibleTest.moc"
