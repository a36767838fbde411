#include "CliProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace quorvel::cli::test {
namespace {

// The text quoted for the POSIX shell: inside single quotes only the quote itself needs care.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

}  // namespace

std::filesystem::path MakeScratchDirectory(const std::string& name) {
    const std::filesystem::path directory =
        std::filesystem::path(testing::TempDir()) / ("quorvel-cli-" + name);
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    return directory;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

CliResult RunCli(const std::vector<std::string>& arguments, const std::string& input) {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name =
        info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "run";
    std::string safeName;
    for (char c : name) safeName += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    const auto directory = MakeScratchDirectory("run-" + safeName);
    WriteFile(directory / "stdin", input);

    std::string command = ShellQuoted(QUORVEL_CLI_PATH);
    for (const auto& argument : arguments) command += " " + ShellQuoted(argument);
    command += " <" + ShellQuoted((directory / "stdin").string());
    command += " >" + ShellQuoted((directory / "stdout").string());
    command += " 2>" + ShellQuoted((directory / "stderr").string());

    CliResult result;
    const int status = std::system(command.c_str());
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadFile(directory / "stdout");
    result.err = ReadFile(directory / "stderr");
    return result;
}

}  // namespace quorvel::cli::test
