// The long text view held to a read-only QPlainTextEdit row by row: each row of the keyboard,
// mouse and clipboard tables runs on both, and the selected text, the clipboard, the first
// line in view and the selection signals must agree; the context menus must have the same
// German entries, enabled alike.
//
// Differs on purpose, each row saying why (an expected failure, so that a change on either
// side shows): the view selects by keyboard (Shift with the arrows, Home, End and the page
// keys), so that the words can be selected and copied without a mouse, which a read-only
// QPlainTextEdit does not; those rows run beside one that selects by keyboard too
// (Qt::TextSelectableByKeyboard). The page keys go by the scroll bar's page step; Ctrl+End and
// Ctrl+Home scroll as End and Home do; a drag after a double click takes the word under the
// mouse whole.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLibraryInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "LongTextView.h"

using quorvel::ui::LongTextView;

namespace {

// The rows that differ on purpose, and why.
const QString kPageStep = QStringLiteral(
    "a page is the scroll bar's page step, the lines in view less the text's margins (ten "
    "here); a QPlainTextEdit moves its hidden cursor by the viewport's height (eleven here)");
const QString kCtrlEnd = QStringLiteral(
    "Ctrl+End and Ctrl+Home go to the end and the start as End and Home do; a read-only "
    "QPlainTextEdit leaves them to a cursor it does not move by keys");
const QString kWholeWord = QStringLiteral(
    "after a double click the word under the mouse is taken whole, as in the line edit; a "
    "QPlainTextEdit extends to the word's nearer end, its start while the mouse is in the "
    "first half");

// Paragraphs of several lines each, so that keys and clicks cross lines and paragraphs and
// the view has pages to scroll.
QString SampleText() {
    QString text = QStringLiteral("Addition und Subtraktion:\n\n");
    for (int paragraph = 0; paragraph < 6; ++paragraph) {
        for (int sentence = 0; sentence < 5; ++sentence) {
            text += QStringLiteral("Geben Sie Zahlen mit maximal 32 762 Stellen an, Absatz %1. ")
                        .arg(paragraph + 1);
        }
        text += QLatin1Char('\n');
    }
    return text + QStringLiteral("Ende");
}

// A view and a read-only QPlainTextEdit of the same size, font and text, one above the other.
struct BothViews {
    QWidget window;
    QPlainTextEdit* stock = new QPlainTextEdit(&window);
    LongTextView* ours = new LongTextView(&window);

    explicit BothViews(const QString& text, bool keyboardSelects = false) {
        ours->setGeometry(0, 0, 833, 161);
        stock->setGeometry(0, 200, 833, 161);
        stock->setReadOnly(true);
        if (keyboardSelects) {
            stock->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
        }
        stock->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        stock->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ours->setFocusPolicy(Qt::NoFocus);
        stock->setFocusPolicy(Qt::NoFocus);
        ours->setUtf8(text.toStdString());
        stock->setPlainText(text);
        window.resize(840, 370);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) qFatal("views not shown");
    }

    QString StockSelection() const {
        return stock->textCursor().selectedText().replace(QChar::ParagraphSeparator,
                                                          QLatin1Char('\n'));
    }
};

// Key names of the tables: "Shift+Down", "Ctrl+End", "Space".
void Press(QWidget* widget, const QString& keys) {
    for (const QString& name : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QKeyCombination combination = QKeySequence(name)[0];
        QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
    }
}

// The mouse moved to point with the left button held.
void MoveHeld(QWidget* viewport, QPoint point) {
    QMouseEvent move(QEvent::MouseMove, point, viewport->mapToGlobal(point), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

// The second press of a double click as the mouse sends it: the button held on.
void SecondPress(QWidget* viewport, QPoint point) {
    QMouseEvent second(QEvent::MouseButtonDblClick, point, viewport->mapToGlobal(point),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &second);
}

// A mouse gesture of the table, from point to (for drags and Shift+clicks) point to.
void Gesture(QWidget* viewport, const QString& gesture, QPoint from, QPoint to) {
    if (gesture == QLatin1String("click")) {
        QTest::mouseClick(viewport, Qt::LeftButton, {}, from);
    } else if (gesture == QLatin1String("drag")) {
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        MoveHeld(viewport, to);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    } else if (gesture == QLatin1String("shift click")) {
        QTest::mouseClick(viewport, Qt::LeftButton, {}, from);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, to);
    } else {  // a double click, and what comes after it
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, from);
        SecondPress(viewport, from);
        if (gesture == QLatin1String("double click and drag")) MoveHeld(viewport, to);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        if (gesture == QLatin1String("triple click")) {
            QTest::mouseClick(viewport, Qt::LeftButton, {}, from);
        }
    }
}

// The menu's entries as a reader sees them: text with shortcut, enabled or not.
QStringList Entries(QMenu* menu) {
    QStringList entries;
    for (QAction* action : menu->actions()) {
        entries << (action->isSeparator() ? QStringLiteral("---")
                                          : action->text() + (action->isEnabled() ? "" : " (aus)"));
    }
    return entries;
}

}  // namespace

class LongTextViewBesideQPlainTextEditTest : public QObject {
    Q_OBJECT
  private slots:
    void keys_data();
    void keys();
    void mouse_data();
    void mouse();
    void contextMenu_data();
    void contextMenu();
};

void LongTextViewBesideQPlainTextEditTest::keys_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("keyboardSelects");  // beside a QPlainTextEdit that selects by keys
    QTest::addColumn<QString>("why");           // why the row differs, if it does
    const QString none;
    QTest::newRow("Ctrl+A") << "Ctrl+A" << false << none;
    QTest::newRow("Ctrl+A, Ctrl+C") << "Ctrl+A Ctrl+C" << false << none;
    QTest::newRow("Ctrl+C with nothing selected") << "Ctrl+C" << false << none;
    QTest::newRow("Down, Down, Up") << "Down Down Up" << false << none;
    QTest::newRow("End") << "End" << false << none;
    QTest::newRow("End, Home") << "End Home" << false << none;
    QTest::newRow("Page Down") << "PgDown" << false << kPageStep;
    QTest::newRow("Page Down, Page Up") << "PgDown PgDown PgUp" << false << kPageStep;
    QTest::newRow("Space") << "Space" << false << kPageStep;
    QTest::newRow("Space, Shift+Space") << "Space Space Shift+Space" << false << kPageStep;
    QTest::newRow("Ctrl+End") << "Ctrl+End" << false << kCtrlEnd;
    QTest::newRow("Ctrl+End, Ctrl+Home") << "Ctrl+End Ctrl+Home" << false << none;
    QTest::newRow("Shift+Right, copied")
        << "Shift+Right Shift+Right Shift+Right Ctrl+C" << true << none;
    QTest::newRow("Shift+Right, Shift+Left")
        << "Shift+Right Shift+Right Shift+Left" << true << none;
    QTest::newRow("Shift+Down over a paragraph break") << "Shift+Down Shift+Down" << true << none;
    QTest::newRow("Shift+Down, Shift+Up")
        << "Shift+Down Shift+Down Shift+Down Shift+Up" << true << none;
    QTest::newRow("Shift+End") << "Shift+End" << true << none;
    QTest::newRow("Shift+End, Shift+Home") << "Shift+Down Shift+End Shift+Home" << true << none;
    QTest::newRow("Ctrl+Shift+Right") << "Ctrl+Shift+Right Ctrl+Shift+Right" << true << none;
    QTest::newRow("Ctrl+Shift+End, copied") << "Ctrl+Shift+End Ctrl+C" << true << none;
    QTest::newRow("Ctrl+Shift+End, Ctrl+Shift+Home")
        << "Ctrl+Shift+End Ctrl+Shift+Home" << true << none;
    QTest::newRow("Shift+Page Down") << "Shift+PgDown" << true << kPageStep;
}

void LongTextViewBesideQPlainTextEditTest::keys() {
    QFETCH(QString, keys);
    QFETCH(bool, keyboardSelects);
    QFETCH(QString, why);
    BothViews views(SampleText(), keyboardSelects);
    QSignalSpy stockSelectionChanged(views.stock, &QPlainTextEdit::selectionChanged);
    QSignalSpy stockCopyAvailable(views.stock, &QPlainTextEdit::copyAvailable);
    QSignalSpy oursSelectionChanged(views.ours, &LongTextView::selectionChanged);
    QSignalSpy oursCopyAvailable(views.ours, &LongTextView::copyAvailable);
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    Press(views.stock, keys);
    const QString stockClipboard = QGuiApplication::clipboard()->text();
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    Press(views.ours, keys);
    if (!why.isEmpty()) QEXPECT_FAIL("", qPrintable(why), Abort);
    // The page keys move a QPlainTextEdit's cursor, and it scrolls as the cursor needs:
    // the first line in view is compared where no cursor moves.
    const bool scrolledAlike = keyboardSelects || views.ours->firstVisibleLine() ==
                                                      views.stock->verticalScrollBar()->value();
    QVERIFY(views.ours->selectedText() == views.StockSelection() && scrolledAlike);
    QCOMPARE(QGuiApplication::clipboard()->text(), stockClipboard);
    QCOMPARE(oursSelectionChanged.size() > 0, stockSelectionChanged.size() > 0);
    QCOMPARE(oursCopyAvailable.size(), stockCopyAvailable.size());
}

void LongTextViewBesideQPlainTextEditTest::mouse_data() {
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("pressed");  // the character pressed on
    QTest::addColumn<int>("moved");    // the character a drag or Shift+click goes to
    QTest::addColumn<QString>("why");  // why the row differs, if it does
    const QString none;
    QTest::newRow("click") << "click" << 40 << 40 << none;
    QTest::newRow("drag") << "drag" << 30 << 41 << none;
    QTest::newRow("drag backwards over a line break") << "drag" << 130 << 20 << none;
    QTest::newRow("drag over a paragraph break") << "drag" << 10 << 160 << none;
    QTest::newRow("Shift+click") << "shift click" << 30 << 200 << none;
    QTest::newRow("Shift+click backwards") << "shift click" << 200 << 3 << none;
    QTest::newRow("double click") << "double click" << 42 << 42 << none;
    QTest::newRow("double click and drag within the word")
        << "double click and drag" << 42 << 38 << none;
    QTest::newRow("double click and drag to a word's end half")
        << "double click and drag" << 42 << 53 << none;
    QTest::newRow("double click and drag to a word's start half")
        << "double click and drag" << 42 << 49 << kWholeWord;
    QTest::newRow("double click and drag back")
        << "double click and drag" << 49 << 29 << kWholeWord;
    QTest::newRow("triple click") << "triple click" << 42 << 42 << none;
}

void LongTextViewBesideQPlainTextEditTest::mouse() {
    QFETCH(QString, gesture);
    QFETCH(int, pressed);
    QFETCH(int, moved);
    QFETCH(QString, why);
    BothViews views(SampleText());
    const QPoint from = views.ours->characterRect(pressed).center();
    const QPoint to = views.ours->characterRect(moved).center();
    QSignalSpy stockCopyAvailable(views.stock, &QPlainTextEdit::copyAvailable);
    QSignalSpy oursCopyAvailable(views.ours, &LongTextView::copyAvailable);
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    Gesture(views.stock->viewport(), gesture, from, to);
    Press(views.stock, QStringLiteral("Ctrl+C"));
    const QString stockClipboard = QGuiApplication::clipboard()->text();
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    Gesture(views.ours->viewport(), gesture, from, to);
    Press(views.ours, QStringLiteral("Ctrl+C"));
    if (!why.isEmpty()) QEXPECT_FAIL("", qPrintable(why), Abort);
    QCOMPARE(views.ours->selectedText(), views.StockSelection());
    QCOMPARE(QGuiApplication::clipboard()->text(), stockClipboard);
    QCOMPARE(oursCopyAvailable.size(), stockCopyAvailable.size());
}

void LongTextViewBesideQPlainTextEditTest::contextMenu_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selectAll");
    QTest::newRow("nothing selected") << SampleText() << false;
    QTest::newRow("all selected") << SampleText() << true;
    QTest::newRow("no text") << QString() << false;
}

// The German entries come from Qt's own translation, as the program loads it.
void LongTextViewBesideQPlainTextEditTest::contextMenu() {
    QFETCH(QString, text);
    QFETCH(bool, selectAll);
    QTranslator german;
    QVERIFY(german.load(QStringLiteral("qtbase_de"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&german);
    BothViews views(text);
    if (selectAll) {
        views.stock->selectAll();
        views.ours->selectAll();
    }
    std::unique_ptr<QMenu> stockMenu(views.stock->createStandardContextMenu());
    std::unique_ptr<QMenu> oursMenu(views.ours->createStandardContextMenu());
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(Entries(oursMenu.get()), Entries(stockMenu.get()));
    QVERIFY(Entries(oursMenu.get()).join(QString()).contains(QStringLiteral("Kopieren")));
}

QTEST_MAIN(LongTextViewBesideQPlainTextEditTest)
#include "LongTextViewBesideQPlainTextEditTest.moc"
