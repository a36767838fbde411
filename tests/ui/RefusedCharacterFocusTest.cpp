// A refused number: after the message, the field with the first character that is not
// allowed has the focus, with that character selected and in view.

#include <QPushButton>
#include <QTest>

#include "LongLineEdit.h"
#include "WindowDriver.h"

using quorvel::test::LoadedWindow;
using quorvel::ui::LongLineEdit;

class RefusedCharacterFocusTest : public QObject {
    Q_OBJECT
  private slots:
    void selectsTheRefusedCharacter_data();
    void selectsTheRefusedCharacter();
    void aLongNumberShowsItsRefusedCharacter();
    void anAcceptedNumberKeepsTheFocus();
};

void RefusedCharacterFocusTest::selectsTheRefusedCharacter_data() {
    QTest::addColumn<QString>("number1");
    QTest::addColumn<QString>("number2");
    QTest::addColumn<QString>("field");
    // start counts QString UTF-16 units. For "2😀x" it is 1, and the selected text is the whole
    // surrogate pair; the later "x" is not selected, since only the first refused character is.
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("start");
    const auto u = [](const char* utf8) { return QString::fromUtf8(utf8); };
    QTest::newRow("letter in number 1") << u("12a4") << u("5") << "tfInput1" << u("a") << 2;
    QTest::newRow("letter in number 2") << u("12") << u("5x") << "tfInput2" << u("x") << 1;
    // Both numbers are refused; number 1 is checked first and takes the focus.
    QTest::newRow("both refused: number 1 first")
        << u("1x") << u("y2") << "tfInput1" << u("x") << 1;
    // Dots at indices 1 and 5 are accepted as thousands dots, so "ä" is the first refused
    // character, at index 7.
    QTest::newRow("behind thousands dots") << u("1.234.5ä6") << u("1") << "tfInput1" << u("ä") << 7;
    QTest::newRow("second comma") << u("1,2,3") << u("4") << "tfInput1" << u(",") << 3;
    QTest::newRow("minus inside") << u("1") << u("12-3") << "tfInput2" << u("-") << 2;
    QTest::newRow("euro sign") << u("1") << u("1€") << "tfInput2" << u("€") << 1;
    // A typed blank is refused, unlike blanks pasted between digits.
    QTest::newRow("blank typed") << u("1 000") << u("1") << "tfInput1" << u(" ") << 1;
    QTest::newRow("a character beyond U+FFFF")
        << u("1") << u("2\U0001F600x") << "tfInput2" << u("\U0001F600") << 1;
    QTest::newRow("only a character beyond U+FFFF")
        << u("\U0001F600") << u("1") << "tfInput1" << u("\U0001F600") << 0;
}

void RefusedCharacterFocusTest::selectsTheRefusedCharacter() {
    QFETCH(QString, number1);
    QFETCH(QString, number2);
    QFETCH(QString, field);
    QFETCH(QString, selected);
    QFETCH(int, start);
    LoadedWindow w;
    w.Activate();
    w.Get<LongLineEdit>("tfInput1")->setText(number1);
    w.Get<LongLineEdit>("tfInput2")->setText(number2);
    QTest::mouseClick(w.Get<QPushButton>("bsCalc"), Qt::LeftButton);

    auto* refused = w.Get<LongLineEdit>(field.toLatin1().constData());
    // QTRY_COMPARE waits with event processing, since the focus moves only after the message.
    QTRY_COMPARE(QApplication::focusWidget(), refused);
    QCOMPARE(refused->selectedText(), selected);
    QCOMPARE(refused->selectionStart(), start);
    // The field still holds what was typed.
    QCOMPARE(w.Get<LongLineEdit>("tfInput1")->text(), number1);
    QCOMPARE(w.Get<LongLineEdit>("tfInput2")->text(), number2);
}

void RefusedCharacterFocusTest::aLongNumberShowsItsRefusedCharacter() {
    LoadedWindow w;
    w.Activate();
    // 200 000 digits with an 'o' at index 50 000, far beyond what the field shows at once.
    QString number(200'000, QLatin1Char('7'));
    number[50'000] = QLatin1Char('o');
    auto* input2 = w.Get<LongLineEdit>("tfInput2");
    w.Get<LongLineEdit>("tfInput1")->setText(QStringLiteral("1"));
    input2->setText(number);
    input2->setFocus();
    QTest::keyClick(input2, Qt::Key_Return);

    QTRY_COMPARE(QApplication::focusWidget(), input2);
    QCOMPARE(input2->selectedText(), QStringLiteral("o"));
    QCOMPARE(input2->selectionStart(), 50'000);
    // The caret rectangle's centre lies inside the field, so it was scrolled to show the refused
    // character.
    QVERIFY(input2->rect().contains(input2->cursorRect().center()));
}

void RefusedCharacterFocusTest::anAcceptedNumberKeepsTheFocus() {
    LoadedWindow w;
    w.Activate();
    auto* calc = w.Get<QPushButton>("bsCalc");
    w.Get<LongLineEdit>("tfInput1")->setText(QStringLiteral("12"));
    w.Get<LongLineEdit>("tfInput2")->setText(QStringLiteral("3"));
    calc->setFocus();
    // Space presses the focused button. 12 + 3 gives 15, and with nothing refused the focus stays
    // on the button and no field gets a selection.
    QTest::keyClick(calc, Qt::Key_Space);
    QCOMPARE(w.Get<LongLineEdit>("tfSolution")->text(), QStringLiteral("15"));
    QCOMPARE(QApplication::focusWidget(), calc);
    QVERIFY(!w.Get<LongLineEdit>("tfInput1")->hasSelectedText());
}

QTEST_MAIN(RefusedCharacterFocusTest)
#include "RefusedCharacterFocusTest.moc"
