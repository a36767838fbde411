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
    const char* name;
    std::optional<RegistryValue> path;    // value "PATH" of the MSINFO key
    std::optional<RegistryValue> msinfo;  // value "MSINFO" of the Shared Tools Location key
    std::vector<std::string> programs;    // where copies of the started program lie
    std::string expectedStart;            // the program that must start; "" for the message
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

const Case kCases[] = {
    {"NoValues", {}, {}, {}, "", true},
    {"PathStartsItsProgramAndSecondKeyIsNeverRead",
     RegistryValue::Text(kTool),
     RegistryValue::Text(kInfoFolder),
     {kTool, kInfoTool},
     kTool},
    {"OnlyMsinfoWithoutTheFile", {}, RegistryValue::Text(kInfoFolder), {kTool}, "", true},
    {"OnlyMsinfoWithTheFile", {}, RegistryValue::Text(kInfoFolder), {kInfoTool}, kInfoTool, true},
    {"PathOf1024BytesIsRead",
     RegistryValue::Text(std::string(1023, 'x')),
     RegistryValue::Text(kInfoFolder),
     {kInfoTool},
     ""},
    {"PathOver1024BytesIsNotRead",
     RegistryValue::Text(std::string(1024, 'x')),
     RegistryValue::Text(kInfoFolder),
     {kInfoTool},
     kInfoTool,
     true},
    {"PathOfNoBytesIsNotRead",
     Bytes(REG_SZ, ""),
     RegistryValue::Text(kInfoFolder),
     {kInfoTool},
     kInfoTool,
     true},
    {"MsinfoOfNoBytes", {}, Bytes(REG_SZ, ""), {kInfoTool}, "", true},
    {"PathNumberValue",
     Bytes(REG_DWORD, std::string("\x2a\0\0\0", 4)),
     RegistryValue::Text(kInfoFolder),
     {kInfoTool},
     ""},
    {"PathBinaryNamingAProgram", Bytes(REG_BINARY, kTool), {}, {kTool}, ""},
    {"PathExpandableTextNamingAProgram", Bytes(REG_EXPAND_SZ, kTool + '\0'), {}, {kTool}, ""},
    {"MsinfoNumberValue",
     {},
     Bytes(REG_DWORD, std::string("\x07\0\0\0", 4)),
     {kInfoTool},
     "",
     true},
    {"PathWithSpacesStarts",
     RegistryValue::Text("{dir}\\Ordner mit Leerzeichen\\Werkzeug.exe"),
     {},
     {"{dir}\\Ordner mit Leerzeichen\\Werkzeug.exe"},
     "{dir}\\Ordner mit Leerzeichen\\Werkzeug.exe"},
    {"PathWithSpacesStartsNoPartOfIt",
     RegistryValue::Text("{dir}\\Ordner mit Leerzeichen\\fehlt.exe"),
     {},
     {"{dir}\\Ordner.exe"},
     ""},
    {"PathOutsideAsciiStarts",
     RegistryValue::Text("{dir}\\{Grüße}\\Werkzeug.exe"),
     {},
     {"{dir}\\{Grüße}\\Werkzeug.exe"},
     "{dir}\\{Grüße}\\Werkzeug.exe"},
    {"PathOutsideAsciiToNoProgram", RegistryValue::Text("{dir}\\{Grüße}\\fehlt.exe"), {}, {}, ""},
    {"MsinfoFolderOutsideAscii",
     {},
     RegistryValue::Text("{dir}\\{Grüße}"),
     {"{dir}\\{Grüße}\\MSINFO32.EXE"},
     "{dir}\\{Grüße}\\MSINFO32.EXE",
     true},
    {"PathKeyWithoutReadRights",
     RegistryValue::Text(kTool),
     {},
     {kTool},
     "",
     true,
     KeyRights::kNoReading},
    {"PathKeyWithoutReadRightsFallsBack",
     RegistryValue::Text(kTool),
     RegistryValue::Text(kInfoFolder),
     {kTool, kInfoTool},
     kInfoTool,
     true,
     KeyRights::kNoReading},
    {"BothKeysWithoutReadRights",
     RegistryValue::Text(kTool),
     RegistryValue::Text(kInfoFolder),
     {kTool, kInfoTool},
     "",
     true,
     KeyRights::kNoReading,
     KeyRights::kNoReading},
    // As HKEY_LOCAL_MACHINE is for a user without administrator rights.
    {"PathKeyThatAllowsOnlyReading",
     RegistryValue::Text(kTool),
     {},
     {kTool},
     kTool,
     false,
     KeyRights::kReadingOnly},
    {"LocationKeyThatAllowsOnlyReading",
     {},
     RegistryValue::Text(kInfoFolder),
     {kInfoTool},
     kInfoTool,
     true,
     KeyRights::kAll,
     KeyRights::kReadingOnly},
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
