#pragma once
// The system layer where there is no registry (Linux and other desktops): every registry
// lookup fails, so the system information button reports that the tool is not available.

#include "SystemAccess.h"

namespace quorvel::platform {

class PortableSystemAccess final : public SystemAccess {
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
