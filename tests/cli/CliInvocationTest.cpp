// How quorvel-cli is called: negative numbers, options, refused input and their exit
// statuses, --json, @FILE numbers, bad invocations and batch lines that are not requests.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "CliProcess.h"
#include "Limits.h"
#include "WindowCases.h"

namespace quorvel::cli::test {
namespace {

using Json = nlohmann::json;

// The exit statuses that the help text promises.
constexpr int kOk = 0;
constexpr int kUsageOrFile = 1;
constexpr int kRefused = 2;

// A text of a case of the shared case file.
std::string CaseText(std::string_view name, const char* field) {
    return cases::WindowCaseNamed(name).expected.at(field).get<std::string>();
}

// A bad invocation: nothing on standard output, one line naming the tool on standard error.
void ExpectUsageError(const CliResult& run) {
    EXPECT_EQ(run.exitStatus, kUsageOrFile);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("quorvel-cli: ")) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

// One invocation, its exit status, and the case of the shared case file whose texts it
// prints: the result field and the words box on standard output, or, for a refused number,
// the message alone on standard error.
struct Invocation {
    std::vector<std::string> arguments;
    int status;
    const char* caseName;
};

TEST(CliInvocation, StatusAndOutput) {
    const Invocation invocations[] = {
        {{"--", "-5", "+", "3"}, kOk, "sum: -5 + 3"},  // a negative number behind "--"
        {{"-5", "-", "-3"}, kOk, "sum: -5 - -3"},      // and without
        {{"--group", "999", "+", "1"}, kOk, "sum: 999 + 1 grouped"},
        {{"--decimals", "2", "2", "/", "3"}, kOk, "quotient: 2 / 3 limit 2"},
        {{std::string(73, '9'), "+", "0"}, kOk, "words: 73 nines"},  // words with line breaks
        {{"5", "/", "0"}, kOk, "quotient: 5 / 0"},  // a division by zero is a result
        {{"--quiet", "--decimals=2", "2", "/", "3"}, kOk, "quotient: 2 / 3 limit 2"},
        {{"1a", "+", "1"}, kRefused, "refused: letter in number 1"},
        {{"--json", "1", "+", "2,3,4"}, kRefused, "refused: two commas in number 2"},
    };
    for (const Invocation& c : invocations) {
        SCOPED_TRACE(c.caseName);
        const CliResult run = RunCli(c.arguments);
        EXPECT_EQ(run.exitStatus, c.status) << run.err;
        const std::string words = CaseText(c.caseName, "tfSolutionWords");
        if (c.status == kOk) {
            EXPECT_EQ(run.out, CaseText(c.caseName, "tfSolution") + "\n" + words + "\n");
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, words + "\n");
        }
    }
}

TEST(CliInvocation, JsonGivesTheWindowTextsAndTheOutcome) {
    const CliResult run = RunCli({"--json", "--group", "-1000", "/", "8"});
    EXPECT_EQ(run.exitStatus, kOk) << run.err;
    const auto& expected = cases::WindowCaseNamed("quotient: -1000 / 8 grouped");
    Json answer = Json::parse(run.out);
    EXPECT_EQ(answer.at("outcome"), expected.outcome);
    answer.erase("outcome");
    EXPECT_EQ(answer, expected.expected);
}

TEST(CliInvocation, ResultOnlyPrintsTheResultFieldAlone) {
    const std::pair<std::vector<std::string>, const char*> invocations[] = {
        {{"--result-only", "--group", "999", "+", "1"}, "sum: 999 + 1 grouped"},
        {{"--result-only", "--decimals", "2", "2", "/", "3"}, "quotient: 2 / 3 limit 2"},
        {{"--result-only", std::string(73, '9'), "+", "0"}, "words: 73 nines"},
        {{"--result-only", "5", "/", "0"}, "quotient: 5 / 0"},
    };
    for (const auto& [arguments, caseName] : invocations) {
        const CliResult run = RunCli(arguments);
        EXPECT_EQ(run.exitStatus, kOk) << run.err;
        EXPECT_EQ(run.out, CaseText(caseName, "tfSolution") + "\n") << caseName;
    }
}

TEST(CliNumberFiles, NumbersFromFilesWhichStayUntouched) {
    const auto directory = MakeScratchDirectory("number-files");
    const auto first = directory / "first.txt";
    const auto second = directory / "second.txt";
    WriteFile(first, "1.000\n");
    WriteFile(second, "-0,5\r\n");
    const CliResult run = RunCli({"@" + first.string(), "+", "@" + second.string()});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "999,5\nneunhundertneunundneunzig komma fünf\n");
    EXPECT_EQ(ReadFile(first), "1.000\n");
    EXPECT_EQ(ReadFile(second), "-0,5\r\n");
}

TEST(CliNumberFiles, MillionDigitNumber) {
    const auto directory = MakeScratchDirectory("million-digits");
    const auto number = directory / "number.txt";
    WriteFile(number, "1" + std::string(999'998, '0') + "\n");
    const CliResult run = RunCli({"--json", "@" + number.string(), "-", "1"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const Json answer = Json::parse(run.out);
    EXPECT_EQ(answer.at("tfSolution"), std::string(999'998, '9'));
    EXPECT_EQ(answer.at("lbLength1"), " 999999");
}

TEST(CliNumberFiles, MissingFileOrDirectory) {
    const auto directory = MakeScratchDirectory("missing-file");
    ExpectUsageError(RunCli({"@" + (directory / "nothing.txt").string(), "+", "1"}));
    ExpectUsageError(RunCli({"1", "+", "@" + directory.string()}));
}

TEST(CliNumberFiles, FilesThatHoldNoNumberText) {
    const auto directory = MakeScratchDirectory("bad-files");
    const std::pair<const char*, std::string> files[] = {
        {"binary.bin", std::string("12\0"
                                   "34",
                                   5)},
        {"latin1.txt", "12\xE4"},  // an "ä" in Latin-1, not UTF-8
        {"cut.txt", "12\xC3"},     // a UTF-8 sequence cut off
        {"long.txt", std::string(quorvel::kMaxFieldChars + 1, '7')},
    };
    for (const auto& [name, content] : files) {
        WriteFile(directory / name, content);
        ExpectUsageError(RunCli({"@" + (directory / name).string(), "+", "1"}));
        EXPECT_EQ(ReadFile(directory / name), content) << name;
    }
    // Longer than any number's UTF-8 text can be: refused from its size, never read (sparse).
    const auto huge = directory / "huge.txt";
    WriteFile(huge, "7");
    std::filesystem::resize_file(huge, 4 * quorvel::kMaxFieldChars + 8);
    ExpectUsageError(RunCli({"@" + huge.string(), "+", "1"}));
    ExpectUsageError(RunCli({"1", "*", "@/dev/zero"}));
    // Exactly at the bound, with a line end, and umlauts counted as one character each.
    WriteFile(directory / "bound.txt", std::string(quorvel::kMaxFieldChars, '1') + "\r\n");
    EXPECT_EQ(RunCli({"@" + (directory / "bound.txt").string(), "-", "1"}).exitStatus, 0);
    // Characters count, not bytes: one umlaut more than the bound is too many for the window.
    std::string umlauts;
    umlauts.reserve(2 * (quorvel::kMaxFieldChars + 1));
    for (std::size_t i = 0; i <= quorvel::kMaxFieldChars; ++i) umlauts += "ä";
    WriteFile(directory / "umlauts.txt", umlauts);
    ExpectUsageError(RunCli({"@" + (directory / "umlauts.txt").string(), "+", "1"}));
}

TEST(CliBadInvocation, UsageStatusAndOneLine) {
    const std::vector<std::string> invocations[] = {
        {},
        {"1", "+"},
        {"1", "+", "2", "3"},
        {"1", "x", "2"},
        {"--batch", "1", "+", "2"},
        {"--batch", "--json"},
        {"--json", "--result-only", "1", "+", "2"},
        {"--unknown", "1", "+", "2"},
    };
    for (const auto& arguments : invocations) ExpectUsageError(RunCli(arguments));
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// One synopsis, every option described once, every exit status listed, nothing of the
// argument parser's own help.
TEST(CliHelp, ReadsAsOneText) {
    const CliResult run = RunCli({"--help"});
    EXPECT_EQ(run.exitStatus, kOk);
    const std::string& help = run.out;
    EXPECT_TRUE(help.starts_with("Usage: quorvel-cli ")) << help;
    EXPECT_EQ(Occurrences(help, "Usage"), 1u) << help;
    EXPECT_EQ(Occurrences(help, "Excludes"), 0u) << help;
    EXPECT_EQ(Occurrences(help, "REQUIRED"), 0u) << help;
    for (const char* option :
         {"      --group ", "      --decimals=N ", "      --result-only ", "      --json ",
          "      --quiet ", "      --batch ", "  -h, --help ", "      --version "})
        EXPECT_EQ(Occurrences(help, std::string("\n") + option), 1u) << option;
    const std::string statuses = help.substr(help.find("\nExit status:\n"));
    for (const char* status : {"\n  0  ", "\n  1  ", "\n  2  ", "\n  3  ", "\n  4  ", "\n  130  "})
        EXPECT_EQ(Occurrences(statuses, status), 1u) << status;
    EXPECT_EQ(RunCli({"-h"}).out, help);
}

TEST(CliBatch, MalformedLinesAreAnsweredAndTheBatchGoesOn) {
    const CliResult run = RunCli({"--batch"},
                                 "not json\n"
                                 "{\"tfInput1\": \"6\", \"tfInput2\": \"2\", \"op\": \"/\"}\n"
                                 "[1, 2]\n"
                                 "{\"op\": \"%\"}\n"
                                 "{\"chkTausender\": \"1\"}\n"
                                 "{\"tfInput1\": 5}\n"
                                 "{\"tfInput1\": \"5\", \"tfInput2\": \"3\"}\n"
                                 "7e873\n"
                                 "{\"op\": \"*\", \"chkTausender\": 1e999}\n"
                                 "{\"tfInput1\": \"5\", \"tfInput2\": \"3\", \"op\": \"-\"}\n");
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    std::vector<Json> answers;
    std::size_t start = 0;
    for (std::size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1) {
        answers.push_back(Json::parse(run.out.substr(start, end - start)));
    }
    ASSERT_EQ(answers.size(), 10u) << run.out;
    for (std::size_t line : {0, 2, 3, 4, 5, 7, 8}) {
        EXPECT_TRUE(answers[line].contains("error")) << answers[line];
        EXPECT_EQ(answers[line].value("line", 0), static_cast<int>(line) + 1) << answers[line];
    }
    EXPECT_EQ(answers[1].at("tfSolution"), "3,");
    EXPECT_EQ(answers[1].at("tfSolutionWords"), "drei");
    EXPECT_EQ(answers[6].at("tfSolution"), "8");
    EXPECT_EQ(answers[6].at("tfSolutionWords"), "acht");
    EXPECT_EQ(answers[9].at("tfSolution"), "2");
}

}  // namespace
}  // namespace quorvel::cli::test
