// The splash window (its texts, how it closes and how it does not) and the About window
// (texts, showing again, closing, and its Systeminfo button on a fake system layer).

#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "AboutWindow.h"
#include "ExpectedTexts.h"
#include "SplashWindow.h"
#include "WindowDriver.h"

using quorvel::test::Child;
using quorvel::test::LoadedWindow;
using quorvel::test::ProcessDeletions;

namespace {

// Looks up a named QLabel among the splash window's children; the about helper below does the same
// for the About window.
QLabel* SplashLabel(const LoadedWindow& w, const char* name) {
    return Child<QLabel>(w.frm->splash(), name);
}

QLabel* AboutLabel(const LoadedWindow& w, const char* name) {
    return Child<QLabel>(w.frm->about(), name);
}

// Fires the main window's "Info" action directly, the same way a menu choice would, so each About
// test opens the window without navigating a menu.
void ChooseInfo(const LoadedWindow& w) {
    w.frm->findChild<QAction*>(QStringLiteral("Info"))->trigger();
}

}  // namespace

class SplashAboutTest : public QObject {
    Q_OBJECT
  private slots:
    void splashShowsProductTexts();
    void splashIsCentredFramelessAboveMainWindow();
    void splashClosesOnKey_data();
    void splashClosesOnKey();
    void splashClosesOnClickOnFrame();
    void splashStaysOnClickOnItsContents_data();
    void splashStaysOnClickOnItsContents();
    void splashClosesByItself();
    void aboutShowsProductTexts();
    void infoAgainShowsTheSameWindow();
    void aboutCloses_data();
    void aboutCloses();
    void sysInfoWithoutRegistryShowsMessageOnce();
    void sysInfoStartsToolFromPath();
};

// Each splash label must carry the exact product text, and the logo label must hold a loaded
// picture.
void SplashAboutTest::splashShowsProductTexts() {
    LoadedWindow w;
    QCOMPARE(SplashLabel(w, "lblCompany")->text(), QStringLiteral("Velmorask 2002"));
    QCOMPARE(SplashLabel(w, "lblCompanyProduct")->text(), QStringLiteral("Ostrovane"));
    QCOMPARE(SplashLabel(w, "lblProductName")->text(), QStringLiteral("Quorvel 2002"));
    QCOMPARE(SplashLabel(w, "lblVersion")->text(), QStringLiteral("Version 0.07 alpha"));
    QCOMPARE(SplashLabel(w, "lbWeb")->text(), QStringLiteral("https://quorvel.example"));
    QCOMPARE(SplashLabel(w, "lblCopyright")->text(), QStringLiteral("Copyright"));
    QVERIFY(!SplashLabel(w, "imgLogo")->pixmap().isNull());
    // The self-sizing labels show their whole text.
    for (const char* name : {"lblCompanyProduct", "lblProductName", "lblVersion"}) {
        QLabel* label = SplashLabel(w, name);
        // The label's width is compared with the text's full advance in its own font, so a label
        // sized too small for its text fails here.
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), name);
        // The label must also lie wholly inside its parent, or the frame would clip text that the
        // label itself has room for.
        QVERIFY2(label->parentWidget()->rect().contains(label->geometry()), name);
    }
}

// The splash must be visible, borderless, of fixed size and centred on its screen.
void SplashAboutTest::splashIsCentredFramelessAboveMainWindow() {
    LoadedWindow w;
    QWidget* splash = w.frm->splash();
    QVERIFY(splash->isVisible());
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash->parentWidget(), w.frm.get());  // kept above the main window
    QCOMPARE(splash->size(), QSize(492, 283));
    const QPoint screenCentre = splash->screen()->geometry().center();
    // Up to 2 pixels in Manhattan length are allowed because integer centres of an odd size do not
    // match exactly; the height of 283 puts the centre half a pixel off.
    QVERIFY((splash->frameGeometry().center() - screenCentre).manhattanLength() <= 2);
    // The frame leaves a 10 pixel margin left and right (10 + 472 + 10 = 492), 4 pixels above and
    // 9 below (283 − 4 − 270 = 9).
    QCOMPARE(Child<QFrame>(splash, "Frame1")->geometry(), QRect(10, 4, 472, 270));
}

// Letters, digits, Enter, Esc and Tab all close the splash, so any key counts, not only the usual
// dialog keys.
void SplashAboutTest::splashClosesOnKey_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("letter") << int(Qt::Key_A);
    QTest::newRow("digit") << int(Qt::Key_7);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
}

void SplashAboutTest::splashClosesOnKey() {
    QFETCH(int, key);
    LoadedWindow w;
    // A QPointer is used because it becomes null only when the splash object is destroyed, so the
    // check below tells destroyed from merely hidden.
    QPointer<quorvel::ui::SplashWindow> splash = w.frm->splash();
    QTest::keyClick(splash.data(), Qt::Key(key));
    ProcessDeletions();
    QVERIFY(splash.isNull());
    // Closing the splash must leave the main window showing.
    QVERIFY(w.frm->isVisible());
}

void SplashAboutTest::splashClosesOnClickOnFrame() {
    LoadedWindow w;
    QPointer<quorvel::ui::SplashWindow> splash = w.frm->splash();
    // The click at 20,100 lands on the frame itself; the next test shows that a click landing on
    // any label leaves the splash open.
    QTest::mouseClick(Child<QFrame>(splash, "Frame1"), Qt::LeftButton, {}, QPoint(20, 100));
    ProcessDeletions();
    QVERIFY(splash.isNull());
}

// One row per splash label, including the logo, because every part of the contents must ignore
// clicks.
void SplashAboutTest::splashStaysOnClickOnItsContents_data() {
    QTest::addColumn<QString>("label");
    for (const char* name : {"lblCompanyProduct", "lblProductName", "lblVersion", "imgLogo",
                             "lblCopyright", "lblCompany", "lbWeb"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void SplashAboutTest::splashStaysOnClickOnItsContents() {
    QFETCH(QString, label);
    LoadedWindow w;
    QPointer<quorvel::ui::SplashWindow> splash = w.frm->splash();
    // The name is turned back into a C string for the lookup; the click lands in the label's
    // centre.
    QTest::mouseClick(Child<QLabel>(splash, label.toLatin1().constData()), Qt::LeftButton);
    ProcessDeletions();
    QVERIFY(!splash.isNull());
    QVERIFY(splash->isVisible());
}

void SplashAboutTest::splashClosesByItself() {
    LoadedWindow w;
    QPointer<quorvel::ui::SplashWindow> splash = w.frm->splash();
    // The splash closes itself through this timer, which must already be running when the window
    // is loaded.
    auto* timer = Child<QTimer>(splash, "tmSplashtimer");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 3000);
    // Up to 10 seconds are allowed for the 3000 ms interval, so a slow test machine does not fail;
    // the splash must end up destroyed.
    QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 10'000);
    QVERIFY(w.frm->isVisible());
}

void SplashAboutTest::aboutShowsProductTexts() {
    LoadedWindow w;
    ChooseInfo(w);
    QDialog* about = w.frm->about();
    QVERIFY(about->isVisible());
    // The About window is non-modal, which is why the main window is still expected to be enabled
    // below.
    QVERIFY(!about->isModal());
    QCOMPARE(about->windowTitle(), QStringLiteral("Quorvel 2002"));
    QCOMPARE(AboutLabel(w, "lblTitle")->text(),
             QStringLiteral("Quorvel 2002\nVelmorask\nhttps://quorvel.example"));
    QCOMPARE(AboutLabel(w, "lblVersion")->text(), QStringLiteral("Version 0.07 alpha"));
    QLabel* version = AboutLabel(w, "lblVersion");
    // The version label must be wide enough for its whole text.
    QVERIFY(version->width() >= version->fontMetrics().horizontalAdvance(version->text()));
    QCOMPARE(AboutLabel(w, "lblDescription")->text(),
             QString::fromUtf8("Dieses Programm kann mit Zahlen beinahe beliebiger Größe rechnen "
                               "und bis zu 72 Stellen auch in Worte fassen."));
    QCOMPARE(AboutLabel(w, "lblDisclaimer")->text(),
             QString::fromUtf8("Warnung: Ich habe die Rechenfunktionen nach bestem Wissen und "
                               "Gewissen geprüft. Falls dennoch Fehler auftreten, schreiben Sie "
                               "bitte eine E-Mail an: kontakt@quorvel.example"));
    QVERIFY(!AboutLabel(w, "picIcon")->pixmap().isNull());
    QCOMPARE(AboutLabel(w, "picIcon")->size(), QSize(32, 32));
    auto* ok = Child<QPushButton>(about, "cmdOK");
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    // OK is the default button, which is why Enter closes the window in the row "Enter" of the
    // closing test.
    QVERIFY(ok->isDefault());
    // The ampersand marks S as the access key, so the caption shows "Systeminfo...".
    QCOMPARE(Child<QPushButton>(about, "cmdSysInfo")->text(), QStringLiteral("&Systeminfo..."));
    QCOMPARE(about->size(), QSize(382, 237));
    // The main window stays usable while the About window is open.
    QVERIFY(w.frm->isEnabled());
}

// Choosing Info while the About window is open must reuse that window, not create a second one.
void SplashAboutTest::infoAgainShowsTheSameWindow() {
    LoadedWindow w;
    ChooseInfo(w);
    QDialog* first = w.frm->about();
    ChooseInfo(w);
    QCOMPARE(w.frm->about(), first);
    // Exactly one AboutWindow exists among the main window's children after two choices.
    QCOMPARE(w.frm->findChildren<quorvel::ui::AboutWindow*>().size(), 1);
    QVERIFY(first->isVisible());
}

void SplashAboutTest::aboutCloses_data() {
    // Each row closes the window one way; key 0 means a mouse click on OK instead of a key.
    QTest::addColumn<int>("key");  // 0: click on OK
    QTest::newRow("OK") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void SplashAboutTest::aboutCloses() {
    QFETCH(int, key);
    LoadedWindow w;
    ChooseInfo(w);
    QDialog* about = w.frm->about();
    // Waits until the window is really shown, so the click or key below reaches a window on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(about));
    if (key == 0) {
        QTest::mouseClick(Child<QPushButton>(about, "cmdOK"), Qt::LeftButton);
    } else {
        QTest::keyClick(about, Qt::Key(key));
    }
    // Closing only hides the window; Info must then show it again with its texts intact.
    QVERIFY(!about->isVisible());
    QVERIFY(w.frm->isVisible());
    ChooseInfo(w);
    QVERIFY(w.frm->about()->isVisible());
    QCOMPARE(AboutLabel(w, "lblVersion")->text(), QStringLiteral("Version 0.07 alpha"));
}

// With nothing in the fake registry, one click must give exactly one message, no start attempt,
// and leave the About window open.
void SplashAboutTest::sysInfoWithoutRegistryShowsMessageOnce() {
    LoadedWindow w;
    ChooseInfo(w);
    QTest::mouseClick(Child<QPushButton>(w.frm->about(), "cmdSysInfo"), Qt::LeftButton);
    QCOMPARE(w.system.messages, std::vector<std::string>{quorvel::test::kSysInfoUnavailable});
    QVERIFY(w.system.startAttempts.empty());
    QVERIFY(w.frm->about()->isVisible());
}

// A registry path to a startable program must be started exactly once, with no message shown.
void SplashAboutTest::sysInfoStartsToolFromPath() {
    LoadedWindow w;
    const std::string tool = "C:\\Programme\\MSINFO32.EXE";
    // Only the PATH value of the MSINFO key is set, so any start must come from that value.
    w.system.registry["SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"]["PATH"] =
        quorvel::test::FakeValue::Text(tool);
    w.system.startablePrograms.insert(tool);
    ChooseInfo(w);
    QTest::mouseClick(Child<QPushButton>(w.frm->about(), "cmdSysInfo"), Qt::LeftButton);
    QCOMPARE(w.system.startAttempts, std::vector<std::string>{tool});
    QVERIFY(w.system.messages.empty());
}

QTEST_MAIN(SplashAboutTest)
#include "SplashAboutTest.moc"
