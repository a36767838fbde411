// NativeSystemAccess where there is no registry: every lookup fails, so the Systeminfo
// button starts the desktop's own program for system information, or reports that there is
// none; files, programs and the box through Qt.

#include "NativeSystemAccess.h"

#include "DesktopEntries.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QString>

namespace quorvel::platform {

RegistryKey NativeSystemAccess::OpenKey(std::uint32_t, const std::string&) {
    return kNoKey;
}

bool NativeSystemAccess::QueryValue(RegistryKey, const std::string&, std::vector<unsigned char>&,
                                    std::uint32_t&, std::size_t&) {
    return false;
}

void NativeSystemAccess::CloseKey(RegistryKey) {}

bool NativeSystemAccess::FileExists(const std::string& path) {
    const QFileInfo file(QString::fromLocal8Bit(path));
    return file.exists() && !file.isDir();
}

bool NativeSystemAccess::StartProgram(const std::string& path) {
    if (path.empty()) return false;
    // startDetached with an argument list runs the program itself, without a shell.
    return QProcess::startDetached(QString::fromLocal8Bit(path), {});
}

bool NativeSystemAccess::StartDesktopSystemInformation() {
    const std::optional<Command> command = FindSystemInformationProgram(DataDirectories());
    return command && QProcess::startDetached(command->program, command->arguments);
}

void NativeSystemAccess::ShowMessage(const std::string& text) {
    QMessageBox::information(QApplication::activeWindow(), QString::fromUtf8(messageTitle_),
                             QString::fromUtf8(text), QMessageBox::Ok);
}

}  // namespace quorvel::platform
