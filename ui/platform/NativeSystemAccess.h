#pragma once
// The system layer of the platform the program is built for. On Windows
// (NativeSystemAccessWindows.cpp): the registry through advapi32, programs started with
// CreateProcess, the message box of user32, without Qt. Elsewhere
// (NativeSystemAccessPortable.cpp): no registry, so every lookup fails; the desktop's program
// for system information found through its desktop entry; Qt's file test, program start and
// message box.

#include <string>
#include <utility>

#include "SystemAccess.h"

namespace quorvel::platform {

class NativeSystemAccess final : public SystemAccess {
  public:
    // messageTitle is the caption of the message box, in UTF-8.
    explicit NativeSystemAccess(std::string messageTitle)
        : messageTitle_(std::move(messageTitle)) {}

    RegistryKey OpenKey(std::uint32_t root, const std::string& keyName) override;
    bool QueryValue(RegistryKey key, const std::string& valueName,
                    std::vector<unsigned char>& buffer, std::uint32_t& type,
                    std::size_t& size) override;
    void CloseKey(RegistryKey key) override;
    bool FileExists(const std::string& path) override;
    bool StartProgram(const std::string& path) override;
    void ShowMessage(const std::string& text) override;
#ifndef _WIN32
    bool StartDesktopSystemInformation() override;
#endif

  private:
    std::string messageTitle_;
};

}  // namespace quorvel::platform
