// The Systeminfo button on the Windows system layer against a real registry (wine's, in a
// throwaway prefix): which keys are read, which program really starts, when the message
// comes, and that every key opened is closed again. Only the message box is a test double.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "NativeSystemAccess.h"
#include "RegistrySetup.h"
#include "SysInfo.h"

namespace quorvel::test {
namespace {

using platform::RegistryKey;

const std::string kPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kUnavailable = "Systeminformationen sind momentan nicht verfügbar";

// The real system layer, its calls noted on the way; the message box only records its text.
class MessageBoxRecord final : public platform::SystemAccess {
  public:
    std::vector<std::string> keysTried;  // every key asked for, opened or not
    int keysOpen = 0;
    std::vector<std::string> started;  // programs that did start
    std::vector<std::string> messages;

    RegistryKey OpenKey(std::uint32_t root, const std::string& keyName) override {
        keysTried.push_back(keyName);
        const RegistryKey key = real_.OpenKey(root, keyName);
        if (key != platform::kNoKey) ++keysOpen;
        return key;
    }
    bool QueryValue(RegistryKey key, const std::string& valueName,
                    std::vector<unsigned char>& buffer, std::uint32_t& type,
                    std::size_t& size) override {
        return real_.QueryValue(key, valueName, buffer, type, size);
    }
    void CloseKey(RegistryKey key) override {
        --keysOpen;
        real_.CloseKey(key);
    }
    bool FileExists(const std::string& path) override { return real_.FileExists(path); }
    bool StartProgram(const std::string& path) override {
        const bool start = real_.StartProgram(path);
        if (start) started.push_back(path);
        return start;
    }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

  private:
    platform::NativeSystemAccess real_{"Quorvel 2002"};
};

// One registry and folder setup. Texts may name "{dir}", the case's own folder, and
// "{Grüße}", a folder name outside ASCII in the system's code page.
struct Case {
    const char* name = "";
    std::optional<RegistryValue> path{};    // value "PATH" of the MSINFO key
    std::optional<RegistryValue> msinfo{};  // value "MSINFO" of the Shared Tools Location key
    std::vector<std::string> programs{};    // where copies of the started program lie
    std::string expectedStart{};            // the program that must start; "" for the message
    bool locationKeyTried = false;
    KeyRights pathKeyRights = KeyRights::kAll;
    KeyRights locationKeyRights = KeyRights::kAll;
};

// Test names instead of bytes in gtest's messages.
void PrintTo(const Case& setup, std::ostream* out) {
    *out << setup.name;
}

RegistryValue Bytes(DWORD type, std::string bytes) {
    return {type, std::move(bytes)};
}

const std::string kTool = "{dir}\\Werkzeug\\msinfo32.exe";
const std::string kInfoFolder = "{dir}\\Info";
const std::string kInfoTool = "{dir}\\Info\\MSINFO32.EXE";
const std::string kSpacedTool = "{dir}\\Ordner mit Leerzeichen\\Werkzeug.exe";
const std::string kNonAsciiTool = "{dir}\\{Grüße}\\Werkzeug.exe";

const Case kCases[] = {
    {.name = "NoValues", .locationKeyTried = true},
    {.name = "PathStartsItsProgramAndSecondKeyIsNeverRead",
     .path = RegistryValue::Text(kTool),
     .msinfo = RegistryValue::Text(kInfoFolder),
     .programs = {kTool, kInfoTool},
     .expectedStart = kTool},
    {.name = "OnlyMsinfoWithoutTheFile",
     .msinfo = RegistryValue::Text(kInfoFolder),
     .programs = {kTool},
     .locationKeyTried = true},
    {.name = "OnlyMsinfoWithTheFile",
     .msinfo = RegistryValue::Text(kInfoFolder),
     .programs = {kInfoTool},
     .expectedStart = kInfoTool,
     .locationKeyTried = true},
    // 1,023 characters and the zero byte fill the buffer; one more does not fit.
    {.name = "PathOf1024BytesIsRead",
     .path = RegistryValue::Text(std::string(1023, 'x')),
     .msinfo = RegistryValue::Text(kInfoFolder),
     .programs = {kInfoTool}},
    {.name = "PathOver1024BytesIsNotRead",
     .path = RegistryValue::Text(std::string(1024, 'x')),
     .msinfo = RegistryValue::Text(kInfoFolder),
     .programs = {kInfoTool},
     .expectedStart = kInfoTool,
     .locationKeyTried = true},
    {.name = "PathOfNoBytesIsNotRead",
     .path = Bytes(REG_SZ, ""),
     .msinfo = RegistryValue::Text(kInfoFolder),
     .programs = {kInfoTool},
     .expectedStart = kInfoTool,
     .locationKeyTried = true},
    {.name = "MsinfoOfNoBytes",
     .msinfo = Bytes(REG_SZ, ""),
     .programs = {kInfoTool},
     .locationKeyTried = true},
    // A number is read as its decimal text, which names no program.
    {.name = "PathNumberValue",
     .path = Bytes(REG_DWORD, std::string("\x2a\0\0\0", 4)),
     .msinfo = RegistryValue::Text(kInfoFolder),
     .programs = {kInfoTool}},
    {.name = "MsinfoNumberValue",
     .msinfo = Bytes(REG_DWORD, std::string("\x07\0\0\0", 4)),
     .programs = {kInfoTool},
     .locationKeyTried = true},
    // Values of other types are read as the empty text, even when their bytes name a program.
    {.name = "PathBinaryNamingAProgram", .path = Bytes(REG_BINARY, kTool), .programs = {kTool}},
    {.name = "PathExpandableTextNamingAProgram",
     .path = Bytes(REG_EXPAND_SZ, kTool + '\0'),
     .programs = {kTool}},
    {.name = "PathWithSpacesStarts",
     .path = RegistryValue::Text(kSpacedTool),
     .programs = {kSpacedTool},
     .expectedStart = kSpacedTool},
    // "{dir}\Ordner.exe" is what a command line split at the first blank would run.
    {.name = "PathWithSpacesStartsNoPartOfIt",
     .path = RegistryValue::Text("{dir}\\Ordner mit Leerzeichen\\fehlt.exe"),
     .programs = {"{dir}\\Ordner.exe"}},
    {.name = "PathOutsideAsciiStarts",
     .path = RegistryValue::Text(kNonAsciiTool),
     .programs = {kNonAsciiTool},
     .expectedStart = kNonAsciiTool},
    {.name = "PathOutsideAsciiToNoProgram",
     .path = RegistryValue::Text("{dir}\\{Grüße}\\fehlt.exe")},
    {.name = "MsinfoFolderOutsideAscii",
     .msinfo = RegistryValue::Text("{dir}\\{Grüße}"),
     .programs = {"{dir}\\{Grüße}\\MSINFO32.EXE"},
     .expectedStart = "{dir}\\{Grüße}\\MSINFO32.EXE",
     .locationKeyTried = true},
    {.name = "PathKeyWithoutReadRights",
     .path = RegistryValue::Text(kTool),
     .programs = {kTool},
     .locationKeyTried = true,
     .pathKeyRights = KeyRights::kNoReading},
    {.name = "PathKeyWithoutReadRightsFallsBack",
     .path = RegistryValue::Text(kTool),
     .msinfo = RegistryValue::Text(kInfoFolder),
     .programs = {kTool, kInfoTool},
     .expectedStart = kInfoTool,
     .locationKeyTried = true,
     .pathKeyRights = KeyRights::kNoReading},
    {.name = "BothKeysWithoutReadRights",
     .path = RegistryValue::Text(kTool),
     .msinfo = RegistryValue::Text(kInfoFolder),
     .programs = {kTool, kInfoTool},
     .locationKeyTried = true,
     .pathKeyRights = KeyRights::kNoReading,
     .locationKeyRights = KeyRights::kNoReading},
    // As HKEY_LOCAL_MACHINE is for a user without administrator rights.
    {.name = "PathKeyThatAllowsOnlyReading",
     .path = RegistryValue::Text(kTool),
     .programs = {kTool},
     .expectedStart = kTool,
     .pathKeyRights = KeyRights::kReadingOnly},
    {.name = "LocationKeyThatAllowsOnlyReading",
     .msinfo = RegistryValue::Text(kInfoFolder),
     .programs = {kInfoTool},
     .expectedStart = kInfoTool,
     .locationKeyTried = true,
     .locationKeyRights = KeyRights::kReadingOnly},
};

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string FolderOfThisProgram() {
    std::string path(MAX_PATH * 4, '\0');
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length);
    return path.substr(0, path.find_last_of('\\'));
}

// Waits up to `seconds` for the file to appear.
bool Appears(const std::string& path, double seconds) {
    for (int waited = 0; waited < seconds * 1000; waited += 50) {
        if (FileThere(path)) return true;
        Sleep(50);
    }
    return FileThere(path);
}

bool UsesNonAsciiFolder(const Case& setup) {
    std::string texts = setup.expectedStart;
    for (const auto& value : {setup.path, setup.msinfo}) texts += value ? value->bytes : "";
    for (const std::string& program : setup.programs) texts += program;
    return texts.find("{Grüße}") != std::string::npos;
}

class SystemLayerTest : public testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        // The test rewrites keys below HKEY_LOCAL_MACHINE: only in a registry made for it.
        const char* throwaway = std::getenv("QUORVEL_THROWAWAY_REGISTRY");
        if (throwaway == nullptr || std::string(throwaway) != "1") {
            GTEST_SKIP() << "set QUORVEL_THROWAWAY_REGISTRY=1 in a throwaway wine prefix";
        }
        std::string temp(MAX_PATH + 1, '\0');
        temp.resize(GetTempPathA(static_cast<DWORD>(temp.size()), temp.data()));
        dir_ = temp + "quorvel-systeminfo\\" + GetParam().name;
        nonAscii_ = ToCodePage(L"Gr\u00fc\u00dfe");
        DeleteMachineKey(kPathKey);
        DeleteMachineKey(kLocationKey);
    }

    // A text of the case with its folder names filled in.
    std::string Filled(const std::string& text) const {
        return Replace(Replace(text, "{dir}", dir_), "{Grüße}", nonAscii_);
    }

    std::string dir_;
    std::string nonAscii_;
};

TEST_P(SystemLayerTest, StartSysInfo) {
    const Case& setup = GetParam();
    if (nonAscii_.empty() && UsesNonAsciiFolder(setup)) {
        GTEST_SKIP() << "the system's code page cannot write \"Grüße\"";
    }
    for (const auto& [value, key, name] : {std::tuple{setup.path, kPathKey, "PATH"},
                                           std::tuple{setup.msinfo, kLocationKey, "MSINFO"}}) {
        if (value) SetMachineValue(key, name, {value->type, Filled(value->bytes)});
    }
    SetKeyRights(kPathKey, setup.pathKeyRights);
    SetKeyRights(kLocationKey, setup.locationKeyRights);
    const std::string startedProgram = FolderOfThisProgram() + "\\started_program.exe";
    for (const std::string& program : setup.programs) {
        CopyProgram(startedProgram, Filled(program));
        DeleteFileA((Filled(program) + ".started").c_str());
    }

    MessageBoxRecord system;
    platform::StartSysInfo(system);

    if (setup.expectedStart.empty()) {
        EXPECT_EQ(system.messages, std::vector<std::string>{kUnavailable});
        EXPECT_EQ(system.started, std::vector<std::string>{});
    } else {
        EXPECT_EQ(system.messages, std::vector<std::string>{});
        EXPECT_EQ(system.started, std::vector<std::string>{Filled(setup.expectedStart)});
        EXPECT_TRUE(Appears(Filled(setup.expectedStart) + ".started", 20))
            << "the program did not run";
    }
    for (const std::string& program : setup.programs) {
        if (program != setup.expectedStart) {
            EXPECT_FALSE(Appears(Filled(program) + ".started", 0.5)) << program << " ran";
        }
    }
    std::vector<std::string> expectedKeys{kPathKey};
    if (setup.locationKeyTried) expectedKeys.push_back(kLocationKey);
    EXPECT_EQ(system.keysTried, expectedKeys);
    EXPECT_EQ(system.keysOpen, 0) << "a key was left open";
}

INSTANTIATE_TEST_SUITE_P(Registry, SystemLayerTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quorvel::test
