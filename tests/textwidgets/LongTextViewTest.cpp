// The words box on its own, driven by real key presses, clicks and wheel turns, beside Qt's
// plain text editor set up as a read-only box without scroll bars, which it must look like:
// the same lines and pixels, scrolled and with selections; scrolling without a caret,
// selection and copying by mouse and keyboard, the context menu and the focus chain; and all
// of it on five million characters of number words.

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTranslator>
#include <QWheelEvent>
#include <memory>
#include <random>
#include <string>

#include "LongTextView.h"
#include "ViewLines.h"
#include "ViewText.h"

using quorvel::ui::LongTextView;

namespace {

const char kHelpText[] =
    "Addition und Subtraktion:\r\n\r\nGeben Sie Zahlen mit maximal 32 762 Stellen an. "
    "(Tausender-Gruppierungspunkte werden ggf. mitgezählt!)\r\nDie maximale Ausgabelänge des "
    "Ergebnisses beträgt 32 766 Stellen incl. Komma und Vorzeichen.\r\nDie Berechnung einer "
    "solch langen Zahl sollte max. 10 Sekunden dauern...";

const char kLimitMessage[] =
    "Die eingegebene Zahl hat mehr als 72 Stellen (vor dem Komma) und ist daher größer als 999 "
    "Undezilliarden (...).\r\nDiese Zahl kann man nicht in Worte fassen!\r\nEnttäuscht??? "
    ";-)\r\nFalls die Zahl 101 Stellen hat, ist es mindestens ein Googol...";

// The words of a quotient below one with that many decimals: one word per digit, in one
// paragraph. A million decimals give 5.3 million characters.
std::string FractionWords(std::size_t decimals) {
    static const char* const kDigits[] = {" null", " eins",  " zwei",   " drei", " vier",
                                          " fünf", " sechs", " sieben", " acht", " neun"};
    std::mt19937 random(2002);
    std::string words = "null komma";
    words.reserve(decimals * 6 + 10);
    for (std::size_t i = 0; i < decimals; ++i) words += kDigits[random() % 10];
    return words;
}

// A paragraph of narrow letters as wide as a line of the boxes below holds (833 pixels less
// the frame and the margins), then a short one: the selected line break reaches into the
// right margin.
QByteArray FullLineThenShortOne() {
    const QFontMetricsF metrics(QApplication::font());
    QString line;
    while (metrics.horizontalAdvance(line + QLatin1Char('l')) <= 833 - 2 - 8) line += 'l';
    return (line + QStringLiteral("\r\nl")).toUtf8();
}

QString Shown(const std::string& utf8) {
    return QString::fromStdString(utf8).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The box as the main window places it, and below it a plain text editor set up as a
// read-only box without scroll bars; both unfocused, so neither draws a caret or focus frame.
struct Boxes {
    QWidget window;
    QPlainTextEdit* editor = new QPlainTextEdit(&window);
    LongTextView* box = new LongTextView(&window);

    Boxes() {
        box->setGeometry(0, 0, 833, 161);
        editor->setGeometry(0, 200, 833, 161);
        editor->setReadOnly(true);
        editor->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setFocusPolicy(Qt::NoFocus);
        editor->setFocusPolicy(Qt::NoFocus);
        window.resize(840, 370);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) qFatal("boxes not shown");
    }

    void Show(const std::string& utf8) {
        box->setUtf8(utf8);
        editor->setPlainText(Shown(utf8));
    }

    // The lines the editor shows from its first line in view on, as many as the box shows.
    QStringList EditorLines(qsizetype count) const {
        QStringList lines;
        qsizetype skip = editor->verticalScrollBar()->value();
        for (QTextBlock block = editor->document()->firstBlock(); block.isValid();
             block = block.next()) {
            for (int i = 0; i < block.layout()->lineCount() && lines.size() < count; ++i) {
                const QTextLine line = block.layout()->lineAt(i);
                if (skip-- <= 0) lines << block.text().mid(line.textStart(), line.textLength());
            }
        }
        return lines;
    }
};

// Key names of the test tables: "Ctrl+End", "Shift+Down".
void Press(QWidget* widget, const QString& keys) {
    for (const QString& name : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QKeyCombination combination = QKeySequence(name)[0];
        QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
    }
}

// A point in the middle of the character at position, in the box's viewport.
QPoint At(LongTextView* box, qsizetype position) {
    return box->characterRect(position).center();
}

void Wheel(LongTextView* box, int angle) {
    const QPointF point(100, 50);
    QWheelEvent wheel(point, box->viewport()->mapToGlobal(point), QPoint(), QPoint(0, angle),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box->viewport(), &wheel);
}

}  // namespace

class LongTextViewTest : public QObject {
    Q_OBJECT
  private slots:
    void drawsWhatAPlainTextEditorDraws_data();
    void drawsWhatAPlainTextEditorDraws();
    void everyLineBreaksWhereTheEditorBreaksIt();
    void firstLinesOfFiveMillionCharacters();
    void scrollingWithoutACaret_data();
    void scrollingWithoutACaret();
    void endOfFiveMillionCharacters();
    void mouseSelectionAndCopy();
    void keyboardSelection_data();
    void keyboardSelection();
    void ctrlWheelZooms();
    void doubleClickAndDragByWords_data();
    void doubleClickAndDragByWords();
    void selectionKeysBeforeTheFirstPaint_data();
    void selectionKeysBeforeTheFirstPaint();
    void copyOfFiveMillionCharacters();
    void contextMenuInGerman();
    void tabLeadsThroughTheBox();
};

void LongTextViewTest::drawsWhatAPlainTextEditorDraws_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("scroll");  // lines
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionEnd");

    const QByteArray words = QByteArray::fromStdString(FractionWords(20'000));
    QTest::newRow("help text") << QByteArray(kHelpText) << 0 << 0 << 0;
    QTest::newRow("help text, selected over paragraphs") << QByteArray(kHelpText) << 0 << 5 << 150;
    QTest::newRow("help text, selected from a line break")
        << QByteArray(kHelpText) << 0 << 25 << 40;
    QTest::newRow("limit message") << QByteArray(kLimitMessage) << 0 << 0 << 0;
    QTest::newRow("limit message, all selected") << QByteArray(kLimitMessage) << 0 << 0 << 500;
    QTest::newRow("line as wide as the box, its line break selected")
        << FullLineThenShortOne() << 0 << 0 << 500;
    QTest::newRow("words at the top") << words << 0 << 0 << 0;
    QTest::newRow("words scrolled into the paragraph") << words << 3 << 0 << 0;
    QTest::newRow("words, selected within a line") << words << 0 << 20 << 60;
    QTest::newRow("words, selected through lines") << words << 1 << 100 << 900;
    QTest::newRow("words, selected to the end") << words << 0 << 500 << words.size() * 2;
    QTest::newRow("words at the bottom") << words << 1'000'000 << 0 << 0;
}

void LongTextViewTest::drawsWhatAPlainTextEditorDraws() {
    QFETCH(QByteArray, text);
    QFETCH(int, scroll);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionEnd);
    Boxes b;
    b.Show(text.toStdString());
    if (selectionEnd > selectionStart) {
        const int end = std::min(selectionEnd, static_cast<int>(b.box->length()));
        b.box->setSelection(selectionStart, end - selectionStart);
        QTextCursor cursor = b.editor->textCursor();
        cursor.setPosition(selectionStart);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        b.editor->setTextCursor(cursor);
    }
    b.box->scrollLines(scroll);
    QScrollBar* editorScroll = b.editor->verticalScrollBar();
    editorScroll->setValue(std::min(scroll, editorScroll->maximum()));
    QApplication::processEvents();

    QCOMPARE(b.box->firstVisibleLine(), editorScroll->value());
    const QStringList lines = b.box->visibleLines();
    QCOMPARE(lines, b.EditorLines(lines.size()));
    QCOMPARE(b.box->grab().toImage(), b.editor->grab().toImage());
}

// The box lays a paragraph out in pieces: long paragraphs, a word longer than a line (broken
// anywhere), characters of two bytes and every kind of line break must all come out as in the
// editor, which lays out each paragraph at once.
void LongTextViewTest::everyLineBreaksWhereTheEditorBreaksIt() {
    std::string utf8 = FractionWords(30'000) + "\r\n\r\n";
    for (int i = 0; i < 12'000; ++i) utf8 += "ä";
    utf8 += " ende\n\r" + std::string(kHelpText) + "\r\n";
    Boxes b;
    b.Show(utf8);
    std::vector<std::size_t> expected;
    for (QTextBlock block = b.editor->document()->firstBlock(); block.isValid();
         block = block.next()) {
        b.editor->document()->documentLayout()->blockBoundingRect(block);  // laid out now
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            expected.push_back(
                static_cast<std::size_t>(block.position() + block.layout()->lineAt(i).textStart()));
        }
    }
    quorvel::ui::ViewText text;
    text.Assign(utf8);
    quorvel::ui::ViewLines lines;
    lines.Reset(text, b.editor->font(), b.editor->viewport()->width() - 8);
    std::vector<std::size_t> found;
    for (std::size_t line = 0; line < lines.Count(); ++line) {
        found.push_back(text.CharacterAt(lines.Start(line)));
    }
    QCOMPARE(found.size(), expected.size());
    QVERIFY(found == expected);
}

void LongTextViewTest::firstLinesOfFiveMillionCharacters() {
    const std::string words = FractionWords(1'000'000);
    Boxes b;
    b.box->setUtf8(words);
    // The first lines of a paragraph depend only on its start.
    b.editor->setPlainText(Shown(words.substr(0, 20'000)));
    QApplication::processEvents();
    QCOMPARE(b.box->length(), Shown(words).size());
    const QStringList lines = b.box->visibleLines();
    QVERIFY(lines.front().startsWith(QStringLiteral("null komma ")));
    QCOMPARE(lines, b.EditorLines(lines.size()));
    QCOMPARE(b.box->grab().toImage(), b.editor->grab().toImage());
}

void LongTextViewTest::scrollingWithoutACaret_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("firstLine");  // a number, "page" or "bottom", as the editor has them

    QTest::newRow("Down") << "Down"
                          << "1";
    QTest::newRow("Down Down Up") << "Down Down Up"
                                  << "1";
    QTest::newRow("Up at the top") << "Up"
                                   << "0";
    QTest::newRow("PgDown") << "PgDown"
                            << "page";
    QTest::newRow("PgDown PgUp") << "PgDown PgUp"
                                 << "0";
    QTest::newRow("Ctrl+End") << "Ctrl+End"
                              << "bottom";
    QTest::newRow("Ctrl+End Down") << "Ctrl+End Down"
                                   << "bottom";
    QTest::newRow("Ctrl+End Ctrl+Home") << "Ctrl+End Ctrl+Home"
                                        << "0";
    QTest::newRow("End Home") << "End Home"
                              << "0";
    QTest::newRow("End") << "End"
                         << "bottom";
    QTest::newRow("Space") << "Space"
                           << "page";
    QTest::newRow("Space Shift+Space") << "Space Shift+Space"
                                       << "0";
}

void LongTextViewTest::scrollingWithoutACaret() {
    QFETCH(QString, keys);
    QFETCH(QString, firstLine);
    Boxes b;
    b.Show(FractionWords(2'000));
    b.box->setFocusPolicy(Qt::StrongFocus);
    b.box->setFocus();
    Press(b.box, keys);
    const QScrollBar* reference = b.editor->verticalScrollBar();
    const int expected = firstLine == QLatin1String("page")     ? reference->pageStep()
                         : firstLine == QLatin1String("bottom") ? reference->maximum()
                                                                : firstLine.toInt();
    QCOMPARE(b.box->firstVisibleLine(), expected);
    QVERIFY(!b.box->hasSelectedText());
}

void LongTextViewTest::endOfFiveMillionCharacters() {
    const std::string words = FractionWords(1'000'000);
    Boxes b;
    b.box->setUtf8(words);
    b.box->setFocusPolicy(Qt::StrongFocus);
    b.box->setFocus();
    Press(b.box, QStringLiteral("PgDown"));
    const qsizetype page = b.box->firstVisibleLine();
    Press(b.box, QStringLiteral("Ctrl+End"));
    const QStringList lines = b.box->visibleLines();
    // The last line stands in the last line of the last page.
    QCOMPARE(lines.size(), page);
    QVERIFY(Shown(words).endsWith(lines.back()));
    QVERIFY(b.box->firstVisibleLine() > 30'000);
    const qsizetype bottom = b.box->firstVisibleLine();
    Press(b.box, QStringLiteral("Up PgUp"));
    QCOMPARE(b.box->firstVisibleLine(), bottom - 1 - page);

    // The wheel: one notch is three lines, finer turns add up.
    Wheel(b.box, 120);
    QCOMPARE(b.box->firstVisibleLine(), bottom - 4 - page);
    Wheel(b.box, -60);
    Wheel(b.box, -60);
    QCOMPARE(b.box->firstVisibleLine(), bottom - 1 - page);
    Press(b.box, QStringLiteral("Ctrl+Home"));
    QCOMPARE(b.box->firstVisibleLine(), 0);
    QVERIFY(b.box->visibleLines().front().startsWith(QStringLiteral("null komma")));
}

void LongTextViewTest::mouseSelectionAndCopy() {
    Boxes b;
    b.Show(kHelpText);
    QWidget* view = b.box->viewport();
    const QString shown = Shown(kHelpText);
    const qsizetype geben = shown.indexOf(QStringLiteral("Geben"));

    // A drag from the middle of "G" to the middle of the "n" that ends "Zahlen".
    QTest::mousePress(view, Qt::LeftButton, {}, At(b.box, geben) - QPoint(1, 0));
    QTest::mouseMove(view, At(b.box, geben + 15) + QPoint(2, 0));
    QTest::mouseRelease(view, Qt::LeftButton, {}, At(b.box, geben + 15) + QPoint(2, 0));
    QCOMPARE(b.box->selectedText(), QStringLiteral("Geben Sie Zahlen"));
    b.box->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Geben Sie Zahlen"));

    // Shift and a click extend the selection, over line breaks, which copy as "\n".
    QTest::mouseClick(view, Qt::LeftButton, {}, At(b.box, 3) - QPoint(2, 0));
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, At(b.box, geben + 4) + QPoint(2, 0));
    QCOMPARE(b.box->selectedText(), QStringLiteral("ition und Subtraktion:\n\nGeben"));

    // A double click takes the word, a third click the paragraph with its line break.
    const QPoint word = At(b.box, shown.indexOf(QStringLiteral("Subtraktion")) + 4);
    QTest::mouseDClick(view, Qt::LeftButton, {}, word);
    QCOMPARE(b.box->selectedText(), QStringLiteral("Subtraktion"));
    QTest::mouseClick(view, Qt::LeftButton, {}, word);
    QCOMPARE(b.box->selectedText(), QStringLiteral("Addition und Subtraktion:\n"));

    // The right button keeps the selection; a plain click drops it.
    QTest::mouseClick(view, Qt::RightButton, {}, At(b.box, geben));
    QVERIFY(b.box->hasSelectedText());
    QTest::mouseClick(view, Qt::LeftButton, {}, At(b.box, geben));
    QVERIFY(!b.box->hasSelectedText());
}

void LongTextViewTest::keyboardSelection_data() {
    QTest::addColumn<int>("from");  // where the last click was
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("selected");

    const QString shown = Shown(kHelpText);
    const int geben = static_cast<int>(shown.indexOf(QStringLiteral("Geben")));
    QTest::newRow("Shift+Right twice") << 0 << "Shift+Right Shift+Right"
                                       << "Ad";
    QTest::newRow("Shift+Right, Shift+Left") << 0 << "Shift+Right Shift+Left"
                                             << "";
    QTest::newRow("Ctrl+Shift+Right") << 0 << "Ctrl+Shift+Right"
                                      << "Addition ";
    QTest::newRow("Shift+End") << geben << "Shift+End"
                               << shown.mid(geben, shown.indexOf(QLatin1Char('\n'), geben) - geben);
    QTest::newRow("Shift+Down over an empty line") << 0 << "Shift+Down Shift+Down"
                                                   << "Addition und Subtraktion:\n\n";
    QTest::newRow("Shift+Up to an empty line") << geben << "Shift+Up"
                                               << "\n";
    QTest::newRow("Ctrl+Shift+End") << geben + 6 << "Ctrl+Shift+End" << shown.mid(geben + 6);
    QTest::newRow("Ctrl+Shift+Home") << 9 << "Ctrl+Shift+Home"
                                     << "Addition ";
    QTest::newRow("Ctrl+A") << 9 << "Ctrl+A" << shown;
}

void LongTextViewTest::keyboardSelection() {
    QFETCH(int, from);
    QFETCH(QString, keys);
    QFETCH(QString, selected);
    Boxes b;
    b.Show(kHelpText);
    b.box->setFocusPolicy(Qt::StrongFocus);
    b.box->setFocus();
    QTest::mouseClick(b.box->viewport(), Qt::LeftButton, {}, At(b.box, from) - QPoint(2, 0));
    Press(b.box, keys);
    QCOMPARE(b.box->selectedText(), selected);
    Press(b.box, QStringLiteral("Ctrl+C"));
    if (!selected.isEmpty()) QCOMPARE(QGuiApplication::clipboard()->text(), selected);
}

// Ctrl and the wheel make the text larger and smaller as in the editor, and the lines follow.
void LongTextViewTest::ctrlWheelZooms() {
    Boxes b;
    b.Show(kHelpText);
    for (const int angle : {120, 120, -120 * 3}) {
        for (QWidget* view : {b.box->viewport(), b.editor->viewport()}) {
            const QPointF point(100, 50);
            QWheelEvent wheel(point, view->mapToGlobal(point), QPoint(), QPoint(0, angle),
                              Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view, &wheel);
        }
        QCOMPARE(b.box->font().pointSizeF(), b.editor->font().pointSizeF());
    }
    // The lines are laid out anew: a larger face puts fewer words on a wrapped line.
    const QString before = b.box->visibleLines().value(2);
    b.box->zoomIn(8);
    QVERIFY(b.box->visibleLines().value(2).size() < before.size());
}

void LongTextViewTest::doubleClickAndDragByWords_data() {
    QTest::addColumn<int>("pressed");  // the character double-clicked
    QTest::addColumn<int>("moved");    // the character the mouse moves to with the button held
    QTest::addColumn<QString>("selected");
    const QString shown = Shown(kHelpText);
    const int geben = static_cast<int>(shown.indexOf(QStringLiteral("Geben")));
    QTest::newRow("on over a line end")
        << geben + 2 << geben + 120
        << "Geben Sie Zahlen mit maximal 32 762 Stellen an. (Tausender-Gruppierungspunkte "
           "werden ggf. mitgezählt!)\nDie maximale Ausgabelänge";
    QTest::newRow("back to the first line")
        << geben + 8 << 3 << "Addition und Subtraktion:\n\nGeben Sie";
    QTest::newRow("within the word") << geben + 1 << geben + 3 << "Geben";
}

// After a double click, dragging on selects whole words and keeps the first, as a text
// editor does (where a word ends under the mouse, a text editor's rules differ in detail).
void LongTextViewTest::doubleClickAndDragByWords() {
    QFETCH(int, pressed);
    QFETCH(int, moved);
    QFETCH(QString, selected);
    Boxes b;
    b.Show(kHelpText);
    QWidget* view = b.box->viewport();
    const QPoint from = At(b.box, pressed);
    const QPoint to = At(b.box, moved);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QTest::mouseRelease(view, Qt::LeftButton, {}, from);
    QMouseEvent second(QEvent::MouseButtonDblClick, from, view->mapToGlobal(from), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &second);
    QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    QCOMPARE(b.box->selectedText(), selected);
}

void LongTextViewTest::selectionKeysBeforeTheFirstPaint_data() {
    QTest::addColumn<QString>("keys");
    for (const char* keys : {"Shift+Right", "Ctrl+Shift+Right", "Shift+Down", "Shift+End",
                             "Ctrl+Shift+End", "Ctrl+A"}) {
        QTest::newRow(keys) << QString::fromLatin1(keys);
    }
}

// Keys that reach a box before it was ever shown select as a read-only editor does.
void LongTextViewTest::selectionKeysBeforeTheFirstPaint() {
    QFETCH(QString, keys);
    LongTextView box;
    QPlainTextEdit editor;
    editor.setReadOnly(true);
    editor.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.setUtf8("Zwei\r\nZeilen");
    editor.setPlainText(QStringLiteral("Zwei\nZeilen"));
    Press(&box, keys);
    Press(&editor, keys);
    QCOMPARE(box.selectedText(), editor.textCursor().selectedText().replace(
                                     QChar::ParagraphSeparator, QLatin1Char('\n')));
}

void LongTextViewTest::copyOfFiveMillionCharacters() {
    const std::string words = FractionWords(1'000'000);
    const QString shown = Shown(words);
    Boxes b;
    b.box->setUtf8(words);
    b.box->setFocusPolicy(Qt::StrongFocus);
    b.box->setFocus();
    Press(b.box, QStringLiteral("Ctrl+A Ctrl+C"));
    QCOMPARE(QGuiApplication::clipboard()->text(), shown);
    // Selecting everything leaves the view where it was; the keys still scroll.
    QCOMPARE(b.box->firstVisibleLine(), 0);
    Press(b.box, QStringLiteral("Down"));
    QCOMPARE(b.box->firstVisibleLine(), 1);
    QCOMPARE(b.box->selectionLength(), shown.size());

    b.box->setSelection(4'000'000, 12);
    b.box->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), shown.mid(4'000'000, 12));
    QCOMPARE(b.box->selectionStart(), 4'000'000);
    // Keyboard selection goes on from there, and the view follows it.
    Press(b.box, QStringLiteral("Shift+Right"));
    QCOMPARE(b.box->selectedText(), shown.mid(4'000'000, 13));
    const QStringList lines = b.box->visibleLines();
    QVERIFY(lines.join(QString()).contains(shown.mid(4'000'000, 13)));
}

void LongTextViewTest::contextMenuInGerman() {
    QTranslator german;
    QVERIFY(german.load(QStringLiteral("qtbase_de"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&german);
    Boxes b;
    b.Show(kHelpText);
    std::unique_ptr<QMenu> menu(b.box->createStandardContextMenu());
    QCoreApplication::removeTranslator(&german);
    QStringList entries;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) entries << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    QCOMPARE(entries,
             (QStringList{QStringLiteral("&Kopieren"), QStringLiteral("Alles auswählen")}));
    // Nothing selected: copy is off; "select all" works, and then copy is on.
    QVERIFY(!menu->actions().front()->isEnabled());
    menu->actions().last()->trigger();
    QCOMPARE(b.box->selectedText(), Shown(kHelpText));
    menu.reset(b.box->createStandardContextMenu());
    QVERIFY(menu->actions().front()->isEnabled());
    menu->actions().front()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), Shown(kHelpText));

    b.box->clear();
    menu.reset(b.box->createStandardContextMenu());
    QVERIFY(!menu->actions().last()->isEnabled());
}

void LongTextViewTest::tabLeadsThroughTheBox() {
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* box = new LongTextView(&window);
    auto* after = new QLineEdit(&window);
    box->setGeometry(0, 30, 833, 161);
    after->move(0, 200);
    box->setUtf8(kHelpText);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    // Without a caret, a line in the highlight colour inside the frame shows the focus.
    auto edgeColour = [box] { return box->viewport()->grab().toImage().pixelColor(0, 80); };
    QCOMPARE(edgeColour(), box->palette().color(QPalette::Base));
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(edgeColour(), box->palette().color(QPalette::Highlight));
    // The keys that scroll keep the focus; Tab gives it on, Shift+Tab back.
    Press(box, QStringLiteral("Down PgDown Up"));
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    QCOMPARE(edgeColour(), box->palette().color(QPalette::Base));
    QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), box);
}

QTEST_MAIN(LongTextViewTest)
#include "LongTextViewTest.moc"
