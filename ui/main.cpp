// Quorvel 2002: starts the calculator's main window.

#include <QApplication>
#include <memory>

#include "MainWindow.h"
#include "ProductTexts.h"
#include "WidgetKinds.h"
#include "platform/NativeSystemAccess.h"

// Creates the Qt application and sets the program icon for every window, then builds the system
// layer with the product title as message caption, loads the main window and runs the event loop;
// system is declared before the window, so it is destroyed after it.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(quorvel::ui::ProgramIcon());
    quorvel::platform::NativeSystemAccess system(quorvel::product::kTitle);
    quorvel::ui::MainWindow frm(system);
    frm.Load();
    return QApplication::exec();
}
