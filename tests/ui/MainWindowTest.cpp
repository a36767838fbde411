// The main window without a calculation: start state, layout, operation switch, "Reset",
// the copy buffer, Enter in the first number field, long texts and closing.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "AboutWindow.h"
#include "ExpectedTexts.h"
#include "Limits.h"
#include "LongLineEdit.h"
#include "LongTextView.h"
#include "Messages.h"
#include "SplashWindow.h"
#include "WindowDriver.h"

using quorvel::test::LoadedWindow;
using quorvel::test::Shown;
using quorvel::ui::LongLineEdit;
using quorvel::ui::LongTextView;

namespace {

// These controls are visible only while Division is selected. btCopyRest is not among them:
// several tests check that it stays visible whatever the operation.
const char* const kDivisionControls[] = {"tfRest", "lbRest", "lbLengthRest", "tfNachkommaStellen",
                                         "lbNachkommaStellen"};

// Works on the number fields and on the limit field alike.
template <typename Field>
void Type(Field* field, const QString& text) {
    // Clearing first makes the typed text replace the old content rather than add to it. keyClicks
    // goes through key events, so typing limits apply, unlike with setText.
    field->clear();
    QTest::keyClicks(field, text);
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void startState();
    void captionsAndToolTips();
    void layout_data();
    void layout();
    void tabOrder();
    void operationSwitch_data();
    void operationSwitch();
    void divisionThenSubtraktionHidesDivisionControls();
    void operationSwitchKeepsFields();
    void resetEmptiesFieldsKeepsSettings();
    void pasteBeforeAnyCopyEmptiesTarget();
    void copyAndPaste_data();
    void copyAndPaste();
    void copyBufferIsNotTheClipboard();
    void enterInInput1ShowsLengthsAndMovesFocus_data();
    void enterInInput1ShowsLengthsAndMovesFocus();
    void unchangedFieldsAreNotRewritten();
    void numberFieldsTakeTheLongestNumbers();
    void closingMainWindowEndsProgram();
    void f1OpensAbout();
    void contextMenuSpeaksGerman();
};

// At the start Addition is selected, so the words box shows the help for addition and subtraction,
// and the division controls are hidden.
void MainWindowTest::startState() {
    LoadedWindow w;
    QCOMPARE(w.frm->windowTitle(), QStringLiteral("Quorvel 2002"));
    QCOMPARE(w.Get<QLabel>("lbStdCalcType")->text(), QStringLiteral("+"));
    QCOMPARE(w.Get<QLabel>("lbStdCalcSolution")->text(), QStringLiteral("="));
    QCOMPARE(w.Get<QLabel>("lbLength")->text(), QString::fromUtf8("Länge"));
    QCOMPARE(w.Get<LongTextView>("tfSolutionWords")->toPlainText(),
             Shown(quorvel::messages::HelpAddSub()));
    for (const char* name : kDivisionControls) {
        // The control's name is passed as the failure message, so a failure names the control that
        // is still visible.
        QVERIFY2(!w.Get<QWidget>(name)->isVisible(), name);
    }
    QVERIFY(w.Get<QPushButton>("btCopyRest")->isVisible());
    // Before any Enter or Reset the length labels are empty. Reset later writes "0" into them, and
    // Enter writes " 0".
    for (const char* name : {"lbLength1", "lbLength2", "lbLengthSolution", "lbLengthRest"}) {
        QVERIFY2(w.Get<QLabel>(name)->text().isEmpty(), name);
    }
    for (const char* name : {"tfInput1", "tfInput2", "tfSolution", "tfRest"}) {
        QVERIFY2(w.Get<LongLineEdit>(name)->text().isEmpty(), name);
    }
    QVERIFY(!w.Get<QCheckBox>("chkTausender")->isChecked());
    // 100 is the start value of the limit field. It is kept across operation switches and Reset.
    QCOMPARE(w.Get<QLineEdit>("tfNachkommaStellen")->text(), QStringLiteral("100"));
    QVERIFY(w.Get<QRadioButton>("opStdCalc0")->isChecked());
    // focusWidget is asked of the window itself, so the initial focus in tfInput1 can be checked
    // without activating the window.
    QCOMPARE(w.frm->focusWidget(), w.Get<LongLineEdit>("tfInput1"));
    QVERIFY(w.Get<LongTextView>("tfSolutionWords")->isReadOnly());
}

void MainWindowTest::captionsAndToolTips() {
    LoadedWindow w;
    // "&" marks the access key.
    QCOMPARE(w.Get<QPushButton>("bsCalc")->text(), QStringLiteral("&Calc!"));
    QCOMPARE(w.Get<QPushButton>("bsReset")->text(), QStringLiteral("&Reset"));
    // The captions are indexed 0 to 3 to match the object names opStdCalc0 to opStdCalc3.
    const char* const options[] = {"&Addition", "&Subtraktion", "&Multiplikation", "&Division"};
    for (int index = 0; index < 4; ++index) {
        const QByteArray name = "opStdCalc" + QByteArray::number(index);
        QCOMPARE(w.Get<QRadioButton>(name.constData())->text(),
                 QString::fromLatin1(options[index]));
    }
    QCOMPARE(w.Get<QCheckBox>("chkTausender")->text(), QStringLiteral("&Tausender gruppieren"));
    // The expected caption is decoded as UTF-8 because it contains umlauts.
    QCOMPARE(w.Get<QLabel>("lbNachkommaStellen")->text(),
             QString::fromUtf8(quorvel::test::kNachkommaStellenCaption));
    // The copy and paste buttons are checked only for their tool tip and their icon.
    for (const char* name : {"btCopyInput1", "btCopyInput2", "btCopySolution", "btCopyRest"}) {
        QCOMPARE(w.Get<QPushButton>(name)->toolTip(), QStringLiteral("Copy"));
        QVERIFY(!w.Get<QPushButton>(name)->icon().isNull());
    }
    for (const char* name : {"btPasteInput1", "btPasteInput2"}) {
        QCOMPARE(w.Get<QPushButton>(name)->toolTip(), QStringLiteral("Paste"));
        QVERIFY(!w.Get<QPushButton>(name)->icon().isNull());
    }
    // The menu bar holds exactly one menu, and that menu holds exactly one entry.
    const QList<QAction*> menus = w.frm->menuBar()->actions();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus[0]->text(), QStringLiteral("&Hilfe"));
    const QList<QAction*> entries = menus[0]->menu()->actions();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0]->text(), QStringLiteral("&Info"));
}

// Places in pixels at 96 dpi: the designed twips divided by 15.
void MainWindowTest::layout_data() {
    // For example, tfInput1's left edge 56 and top edge 120 come from 840 and 1800 twips. Geometry
    // is compared exactly, so any one-pixel shift fails its row.
    QTest::addColumn<QRect>("pixels");
    // The number fields end a little early: the length labels behind them show the length of
    // the longest result (nine digits) whole.
    QTest::newRow("tfInput1") << QRect(56, 120, 668, 19);
    QTest::newRow("tfInput2") << QRect(56, 144, 668, 19);
    QTest::newRow("tfSolution") << QRect(56, 176, 668, 19);
    QTest::newRow("tfRest") << QRect(56, 200, 668, 19);
    QTest::newRow("bsCalc") << QRect(752, 224, 73, 25);
    QTest::newRow("bsReset") << QRect(680, 224, 49, 25);
    QTest::newRow("opStdCalc3") << QRect(8, 280, 81, 17);
    QTest::newRow("lbStdCalcType") << QRect(32, 144, 17, 17);
    QTest::newRow("lbRest") << QRect(8, 192, 41, 25);
    QTest::newRow("lbLength") << QRect(736, 104, 33, 17);
    // The length column reaches to the copy buttons, and to the left as far as a nine-digit
    // length needs.
    QTest::newRow("lbLengthRest") << QRect(726, 200, 49, 17);
    QTest::newRow("tfSolutionWords") << QRect(0, 376, 833, 161);
    QTest::newRow("chkTausender") << QRect(104, 232, 129, 13);
    // The limit field is as wide as its largest value needs.
    QTest::newRow("tfNachkommaStellen") << QRect(288, 280, 53, 19);
    QTest::newRow("lbNachkommaStellen") << QRect(104, 264, 257, 33);
    QTest::newRow("btPasteInput1") << QRect(800, 120, 25, 17);
    QTest::newRow("btCopyRest") << QRect(776, 200, 25, 17);
}

void MainWindowTest::layout() {
    QFETCH(QRect, pixels);
    LoadedWindow w;
    // Each data tag is also the control's object name, so the tag itself is used for the lookup.
    QCOMPARE(w.Get<QWidget>(QTest::currentDataTag())->geometry(), pixels);
    // Every row also checks the client area at its designed size of 831 by 529.
    QCOMPARE(w.frm->centralWidget()->size(), QSize(831, 529));
}

void MainWindowTest::tabOrder() {
    LoadedWindow w;
    // Division is selected first so that tfRest and tfNachkommaStellen are visible and take part
    // in the tab walk.
    QTest::mouseClick(w.Get<QRadioButton>("opStdCalc3"), Qt::LeftButton);
    QStringList order;
    QWidget* widget = w.Get<QWidget>("tfInput1");
    // The focus chain is circular, so the walk stops once it comes back to tfInput1. Only visible,
    // named widgets that accept Tab are recorded.
    do {
        const bool takesTab = (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() &&
                              !widget->objectName().isEmpty();
        QString name = widget->objectName();
        if (name.startsWith(QStringLiteral("opStdCalc"))) name = QStringLiteral("opStdCalc");
        // All option buttons are recorded under the single name "opStdCalc", and a name equal to
        // the one just before it is not repeated. The four adjacent options therefore count as one
        // stop.
        if (takesTab && (order.isEmpty() || order.last() != name)) order << name;
        widget = widget->nextInFocusChain();
    } while (widget != w.Get<QWidget>("tfInput1"));
    // This is the expected focus order, which does not follow the screen order. For example,
    // bsCalc comes before tfSolution, and the copy and paste buttons come last.
    const QStringList expected{
        "tfInput1",     "tfInput2",      "bsCalc",          "tfSolution",    "opStdCalc",
        "tfRest",       "bsReset",       "tfSolutionWords", "chkTausender",  "tfNachkommaStellen",
        "btCopyInput1", "btPasteInput1", "btCopySolution",  "btPasteInput2", "btCopyInput2",
        "btCopyRest"};
    QCOMPARE(order, expected);
}

void MainWindowTest::operationSwitch_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("help");
    QTest::addColumn<bool>("divisionControls");
    // Each row gives the option, the sign that the label beside the second number must then show
    // ("%" for Division), the help text and whether the division controls are shown.
    QTest::newRow("Subtraktion") << "opStdCalc1"
                                 << "-" << Shown(quorvel::messages::HelpAddSub()) << false;
    QTest::newRow("Multiplikation") << "opStdCalc2"
                                    << "*" << Shown(quorvel::messages::HelpMul()) << false;
    QTest::newRow("Division") << "opStdCalc3"
                              << "%" << Shown(quorvel::messages::HelpDiv()) << true;
    // Addition is already selected at the start. Because the test body selects Multiplication
    // first, this row still makes a real switch back to Addition.
    QTest::newRow("Addition after start") << "opStdCalc0"
                                          << "+" << Shown(quorvel::messages::HelpAddSub()) << false;
}

void MainWindowTest::operationSwitch() {
    QFETCH(QString, option);
    QFETCH(QString, sign);
    QFETCH(QString, help);
    QFETCH(bool, divisionControls);
    LoadedWindow w;
    // Something else in the words box first, so the help text must be written anew.
    QTest::mouseClick(w.Get<QRadioButton>("opStdCalc2"), Qt::LeftButton);
    QTest::mouseClick(w.Get<QRadioButton>(option.toLatin1().constData()), Qt::LeftButton);
    QVERIFY(w.Get<QRadioButton>(option.toLatin1().constData())->isChecked());
    QCOMPARE(w.Get<QLabel>("lbStdCalcType")->text(), sign);
    QCOMPARE(w.Get<LongTextView>("tfSolutionWords")->toPlainText(),
             option == "opStdCalc2" ? Shown(quorvel::messages::HelpMul()) : help);
    // The Multiplikation row ends here, and the visibility checks run for the other three rows.
    if (option == "opStdCalc2") return;
    for (const char* name : kDivisionControls) {
        QCOMPARE(w.Get<QWidget>(name)->isVisible(), divisionControls);
    }
    QVERIFY(w.Get<QPushButton>("btCopyRest")->isVisible());
    // Switching to Division shows the limit field holding its start value.
    if (divisionControls) {
        QCOMPARE(w.Get<QLineEdit>("tfNachkommaStellen")->text(), QStringLiteral("100"));
    }
}

void MainWindowTest::divisionThenSubtraktionHidesDivisionControls() {
    LoadedWindow w;
    QTest::mouseClick(w.Get<QRadioButton>("opStdCalc3"), Qt::LeftButton);
    // The limit is typed while Division is selected. The check at the end shows that it survives
    // the switch to Subtraktion and back.
    Type(w.Get<QLineEdit>("tfNachkommaStellen"), QStringLiteral("7"));
    QTest::mouseClick(w.Get<QRadioButton>("opStdCalc1"), Qt::LeftButton);
    QCOMPARE(w.Get<QLabel>("lbStdCalcType")->text(), QStringLiteral("-"));
    QCOMPARE(w.Get<LongTextView>("tfSolutionWords")->toPlainText(),
             Shown(quorvel::messages::HelpAddSub()));
    for (const char* name : kDivisionControls) {
        QVERIFY2(!w.Get<QWidget>(name)->isVisible(), name);
    }
    // The limit the user typed survives the switch.
    QTest::mouseClick(w.Get<QRadioButton>("opStdCalc3"), Qt::LeftButton);
    QCOMPARE(w.Get<QLineEdit>("tfNachkommaStellen")->text(), QStringLiteral("7"));
}

void MainWindowTest::operationSwitchKeepsFields() {
    LoadedWindow w;
    Type(w.Get<LongLineEdit>("tfInput1"), QStringLiteral("12,5"));
    Type(w.Get<LongLineEdit>("tfInput2"), QStringLiteral("-3"));
    Type(w.Get<LongLineEdit>("tfSolution"), QStringLiteral("9,5"));
    QTest::mouseClick(w.Get<QRadioButton>("opStdCalc3"), Qt::LeftButton);
    // tfRest is filled only after Division has made it visible. Switching to Multiplication then
    // hides it but keeps its text.
    Type(w.Get<LongLineEdit>("tfRest"), QStringLiteral("1"));
    QTest::mouseClick(w.Get<QRadioButton>("opStdCalc2"), Qt::LeftButton);
    QCOMPARE(w.Get<LongLineEdit>("tfInput1")->text(), QStringLiteral("12,5"));
    QCOMPARE(w.Get<LongLineEdit>("tfInput2")->text(), QStringLiteral("-3"));
    QCOMPARE(w.Get<LongLineEdit>("tfSolution")->text(), QStringLiteral("9,5"));
    QCOMPARE(w.Get<LongLineEdit>("tfRest")->text(), QStringLiteral("1"));
}

// Reset changes only the field contents. The operation, the check box, the limit and the copy
// buffer are all set up beforehand so that the test can show they stay as they were.
void MainWindowTest::resetEmptiesFieldsKeepsSettings() {
    LoadedWindow w;
    QTest::mouseClick(w.Get<QRadioButton>("opStdCalc3"), Qt::LeftButton);
    QTest::mouseClick(w.Get<QCheckBox>("chkTausender"), Qt::LeftButton);
    Type(w.Get<QLineEdit>("tfNachkommaStellen"), QStringLiteral("25"));
    Type(w.Get<LongLineEdit>("tfInput1"), QStringLiteral("1"));
    Type(w.Get<LongLineEdit>("tfInput2"), QStringLiteral("2"));
    Type(w.Get<LongLineEdit>("tfSolution"), QStringLiteral("3"));
    Type(w.Get<LongLineEdit>("tfRest"), QStringLiteral("4"));
    // "2" is copied before Reset. Pasting it into tfInput1 afterwards shows that Reset leaves the
    // copy buffer alone.
    QTest::mouseClick(w.Get<QPushButton>("btCopyInput2"), Qt::LeftButton);

    QTest::mouseClick(w.Get<QPushButton>("bsReset"), Qt::LeftButton);

    for (const char* name : {"tfInput1", "tfInput2", "tfSolution", "tfRest"}) {
        QVERIFY2(w.Get<LongLineEdit>(name)->text().isEmpty(), name);
    }
    QVERIFY(w.Get<LongTextView>("tfSolutionWords")->toPlainText().isEmpty());
    for (const char* name : {"lbLength1", "lbLength2", "lbLengthSolution", "lbLengthRest"}) {
        QCOMPARE(w.Get<QLabel>(name)->text(), QStringLiteral("0"));
    }
    QVERIFY(w.Get<QRadioButton>("opStdCalc3")->isChecked());
    // tfRest stays visible because Division is still selected.
    QVERIFY(w.Get<QWidget>("tfRest")->isVisible());
    QVERIFY(w.Get<QCheckBox>("chkTausender")->isChecked());
    QCOMPARE(w.Get<QLineEdit>("tfNachkommaStellen")->text(), QStringLiteral("25"));
    QTest::mouseClick(w.Get<QPushButton>("btPasteInput1"), Qt::LeftButton);
    QCOMPARE(w.Get<LongLineEdit>("tfInput1")->text(), QStringLiteral("2"));

    // A later ShowLengths writes " 0" for an empty field, with its blank.
    QTest::keyClick(w.Get<LongLineEdit>("tfInput2"), Qt::Key_Return);
    // Enter in tfInput2 writes lengths. Reset then writes "0", and the next Enter in tfInput1
    // writes " 0" again.
    QTest::mouseClick(w.Get<QPushButton>("bsReset"), Qt::LeftButton);
    QTest::keyClick(w.Get<LongLineEdit>("tfInput1"), Qt::Key_Return);
    QCOMPARE(w.Get<QLabel>("lbLength1")->text(), QStringLiteral(" 0"));
}

// The copy buffer starts empty, so a paste before any copy writes an empty text over what the user
// had typed.
void MainWindowTest::pasteBeforeAnyCopyEmptiesTarget() {
    LoadedWindow w;
    Type(w.Get<LongLineEdit>("tfInput1"), QStringLiteral("123"));
    Type(w.Get<LongLineEdit>("tfInput2"), QStringLiteral("456"));
    QTest::mouseClick(w.Get<QPushButton>("btPasteInput1"), Qt::LeftButton);
    QVERIFY(w.Get<LongLineEdit>("tfInput1")->text().isEmpty());
    QTest::mouseClick(w.Get<QPushButton>("btPasteInput2"), Qt::LeftButton);
    QVERIFY(w.Get<LongLineEdit>("tfInput2")->text().isEmpty());
}

void MainWindowTest::copyAndPaste_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("copyButton");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("pasteButton");
    QTest::newRow("result into number 1") << "tfSolution"
                                          << "btCopySolution"
                                          << "tfInput1"
                                          << "btPasteInput1";
    QTest::newRow("result into number 2") << "tfSolution"
                                          << "btCopySolution"
                                          << "tfInput2"
                                          << "btPasteInput2";
    QTest::newRow("number 1 into number 2") << "tfInput1"
                                            << "btCopyInput1"
                                            << "tfInput2"
                                            << "btPasteInput2";
    QTest::newRow("number 2 into number 1") << "tfInput2"
                                            << "btCopyInput2"
                                            << "tfInput1"
                                            << "btPasteInput1";
    QTest::newRow("remainder into number 1") << "tfRest"
                                             << "btCopyRest"
                                             << "tfInput1"
                                             << "btPasteInput1";
}

// Division is selected so that tfRest is visible for the remainder row.
void MainWindowTest::copyAndPaste() {
    QFETCH(QString, source);
    QFETCH(QString, copyButton);
    QFETCH(QString, target);
    QFETCH(QString, pasteButton);
    LoadedWindow w;
    QTest::mouseClick(w.Get<QRadioButton>("opStdCalc3"), Qt::LeftButton);
    // A sign, a thousands dot and a decimal comma are all carried over as typed, with no
    // normalising.
    const QString copied = QStringLiteral("-1.234,5");
    Type(w.Get<LongLineEdit>(source.toLatin1().constData()), copied);
    // The target is preset to "999" to show that a paste replaces its content rather than adding
    // to it.
    Type(w.Get<LongLineEdit>(target.toLatin1().constData()), QStringLiteral("999"));
    QTest::mouseClick(w.Get<QPushButton>(copyButton.toLatin1().constData()), Qt::LeftButton);
    // The buffer holds the text of the moment of the copy.
    Type(w.Get<LongLineEdit>(source.toLatin1().constData()), QStringLiteral("7"));
    // Pasting twice shows that a paste does not use up the buffer.
    for (int paste = 0; paste < 2; ++paste) {
        QTest::mouseClick(w.Get<QPushButton>(pasteButton.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(w.Get<LongLineEdit>(target.toLatin1().constData())->text(), copied);
    }
}

// Copying must not touch the system clipboard, and pasting must take the program's own buffer, so
// 42 arrives rather than the clipboard text.
void MainWindowTest::copyBufferIsNotTheClipboard() {
    LoadedWindow w;
    QGuiApplication::clipboard()->setText(QStringLiteral("from elsewhere"));
    Type(w.Get<LongLineEdit>("tfInput1"), QStringLiteral("42"));
    QTest::mouseClick(w.Get<QPushButton>("btCopyInput1"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("from elsewhere"));
    QTest::mouseClick(w.Get<QPushButton>("btPasteInput2"), Qt::LeftButton);
    QCOMPARE(w.Get<LongLineEdit>("tfInput2")->text(), QStringLiteral("42"));
}

void MainWindowTest::enterInInput1ShowsLengthsAndMovesFocus_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void MainWindowTest::enterInInput1ShowsLengthsAndMovesFocus() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    LoadedWindow w;
    auto* input1 = w.Get<LongLineEdit>("tfInput1");
    input1->setFocus();
    QTest::keyClicks(input1, QStringLiteral("1.234"));
    QTest::keyClick(input1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // "1.234" counts five characters, including the dot. Each empty field gets " 0", with the same
    // leading blank.
    QCOMPARE(w.Get<QLabel>("lbLength1")->text(), QStringLiteral(" 5"));
    QCOMPARE(w.Get<QLabel>("lbLength2")->text(), QStringLiteral(" 0"));
    QCOMPARE(w.Get<QLabel>("lbLengthSolution")->text(), QStringLiteral(" 0"));
    QCOMPARE(w.Get<QLabel>("lbLengthRest")->text(), QStringLiteral(" 0"));
    // Enter also moves the focus on to the second number field.
    QCOMPARE(w.frm->focusWidget(), w.Get<QWidget>("tfInput2"));
    // No calculation ran: the text is not normalised and there is no result.
    QCOMPARE(input1->text(), QStringLiteral("1.234"));
    QVERIFY(w.Get<LongLineEdit>("tfSolution")->text().isEmpty());
    QCOMPARE(w.Get<LongTextView>("tfSolutionWords")->toPlainText(),
             Shown(quorvel::messages::HelpAddSub()));
}

// Writing a field anew would move the user's cursor to the end and drop the undo history.
void MainWindowTest::unchangedFieldsAreNotRewritten() {
    // The cursor is placed at 2. Then a switch of operation, a copy and an Enter each pass over
    // the field, and the cursor and undo history must survive all three.
    LoadedWindow w;
    auto* input1 = w.Get<LongLineEdit>("tfInput1");
    QTest::keyClicks(input1, QStringLiteral("12345"));
    input1->setCursorPosition(2);
    QTest::mouseClick(w.Get<QRadioButton>("opStdCalc2"), Qt::LeftButton);
    QTest::mouseClick(w.Get<QPushButton>("btCopyInput1"), Qt::LeftButton);
    QTest::keyClick(input1, Qt::Key_Return);
    QCOMPARE(input1->cursorPosition(), 2);
    QVERIFY(input1->isUndoAvailable());
}

void MainWindowTest::numberFieldsTakeTheLongestNumbers() {
    LoadedWindow w;
    // The text is exactly kMaxFieldChars digits long, which is the longest number a field takes
    // from typing.
    const QString million(static_cast<qsizetype>(quorvel::kMaxFieldChars), QLatin1Char('7'));
    auto* input1 = w.Get<LongLineEdit>("tfInput1");
    // The result field takes any length; pasting it into a number field keeps all of it.
    w.Get<LongLineEdit>("tfSolution")->setText(million);
    // The text is set directly on tfSolution, copied and pasted, so it never passes the typing
    // limit.
    QTest::mouseClick(w.Get<QPushButton>("btCopySolution"), Qt::LeftButton);
    QTest::mouseClick(w.Get<QPushButton>("btPasteInput1"), Qt::LeftButton);
    QCOMPARE(input1->text().size(), million.size());
    // One typed character beyond the longest number is refused.
    input1->end(false);
    QTest::keyClick(input1, Qt::Key_5);
    QCOMPARE(input1->text().size(), million.size());
    QTest::keyClick(input1, Qt::Key_Return);
    // Enter writes the length with its leading blank, here kMaxFieldChars.
    QCOMPARE(w.Get<QLabel>("lbLength1")->text(), QStringLiteral(" %1").arg(million.size()));

    // A longer text pasted by the program is shown whole, not cut at the typing limit.
    w.Get<LongLineEdit>("tfSolution")->setText(million + QStringLiteral("123"));
    QTest::mouseClick(w.Get<QPushButton>("btCopySolution"), Qt::LeftButton);
    QTest::mouseClick(w.Get<QPushButton>("btPasteInput2"), Qt::LeftButton);
    // This is kMaxFieldChars plus the three added digits, so pasting is not cut at the typing
    // limit.
    QCOMPARE(w.Get<LongLineEdit>("tfInput2")->text().size(), million.size() + 3);
}

void MainWindowTest::closingMainWindowEndsProgram() {
    LoadedWindow w;
    // A QPointer turns null once the splash window is deleted, which the check after the event
    // loop relies on.
    QPointer<quorvel::ui::SplashWindow> splash = w.frm->splash();
    QVERIFY(splash && splash->isVisible());
    // The about window is opened through the Info entry, so closing the main window must also hide
    // it.
    w.frm->findChild<QAction*>(QStringLiteral("Info"))->trigger();
    QVERIFY(w.frm->about()->isVisible());

    // The event loop must end by itself once the main window is closed; the watchdog only
    // keeps a failing run from hanging.
    bool ended = true;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If the loop has not ended after 10 seconds, the watchdog marks the run as failed and quits
    // the loop, so exec returns either way.
    connect(&watchdog, &QTimer::timeout, qApp, [&ended] {
        ended = false;
        QCoreApplication::quit();
    });
    watchdog.start(10'000);
    // The close is queued with a zero delay, so it runs inside the event loop started below.
    QTimer::singleShot(0, w.frm.get(), [&w] { w.frm->close(); });
    QApplication::exec();
    QVERIFY(ended);
    // Only once ProcessDeletions has run must the splash pointer be null, meaning the splash
    // window has been deleted.
    quorvel::test::ProcessDeletions();
    QVERIFY(splash.isNull());
    QVERIFY(!w.frm->about()->isVisible());
}

void MainWindowTest::f1OpensAbout() {
    LoadedWindow w;
    w.Activate();
    QVERIFY(!w.frm->about()->isVisible());
    // F1 is pressed in a number field and must open the about window.
    QTest::keyClick(w.Get<LongLineEdit>("tfInput2"), Qt::Key_F1);
    QVERIFY(w.frm->about()->isVisible());
    // The menu entry shows no more than its caption.
    const QList<QAction*> entries = w.frm->menuBar()->actions()[0]->menu()->actions();
    // The Info entry carries no shortcut, so F1 does not come through the menu entry.
    QVERIFY(entries[0]->shortcut().isEmpty());
}

// Qt's own menus and dialogs speak German whatever the desktop's language.
void MainWindowTest::contextMenuSpeaksGerman() {
    LoadedWindow w;
    // createStandardContextMenu hands ownership of the menu to the caller, so the unique_ptr
    // deletes it.
    const std::unique_ptr<QMenu> menu(w.Get<LongLineEdit>("tfInput1")->createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        // Separators are skipped, and the part after a tab, where the shortcut text stands, is cut
        // off. For example, "&Rückgängig" followed by a tab and a shortcut keeps only
        // "&Rückgängig".
        if (!action->isSeparator()) entries << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    QCOMPARE(entries.first(), QString::fromUtf8("&Rückgängig"));
    QCOMPARE(entries.last(), QString::fromUtf8("Alles auswählen"));
    // No English entry may remain alongside the German ones.
    QVERIFY(!entries.contains(QStringLiteral("&Undo")));
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
