#pragma once
// The system layer on Windows: the registry through advapi32, programs started with
// CreateProcess, the message box of user32. Plain C++ and windows.h only.

#include "SystemAccess.h"

namespace quorvel::platform {

class WindowsSystemAccess final : public SystemAccess {
  public:
    RegistryKey OpenKey(std::uint32_t root, const std::string& keyName) override;
    bool QueryValue(RegistryKey key, const std::string& valueName,
                    std::vector<unsigned char>& buffer, std::uint32_t& type,
                    std::size_t& size) override;
    void CloseKey(RegistryKey key) override;
    bool FileExists(const std::string& path) override;
    bool StartProgram(const std::string& path) override;
    void ShowMessage(const std::string& text) override;
};

}  // namespace quorvel::platform
