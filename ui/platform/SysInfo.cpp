#include "SysInfo.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quorvel::platform {
namespace {

constexpr const char* kSysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kSysInfoValue = "PATH";
constexpr const char* kSysInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr const char* kSysInfoLocationValue = "MSINFO";
constexpr const char* kSysInfoProgram = "\\MSINFO32.EXE";
constexpr const char* kSysInfoUnavailable = "Systeminformationen sind momentan nicht verfügbar";

constexpr std::size_t kValueBufferBytes = 1024;

// Decimal text of a little-endian number of up to four bytes (a REG_DWORD). Nobody reads
// number values; this keeps them readable.
std::string NumberText(const std::vector<unsigned char>& bytes, std::size_t count) {
    std::uint32_t number = 0;
    for (std::size_t pos = std::min<std::size_t>(count, 4); pos-- > 0;) {
        number = number * 256u + bytes[pos];
    }
    return std::to_string(number);
}

}  // namespace

bool GetKeyValue(SystemAccess& system, std::uint32_t keyRoot, const std::string& keyName,
                 const std::string& subKeyRef, std::string& keyVal) {
    const RegistryKey key = system.OpenKey(keyRoot, keyName);
    std::vector<unsigned char> buffer(kValueBufferBytes, 0);
    std::uint32_t type = 0;
    std::size_t size = buffer.size();
    const bool read = key != kNoKey && system.QueryValue(key, subKeyRef, buffer, type, size) &&
                      size > 0 && size <= buffer.size();
    if (!read) {
        keyVal.clear();
        if (key != kNoKey) system.CloseKey(key);
        return false;
    }
    // A text value ends in a zero byte, which is not part of the text.
    const std::size_t kept = buffer[size - 1] == 0 ? size - 1 : size;
    if (type == kTextValue) {
        keyVal.assign(reinterpret_cast<const char*>(buffer.data()), kept);
    } else if (type == kNumberValue) {
        keyVal = NumberText(buffer, size);
    }
    system.CloseKey(key);
    return true;
}

void StartSysInfo(SystemAccess& system) {
    std::string sysInfoPath;
    if (GetKeyValue(system, kLocalMachine, kSysInfoKey, kSysInfoValue, sysInfoPath)) {
        if (system.StartProgram(sysInfoPath)) return;
    } else if (GetKeyValue(system, kLocalMachine, kSysInfoLocationKey, kSysInfoLocationValue,
                           sysInfoPath)) {
        const std::string program = sysInfoPath + kSysInfoProgram;
        if (system.FileExists(program) && system.StartProgram(program)) return;
    }
    // Without the registry's tool, the desktop's own program where there is one.
    if (system.StartDesktopSystemInformation()) return;
    system.ShowMessage(kSysInfoUnavailable);
}

}  // namespace quorvel::platform
