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

// The same with standard output going to `sink`, a shell redirection or pipe such as
// "> /dev/full" or "| true" (a pipe closed at once); `out` stays empty. `setUp` is a shell
// command run first in the same shell, such as "ulimit -v 40000".
CliResult RunCliInto(const std::vector<std::string>& arguments, const std::string& sink,
                     const std::string& input = "", const std::string& setUp = "");

// quorvel-cli started with a pipe as its standard input, for a test that writes to it and
// sends signals while it runs.
class StartedCli {
  public:
    explicit StartedCli(const std::vector<std::string>& arguments);
    ~StartedCli();
    StartedCli(const StartedCli&) = delete;
    StartedCli& operator=(const StartedCli&) = delete;

    // Writes all of `text` to standard input; returns once the program has taken all but
    // what the pipe holds.
    void Write(const std::string& text);
    void CloseInput();
    void Signal(int signalNumber);
    // Closes standard input and waits for the end.
    CliResult Finish();

  private:
    std::filesystem::path directory_;
    int pid_ = -1;
    int input_ = -1;  // the writing end of the pipe
};

// A fresh, empty directory for one test's files.
std::filesystem::path MakeScratchDirectory(const std::string& name);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);

}  // namespace quorvel::cli::test
