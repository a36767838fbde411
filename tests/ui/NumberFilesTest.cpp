// Numbers from and into files: what loads and what is refused with a message, saving exactly
// and atomically, a failing device, and the real window's context menus and file drops.

#include <sys/stat.h>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "LongLineEdit.h"
#include "LongTextView.h"
#include "NumberFiles.h"
#include "WindowDriver.h"

using quorvel::test::LoadedWindow;
using quorvel::ui::LoadNumber;
using quorvel::ui::LongLineEdit;
using quorvel::ui::LongTextView;
using quorvel::ui::SaveText;

namespace {

QString WriteFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("zahl.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file");
    return path;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // Gives back "(unreadable)" rather than an empty array, so an expected empty file cannot pass
    // a QCOMPARE when the read failed.
    if (!file.open(QIODevice::ReadOnly)) return "(unreadable)";
    return file.readAll();
}

// Drops the file at path onto widget, as a file manager does.
void DropFile(QWidget* widget, const QString& path) {
    // Lives on the stack; both events below are delivered synchronously by sendEvent, so it
    // outlives every use.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = widget->rect().center();
    // The enter event comes first, as in a real drag, and the drop follows at the same point with
    // the same data and copy action.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
}

// The context menu that widget opens on a right click at its centre.
QMenu* OpenContextMenu(QWidget* widget) {
    // A scroll area takes the clicks on its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) widget = area->viewport();
    // The reason is Mouse, as for a right click; the global position is the widget centre mapped
    // to the screen, where a popup would appear.
    QContextMenuEvent event(QContextMenuEvent::Mouse, widget->rect().center(),
                            widget->mapToGlobal(widget->rect().center()));
    QApplication::sendEvent(widget, &event);
    // The menu is found as the application's active popup; the result is nullptr when the event
    // opened none, which each caller checks.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList Entries(const QMenu* menu) {
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        // Separators are skipped, so the list holds only the entry texts that a user reads.
        if (!action->isSeparator()) entries << action->text();
    }
    return entries;
}

// The message the window shows about a file, closed once read; empty when there is none.
QString TakeMessage(const LoadedWindow& w) {
    // Looked up by object name among the window's children; finding none means the window showed
    // no file message.
    auto* box = w.frm->findChild<QMessageBox*>(QStringLiteral("fileMessage"));
    if (box == nullptr) return {};
    const QString text = box->text();
    box->close();
    quorvel::test::ProcessDeletions();
    return text;
}

// Picks path in the file dialog that the window has open.
void ChooseInDialog(const LoadedWindow& w, const QString& path) {
    QFileDialog* dialog = nullptr;
    // QTRY_VERIFY keeps processing events until the dialog exists; the assignment inside the
    // condition keeps the pointer, and the double parentheses mark it as intended.
    QTRY_VERIFY((dialog = w.frm->findChild<QFileDialog*>(QStringLiteral("fileDialog"))));
    dialog->selectFile(path);
    // The cast reaches QDialog's public accept(), which is virtual, so QFileDialog's own accept
    // still runs for the selected file.
    static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
    quorvel::test::ProcessDeletions();
}

}  // namespace

class NumberFilesTest : public QObject {
    Q_OBJECT
  private slots:
    void load_data();
    void load();
    void loadRefusesWhatIsNoFile_data();
    void loadRefusesWhatIsNoFile();
    void saveRoundTrip();
    void saveFailures();
    void windowLoadsByMenuAndDrop();
    void windowRefusesABadFileWithAMessage();
    void windowSavesResultAndWords();
};

// loaded is the text expected after loading, and failure a word the refusal must contain.
// "longest, line end beyond" shows how the limit applies: "12345\r\n" is 7 bytes, but with a limit
// of 5 it loads as "12345", because the final line end is not counted.
void NumberFilesTest::load_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("maxCharacters");
    QTest::addColumn<QByteArray>("loaded");
    QTest::addColumn<QString>("failure");  // a word of the message; empty when it loads
    // none is the expected text for rows that are refused, and loads is the empty failure for rows
    // that load.
    const QByteArray none;
    const QString loads;
    QTest::newRow("good file") << QByteArray("-1.234,5") << 10 << QByteArray("-1.234,5") << loads;
    QTest::newRow("final LF") << QByteArray("12345\n") << 10 << QByteArray("12345") << loads;
    QTest::newRow("final CRLF") << QByteArray("12345\r\n") << 10 << QByteArray("12345") << loads;
    // Only one final line end is dropped: "12\n\n" keeps its first LF.
    QTest::newRow("one line end only") << QByteArray("12\n\n") << 10 << QByteArray("12\n") << loads;
    // A CR on its own is no line end and stays in the text.
    QTest::newRow("lone CR kept") << QByteArray("12\r") << 10 << QByteArray("12\r") << loads;
    QTest::newRow("empty file") << QByteArray() << 10 << QByteArray() << loads;
    QTest::newRow("longest, line end beyond")
        << QByteArray("12345\r\n") << 5 << QByteArray("12345") << loads;
    // "ä" takes two bytes but counts as one character, so the three characters fit a limit of 3.
    QTest::newRow("umlaut counts once") << QByteArray("1ä2") << 3 << QByteArray("1ä2") << loads;
    QTest::newRow("too long") << QByteArray("123456") << 5 << none << "zu lang";
    QTest::newRow("too long by its size") << QByteArray(30, '7') << 5 << none << "zu lang";
    QTest::newRow("binary") << QByteArray(
                                   "12\0"
                                   "34",
                                   5)
                            << 10 << none << "Binärdaten";
    QTest::newRow("Latin-1") << QByteArray(
                                    "1\xe4"
                                    "2")
                             << 10 << none << "UTF-8";
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << 10 << none << "UTF-8";
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << 10 << none << "UTF-8";
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << 10 << none << "UTF-8";
    // These three rows put bytes after an eight-character ASCII run. The first two must still be
    // refused, and the euro row is their valid counterpart, which loads unchanged.
    QTest::newRow("cut at the end") << QByteArray("12345678\xe2\x82") << 20 << none << "UTF-8";
    QTest::newRow("stray continuation after ASCII run")
        << QByteArray("12345678\x80") << 20 << none << "UTF-8";
    QTest::newRow("euro sign after ASCII run")
        << QByteArray("12345678\xe2\x82\xac") << 20 << QByteArray("12345678\xe2\x82\xac") << loads;
}

void NumberFilesTest::load() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, maxCharacters);
    QFETCH(QByteArray, loaded);
    QFETCH(QString, failure);
    QTemporaryDir dir;
    // Every row's limit is positive, so the cast to size_t keeps its value.
    const auto result = LoadNumber(WriteFile(dir, bytes), static_cast<std::size_t>(maxCharacters));
    // Success means an empty failure and text equal byte for byte. A refusal must name the file
    // and leave text empty, so no part of a bad file is used as a number.
    if (failure.isEmpty()) {
        QCOMPARE(result.failure, QString());
        QCOMPARE(QByteArray::fromStdString(result.text), loaded);
    } else {
        QVERIFY2(result.failure.contains(failure), qPrintable(result.failure));
        QVERIFY(result.failure.contains(QStringLiteral("zahl.txt")));
        QVERIFY(result.text.empty());
    }
}

void NumberFilesTest::loadRefusesWhatIsNoFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("failure");
    QTest::newRow("missing") << "fehlt.txt"
                             << "gibt es nicht";
    QTest::newRow("a folder") << "ordner"
                              << "Ordner";
    QTest::newRow("a device") << "/dev/zero"
                              << "keine gewöhnliche Datei";
}

void NumberFilesTest::loadRefusesWhatIsNoFile() {
    QFETCH(QString, name);
    QFETCH(QString, failure);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ordner")));
    // Only the device row uses an absolute path. Every other name is resolved in the temporary
    // dir, where "ordner" was made as a folder just above and "fehlt.txt" never exists.
    const QString path = name.startsWith('/') ? name : dir.filePath(name);
    const auto result = LoadNumber(path, 100);
    QVERIFY2(result.failure.contains(failure), qPrintable(result.failure));
}

// Saved bytes are the text exactly; an old file is replaced whole and no helper file stays.
void NumberFilesTest::saveRoundTrip() {
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QByteArray(1000, 'x'));
    const std::string text = "zwölf\r\nkomma null";
    QCOMPARE(SaveText(path, text), QString());
    QCOMPARE(ReadFile(path), QByteArray::fromStdString(text));
    // Only zahl.txt is left in the folder, so no helper file from the save remains.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("zahl.txt")});
    const auto back = LoadNumber(path, 100);
    // Loading keeps the inner CRLF, since only a line end at the very end is dropped.
    QCOMPARE(back.text, text);
}

// A full device, a folder and a folder that does not exist each fail with a message; the
// device stays a device.
void NumberFilesTest::saveFailures() {
    QTemporaryDir dir;
    // Every write to /dev/full fails for lack of space, and the message must name that path.
    QVERIFY(SaveText(QStringLiteral("/dev/full"), "12345").contains(QStringLiteral("/dev/full")));
    struct stat device {};
    QCOMPARE(stat("/dev/full", &device), 0);
    // After the failed save, /dev/full must still be a character device and not replaced by a
    // regular file.
    QVERIFY(S_ISCHR(device.st_mode));
    // A folder as the target, then a file in a folder that does not exist; each must give a
    // non-empty message.
    QVERIFY(!SaveText(dir.path(), "1").isEmpty());
    QVERIFY(!SaveText(dir.filePath(QStringLiteral("fehlt/zahl.txt")), "1").isEmpty());
}

void NumberFilesTest::windowLoadsByMenuAndDrop() {
    LoadedWindow w;
    w.Activate();
    QTemporaryDir dir;
    auto* input1 = w.Get<LongLineEdit>("tfInput1");
    QMenu* menu = OpenContextMenu(input1);
    QVERIFY(menu != nullptr);
    QVERIFY(Entries(menu).contains(QStringLiteral("Aus Datei laden …")));
    // An input field offers loading but not saving.
    QVERIFY(!Entries(menu).contains(QStringLiteral("In Datei speichern …")));
    menu->findChild<QAction*>(QStringLiteral("loadFromFile"))->trigger();
    menu->close();
    // The file ends in CRLF; the field shows the number without it.
    ChooseInDialog(w, WriteFile(dir, "4711\r\n"));
    QCOMPARE(input1->text(), QStringLiteral("4711"));

    auto* input2 = w.Get<LongLineEdit>("tfInput2");
    DropFile(input2, WriteFile(dir, "-0,5\n"));
    QCOMPARE(input2->text(), QStringLiteral("-0,5"));
    // Return calculates 4711 + (-0,5) = 4710,5. This shows the texts loaded by menu and by drop
    // are both taken as numbers.
    QTest::keyClick(input2, Qt::Key_Return);
    QCOMPARE(w.Get<LongLineEdit>("tfSolution")->text(), QStringLiteral("4710,5"));
    QCOMPARE(TakeMessage(w), QString());
}

void NumberFilesTest::windowRefusesABadFileWithAMessage() {
    LoadedWindow w;
    QTemporaryDir dir;
    auto* input1 = w.Get<LongLineEdit>("tfInput1");
    input1->setText(QStringLiteral("12"));
    // The file's three bytes contain a NUL, so it is refused as binary data and the field keeps
    // "12".
    DropFile(input1, WriteFile(dir, QByteArray("1\0"
                                               "2",
                                               3)));
    QCOMPARE(input1->text(), QStringLiteral("12"));
    QVERIFY(TakeMessage(w).contains(QStringLiteral("Binärdaten")));
    // A read-only field takes no file.
    input1->setReadOnly(true);
    // A valid file dropped on a read-only field is ignored silently: the text stays and no message
    // is shown.
    DropFile(input1, WriteFile(dir, "34"));
    QCOMPARE(input1->text(), QStringLiteral("12"));
    QCOMPARE(TakeMessage(w), QString());
}

void NumberFilesTest::windowSavesResultAndWords() {
    LoadedWindow w;
    w.Activate();
    QTemporaryDir dir;
    w.Get<LongLineEdit>("tfInput1")->setText(QStringLiteral("1000"));
    w.Get<LongLineEdit>("tfInput2")->setText(QStringLiteral("2,5"));
    // Return calculates 1000 + 2,5. The expected file contents below are this result and its
    // words, with no line end added.
    QTest::keyClick(w.Get<LongLineEdit>("tfInput2"), Qt::Key_Return);
    struct Saved {
        const char* widget;
        const char* file;
        QByteArray expected;
    };
    for (const Saved& saved :
         {Saved{"tfSolution", "ergebnis.txt", "1002,5"},
          Saved{"tfSolutionWords", "worte.txt", "eintausend zwei komma fünf"}}) {
        // A common QWidget pointer serves both fields; OpenContextMenu switches to the viewport if
        // the widget is a scroll area.
        QMenu* menu = OpenContextMenu(w.Get<QWidget>(saved.widget));
        QVERIFY2(menu != nullptr, saved.widget);
        QVERIFY(Entries(menu).contains(QStringLiteral("In Datei speichern …")));
        menu->findChild<QAction*>(QStringLiteral("saveToFile"))->trigger();
        menu->close();
        // The file does not exist yet, so the save through the dialog creates it.
        const QString path = dir.filePath(QString::fromLatin1(saved.file));
        ChooseInDialog(w, path);
        QCOMPARE(ReadFile(path), saved.expected);
    }
    // Neither save left a message behind.
    QCOMPARE(TakeMessage(w), QString());
}

QTEST_MAIN(NumberFilesTest)
#include "NumberFilesTest.moc"
