// "Calc!" in the background on the real main window: inputs locked while it runs, a second
// "Calc!" that starts nothing, the progress and "Abbrechen" after half a second, a stop at
// several points that leaves every text as it was, and closing the window during a run.
// A hook holds the calculating thread until the test lets it go or a stop is requested.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "BackgroundCalculation.h"
#include "LongLineEdit.h"
#include "LongTextView.h"
#include "WindowDriver.h"

using quorvel::RunControl;
using quorvel::test::LoadedWindow;
using quorvel::ui::LongLineEdit;
using quorvel::ui::LongTextView;

namespace {

// Holds each run on its thread until released or stopped, and counts the runs.
struct HeldRuns {
    std::atomic<bool> released{false};
    std::atomic<int> started{0};

    void Install(LoadedWindow& w) {
        w.frm->setQuickResultWait(std::chrono::milliseconds(0));
        w.frm->calculation().SetBeforeEngine([this](RunControl& control) {
            ++started;
            control.AddKnown(10);
            control.AddDone(4);
            while (!released && !control.StopRequested())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    }
};

// Every text, tool tip, check and visibility of the window's controls, one line each.
QStringList Everything(const LoadedWindow& w) {
    QStringList lines;
    for (QWidget* widget :
         w.frm->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget->objectName().isEmpty()) continue;
        QString value;
        if (auto* field = qobject_cast<LongLineEdit*>(widget)) {
            value = field->text() + (field->isReadOnly() ? " read-only" : "");
        } else if (auto* words = qobject_cast<LongTextView*>(widget)) {
            value = words->toPlainText();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            value = label->text() + " tip " + label->toolTip();
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            value = edit->text() + (edit->isReadOnly() ? " read-only" : "");
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            value = button->isChecked() ? "checked" : "";
        }
        lines << QStringLiteral("%1: %2 %3 %4")
                     .arg(widget->objectName(), value,
                          widget->isVisibleTo(w.frm.get()) ? "shown" : "hidden",
                          widget->isEnabled() ? "enabled" : "disabled");
    }
    return lines;
}

void Calc(const LoadedWindow& w) {
    QTest::mouseClick(w.Get<QPushButton>("bsCalc"), Qt::LeftButton);
}

// A window that has calculated once and then been given new numbers and a new operation.
void PrepareWindow(LoadedWindow& w) {
    w.Activate();
    w.Get<LongLineEdit>("tfInput1")->setText(QStringLiteral("1.234"));
    w.Get<LongLineEdit>("tfInput2")->setText(QStringLiteral("-5"));
    Calc(w);
    QCOMPARE(w.Get<LongLineEdit>("tfSolution")->text(), QStringLiteral("1229"));
    QTest::mouseClick(w.Get<QRadioButton>("opStdCalc2"), Qt::LeftButton);
    w.Get<LongLineEdit>("tfInput1")->setText(QStringLiteral("6"));
    w.Get<LongLineEdit>("tfInput2")->setText(QStringLiteral("7"));
    w.Get<LongLineEdit>("tfRest")->setText(QStringLiteral("3"));
}

bool ProgressShown(const LoadedWindow& w) {
    return w.Get<QWidget>("calculationProgress")->isVisible();
}

}  // namespace

class BackgroundCalculationTest : public QObject {
    Q_OBJECT
  private slots:
    void stopLeavesEveryTextAsBefore_data();
    void stopLeavesEveryTextAsBefore();
    void inputsAreLockedWhileItRuns();
    void closingDuringARunEndsAtOnce();
};

void BackgroundCalculationTest::stopLeavesEveryTextAsBefore_data() {
    QTest::addColumn<bool>("progressFirst");  // wait until the progress shows
    QTest::addColumn<bool>("byButton");       // "Abbrechen" rather than Esc
    QTest::addColumn<bool>("runEndsFirst");   // the run ends before the window hears of it
    QTest::newRow("Esc at once") << false << false << false;
    QTest::newRow("Esc with the progress shown") << true << false << false;
    QTest::newRow("Abbrechen") << true << true << false;
    QTest::newRow("Esc after the run ended, before it showed") << false << false << true;
}

void BackgroundCalculationTest::stopLeavesEveryTextAsBefore() {
    QFETCH(bool, progressFirst);
    QFETCH(bool, byButton);
    QFETCH(bool, runEndsFirst);
    LoadedWindow w;
    PrepareWindow(w);
    HeldRuns held;
    held.Install(w);
    auto* input2 = w.Get<LongLineEdit>("tfInput2");
    input2->setFocus();
    const QStringList before = Everything(w);

    QTest::keyClick(input2, Qt::Key_Return);
    QVERIFY(w.frm->calculating());
    if (runEndsFirst) {
        // No events are handled while the thread ends, so its news are still on their way.
        held.released = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (progressFirst) QTRY_VERIFY(ProgressShown(w));
    if (byButton) {
        QTest::mouseClick(w.Get<QPushButton>("bsStop"), Qt::LeftButton);
    } else {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    QVERIFY(!w.frm->calculating());
    QApplication::processEvents();
    QCOMPARE(Everything(w), before);
    QVERIFY(!ProgressShown(w));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(QApplication::focusWidget(), input2);
    QCOMPARE(w.Get<QWidget>("readOutNotice")->accessibleName(),
             QStringLiteral("Berechnung abgebrochen."));

    // The window calculates again; the run let go never shows.
    held.released = true;
    Calc(w);
    QTRY_VERIFY(!w.frm->calculating());
    QCOMPARE(w.Get<LongLineEdit>("tfSolution")->text(), QStringLiteral("42,00"));
    QTest::qWait(50);
    QCOMPARE(w.Get<LongLineEdit>("tfSolution")->text(), QStringLiteral("42,00"));
}

void BackgroundCalculationTest::inputsAreLockedWhileItRuns() {
    LoadedWindow w;
    PrepareWindow(w);
    HeldRuns held;
    held.Install(w);
    auto* input1 = w.Get<LongLineEdit>("tfInput1");
    input1->setFocus();
    QTest::keyClick(w.Get<LongLineEdit>("tfInput2"), Qt::Key_Return);
    QVERIFY(w.frm->calculating());
    QVERIFY(!ProgressShown(w));  // not before half a second

    // Typing, options, Reset and the paste buttons change nothing; the texts still copy.
    QTest::keyClicks(input1, QStringLiteral("99"));
    QCOMPARE(input1->text(), QStringLiteral("6"));
    QTest::mouseClick(w.Get<QRadioButton>("opStdCalc0"), Qt::LeftButton);
    QVERIFY(w.Get<QRadioButton>("opStdCalc2")->isChecked());
    for (const char* name : {"bsReset", "btPasteInput1", "btPasteInput2", "chkTausender"})
        QVERIFY2(!w.Get<QWidget>(name)->isEnabled(), name);
    QVERIFY(w.Get<QLineEdit>("tfNachkommaStellen")->isReadOnly());
    QVERIFY(w.Get<QWidget>("btCopyInput1")->isEnabled());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);

    // A second "Calc!", by button or Enter, starts nothing.
    Calc(w);
    QTest::keyClick(w.Get<LongLineEdit>("tfInput2"), Qt::Key_Return);
    QTRY_VERIFY(ProgressShown(w));
    QCOMPARE(held.started.load(), 1);

    // The bar names the work and tells its progress on request.
    auto* bar = w.Get<QProgressBar>("calculationProgressBar");
    QCOMPARE(w.Get<QLabel>("calculationProgressText")->text(),
             QStringLiteral("Multiplikation läuft …"));
    QCOMPARE(bar->text(), QStringLiteral("40 %"));
    QCOMPARE(bar->accessibleName(), QStringLiteral("Fortschritt: Multiplikation"));
    QAccessibleInterface* barForReaders = QAccessible::queryAccessibleInterface(bar);
    QCOMPARE(barForReaders->valueInterface()->currentValue().toInt(), 400);
    QCOMPARE(barForReaders->valueInterface()->maximumValue().toInt(), 1000);
    QCOMPARE(w.Get<QPushButton>("bsStop")->text(), QStringLiteral("A&bbrechen"));
    // Screen readers heard of the start when the bar appeared.
    QCOMPARE(w.Get<QWidget>("readOutNotice")->accessibleName(),
             QStringLiteral("Die Berechnung läuft. Esc bricht sie ab."));

    held.released = true;
    QTRY_VERIFY(!w.frm->calculating());
    QCOMPARE(w.Get<LongLineEdit>("tfSolution")->text(), QStringLiteral("42,00"));
    QCOMPARE(w.Get<QLabel>("lbLengthSolution")->text(), QStringLiteral(" 5"));
    QCOMPARE(w.Get<LongTextView>("tfSolutionWords")->toPlainText(),
             QStringLiteral("zweiundvierzig komma null"));
    QVERIFY(!ProgressShown(w));
    QVERIFY(!input1->isReadOnly());
    QVERIFY(w.Get<QWidget>("bsReset")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), input1);
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

// Closing stops the run; the window goes at once and the run never reaches it.
void BackgroundCalculationTest::closingDuringARunEndsAtOnce() {
    LoadedWindow w;
    PrepareWindow(w);
    HeldRuns held;
    held.Install(w);
    Calc(w);
    QTRY_VERIFY(ProgressShown(w));
    w.frm->close();
    w.frm.reset();
    quorvel::test::ProcessDeletions();
    QApplication::processEvents();
    QCOMPARE(held.started.load(), 1);
}

QTEST_MAIN(BackgroundCalculationTest)
#include "BackgroundCalculationTest.moc"
