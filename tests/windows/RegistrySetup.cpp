/*
 * Prepares keys below HKEY_LOCAL_MACHINE, their access lists, folders and program copies for a
 * test, and turns every failing Windows call into a std::runtime_error. Each registry helper opens
 * a key, acts on it and closes it within the same call, so no handle outlives its function. Access
 * lists go from SDDL text into the key's DACL, and DeleteMachineKey first gives everyone full
 * access again, so a key that SetKeyRights locked can still be removed. ToCodePage yields names in
 * the 8-bit form that the folder helpers pass to the "A" calls.
 */
#include "RegistrySetup.h"

#include <sddl.h>

#include <stdexcept>

namespace quorvel::test {
namespace {

// The message carries the returned code, for example "RegSetValueExA failed: 5".
void Check(LSTATUS status, const char* what) {
    if (status != ERROR_SUCCESS) {
        throw std::runtime_error(std::string(what) + " failed: " + std::to_string(status));
    }
}

// Opens keyName below HKEY_LOCAL_MACHINE with the given rights, creating it if missing.
HKEY CreateMachineKey(const std::string& keyName, REGSAM rights) {
    // RegCreateKeyExA also opens a key that already exists; the caller must close the returned
    // handle with RegCloseKey.
    HKEY key = nullptr;
    Check(RegCreateKeyExA(HKEY_LOCAL_MACHINE, keyName.c_str(), 0, nullptr, 0, rights, nullptr, &key,
                          nullptr),
          "RegCreateKeyExA");
    return key;
}

// Access lists for everyone (WD): KR reading, KA all key rights.
constexpr const char* kAllAllowed = "D:(A;;KA;;;WD)";
// The deny entry comes before the allow entry because Windows checks the entries of an access list
// in order.
constexpr const char* kReadingDenied = "D:(D;;KR;;;WD)(A;;KA;;;WD)";
constexpr const char* kOnlyReading = "D:(A;;KR;;;WD)";

// The converted descriptor is allocated by the system and must go to LocalFree; it is freed before
// Check can throw, so a failing RegSetKeySecurity does not leave it behind.
void SetKeyAccess(HKEY key, const char* descriptorText) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorA(descriptorText, SDDL_REVISION_1,
                                                              &descriptor, nullptr)) {
        throw std::runtime_error("ConvertStringSecurityDescriptorToSecurityDescriptorA failed");
    }
    const LSTATUS status = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor);
    LocalFree(descriptor);
    Check(status, "RegSetKeySecurity");
}

}  // namespace

void DeleteMachineKey(const std::string& keyName) {
    HKEY key = nullptr;
    // WRITE_DAC alone is enough to replace the access list, even on a key whose reading is denied.
    // When the key is missing, the open fails and this step is skipped, and RegDeleteTreeA then
    // returns ERROR_FILE_NOT_FOUND, which is accepted, so deleting twice is allowed.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyName.c_str(), 0, WRITE_DAC, &key) == ERROR_SUCCESS) {
        SetKeyAccess(key, kAllAllowed);  // a key that denies reading cannot be emptied
        RegCloseKey(key);
    }
    const LSTATUS status = RegDeleteTreeA(HKEY_LOCAL_MACHINE, keyName.c_str());
    if (status != ERROR_FILE_NOT_FOUND) Check(status, "RegDeleteTreeA");
}

void SetMachineValue(const std::string& keyName, const std::string& valueName,
                     const RegistryValue& value) {
    // The bytes are written exactly as given, with no terminator added; RegistryValue::Text is
    // what appends the zero byte.
    const HKEY key = CreateMachineKey(keyName, KEY_SET_VALUE);
    const LSTATUS status = RegSetValueExA(key, valueName.c_str(), 0, value.type,
                                          reinterpret_cast<const BYTE*>(value.bytes.data()),
                                          static_cast<DWORD>(value.bytes.size()));
    RegCloseKey(key);
    Check(status, "RegSetValueExA");
}

void SetKeyRights(const std::string& keyName, KeyRights rights) {
    // kAll leaves the key as it is and does not even create it.
    if (rights == KeyRights::kAll) return;
    const HKEY key = CreateMachineKey(keyName, WRITE_DAC);
    SetKeyAccess(key, rights == KeyRights::kNoReading ? kReadingDenied : kOnlyReading);
    RegCloseKey(key);
}

std::string ToCodePage(const std::wstring& text) {
    // The first call, with no buffer, only asks for the length. WC_NO_BEST_FIT_CHARS makes a
    // character the code page lacks set lossy instead of being replaced by a look-alike, so such a
    // text gives "", and so does an empty text, whose length is 0.
    BOOL lossy = FALSE;
    const int length =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(),
                            static_cast<int>(text.size()), nullptr, 0, nullptr, &lossy);
    if (length <= 0 || lossy) return {};
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()),
                        bytes.data(), length, nullptr, nullptr);
    return bytes;
}

void CreateFolders(const std::string& path) {
    const std::size_t cut = path.find_last_of('\\');
    // The recursion stops once the cut is at index 2 or before, so a drive such as "C:" is never
    // created. For "C:\a\b", the cut at 4 recurses to "C:\a", whose cut at 2 stops there; "C:\a"
    // is created, then "C:\a\b". Folders that already exist are accepted.
    if (cut != std::string::npos && cut > 2) CreateFolders(path.substr(0, cut));
    if (!CreateDirectoryA(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        throw std::runtime_error("cannot create folder " + path);
    }
}

void CopyProgram(const std::string& from, const std::string& to) {
    CreateFolders(to.substr(0, to.find_last_of('\\')));
    // FALSE lets the copy overwrite a target that already exists.
    if (!CopyFileA(from.c_str(), to.c_str(), FALSE)) {
        throw std::runtime_error("cannot copy " + from + " to " + to);
    }
}

bool FileThere(const std::string& path) {
    // Any existing path counts, a folder as well as a file.
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace quorvel::test
