#pragma once
// Runs quorvel-cli with given arguments and standard input and collects what it wrote.

#include <filesystem>
#include <string>
#include <vector>

namespace quorvel::cli::test {

struct CliResult {
    int exitStatus = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

CliResult RunCli(const std::vector<std::string>& arguments, const std::string& input = "");

// A fresh, empty directory for one test's files.
std::filesystem::path MakeScratchDirectory(const std::string& name);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);

}  // namespace quorvel::cli::test
