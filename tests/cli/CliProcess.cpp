/*
 * Runs the quorvel-cli binary for the tests in two ways. RunCli and RunCliInto build a shell
 * command that reads standard input from a file, writes standard error and the exit status to
 * files in a scratch directory named after the running test, and read them back once the command
 * returns. StartedCli spawns the binary directly with its input on a pipe, so a test can write,
 * signal or close input while it runs; Finish waits for it and reads its output files. Each
 * scratch directory is removed and made again when taken, so a later run in the same test replaces
 * the files of an earlier one.
 */
#include "CliProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quorvel::cli::test {
namespace {

// The text quoted for the POSIX shell: inside single quotes only the quote itself needs care.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') {
            // A quote closes the quoted text, adds an escaped quote and reopens it: it's becomes
            // 'it'\''s'.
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
    // Whatever an earlier run left is removed first, so every call yields an empty directory of
    // that name.
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    return directory;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as empty, which RunCliInto takes as a missing status.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream is flushed and closed at the end of this statement, before the file is
    // read.
    std::ofstream(path, std::ios::binary) << text;
}

namespace {

// A fresh directory named after the running test, for its standard streams.
std::filesystem::path TestScratchDirectory() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no test info, and the name "run" is used instead.
    const std::string name =
        info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "run";
    std::string safeName;
    // Other characters become underscores, so a parameterized suite name such as Table/CliCases
    // stays one directory name.
    for (char c : name) safeName += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return MakeScratchDirectory("run-" + safeName);
}

int ExitStatusOf(int waitStatus) {
    // A run ended by a signal has no exit code and reports -1.
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
}

}  // namespace

CliResult RunCliInto(const std::vector<std::string>& arguments, const std::string& sink,
                     const std::string& input, const std::string& setUp) {
    const auto directory = TestScratchDirectory();
    WriteFile(directory / "stdin", input);
    const std::string status = ShellQuoted((directory / "status").string());

    // The status is written from inside the group, since a pipe's status is its last command's.
    std::string command =
        "{ " + (setUp.empty() ? "" : setUp + "; ") + ShellQuoted(QUORVEL_CLI_PATH);
    for (const auto& argument : arguments) command += " " + ShellQuoted(argument);
    command += " <" + ShellQuoted((directory / "stdin").string());
    command += " 2>" + ShellQuoted((directory / "stderr").string());
    // The command reads { [setUp;] 'cli' 'args' <'stdin' 2>'stderr'; echo $? >'status'; } sink, so
    // sink may be a redirection or a pipe into another command that takes the tool's standard
    // output.
    command += "; echo $? >" + status + "; } " + sink;

    CliResult result;
    // The status comes from the file the command writes; the shell's own adds nothing to it.
    if (std::system(command.c_str()) == -1) result.exitStatus = -1;
    const std::string statusText = ReadFile(directory / "status");
    // An empty or missing status file gives -1.
    result.exitStatus = statusText.empty() ? -1 : std::stoi(statusText);
    result.err = ReadFile(directory / "stderr");
    return result;
}

CliResult RunCli(const std::vector<std::string>& arguments, const std::string& input) {
    const auto directory = TestScratchDirectory();
    CliResult result =
        RunCliInto(arguments, ">" + ShellQuoted((directory / "stdout").string()), input);
    result.out = ReadFile(directory / "stdout");
    return result;
}

StartedCli::StartedCli(const std::vector<std::string>& arguments)
    : directory_(TestScratchDirectory()) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
    input_ = pipeEnds[1];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads the pipe as standard input and closes both original ends, so only its
    // standard input holds the pipe while the write end stays with the test.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    const std::string out = (directory_ / "stdout").string();
    const std::string err = (directory_ / "stderr").string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> words{QUORVEL_CLI_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into words, which must live until posix_spawn has returned.
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, QUORVEL_CLI_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's read end closed too, closing the write end in CloseInput gives the tool
    // end of input.
    close(pipeEnds[0]);
    if (failed != 0) throw std::runtime_error("quorvel-cli did not start");
    pid_ = pid;
}

StartedCli::~StartedCli() {
    // Finish sets pid_ to -1, so only a tool not yet finished is waited for here.
    if (pid_ > 0) Finish();
}

void StartedCli::Write(const std::string& text) {
    // write may take only part of the text, so the loop goes on from where it stopped; a return of
    // zero or less becomes an exception.
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t n = write(input_, text.data() + written, text.size() - written);
        if (n <= 0) throw std::runtime_error("quorvel-cli took no input");
        written += static_cast<std::size_t>(n);
    }
}

void StartedCli::Signal(int signalNumber) {
    kill(pid_, signalNumber);
}

void StartedCli::CloseInput() {
    // input_ becomes -1, so a second call, as from Finish after the test closed input, closes
    // nothing.
    if (input_ >= 0) close(input_);
    input_ = -1;
}

CliResult StartedCli::Finish() {
    // Input is closed first, so a tool that reads until end of input can finish before waitpid
    // waits for it.
    CloseInput();
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    CliResult result;
    result.exitStatus = ExitStatusOf(status);
    result.out = ReadFile(directory_ / "stdout");
    result.err = ReadFile(directory_ / "stderr");
    return result;
}

}  // namespace quorvel::cli::test
