// NativeSystemAccess on Windows: advapi32, CreateProcess and user32 only, no Qt.

#include "NativeSystemAccess.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cassert>
#include <string>

namespace quorvel::platform {
namespace {

// The predefined roots are 32-bit values that Windows sign-extends into a handle.
HKEY RootHandle(std::uint32_t root) {
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root)));
}

HKEY KeyHandle(RegistryKey key) {
    return reinterpret_cast<HKEY>(key);
}

std::wstring Utf8ToWide(const std::string& text) {
    if (text.empty()) return {};
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}

}  // namespace

RegistryKey NativeSystemAccess::OpenKey(std::uint32_t root, const std::string& keyName) {
    HKEY key = nullptr;
    // Reading is all the lookup does, so it asks for no more than KEY_READ.
    if (RegOpenKeyExA(RootHandle(root), keyName.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return kNoKey;
    }
    return reinterpret_cast<RegistryKey>(key);
}

bool NativeSystemAccess::QueryValue(RegistryKey key, const std::string& valueName,
                                    std::vector<unsigned char>& buffer, std::uint32_t& type,
                                    std::size_t& size) {
    assert(key != kNoKey);
    DWORD valueType = 0;
    DWORD bytes = static_cast<DWORD>(buffer.size());
    // A value larger than the buffer fails with ERROR_MORE_DATA.
    if (RegQueryValueExA(KeyHandle(key), valueName.c_str(), nullptr, &valueType, buffer.data(),
                         &bytes) != ERROR_SUCCESS) {
        return false;
    }
    type = valueType;
    size = bytes;
    return true;
}

void NativeSystemAccess::CloseKey(RegistryKey key) {
    assert(key != kNoKey);
    RegCloseKey(KeyHandle(key));
}

bool NativeSystemAccess::FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool NativeSystemAccess::StartProgram(const std::string& path) {
    if (path.empty()) return false;
    // The program is named as the application itself, so no shell and no search path
    // interpret the text; the command line only repeats the quoted path as argv[0].
    std::string commandLine = "\"" + path + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        return false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

void NativeSystemAccess::ShowMessage(const std::string& text) {
    MessageBoxW(GetActiveWindow(), Utf8ToWide(text).c_str(), Utf8ToWide(messageTitle_).c_str(),
                MB_OK);
}

}  // namespace quorvel::platform
