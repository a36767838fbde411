// Every text of the three windows shows whole, with the longest captions the program writes:
// lengths of millions of characters, the help texts, messages and words, the About texts.
// The test runs once for each screen scale (QT_SCALE_FACTOR, set by ctest).

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <memory>

#include "AboutWindow.h"
#include "Fonts.h"
#include "Limits.h"
#include "LongLineEdit.h"
#include "LongTextView.h"
#include "SplashWindow.h"
#include "TextFit.h"
#include "WholeTexts.h"
#include "WindowDriver.h"

using quorvel::test::CutTexts;
using quorvel::test::LinesBelowWindow;
using quorvel::test::LoadedWindow;
using quorvel::ui::LongLineEdit;
using quorvel::ui::LongTextView;

namespace {

// The radio buttons that everyModeShowsItsTextsWhole_data turns into one row each, named after the
// button.
const char* const kOptions[] = {"opStdCalc0", "opStdCalc1", "opStdCalc2", "opStdCalc3"};

void Choose(const LoadedWindow& w, const char* option) {
    // A real mouse click, so the window reacts as it does to the user; Get stops the test with
    // qFatal when no button has that name.
    QTest::mouseClick(w.Get<QRadioButton>(option), Qt::LeftButton);
}

QWidget* Client(const LoadedWindow& w) {
    // The central widget holds the controls, and CutTexts and LinesBelowWindow measure against it.
    return w.frm->centralWidget();
}

// The visible controls of the main window's client area.
QList<QWidget*> VisibleControls(const LoadedWindow& w) {
    QList<QWidget*> controls;
    // Only direct children are taken, so the inner parts of a control are never compared with
    // other controls. Hidden controls, such as those an option does not show, are left out.
    for (QWidget* child : Client(w)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible()) controls << child;
    }
    return controls;
}

bool IsTextBox(const QWidget* control) {
    // A control counts as a text box by the "tf" prefix of its object name alone, whatever its
    // class.
    return control->objectName().startsWith(QStringLiteral("tf"));
}

}  // namespace

// Each slot builds its own LoadedWindow, so no state passes from one test to the next; QTest feeds
// each slot the rows of its _data slot.
class TextFitTest : public QObject {
    Q_OBJECT
  private slots:
    void runsAtTheScaleAsked();
    void oneFaceThroughout();
    void longestLengthsShowWhole();
    void longestResultLengthAndLargestLimitShowWhole();
    void everyModeShowsItsTextsWhole_data();
    void everyModeShowsItsTextsWhole();
    void wordsAndMessagesShowWhole_data();
    void wordsAndMessagesShowWhole();
    void textBoxesLieAboveOverlappingLabels();
    void noLabelTextUnderAnotherControl();
    void limitFieldTakesAClickOnItsMiddle();
    void splashShowsItsTextsWhole();
    void aboutShowsItsTextsWhole();
};

void TextFitTest::runsAtTheScaleAsked() {
    LoadedWindow w;
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    // An unset variable gives an empty array and scale 1.0; "1.5" gives 1.5. The other tests are
    // only worth something if the window really runs at the scale ctest set.
    const qreal scale = asked.isEmpty() ? 1.0 : asked.toDouble();
    QCOMPARE(w.frm->devicePixelRatioF(), scale);
}

void TextFitTest::oneFaceThroughout() {
    LoadedWindow w;
    const QString face = quorvel::ui::WindowFont().family();
    // QFontInfo reports the family that was actually resolved, so a face that is not installed
    // fails here even though the requested family matches.
    QCOMPARE(QFontInfo(w.frm->font()).family(), face);
    QCOMPARE(QFontInfo(w.Get<QLabel>("lbRest")->font()).family(), face);
    QCOMPARE(QFontInfo(w.Get<LongLineEdit>("tfInput1")->font()).family(), face);
    // The box has no parent, so its font comes from the application, not from the main window.
    QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("Text"), QMessageBox::Ok);
    QCOMPARE(QFontInfo(box.font()).family(), face);
    // The caller owns the menu that createStandardContextMenu returns, so unique_ptr deletes it.
    auto menu =
        std::unique_ptr<QMenu>(w.Get<LongLineEdit>("tfInput1")->createStandardContextMenu());
    QCOMPARE(QFontInfo(menu->font()).family(), face);
}

// Lengths come from the fields through the program's own Enter handler.
void TextFitTest::longestLengthsShowWhole() {
    LoadedWindow w;
    // The option whose help text starts with "Division"; the remainder field and its length label
    // take part.
    Choose(w, "opStdCalc3");
    const auto longest = static_cast<qsizetype>(quorvel::kMaxFieldChars);
    w.Get<LongLineEdit>("tfInput1")->setText(QString(longest, QLatin1Char('8')));
    w.Get<LongLineEdit>("tfInput2")->setText(QString(longest, QLatin1Char('9')));
    // A product of two of the longest numbers, grouped, and a long remainder.
    w.Get<LongLineEdit>("tfSolution")->setText(QString(4'000'003, QLatin1Char('7')));
    // 5,333,333 ones.
    w.Get<LongLineEdit>("tfRest")->setText(QString(5'333'333, QLatin1Char('1')));
    QTest::keyClick(w.Get<LongLineEdit>("tfInput1"), Qt::Key_Return);
    // The label puts a blank before the count. The tooltip groups thousands with dots, so 4000003
    // becomes "4.000.003".
    QCOMPARE(w.Get<QLabel>("lbLengthSolution")->text(), QStringLiteral(" 4000003"));
    QCOMPARE(w.Get<QLabel>("lbLengthRest")->text(), QStringLiteral(" 5333333"));
    QCOMPARE(w.Get<QLabel>("lbLengthSolution")->toolTip(), QStringLiteral("4.000.003 Zeichen"));
    // CutTexts returns one line for each clipped text; joined with newlines, they all appear in
    // the failure message.
    const QStringList cuts = CutTexts(Client(w));
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));
}

// The longest length any result can have, and the largest division limit, in a window at its
// designed size.
void TextFitTest::longestResultLengthAndLargestLimitShowWhole() {
    LoadedWindow w;
    Choose(w, "opStdCalc3");
    // Every length label gets the widest caption at once, so neighbours that grow together are
    // checked as well.
    for (const char* name : {"lbLength1", "lbLength2", "lbLengthSolution", "lbLengthRest"})
        w.Get<QLabel>(name)->setText(quorvel::ui::LongestLengthCaption());
    const QStringList cuts = CutTexts(Client(w));
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));

    auto* limit = w.Get<QLineEdit>("tfNachkommaStellen");
    // kMaxDecimals written as decimal digits, the widest value the limit field is meant to hold.
    limit->setText(QString::number(quorvel::kMaxDecimals));
    // Builds the style option the way a line edit builds it for itself, so that the style returns
    // the same content rectangle inside the frame that the field uses.
    QStyleOptionFrame option;
    option.initFrom(limit);
    option.lineWidth = limit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, limit);
    const QRect room = limit->style()->subElementRect(QStyle::SE_LineEditContents, &option, limit);
    const int lineEditMargin = 2;  // on either side of the text, as QLineEdit keeps it
    // With text 30 px wide and margins of 2 px on each side, the contents need at least 34 px.
    QCOMPARE_LE(limit->fontMetrics().horizontalAdvance(limit->text()) + 2 * lineEditMargin,
                room.width());
}

void TextFitTest::everyModeShowsItsTextsWhole_data() {
    QTest::addColumn<QString>("option");
    // One row per option, named after it.
    for (const char* option : kOptions) QTest::newRow(option) << QString::fromLatin1(option);
}

void TextFitTest::everyModeShowsItsTextsWhole() {
    QFETCH(QString, option);
    LoadedWindow w;
    // Choose takes a const char*, so the row's QString is turned back into Latin-1.
    Choose(w, option.toLatin1().constData());
    const QStringList cuts = CutTexts(Client(w));
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));
    // The help text of the mode, every line of it inside the window.
    QVERIFY(w.Get<LongTextView>("tfSolutionWords")
                ->toPlainText()
                .startsWith(option == "opStdCalc2"   ? "Multiplikation"
                            : option == "opStdCalc3" ? "Division"
                                                     : "Addition"));
    // LinesBelowWindow counts the help text's lines that lie below the client area; 0 or fewer
    // means every line is inside.
    QCOMPARE_LE(LinesBelowWindow(w.Get<LongTextView>("tfSolutionWords"), Client(w)), 0);
}

void TextFitTest::wordsAndMessagesShowWhole_data() {
    QTest::addColumn<QString>("number1");
    QTest::addColumn<QString>("number2");
    // 72 sevens with 0 as the second number; the second row has a character that the input
    // refuses, so a message is written.
    QTest::newRow("words of the longest integer part") << QString(72, QLatin1Char('7')) << "0";
    QTest::newRow("refused character") << "12a"
                                       << "1";
}

void TextFitTest::wordsAndMessagesShowWhole() {
    QFETCH(QString, number1);
    QFETCH(QString, number2);
    LoadedWindow w;
    w.Get<LongLineEdit>("tfInput1")->setText(number1);
    w.Get<LongLineEdit>("tfInput2")->setText(number2);
    // LoadedWindow's one-minute quick-result wait lets the whole result appear before the checks
    // below.
    QTest::mouseClick(w.Get<QPushButton>("bsCalc"), Qt::LeftButton);
    auto* words = w.Get<LongTextView>("tfSolutionWords");
    // Without text the line check below would pass trivially.
    QVERIFY(!words->toPlainText().isEmpty());
    QCOMPARE_LE(LinesBelowWindow(words, Client(w)), 0);
}

// Whatever overlaps a text box is a label that lies below it.
void TextFitTest::textBoxesLieAboveOverlappingLabels() {
    LoadedWindow w;
    Choose(w, "opStdCalc3");
    const QList<QWidget*> controls = VisibleControls(w);
    const QObjectList stacking = Client(w)->children();  // later children are drawn above
    int overlaps = 0;
    for (QWidget* box : controls) {
        if (!IsTextBox(box)) continue;
        for (QWidget* other : controls) {
            // Each pair is seen from the text box's side; two text boxes that overlap would be
            // counted twice and fail because the other is not a label.
            if (other == box || !box->geometry().intersects(other->geometry())) continue;
            ++overlaps;
            const QString pair = box->objectName() + " / " + other->objectName();
            QVERIFY2(qobject_cast<QLabel*>(other), qPrintable(pair));
            QVERIFY2(stacking.indexOf(box) > stacking.indexOf(other), qPrintable(pair));
        }
    }
    // In the division layout exactly this pair overlaps; a new overlap, or the loss of this one,
    // fails.
    QCOMPARE(overlaps, 1);  // the limit field and its label
}

// Text boxes and buttons paint their whole area; no label's text may lie beneath one.
void TextFitTest::noLabelTextUnderAnotherControl() {
    LoadedWindow w;
    Choose(w, "opStdCalc3");
    const QList<QWidget*> controls = VisibleControls(w);
    for (QWidget* control : controls) {
        auto* label = qobject_cast<QLabel*>(control);
        // Labels without text have nothing to hide and are skipped.
        if (label == nullptr || label->text().isEmpty()) continue;
        // LabelLineRects gives each text line in the label's own coordinates; translating by pos()
        // puts it into the client area, where the siblings' geometry lives.
        for (const QRectF& line : quorvel::test::LabelLineRects(label)) {
            for (QWidget* other : controls) {
                // Overlaps between labels are not checked here.
                if (other == label || qobject_cast<QLabel*>(other)) continue;
                QVERIFY2(!line.translated(label->pos()).intersects(QRectF(other->geometry())),
                         qPrintable(label->objectName() + " under " + other->objectName()));
            }
        }
    }
}

void TextFitTest::limitFieldTakesAClickOnItsMiddle() {
    LoadedWindow w;
    // Focus changes need an active window.
    w.Activate();
    Choose(w, "opStdCalc3");
    QWidget* field = w.Get<QWidget>("tfNachkommaStellen");
    const QPoint middle = field->geometry().center();
    // childAt returns the deepest widget at the point, which may be an inner part of the field,
    // hence the ancestor check.
    QWidget* hit = Client(w)->childAt(middle);
    QVERIFY(hit == field || field->isAncestorOf(hit));
    // The point is mapped into the hit widget's coordinates, because mouseClick expects a position
    // local to that widget.
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(Client(w), middle));
    // Focus shows that the click reached the field and was not taken by the label lying beneath
    // it.
    QVERIFY(field->hasFocus());
}

void TextFitTest::splashShowsItsTextsWhole() {
    LoadedWindow w;
    // The splash is its own window, measured as a whole rather than through the client area.
    const QStringList cuts = CutTexts(w.frm->splash());
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));
}

void TextFitTest::aboutShowsItsTextsWhole() {
    LoadedWindow w;
    // The "Info" action opens the About window; waiting until it is exposed lets CutTexts measure
    // a window that is on screen.
    w.frm->findChild<QAction*>(QStringLiteral("Info"))->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(w.frm->about()));
    const QStringList cuts = CutTexts(w.frm->about());
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));
    // Each label keeps to its own place: none reaches into another control.
    const QList<QWidget*> controls = w.frm->about()->findChildren<QWidget*>();
    // Every pair is compared in both orders, and only the same widget may meet itself.
    for (QWidget* a : controls) {
        for (QWidget* b : controls) {
            QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                     qPrintable(a->objectName() + " / " + b->objectName()));
        }
    }
}

// QTEST_MAIN creates the QApplication that each LoadedWindow prepares, then runs the private
// slots.
QTEST_MAIN(TextFitTest)
#include "TextFitTest.moc"
