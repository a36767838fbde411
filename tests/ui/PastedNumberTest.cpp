// Blanks between the digits of a pasted number are dropped; every other paste stays as it is.

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>

#include "LongLineEdit.h"
#include "PastedNumber.h"
#include "WindowDriver.h"

using quorvel::test::LoadedWindow;
using quorvel::ui::LongLineEdit;
using quorvel::ui::WithoutBlanksBetweenDigits;

class PastedNumberTest : public QObject {
    Q_OBJECT
  private slots:
    void cleansOnlyBlanksBetweenDigits_data();
    void cleansOnlyBlanksBetweenDigits();
    void numberFieldsCleanWhatIsPasted_data();
    void numberFieldsCleanWhatIsPasted();
    void typedBlanksStay();
    void unreadPasteLeavesTheNumber();
};

namespace {

// Text on offer that never arrives, as from a program that misses the clipboard's time limit.
class TextNotHandedOver : public QMimeData {
  public:
    // Offers plain text, but retrieveData returns an empty QVariant, so the text never arrives.
    // This lets the test tell an unread paste apart from an empty one.
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString& type) const override {
        return type == QStringLiteral("text/plain");
    }

  protected:
    QVariant retrieveData(const QString&, QMetaType) const override { return {}; }
};

}  // namespace

void PastedNumberTest::cleansOnlyBlanksBetweenDigits_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("inserted");
    // Builds QStrings from UTF-8 literals, since the rows use non-ASCII blanks and digits.
    const auto u = [](const char* utf8) { return QString::fromUtf8(utf8); };
    // Blanks of every kind between digits go, also in runs and mixed.
    QTest::newRow("spaces") << u("1 234 567") << u("1234567");
    QTest::newRow("tab") << u("12\t34") << u("1234");
    // CR alone, LF and CRLF between digits all go.
    QTest::newRow("line ends") << u("123\r\n456\n789\r0") << u("1234567890");
    QTest::newRow("no-break space") << u("1\u00A0234,5") << u("1234,5");
    QTest::newRow("narrow no-break space")
        << u("-1\u202F234\u202F567,891\u202F2") << u("-1234567,8912");
    QTest::newRow("thin and figure space") << u("1\u2009234\u2007567") << u("1234567");
    QTest::newRow("a mixed run") << u("1 \t\u00A0\r\n2") << u("12");
    // The dots stay; only the blank between 4 and 5 goes, giving "1.234567,5".
    QTest::newRow("with dots and comma") << u("1.234 567,5") << u("1.234567,5");
    // Nothing else is touched.
    QTest::newRow("no blanks") << u("1.234,5") << u("1.234,5");
    QTest::newRow("empty") << QString() << QString();
    // Once any blank stands elsewhere than between two digits, the whole paste stays as it is,
    // including the blank between 1 and 2.
    QTest::newRow("blank before the number") << u(" 1 234") << u(" 1 234");
    QTest::newRow("line end after the number") << u("1 234\n") << u("1 234\n");
    QTest::newRow("blank beside a comma") << u("1 234, 5") << u("1 234, 5");
    QTest::newRow("blank after a minus") << u("- 1 234") << u("- 1 234");
    QTest::newRow("a word beside") << u("EUR 1 234") << u("EUR 1 234");
    QTest::newRow("a letter inside") << u("1 2a3") << u("1 2a3");
    // Digits of other scripts do not count, so the blank between them stays.
    QTest::newRow("other digits") << u("١ ٢") << u("١ ٢");
    QTest::newRow("em space is not a blank here") << u("1\u20032") << u("1\u20032");
    // Blanks with no digits around them stay unchanged.
    QTest::newRow("only blanks") << u(" \t") << u(" \t");
}

void PastedNumberTest::cleansOnlyBlanksBetweenDigits() {
    QFETCH(QString, pasted);
    QFETCH(QString, inserted);
    QCOMPARE(WithoutBlanksBetweenDigits(pasted), inserted);
}

// Ctrl+V from the clipboard and a middle click from the X11 selection, into both numbers.
void PastedNumberTest::numberFieldsCleanWhatIsPasted_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("middleClick");
    QTest::newRow("Ctrl+V into number 1") << "tfInput1" << false;
    QTest::newRow("Ctrl+V into number 2") << "tfInput2" << false;
    QTest::newRow("middle click into number 1") << "tfInput1" << true;
    QTest::newRow("middle click into number 2") << "tfInput2" << true;
}

void PastedNumberTest::numberFieldsCleanWhatIsPasted() {
    QFETCH(QString, field);
    QFETCH(bool, middleClick);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Middle-click rows need a selection clipboard; where the platform has none, they are skipped
    // rather than failed.
    if (middleClick && !clipboard->supportsSelection()) {
        QSKIP("this platform has no X11 selection");
    }
    LoadedWindow w;
    w.Activate();
    // Get takes the object name as a char pointer, so the row's QString is converted to Latin-1.
    auto* target = w.Get<LongLineEdit>(field.toLatin1().constData());
    target->setFocus();
    // Narrow no-break, no-break and ordinary spaces, each between digits. All go, so "-1 234 567,5
    // 5" becomes "-1234567,55".
    const QString pasted = QString::fromUtf8("-1\u202F234\u00A0567,5 5");
    if (middleClick) {
        clipboard->setText(pasted, QClipboard::Selection);
        // A middle click pastes the selection buffer that was set above, not the clipboard.
        QTest::mouseClick(target, Qt::MiddleButton, {}, target->rect().center());
    } else {
        clipboard->setText(pasted);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(target->text(), QStringLiteral("-1234567,55"));
}

void PastedNumberTest::typedBlanksStay() {
    LoadedWindow w;
    w.Activate();
    auto* input1 = w.Get<LongLineEdit>("tfInput1");
    // Only pastes are cleaned: typed blanks reach the field unchanged.
    QTest::keyClicks(input1, QStringLiteral("1 234"));
    QCOMPARE(input1->text(), QStringLiteral("1 234"));
}

// The selected number stays and the user is told, where an empty paste would delete it.
void PastedNumberTest::unreadPasteLeavesTheNumber() {
    LoadedWindow w;
    w.Activate();
    auto* input1 = w.Get<LongLineEdit>("tfInput1");
    input1->setFocus();
    QTest::keyClicks(input1, QStringLiteral("123"));
    input1->selectAll();
    // The clipboard takes ownership of the new mime data.
    QGuiApplication::clipboard()->setMimeData(new TextNotHandedOver);
    QTest::keyClick(input1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(input1->text(), QStringLiteral("123"));
    // The selection still covers all of "123", so a later paste or key press would replace the
    // same text.
    QCOMPARE(input1->selectedText(), QStringLiteral("123"));
    auto* message = w.frm->findChild<QMessageBox*>(QStringLiteral("pasteMessage"));
    QVERIFY(message != nullptr);
    QVERIFY(message->isVisible());
    // The message is found by the name "pasteMessage" and must mention the clipboard
    // ("Zwischenablage").
    QVERIFY(message->text().contains(QStringLiteral("Zwischenablage")));
    message->close();
}

QTEST_MAIN(PastedNumberTest)
#include "PastedNumberTest.moc"
