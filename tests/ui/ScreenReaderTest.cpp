// What a screen reader learns of the main window: the names of the controls, the lengths,
// the words read out after every calculation, and focus news before caret news.

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "LengthTips.h"
#include "ListeningScreenReader.h"
#include "LongLineEdit.h"
#include "LongTextView.h"
#include "ScreenReader.h"
#include "WindowDriver.h"

using quorvel::test::ListeningScreenReader;
using quorvel::test::LoadedWindow;
using quorvel::ui::LongLineEdit;
using quorvel::ui::LongTextView;

namespace {

QString AccessibleText(QWidget* widget, QAccessible::Text which) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(which) : QStringLiteral("(not accessible)");
}

}  // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT
  private slots:
    void controlsHaveGermanNames_data();
    void controlsHaveGermanNames();
    void lengthsAreReadWithTheirRow();
    void lengthTips_data();
    void lengthTips();
    void calculationReadsOutTheWords_data();
    void calculationReadsOutTheWords();
    void longWordsAreCutAfterAWord();
    void focusedLongTextViewReadsOutItself();
    void focusNewsComesBeforeCaretNews();
};

void ScreenReaderTest::controlsHaveGermanNames_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("tfInput1") << "Zahl 1";
    QTest::newRow("tfInput2") << "Zahl 2";
    QTest::newRow("tfSolution") << "Ergebnis";
    QTest::newRow("tfRest") << "Rest";
    QTest::newRow("tfNachkommaStellen") << "Nachkommastellen";
    QTest::newRow("tfSolutionWords") << "Worte und Hinweise";
    QTest::newRow("btCopyInput1") << "Zahl 1 kopieren";
    QTest::newRow("btPasteInput1") << QString::fromUtf8("Zahl 1 einfügen");
    QTest::newRow("btCopySolution") << "Ergebnis kopieren";
    QTest::newRow("btPasteInput2") << QString::fromUtf8("Zahl 2 einfügen");
    QTest::newRow("btCopyInput2") << "Zahl 2 kopieren";
    QTest::newRow("btCopyRest") << "Rest kopieren";
    QTest::newRow("lbLength1") << QString::fromUtf8("Länge von Zahl 1");
    QTest::newRow("lbLength2") << QString::fromUtf8("Länge von Zahl 2");
    QTest::newRow("lbLengthSolution") << QString::fromUtf8("Länge des Ergebnisses");
    QTest::newRow("lbLengthRest") << QString::fromUtf8("Länge des Rests");
    QTest::newRow("bsCalc") << "Calc!";
    QTest::newRow("chkTausender") << "Tausender gruppieren";
}

void ScreenReaderTest::controlsHaveGermanNames() {
    QFETCH(QString, name);
    LoadedWindow w;
    QWidget* control = w.Get<QWidget>(QTest::currentDataTag());
    QCOMPARE(AccessibleText(control, QAccessible::Name), name);
    // A picture button is described in German, not by its tool tip "Copy" or "Paste".
    if (!control->toolTip().isEmpty() && !control->objectName().startsWith(QLatin1String("lb"))) {
        const QString description = AccessibleText(control, QAccessible::Description);
        QVERIFY(description.contains(QString::fromUtf8("Zwischenspeicher des Rechners")));
    }
}

// A length label is named by its row and read with the length it shows.
void ScreenReaderTest::lengthsAreReadWithTheirRow() {
    LoadedWindow w;
    auto* input1 = w.Get<LongLineEdit>("tfInput1");
    QTest::keyClicks(input1, QStringLiteral("1.234"));
    QTest::keyClick(input1, Qt::Key_Return);
    auto* length1 = w.Get<QLabel>("lbLength1");
    QCOMPARE(length1->text(), QStringLiteral(" 5"));
    QCOMPARE(AccessibleText(length1, QAccessible::Name), QString::fromUtf8("Länge von Zahl 1"));
    QCOMPARE(AccessibleText(length1, QAccessible::Description), QStringLiteral("5 Zeichen"));
    QTest::mouseClick(w.Get<QPushButton>("bsReset"), Qt::LeftButton);
    QCOMPARE(AccessibleText(length1, QAccessible::Description), QStringLiteral("0 Zeichen"));
}

void ScreenReaderTest::lengthTips_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("after Reset") << "0"
                                 << "0 Zeichen";
    QTest::newRow("three digits") << " 123"
                                  << "123 Zeichen";
    QTest::newRow("four digits") << " 1234"
                                 << "1.234 Zeichen";
    QTest::newRow("six digits") << " 123456"
                                << "123.456 Zeichen";
    QTest::newRow("a million") << " 1000000"
                               << "1.000.000 Zeichen";
    QTest::newRow("not a length") << "Länge"
                                  << "";
}

void ScreenReaderTest::lengthTips() {
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    QCOMPARE(quorvel::ui::LengthTip(caption), tip);
}

void ScreenReaderTest::calculationReadsOutTheWords_data() {
    QTest::addColumn<QString>("number1");
    QTest::addColumn<QString>("number2");
    QTest::newRow("result in words") << "12"
                                     << "30";
    QTest::newRow("refused number") << "1x"
                                    << "2";
}

// Wherever the focus is, a notification carries the words of each calculation to the reader.
void ScreenReaderTest::calculationReadsOutTheWords() {
    QFETCH(QString, number1);
    QFETCH(QString, number2);
    LoadedWindow w;
    w.Get<LongLineEdit>("tfInput1")->setText(number1);
    w.Get<LongLineEdit>("tfInput2")->setText(number2);
    auto* words = w.Get<LongTextView>("tfSolutionWords");
    auto* notice = w.Get<QWidget>("readOutNotice");
    ListeningScreenReader reader(notice);
    QTest::mouseClick(w.Get<QPushButton>("bsCalc"), Qt::LeftButton);
    QVERIFY(!words->toPlainText().isEmpty());
    QCOMPARE(reader.news().events.count(QAccessible::ObjectShow), 1);
    QCOMPARE(AccessibleText(notice, QAccessible::Name), words->toPlainText());
    QCOMPARE(QAccessible::queryAccessibleInterface(notice)->role(), QAccessible::Notification);
    // The same calculation again leaves the same words; they are read out once more.
    QTest::keyClick(w.Get<LongLineEdit>("tfInput2"), Qt::Key_Return);
    QCOMPARE(reader.news().events.count(QAccessible::ObjectShow), 2);
    // The notice takes neither focus nor room.
    QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
    QVERIFY(notice->size().isEmpty());
}

// Words of many thousand characters are read out up to a word near the limit.
void ScreenReaderTest::longWordsAreCutAfterAWord() {
    LoadedWindow w;
    w.Get<QRadioButton>("opStdCalc3")->click();
    w.Get<QLineEdit>("tfNachkommaStellen")->setText(QStringLiteral("5000"));
    w.Get<LongLineEdit>("tfInput1")->setText(QStringLiteral("1"));
    w.Get<LongLineEdit>("tfInput2")->setText(QStringLiteral("7"));
    auto* notice = w.Get<QWidget>("readOutNotice");
    ListeningScreenReader reader(notice);
    w.Get<QPushButton>("bsCalc")->click();
    const QString words = w.Get<LongTextView>("tfSolutionWords")->toPlainText();
    const QString spoken = AccessibleText(notice, QAccessible::Name);
    QVERIFY(words.size() > quorvel::ui::ReadOutNotice::kMaxSpoken);
    QVERIFY(spoken.size() <= quorvel::ui::ReadOutNotice::kMaxSpoken + 2);
    QVERIFY(spoken.endsWith(QString::fromUtf8(" \u2026")));
    const QString kept = spoken.chopped(2);
    QVERIFY(words.startsWith(kept));
    QCOMPARE(words.at(kept.size()), QLatin1Char(' '));
}

// In the words box with the focus, the box's own text news are read out, as for any focused
// text box, and the notification stays silent.
void ScreenReaderTest::focusedLongTextViewReadsOutItself() {
    LoadedWindow w;
    w.Activate();
    w.Get<LongLineEdit>("tfInput1")->setText(QStringLiteral("12"));
    w.Get<LongLineEdit>("tfInput2")->setText(QStringLiteral("30"));
    auto* words = w.Get<LongTextView>("tfSolutionWords");
    words->setFocus();
    QVERIFY(words->hasFocus());
    ListeningScreenReader reader(words);
    auto* calc = w.Get<QPushButton>("bsCalc");
    calc->click();
    calc->click();
    QCOMPARE(reader.news().updatedTexts, QStringList(2, words->toPlainText()));
    auto* notice = w.Get<QWidget>("readOutNotice");
    for (const auto& news : reader.news().everything) QVERIFY(news.object != notice);
}

// Moving the focus into a number field, the reader first hears where the focus went, then of
// caret and selection; an empty field has no caret news at all, the field left none either.
void ScreenReaderTest::focusNewsComesBeforeCaretNews() {
    using quorvel::test::ObjectNews;
    LoadedWindow w;
    w.Activate();
    auto* input1 = w.Get<LongLineEdit>("tfInput1");
    auto* input2 = w.Get<LongLineEdit>("tfInput2");
    input1->setText(QStringLiteral("12"));
    input1->setFocus();
    QTest::keyClick(input1, Qt::Key_A, Qt::ControlModifier);
    ListeningScreenReader reader(input2);

    QTest::keyClick(input1, Qt::Key_Tab);
    QCoreApplication::processEvents();
    QVERIFY(input2->hasFocus());
    QCOMPARE(reader.news().events, QList<QAccessible::Event>{QAccessible::Focus});
    // The field left behind loses its selection without a word to the reader.
    QVERIFY(!input1->hasSelectedText());
    QVERIFY(
        !reader.news().everything.contains(ObjectNews{input1, QAccessible::TextSelectionChanged}));

    // Back into the filled field, whose text is selected on arrival and the caret moved.
    input1->setCursorPosition(0);
    const qsizetype before = reader.news().everything.size();
    QTest::keyClick(input2, Qt::Key_Backtab);
    QCoreApplication::processEvents();
    QVERIFY(input1->hasFocus());
    QCOMPARE(input1->selectedText(), QStringLiteral("12"));
    const QList<ObjectNews> all = reader.news().everything.mid(before);
    const qsizetype focus = all.indexOf(ObjectNews{input1, QAccessible::Focus});
    QVERIFY(focus >= 0);
    QVERIFY(focus < all.indexOf(ObjectNews{input1, QAccessible::TextCaretMoved}));
    QVERIFY(focus < all.indexOf(ObjectNews{input1, QAccessible::TextSelectionChanged}));
}

QTEST_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"
