// The worst a user can do to the window: two numbers of a million characters in every
// operation, a limit of a million decimals, a paste of a million characters, and "Calc!"
// pressed again and again. Afterwards the window must still calculate correctly.

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "LongLineEdit.h"
#include "LongTextView.h"
#include "WindowDriver.h"

using quorvel::test::LoadedWindow;
using quorvel::ui::LongLineEdit;
using quorvel::ui::LongTextView;

namespace {

// A number of the given length whose digits are not all alike.
QString Digits(int length, char first) {
    QString text(length, QLatin1Char('0'));
    for (int i = 0; i < length; ++i)
        text[i] = QLatin1Char(static_cast<char>('0' + (i * 7 + first) % 10));
    text[0] = QLatin1Char(first);
    return text;
}

void Click(const LoadedWindow& w, const char* name) {
    QTest::mouseClick(w.Get<QAbstractButton>(name), Qt::LeftButton);
}

// The window still answers: a small calculation typed in gives its result.
void ExpectWindowAnswers(LoadedWindow& w) {
    Click(w, "opStdCalc0");
    auto* input1 = w.Get<LongLineEdit>("tfInput1");
    auto* input2 = w.Get<LongLineEdit>("tfInput2");
    input1->clear();
    input2->clear();
    QTest::keyClicks(input1, QStringLiteral("40"));
    QTest::keyClicks(input2, QStringLiteral("2"));
    QTest::keyClick(input2, Qt::Key_Return);
    QCOMPARE(w.Get<LongLineEdit>("tfSolution")->text(), QStringLiteral("42"));
    QCOMPARE(w.Get<LongTextView>("tfSolutionWords")->toPlainText(),
             QStringLiteral("zweiundvierzig"));
}

}  // namespace

class StressTest : public QObject {
    Q_OBJECT
  private slots:
    void millionCharacterNumbersInEveryOperation();
    void rapidRepeatedCalc();
};

void StressTest::millionCharacterNumbersInEveryOperation() {
    LoadedWindow w;
    const int digits = 1'000'000;
    auto* input1 = w.Get<LongLineEdit>("tfInput1");
    auto* input2 = w.Get<LongLineEdit>("tfInput2");
    input1->setText(Digits(digits, '9'));
    // A paste of a million characters through the window's own copy buffer.
    Click(w, "btCopyInput1");
    Click(w, "btPasteInput2");
    QCOMPARE(input2->text().size(), digits);
    input2->setText(Digits(digits, '3'));

    const char* options[] = {"opStdCalc0", "opStdCalc1", "opStdCalc2", "opStdCalc3"};
    for (const char* option : options) {
        Click(w, option);
        if (QByteArray(option) == "opStdCalc3") {
            auto* limit = w.Get<QLineEdit>("tfNachkommaStellen");
            limit->clear();
            QTest::keyClicks(limit, QStringLiteral("1000000"));
        }
        QElapsedTimer timer;
        timer.start();
        Click(w, "bsCalc");
        qInfo("%s on two numbers of %d digits: %lld ms", option, digits, timer.elapsed());
        const QString result = w.Get<LongLineEdit>("tfSolution")->text();
        QVERIFY2(result.size() >= digits - 1, option);
        QVERIFY(result.at(0).isDigit());
        QCOMPARE(input1->text().size(), digits);  // the numbers stay as typed
    }
    ExpectWindowAnswers(w);
}

void StressTest::rapidRepeatedCalc() {
    LoadedWindow w;
    Click(w, "opStdCalc2");
    w.Get<LongLineEdit>("tfInput1")->setText(Digits(20'000, '7'));
    w.Get<LongLineEdit>("tfInput2")->setText(Digits(20'000, '5'));
    QString first;
    for (int press = 0; press < 25; ++press) {
        Click(w, "bsCalc");
        QApplication::processEvents();
        const QString result = w.Get<LongLineEdit>("tfSolution")->text();
        if (press == 0) first = result;
        QCOMPARE(result, first);
    }
    QCOMPARE(first.size(), 40'003);  // 40.000 digits, a comma and two decimals
    ExpectWindowAnswers(w);
}

QTEST_MAIN(StressTest)
#include "StressTest.moc"
