/*
 * SystemAccess without a registry: every key open returns kNoKey and every query fails, so
 * registry lookups report nothing, while file tests, program starts and the message box go through
 * Qt, with product::kTitle as caption.
 */
#include "PortableSystemAccess.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QString>

#include "ProductTexts.h"

namespace quorvel::platform {

// Because no key ever opens, GetKeyValue returns false before reaching QueryValue or CloseKey.
RegistryKey PortableSystemAccess::OpenKey(std::uint32_t, const std::string&) {
    return kNoKey;
}

bool PortableSystemAccess::QueryValue(RegistryKey, const std::string&, std::vector<unsigned char>&,
                                      std::uint32_t&, std::size_t&) {
    return false;
}

void PortableSystemAccess::CloseKey(RegistryKey) {}

// A directory counts as missing, since only a file can be started.
bool PortableSystemAccess::FileExists(const std::string& path) {
    const QFileInfo file(QString::fromLocal8Bit(path));
    return file.exists() && !file.isDir();
}

bool PortableSystemAccess::StartProgram(const std::string& path) {
    if (path.empty()) return false;
    // startDetached with an argument list runs the program itself, without a shell.
    return QProcess::startDetached(QString::fromLocal8Bit(path), {});
}

void PortableSystemAccess::ShowMessage(const std::string& text) {
    QMessageBox::information(QApplication::activeWindow(), QString::fromUtf8(product::kTitle),
                             QString::fromUtf8(text), QMessageBox::Ok);
}

}  // namespace quorvel::platform
