// What a screen reader learns of the main window: the names of the controls, the lengths,
// and the words box read out after every calculation.

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "LengthTips.h"
#include "NumberField.h"
#include "WindowDriver.h"

using quorvel::test::LoadedWindow;
using quorvel::ui::NumberField;

namespace {

QString AccessibleText(QWidget* widget, QAccessible::Text which) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(which) : QStringLiteral("(not accessible)");
}

// What a screen reader was told of the words box: each new text, in order.
QObject* wordsBox = nullptr;
QStringList toldWords;

void RecordWordsBoxNews(QAccessibleEvent* event) {
    if (event->object() == wordsBox && event->type() == QAccessible::TextUpdated) {
        toldWords << static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    }
}

// As while a screen reader listens: Qt sends accessibility events only then.
class ListeningScreenReader {
  public:
    explicit ListeningScreenReader(QObject* words) {
        wordsBox = words;
        toldWords.clear();
        Platform()->setActive(true);
        QAccessible::installUpdateHandler(RecordWordsBoxNews);
    }
    ~ListeningScreenReader() {
        QAccessible::installUpdateHandler(nullptr);
        Platform()->setActive(false);
    }
    ListeningScreenReader(const ListeningScreenReader&) = delete;
    ListeningScreenReader& operator=(const ListeningScreenReader&) = delete;

  private:
    static QPlatformAccessibility* Platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
};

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
}

// A length label is named by its row and read with the length it shows.
void ScreenReaderTest::lengthsAreReadWithTheirRow() {
    LoadedWindow w;
    auto* input1 = w.Get<NumberField>("tfInput1");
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

void ScreenReaderTest::calculationReadsOutTheWords() {
    QFETCH(QString, number1);
    QFETCH(QString, number2);
    LoadedWindow w;
    w.Get<NumberField>("tfInput1")->setText(number1);
    w.Get<NumberField>("tfInput2")->setText(number2);
    auto* words = w.Get<QPlainTextEdit>("tfSolutionWords");
    ListeningScreenReader reader(words);
    QTest::mouseClick(w.Get<QPushButton>("bsCalc"), Qt::LeftButton);
    QVERIFY(!words->toPlainText().isEmpty());
    QCOMPARE(toldWords, QStringList{words->toPlainText()});
    // The same calculation again leaves the same words; they are read out once more.
    QTest::keyClick(w.Get<NumberField>("tfInput2"), Qt::Key_Return);
    QCOMPARE(toldWords, QStringList(2, words->toPlainText()));
}

QTEST_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"
