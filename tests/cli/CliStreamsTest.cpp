// quorvel-cli's standard streams: numbers from standard input, output that cannot be
// written, Ctrl+C, and input that cannot be a number refused before any calculation.

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "CliProcess.h"
#include "Limits.h"
#include "WindowCases.h"

namespace quorvel::cli::test {
namespace {

constexpr int kOk = 0;
constexpr int kUsageOrFile = 1;
constexpr int kRefused = 2;
constexpr int kInternal = 3;
constexpr int kWriteFailed = 4;
constexpr int kInterrupted = 130;

TEST(CliStandardInput, ANumberFromStandardInput) {
    const struct {
        std::vector<std::string> arguments;
        std::string input;
        int status;
        std::string out;
    } cases[] = {
        {{"@-", "+", "1"}, "5\n", kOk, "6\nsechs\n"},
        {{"--result-only", "1000", "-", "@-"}, "0,5\r\n", kOk, "999,5\n"},
        {{"@-", "+", "1"}, "", kOk, "1\neins\n"},          // an empty text, as an empty field
        {{"--", "-", "+", "1"}, "5\n", kOk, "1\neins\n"},  // a bare "-" is a number text
        {{"@-", "+", "1"}, std::string("12\0", 3), kUsageOrFile, ""},
        {{"@-", "+", "1"}, "12\xE4", kUsageOrFile, ""},
        {{"1", "+", "@-"}, std::string(quorvel::kMaxFieldChars + 1, '7'), kUsageOrFile, ""},
        {{"@-", "+", "@-"}, "5\n", kUsageOrFile, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front() + " " + c.arguments[1] + " " + c.arguments.back());
        const CliResult run = RunCli(c.arguments, c.input);
        EXPECT_EQ(run.exitStatus, c.status) << run.err;
        EXPECT_EQ(run.out, c.out);
        if (c.status == kUsageOrFile) {
            EXPECT_TRUE(run.err.starts_with("quorvel-cli: ")) << run.err;
        }
    }
}

TEST(CliOutput, AFailedWriteEndsWithItsOwnStatus) {
    const auto directory = MakeScratchDirectory("failed-write");
    const auto number = directory / "number.txt";
    WriteFile(number, std::string(1'000'000, '4'));  // more than a pipe holds
    std::string batch;
    for (int i = 0; i < 2000; ++i) batch += "{\"tfInput1\": \"12345678901234567890\"}\n";
    const struct {
        std::vector<std::string> arguments;
        const char* sink;
        std::string input;
    } cases[] = {
        {{"1", "+", "1"}, "> /dev/full", ""},
        {{"--json", "1", "+", "1"}, "> /dev/full", ""},
        {{"--batch"}, "> /dev/full", "{}\n"},
        {{"@" + number.string(), "+", "1"}, "| true", ""},  // a pipe closed at once
        {{"--batch"}, "| true", batch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front() + " " + c.sink);
        const CliResult run = RunCliInto(c.arguments, c.sink, c.input);
        EXPECT_EQ(run.exitStatus, kWriteFailed) << run.err;
        EXPECT_TRUE(run.err.starts_with("quorvel-cli: cannot write to standard output")) << run.err;
    }
}

// Standard input is held open, so the program is surely past its start when Ctrl+C comes.
TEST(CliCtrlC, StopsWhileANumberIsRead) {
    StartedCli cli({"@-", "*", "2"});
    cli.Write(std::string(1'000'000, '3'));
    cli.Signal(SIGINT);
    const CliResult run = cli.Finish();
    EXPECT_EQ(run.exitStatus, kInterrupted);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

// A division with a million decimals: Ctrl+C comes while the last of the number is read or
// while the calculation runs; either way nothing is written.
TEST(CliCtrlC, StopsALongCalculation) {
    StartedCli cli({"--decimals", "1000000", "@-", "/", "7"});
    cli.Write(std::string(1'000'000, '3'));
    cli.CloseInput();
    cli.Signal(SIGINT);
    const CliResult run = cli.Finish();
    EXPECT_EQ(run.exitStatus, kInterrupted);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

// A character that is not allowed at the far end of a long number: the window's message at
// once, nothing on standard output.
TEST(CliBadInput, ACharacterFarInsideALongNumber) {
    const auto directory = MakeScratchDirectory("far-inside");
    std::string digits(2'000'000, '5');
    digits[1'999'990] = 'a';
    WriteFile(directory / "number.txt", digits);
    const CliResult run = RunCli({"@" + (directory / "number.txt").string(), "*", "1"});
    EXPECT_EQ(run.exitStatus, kRefused);
    EXPECT_EQ(run.out, "");
    const auto& refused = cases::WindowCaseNamed("refused: letter in number 1");
    EXPECT_EQ(run.err, refused.expected.at("tfSolutionWords").get<std::string>() + "\n");
}

// A product of two 2,000,000-digit numbers needs some 60 MiB; with 40 MiB of address space
// the run ends with the window's message and status 3, and nothing half-written. (A
// sanitizer's runtime needs far more address space than that, so it is not tried there.)
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST(CliBadInput, RunningOutOfMemoryWritesNothing) {
    const auto directory = MakeScratchDirectory("out-of-memory");
    WriteFile(directory / "number.txt", std::string(2'000'000, '7'));
    const std::string number = "@" + (directory / "number.txt").string();
    const auto out = directory / "stdout";
    const CliResult run =
        RunCliInto({number, "*", number}, "> " + out.string(), "", "ulimit -v 40000");
    EXPECT_EQ(run.exitStatus, kInternal) << run.err;
    EXPECT_EQ(ReadFile(out), "");
    EXPECT_TRUE(run.err.starts_with("quorvel-cli: ")) << run.err;
}
#endif

}  // namespace
}  // namespace quorvel::cli::test
