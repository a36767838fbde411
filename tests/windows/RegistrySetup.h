#pragma once
// Writes the registry and the folders that one system-layer test needs, with the real Windows
// API. Only for a throwaway registry: it deletes keys below HKEY_LOCAL_MACHINE.

#include <windows.h>

#include <string>

namespace quorvel::test {

// One registry value as the registry stores it: its type and its bytes.
struct RegistryValue {
    DWORD type = REG_SZ;
    std::string bytes;

    // A text value with its terminating zero byte.
    static RegistryValue Text(const std::string& text) { return {REG_SZ, text + '\0'}; }
};

// Deletes keyName below HKEY_LOCAL_MACHINE with everything in it, readable or not.
void DeleteMachineKey(const std::string& keyName);
// Creates keyName below HKEY_LOCAL_MACHINE and writes one value into it.
void SetMachineValue(const std::string& keyName, const std::string& valueName,
                     const RegistryValue& value);
enum class KeyRights {
    kAll,          // as the key was made
    kNoReading,    // everyone may do everything but read it
    kReadingOnly,  // everyone may read it and do nothing else
};
// Sets who may do what with keyName below HKEY_LOCAL_MACHINE, creating it if missing.
void SetKeyRights(const std::string& keyName, KeyRights rights);

// The text in the system's 8-bit code page, or "" when that code page cannot hold it.
std::string ToCodePage(const std::wstring& text);
// Creates the folder path and the folders above it (8-bit code page names).
void CreateFolders(const std::string& path);
// Copies a file, creating the folders above the target.
void CopyProgram(const std::string& from, const std::string& to);
bool FileThere(const std::string& path);

}  // namespace quorvel::test
