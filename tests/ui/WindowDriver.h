#pragma once
// Helpers for driving the real windows in tests.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <memory>

#include "FakeSystemAccess.h"
#include "MainWindow.h"
#include "ProgramSetup.h"
#include "SplashWindow.h"

namespace quorvel::test {

// A widget's child by object name; fails the test when it is missing.
template <typename T>
T* Child(const QObject* root, const char* name) {
    T* child = root->findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) qFatal("no child named %s", name);
    return child;
}

// A text as the system writes it (UTF-8, "\r\n" line ends), as a Qt widget shows it.
inline QString Shown(const char* utf8) {
    return QString::fromUtf8(utf8).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Runs the deletions that closed windows have asked for.
inline void ProcessDeletions() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A loaded main window (splash and About window included) on a fake system layer, in an
// application prepared as the program prepares it.
struct LoadedWindow {
    FakeSystemAccess system;
    std::unique_ptr<ui::MainWindow> frm;

    LoadedWindow() {
        ui::PrepareApplication(*qApp);
        frm = std::make_unique<ui::MainWindow>(system);
        // Tests of what a calculation shows take it whole; the tests of calculations in the
        // background set a wait of their own.
        frm->setQuickResultWait(std::chrono::minutes(1));
        frm->Load();
        if (!QTest::qWaitForWindowExposed(frm.get())) qFatal("main window not shown");
    }

    // Closes the splash and makes the main window the active one, as after the user's first
    // key press; keyboard shortcuts and focus changes need an active window.
    void Activate() const {
        if (frm->splash() != nullptr) frm->splash()->close();
        frm->activateWindow();
        if (!QTest::qWaitForWindowActive(frm.get())) qFatal("main window not active");
    }

    // The main window's control of that name.
    template <typename T>
    T* Get(const char* name) const {
        return Child<T>(frm.get(), name);
    }
};

}  // namespace quorvel::test
