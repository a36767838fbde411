// Calculations typed into the real main window: "Calc!", Enter in the second number field,
// a whole run with grouping, a rejected input, and a switch of operation after a run.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "LongLineEdit.h"
#include "LongTextView.h"
#include "Messages.h"
#include "WindowDriver.h"

using quorvel::test::LoadedWindow;
using quorvel::test::Shown;
using quorvel::ui::LongLineEdit;
using quorvel::ui::LongTextView;

namespace {

// Sends the two numbers as single key events into the two number fields, so each field's own input
// handling runs. The keys are added to whatever text a field already holds; nothing is cleared
// first.
void TypeNumbers(const LoadedWindow& w, const QString& number1, const QString& number2) {
    QTest::keyClicks(w.Get<LongLineEdit>("tfInput1"), number1);
    QTest::keyClicks(w.Get<LongLineEdit>("tfInput2"), number2);
}

// Chooses the widget type from the name. A name starting with "lb", such as "lbLength1", is read
// as a QLabel; every other name, such as "tfSolution" or "tfRest", is read as a LongLineEdit.
QString Text(const LoadedWindow& w, const char* name) {
    if (QString::fromLatin1(name).startsWith(QStringLiteral("lb"))) {
        return w.Get<QLabel>(name)->text();
    }
    return w.Get<LongLineEdit>(name)->text();
}

// The words view is where the tests find the spelled-out result, a help text or a message, always
// compared as plain text.
QString Words(const LoadedWindow& w) {
    return w.Get<LongTextView>("tfSolutionWords")->toPlainText();
}

}  // namespace

class CalculationTest : public QObject {
    Q_OBJECT
  private slots:
    void groupedAdditionTypedIn();
    // Each row sets an operation button, the two typed numbers, the texts both fields hold after
    // the run, the result and its words. QTest runs calcButtonAndEnterInInput2 once for each row.
    void calcButtonAndEnterInInput2_data();
    void calcButtonAndEnterInInput2();
    void rejectedInputLeavesFieldsAlone();
    void operationSwitchAfterRunKeepsNumbersReplacesWords();
    void divisionByZero();
    void longNumbersShowTheirDisplayForm();
};

void CalculationTest::groupedAdditionTypedIn() {
    LoadedWindow w;
    // Clicking chkTausender makes the dot in "1.234,5" count as grouping. The sum 1234,5 + (-0,5)
    // = 1234 is then shown grouped as "1.234".
    QTest::mouseClick(w.Get<QCheckBox>("chkTausender"), Qt::LeftButton);
    QVERIFY(w.Get<QRadioButton>("opStdCalc0")->isChecked());
    TypeNumbers(w, QStringLiteral("1.234,5"), QStringLiteral("-0,5"));
    QTest::mouseClick(w.Get<QPushButton>("bsCalc"), Qt::LeftButton);

    QCOMPARE(Text(w, "tfInput1"), QStringLiteral("1.234,5"));
    QCOMPARE(Text(w, "tfInput2"), QStringLiteral("-0,5"));
    QCOMPARE(Text(w, "tfSolution"), QStringLiteral("1.234"));
    // Each length label is a blank followed by the character count of the shown text, dot and sign
    // included. "1.234,5" gives " 7", "-0,5" gives " 4" and "1.234" gives " 5".
    QCOMPARE(Text(w, "lbLength1"), QStringLiteral(" 7"));
    QCOMPARE(Text(w, "lbLength2"), QStringLiteral(" 4"));
    QCOMPARE(Text(w, "lbLengthSolution"), QStringLiteral(" 5"));
    QCOMPARE(Text(w, "lbLengthRest"), QStringLiteral(" 0"));
    QCOMPARE(Words(w), QString::fromUtf8("eintausend zweihundertvierunddreißig"));
    QVERIFY(QApplication::overrideCursor() == nullptr);  // the busy cursor is gone again

    // The same run again on the written-back fields gives the same window.
    QTest::mouseClick(w.Get<QPushButton>("bsCalc"), Qt::LeftButton);
    // The fields were written back by the first run, so feeding them in again must not regroup
    // them or change them.
    QCOMPARE(Text(w, "tfInput1"), QStringLiteral("1.234,5"));
    QCOMPARE(Text(w, "tfSolution"), QStringLiteral("1.234"));
}

void CalculationTest::calcButtonAndEnterInInput2_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("number1");
    QTest::addColumn<QString>("number2");
    QTest::addColumn<QString>("shown1");
    QTest::addColumn<QString>("shown2");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("words");
    QTest::newRow("2 + 3") << "opStdCalc0"
                           << "2"
                           << "3"
                           << "2"
                           << "3"
                           << "5"
                           << "fünf";
    // opStdCalc1 subtracts: 1,5 - 2,25 = -0,75. Number 1 is written back as "1,50", with as many
    // decimals as number 2.
    QTest::newRow("1,5 - 2,25") << "opStdCalc1"
                                << "1,5"
                                << "2,25"
                                << "1,50"
                                << "2,25"
                                << "-0,75"
                                << "minus null komma sieben fünf";
    // opStdCalc2 multiplies, and the result carries two decimals even for whole inputs: 12 * -3
    // gives "-36,00".
    QTest::newRow("12 * -3") << "opStdCalc2"
                             << "12"
                             << "-3"
                             << "12"
                             << "-3"
                             << "-36,00"
                             << "minus sechsunddreißig komma null";
    // opStdCalc3 divides: 1 / 8 gives "0,125" and is read digit by digit after "komma".
    QTest::newRow("1 % 8") << "opStdCalc3"
                           << "1"
                           << "8"
                           << "1"
                           << "8"
                           << "0,125"
                           << "null komma eins zwei fünf";
}

void CalculationTest::calcButtonAndEnterInInput2() {
    QFETCH(QString, option);
    QFETCH(QString, number1);
    QFETCH(QString, number2);
    QFETCH(QString, shown1);
    QFETCH(QString, shown2);
    QFETCH(QString, result);
    QFETCH(QString, words);
    // Each row runs twice, each time in a fresh window: once by the Calc button and once by Return
    // in tfInput2. Both ways must fill the fields alike.
    for (const bool byEnter : {false, true}) {
        LoadedWindow w;
        QTest::mouseClick(w.Get<QRadioButton>(option.toLatin1().constData()), Qt::LeftButton);
        TypeNumbers(w, number1, number2);
        if (byEnter) {
            QTest::keyClick(w.Get<LongLineEdit>("tfInput2"), Qt::Key_Return);
        } else {
            QTest::mouseClick(w.Get<QPushButton>("bsCalc"), Qt::LeftButton);
        }
        QCOMPARE(Text(w, "tfInput1"), shown1);
        QCOMPARE(Text(w, "tfInput2"), shown2);
        QCOMPARE(Text(w, "tfSolution"), result);
        // The label holds a blank and the result's length; for "-36,00" that is " 6".
        QCOMPARE(Text(w, "lbLengthSolution"), QStringLiteral(" %1").arg(result.size()));
        QCOMPARE(Words(w), words);
    }
}

void CalculationTest::rejectedInputLeavesFieldsAlone() {
    LoadedWindow w;
    TypeNumbers(w, QStringLiteral("7"), QStringLiteral("8"));
    QTest::mouseClick(w.Get<QPushButton>("bsCalc"), Qt::LeftButton);
    QCOMPARE(Text(w, "tfSolution"), QStringLiteral("15"));

    // The field is cleared first because keyClicks would append to the "7" already there.
    w.Get<LongLineEdit>("tfInput1")->clear();
    QTest::keyClicks(w.Get<LongLineEdit>("tfInput1"), QStringLiteral("1.2x"));
    // Return in the second field starts a run, which here reads the bad first number.
    QTest::keyClick(w.Get<LongLineEdit>("tfInput2"), Qt::Key_Return);

    QCOMPARE(Words(w), Shown(quorvel::messages::kInvalidChar1));
    QCOMPARE(Text(w, "tfInput1"), QStringLiteral("1.2x"));
    QCOMPARE(Text(w, "tfInput2"), QStringLiteral("8"));
    // After the rejected run the result and the lengths still hold the values of the 7 + 8 run.
    QCOMPARE(Text(w, "tfSolution"), QStringLiteral("15"));
    QCOMPARE(Text(w, "lbLength1"), QStringLiteral(" 1"));  // the lengths of the last run

    // Corrected, the same fields calculate as in a first run.
    w.Get<LongLineEdit>("tfInput1")->clear();
    QTest::keyClicks(w.Get<LongLineEdit>("tfInput1"), QStringLiteral("7"));
    // After the fix a run gives the same 7 + 8 = 15 as the first one.
    QTest::keyClick(w.Get<LongLineEdit>("tfInput2"), Qt::Key_Return);
    QCOMPARE(Text(w, "tfSolution"), QStringLiteral("15"));
    QCOMPARE(Words(w), QStringLiteral("fünfzehn"));
}

void CalculationTest::operationSwitchAfterRunKeepsNumbersReplacesWords() {
    LoadedWindow w;
    TypeNumbers(w, QStringLiteral("6"), QStringLiteral("4"));
    QTest::mouseClick(w.Get<QPushButton>("bsCalc"), Qt::LeftButton);
    QCOMPARE(Words(w), QStringLiteral("zehn"));
    // A change of operation leaves the numbers and the last result where they are, but the words
    // view switches to the help text for multiplication.
    QTest::mouseClick(w.Get<QRadioButton>("opStdCalc2"), Qt::LeftButton);
    QCOMPARE(Text(w, "tfInput1"), QStringLiteral("6"));
    QCOMPARE(Text(w, "tfInput2"), QStringLiteral("4"));
    QCOMPARE(Text(w, "tfSolution"), QStringLiteral("10"));
    QCOMPARE(Words(w), Shown(quorvel::messages::HelpMul()));
    QTest::mouseClick(w.Get<QPushButton>("bsCalc"), Qt::LeftButton);
    // The next run uses the new operation: 6 * 4 gives "24,00", with the two decimals that
    // multiplication always shows.
    QCOMPARE(Text(w, "tfSolution"), QStringLiteral("24,00"));
}

void CalculationTest::divisionByZero() {
    LoadedWindow w;
    QTest::mouseClick(w.Get<QRadioButton>("opStdCalc3"), Qt::LeftButton);
    TypeNumbers(w, QStringLiteral("5"), QStringLiteral("0"));
    QTest::mouseClick(w.Get<QPushButton>("bsCalc"), Qt::LeftButton);
    // The result field holds a text instead of a number, and the length label counts its 16
    // characters.
    QCOMPARE(Text(w, "tfSolution"), QStringLiteral("DIVISION by ZERO"));
    QCOMPARE(Text(w, "lbLengthSolution"), QStringLiteral(" 16"));
    QCOMPARE(Words(w), QStringLiteral("Division durch Null nicht durchführbar!!!"));
    // The remainder field is the user's; no calculation writes it.
    QVERIFY(Text(w, "tfRest").isEmpty());
}

// Long numbers, each written back as the run shows it: one rewritten to a text of the same
// length (its dot dropped, a decimal added), one unchanged, which keeps its caret; in a second
// run, the first number as shown is left as it is.
void CalculationTest::longNumbersShowTheirDisplayForm() {
    LoadedWindow w;
    QTest::mouseClick(w.Get<QRadioButton>("opStdCalc1"), Qt::LeftButton);
    // 5,000 digits. Number 1 is "1." followed by the digits and ",5", 5,004 characters in all. Its
    // shown form drops the dot and adds a 0, which gives 5,004 characters again.
    const QString digits(5'000, QLatin1Char('2'));
    const QString shown1 = QStringLiteral("1") + digits + QStringLiteral(",50");
    const QString number2 = QStringLiteral("1") + digits + QStringLiteral(",25");
    auto* input1 = w.Get<LongLineEdit>("tfInput1");
    auto* input2 = w.Get<LongLineEdit>("tfInput2");
    // setText puts each long number in at once instead of typing it key by key.
    input1->setText(QStringLiteral("1.") + digits + QStringLiteral(",5"));
    input2->setText(number2);
    // The caret is placed at 7 in number 2, and every run must leave it there, since that text
    // does not change.
    input2->setCursorPosition(7);
    // The second run starts from the written-back number 1 and must leave it exactly as it is.
    for (int run = 0; run < 2; ++run) {
        QTest::mouseClick(w.Get<QPushButton>("bsCalc"), Qt::LeftButton);
        QCOMPARE(Text(w, "tfInput1"), shown1);
        QCOMPARE(Text(w, "tfInput2"), number2);
        QCOMPARE(input2->cursorPosition(), 7);
        // 12…2,50 - 12…2,25 = 0,25 whatever the length of the run of 2s.
        QCOMPARE(Text(w, "tfSolution"), QStringLiteral("0,25"));
    }
}

QTEST_MAIN(CalculationTest)
#include "CalculationTest.moc"
