#pragma once
// A system layer for tests: an in-memory registry below HKEY_LOCAL_MACHINE, a set of files,
// a set of programs that start, whether the desktop has a program for system information,
// and a record of every call.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "SystemAccess.h"

namespace quorvel::test {

struct FakeValue {
    std::uint32_t type = platform::kTextValue;
    std::vector<unsigned char> bytes;

    // A text value as the registry stores it, with its terminating zero byte.
    static FakeValue Text(const std::string& text) {
        FakeValue value{platform::kTextValue, {text.begin(), text.end()}};
        value.bytes.push_back(0);
        return value;
    }
};

class FakeSystemAccess final : public platform::SystemAccess {
  public:
    std::map<std::string, std::map<std::string, FakeValue>> registry;  // key → value name → value
    std::set<std::string> files;
    std::set<std::string> startablePrograms;
    bool desktopProgram = false;  // the desktop has a program for system information

    std::vector<std::string> openedKeys;     // names of the keys opened, in order
    std::vector<std::string> startAttempts;  // every path asked to start
    std::vector<std::string> messages;
    int desktopStartAttempts = 0;
    int badCloses = 0;  // closes of a key that was not open

    bool AllKeysClosed() const { return open_.empty(); }

    platform::RegistryKey OpenKey(std::uint32_t root, const std::string& keyName) override {
        if (root != platform::kLocalMachine || registry.count(keyName) == 0) {
            return platform::kNoKey;
        }
        const platform::RegistryKey key = ++lastKey_;
        open_[key] = keyName;
        openedKeys.push_back(keyName);
        return key;
    }

    bool QueryValue(platform::RegistryKey key, const std::string& valueName,
                    std::vector<unsigned char>& buffer, std::uint32_t& type,
                    std::size_t& size) override {
        if (open_.count(key) == 0) return false;
        const auto& values = registry.at(open_.at(key));
        const auto found = values.find(valueName);
        if (found == values.end() || found->second.bytes.size() > buffer.size()) return false;
        std::copy(found->second.bytes.begin(), found->second.bytes.end(), buffer.begin());
        type = found->second.type;
        size = found->second.bytes.size();
        return true;
    }

    void CloseKey(platform::RegistryKey key) override {
        if (open_.erase(key) == 0) ++badCloses;
    }

    bool FileExists(const std::string& path) override { return files.count(path) > 0; }

    bool StartProgram(const std::string& path) override {
        startAttempts.push_back(path);
        return startablePrograms.count(path) > 0;
    }

    void ShowMessage(const std::string& text) override { messages.push_back(text); }

    bool StartDesktopSystemInformation() override {
        ++desktopStartAttempts;
        return desktopProgram;
    }

  private:
    std::map<platform::RegistryKey, std::string> open_;
    platform::RegistryKey lastKey_ = platform::kNoKey;
};

}  // namespace quorvel::test
