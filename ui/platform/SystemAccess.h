#pragma once
// What the About window needs of the operating system: registry values, a file test, the
// start of a program and a message box. Plain C++, so the Windows version builds without Qt;
// tests hand in a fake.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quorvel::platform {

// HKEY_LOCAL_MACHINE as the registry API numbers its predefined roots (32 bits).
inline constexpr std::uint32_t kLocalMachine = 0x80000002u;

// Registry value types that the lookup tells apart.
inline constexpr std::uint32_t kTextValue = 1;    // REG_SZ
inline constexpr std::uint32_t kNumberValue = 4;  // REG_DWORD

// An open registry key; kNoKey when none is open.
using RegistryKey = std::uintptr_t;
inline constexpr RegistryKey kNoKey = 0;

// Registry names and paths are texts in the system's 8-bit code page; messages are UTF-8.
class SystemAccess {
  public:
    virtual ~SystemAccess() = default;

    // Opens keyName below root for reading only; kNoKey when it cannot be opened.
    virtual RegistryKey OpenKey(std::uint32_t root, const std::string& keyName) = 0;
    // Reads the value valueName of an open key into buffer, at most buffer.size() bytes, and
    // sets type and the number of bytes written. False for a missing value and for one
    // larger than the buffer.
    virtual bool QueryValue(RegistryKey key, const std::string& valueName,
                            std::vector<unsigned char>& buffer, std::uint32_t& type,
                            std::size_t& size) = 0;
    // Closes a key that OpenKey returned.
    virtual void CloseKey(RegistryKey key) = 0;

    virtual bool FileExists(const std::string& path) = 0;
    // Starts the program at path directly, never through a shell, in a normal window that
    // takes the focus. False when it does not start.
    virtual bool StartProgram(const std::string& path) = 0;
    // Shows text in a message box with only an OK button; returns when it is closed.
    virtual void ShowMessage(const std::string& text) = 0;
    // Starts the desktop's own program for system information where the system has one
    // outside the registry. False when there is none or it does not start.
    virtual bool StartDesktopSystemInformation() { return false; }
};

}  // namespace quorvel::platform
