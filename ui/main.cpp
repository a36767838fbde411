// Quorvel 2002: starts the calculator's main window.

#include <QApplication>

#include "MainWindow.h"
#include "ProgramSetup.h"
#ifdef _WIN32
#include "platform/WindowsSystemAccess.h"
using SystemLayer = quorvel::platform::WindowsSystemAccess;
#else
#include "platform/PortableSystemAccess.h"
using SystemLayer = quorvel::platform::PortableSystemAccess;
#endif

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quorvel::ui::PrepareApplication(app);
    SystemLayer system;
    quorvel::ui::MainWindow frm(system);
    frm.Load();
    return QApplication::exec();
}
