// Links the Windows system layer and the Systeminfo button's logic into a program of their
// own, so a cross compiler proves that they build without Qt.

#include "platform/NativeSystemAccess.h"
#include "platform/SysInfo.h"

int main() {
    quorvel::platform::NativeSystemAccess system("Quorvel 2002");
    quorvel::platform::StartSysInfo(system);
    return 0;
}
