// Quorvel 2002: starts the calculator's main window.

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "GraphicalSession.h"
#include "LongRunHeap.h"
#include "MainWindow.h"
#include "NativeSystemAccess.h"
#include "ProductTexts.h"
#include "ProgramSetup.h"
#include "QuorvelVersion.h"

namespace {

constexpr const char* kHelp =
    "Aufruf: quorvel [--help | --version]\n"
    "\n"
    "Quorvel 2002 rechnet mit Dezimalzahlen beinahe beliebiger Länge: zwei Zahlen eingeben,\n"
    "Addition, Subtraktion, Multiplikation oder Division wählen und \"Calc!\" drücken.\n"
    "\n"
    "  --help     zeigt diese Hilfe\n"
    "  --version  zeigt die Version\n";

// --help and --version answer before any window exists, so they need no display.
bool AnswerWithoutWindow(int argc, char* argv[]) {
    // Only a single argument is answered here; any other count or unknown argument goes on to
    // start the window.
    if (argc != 2) return false;
    if (std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kHelp, stdout);
        return true;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        // Prints "quorvel " followed by the version text on one line.
        std::fputs((std::string("quorvel ") + quorvel::version::kText + "\n").c_str(), stdout);
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    quorvel::heap::ShareOneHeap();  // before Qt starts its threads
    if (AnswerWithoutWindow(argc, argv)) return 0;
    // With no display named at all, Qt is not even started; the program ends with status 1.
    if (quorvel::ui::NoDisplayNamed()) quorvel::ui::ExitForMissingDisplay();
    // The guard is built in place inside an optional so that it can end right after the
    // QApplication constructor, the only step it watches.
    std::optional<quorvel::ui::DisplayFailureGuard> guard(std::in_place);
    QApplication app(argc, argv);
    // Puts the earlier message handler back and passes on the messages Qt wrote while the
    // application object was made.
    guard.reset();
    quorvel::ui::PrepareApplication(app);
    quorvel::platform::NativeSystemAccess system(quorvel::product::kTitle);
    // The window keeps a reference to system, which is declared first and so is destroyed after
    // the window.
    quorvel::ui::MainWindow frm(system);
    frm.Load();
    // The event loop's return value becomes the exit status.
    return QApplication::exec();
}
