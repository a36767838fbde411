// The program that the system-layer tests let the Systeminfo button start: it leaves the file
// "<its own path>.started" as the sign that it ran.

#include <windows.h>

#include <string>

int main() {
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0 || length >= path.size()) return 1;
    path.resize(length);
    const HANDLE marker = CreateFileW((path + L".started").c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (marker == INVALID_HANDLE_VALUE) return 1;
    CloseHandle(marker);
    return 0;
}
