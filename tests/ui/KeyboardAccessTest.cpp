// The main window by keyboard: Enter on a focused command button, the access keys (Alt and
// a letter) of the buttons, the operations, the check box and the menu, and Esc on the menu.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <memory>

#include "LongLineEdit.h"
#include "WindowDriver.h"

using quorvel::test::LoadedWindow;
using quorvel::ui::LongLineEdit;

namespace {

// Every control of the main window that an access key can reach: its buttons by object
// name, and the menus by their object name ("Help").
std::map<QString, QObject*> KeyedControls(const LoadedWindow& w) {
    // Buttons with no caption have nothing that could carry an access key and are left out.
    // findChildren searches at every depth, so buttons inside groups count too. Entries are keyed
    // by object name, so a later button with the same name would replace an earlier one.
    std::map<QString, QObject*> controls;
    for (QAbstractButton* button : w.frm->centralWidget()->findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty()) controls[button->objectName()] = button;
    }
    // Each menu bar action must carry a menu, because action->menu() is used without a check. The
    // entry is keyed by the menu's object name, which lets a data row name it "Help" rather than
    // by its caption.
    for (QAction* action : w.frm->menuBar()->actions()) {
        controls[action->menu()->objectName()] = action->menu();
    }
    return controls;
}

// The signal by which a control tells that it acted.
std::unique_ptr<QSignalSpy> SpyOn(QObject* control) {
    // A menu acts by opening, so it is watched through aboutToShow. Every other keyed control is
    // taken to be a button and watched through clicked.
    if (auto* menu = qobject_cast<QMenu*>(control)) {
        return std::make_unique<QSignalSpy>(menu, &QMenu::aboutToShow);
    }
    return std::make_unique<QSignalSpy>(qobject_cast<QAbstractButton*>(control),
                                        &QAbstractButton::clicked);
}

}  // namespace

class KeyboardAccessTest : public QObject {
    Q_OBJECT
  private slots:
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void accessKeyActsOnItsControl_data();
    void accessKeyActsOnItsControl();
    void accessKeysDoNotCollide();
    void escapeClosesTheMenu();
};

void KeyboardAccessTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("solution");
    QTest::addColumn<QString>("length1");
    // With 2 and 3 typed and Addition selected at the start, Calc! writes 5. The first length
    // label then reads " 1", with its leading blank, for the one character of "2".
    QTest::newRow("Enter on Calc!") << "bsCalc" << int(Qt::Key_Return) << int(Qt::NoModifier) << "5"
                                    << " 1";
    // Keypad Enter arrives as Key_Enter with KeypadModifier, which is a different key from Return,
    // so each button gets a row for it.
    QTest::newRow("keypad Enter on Calc!")
        << "bsCalc" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "5"
        << " 1";
    // Reset empties the result and writes "0" into the length labels, without the blank that a
    // calculation puts before a length.
    QTest::newRow("Enter on Reset") << "bsReset" << int(Qt::Key_Return) << int(Qt::NoModifier) << ""
                                    << "0";
    QTest::newRow("keypad Enter on Reset")
        << "bsReset" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << ""
        << "0";
    // Only a plain Enter presses; Ctrl+Enter does nothing.
    QTest::newRow("Ctrl+Enter on Calc!")
        << "bsCalc" << int(Qt::Key_Return) << int(Qt::ControlModifier) << ""
        << "";
}

void KeyboardAccessTest::enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, solution);
    QFETCH(QString, length1);
    LoadedWindow w;
    // The window is activated before focus is set, so the key clicks below reach the chosen button
    // as a user's keys would.
    w.Activate();
    QTest::keyClicks(w.Get<LongLineEdit>("tfInput1"), QStringLiteral("2"));
    QTest::keyClicks(w.Get<LongLineEdit>("tfInput2"), QStringLiteral("3"));
    // The data column holds a QString, while Get is called here with a C string name, hence the
    // Latin-1 conversion.
    auto* pressed = w.Get<QPushButton>(button.toLatin1().constData());
    pressed->setFocus();
    // The key and modifiers are stored as ints in the data table and are cast back to Qt's types
    // here.
    QTest::keyClick(pressed, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.Get<LongLineEdit>("tfSolution")->text(), solution);
    QCOMPARE(w.Get<QLabel>("lbLength1")->text(), length1);
}

void KeyboardAccessTest::accessKeyActsOnItsControl_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("control");
    QTest::newRow("Alt+C") << int(Qt::Key_C) << "bsCalc";
    QTest::newRow("Alt+R") << int(Qt::Key_R) << "bsReset";
    // Each letter is the one after the "&" in the control's caption. For example, "&Addition"
    // gives Alt+A for opStdCalc0, and the "&Hilfe" menu gives Alt+H.
    QTest::newRow("Alt+A") << int(Qt::Key_A) << "opStdCalc0";
    QTest::newRow("Alt+S") << int(Qt::Key_S) << "opStdCalc1";
    QTest::newRow("Alt+M") << int(Qt::Key_M) << "opStdCalc2";
    QTest::newRow("Alt+D") << int(Qt::Key_D) << "opStdCalc3";
    QTest::newRow("Alt+T") << int(Qt::Key_T) << "chkTausender";
    QTest::newRow("Alt+H") << int(Qt::Key_H) << "Help";
}

void KeyboardAccessTest::accessKeyActsOnItsControl() {
    QFETCH(int, key);
    QFETCH(QString, control);
    LoadedWindow w;
    w.Activate();
    // Start from Division, so that Alt+A changes the operation as the others do.
    QTest::mouseClick(w.Get<QRadioButton>("opStdCalc3"), Qt::LeftButton);
    QTest::keyClicks(w.Get<LongLineEdit>("tfInput1"), QStringLiteral("7"));
    // Every keyed control gets a spy, not only the target, so the test can show that one access
    // key reaches exactly one control.
    std::map<QString, std::unique_ptr<QSignalSpy>> spies;
    for (const auto& [name, object] : KeyedControls(w)) spies[name] = SpyOn(object);
    // This guards the data row: spies[control] below would otherwise insert an empty pointer for a
    // name that KeyedControls never found.
    QVERIFY(spies.count(control) == 1);

    // The key goes to the main window rather than to the focused field, because access keys act
    // across the whole window.
    QTest::keyClick(w.frm.get(), Qt::Key(key), Qt::AltModifier);
    // A button's access key clicks it after a short animation.
    QTRY_COMPARE(spies[control]->count(), 1);
    // Any other spy that fired would mean one key reached two controls. The failure message names
    // that control.
    for (const auto& [name, spy] : spies) {
        if (name != control) QVERIFY2(spy->isEmpty(), qPrintable(name));
    }
    // For an operation, the option must also end up checked. This is why Division was selected
    // first.
    if (auto* option = w.frm->findChild<QRadioButton*>(control)) QVERIFY(option->isChecked());
    // An opened menu must actually become visible. It is then closed so that its popup does not
    // keep the keyboard.
    if (auto* menu = w.frm->findChild<QMenu*>(control)) {
        QTRY_VERIFY(menu->isVisible());
        menu->close();
    }
}

// QKeySequence::mnemonic turns the letter after "&" into Alt plus that letter in upper case. For
// example, "&Calc!" gives Alt+C. Captions whose letters differ only in case therefore collide here
// as well.
void KeyboardAccessTest::accessKeysDoNotCollide() {
    LoadedWindow w;
    std::map<QKeySequence, QString> owners;
    for (const auto& [name, object] : KeyedControls(w)) {
        // A menu's caption is its title. A button's caption is read through its "text" property,
        // so both kinds are handled in one loop.
        const QString text = qobject_cast<QMenu*>(object) ? qobject_cast<QMenu*>(object)->title()
                                                          : object->property("text").toString();
        const QKeySequence key = QKeySequence::mnemonic(text);
        QVERIFY2(!key.isEmpty(), qPrintable(name + QStringLiteral(" has no access key")));
        QVERIFY2(owners.count(key) == 0, qPrintable(name + QStringLiteral(" and ") + owners[key] +
                                                    QStringLiteral(" share ") + key.toString()));
        owners[key] = name;
    }
}

void KeyboardAccessTest::escapeClosesTheMenu() {
    LoadedWindow w;
    w.Activate();
    // Alt+H opens the Help menu. The popup then holds the keyboard, so Escape is sent to the menu
    // itself.
    QTest::keyClick(w.frm.get(), Qt::Key_H, Qt::AltModifier);
    auto* help = w.frm->findChild<QMenu*>(QStringLiteral("Help"));
    // The menu opens through the event loop, so visibility is polled rather than checked at once.
    QTRY_VERIFY(help->isVisible());
    QTest::keyClick(help, Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());
}

QTEST_MAIN(KeyboardAccessTest)
#include "KeyboardAccessTest.moc"
