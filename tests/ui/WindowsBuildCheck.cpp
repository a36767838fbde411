// Links the Windows system layer and the Systeminfo button's logic into a program of their
// own, so a cross compiler proves that they build without Qt.

#include "platform/SysInfo.h"
#include "platform/WindowsSystemAccess.h"

int main() {
    quorvel::platform::WindowsSystemAccess system;
    quorvel::platform::StartSysInfo(system);
    return 0;
}
