// How quorvel-cli is called: negative numbers, @FILE numbers, refused input, bad
// invocations and their exit statuses, --json and batch lines that are not requests.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "CliProcess.h"
#include "WindowCases.h"

namespace quorvel::cli::test {
namespace {

using Json = nlohmann::json;

constexpr int kUsageOrFile = 1;
constexpr int kRefused = 2;

// A text of a case of the shared case file.
std::string CaseText(std::string_view name, const char* field) {
    return cases::WindowCaseNamed(name).expected.at(field).get<std::string>();
}

// The arguments of a case: its two numbers around the operation.
std::vector<std::string> CaseArguments(std::string_view name) {
    const nlohmann::json& in = cases::WindowCaseNamed(name).request;
    return {in.at("tfInput1"), in.value("op", "+"), in.at("tfInput2")};
}

// What quorvel-cli prints for a case: the result field, then the words box.
std::string CaseOutput(std::string_view name) {
    return CaseText(name, "tfSolution") + "\n" + CaseText(name, "tfSolutionWords") + "\n";
}

// A bad invocation: nothing on standard output, one line naming the tool on standard error.
void ExpectUsageError(const CliResult& run) {
    EXPECT_EQ(run.exitStatus, kUsageOrFile);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("quorvel-cli: ")) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

TEST(CliNegativeNumbers, AfterDoubleDash) {
    const CliResult run = RunCli({"--", "-5", "+", "3"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "-2\nminus zwei\n");
}

TEST(CliNegativeNumbers, WithoutDoubleDash) {
    const CliResult run = RunCli({"-5", "-", "-3"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "-2\nminus zwei\n");
}

TEST(CliOptions, GroupAndDecimals) {
    const CliResult grouped = RunCli({"--group", "999", "+", "1"});
    EXPECT_EQ(grouped.exitStatus, 0) << grouped.err;
    EXPECT_EQ(grouped.out, "1.000\neintausend \n");

    const CliResult limited = RunCli({"--decimals", "2", "2", "/", "3"});
    EXPECT_EQ(limited.exitStatus, 0) << limited.err;
    EXPECT_EQ(limited.out, "0,66\nnull komma sechs sechs\n");
}

TEST(CliOutput, WordsWithLineBreaksArePrintedAsTheyAre) {
    const CliResult run = RunCli(CaseArguments("words: 73 nines"));
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, CaseOutput("words: 73 nines"));
}

TEST(CliOutput, DivisionByZeroIsAResultNotAnError) {
    const CliResult run = RunCli(CaseArguments("quotient: 5 / 0"));
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, CaseOutput("quotient: 5 / 0"));
}

TEST(CliOutput, JsonGivesTheWindowTexts) {
    const CliResult run = RunCli({"--json", "--group", "-1000", "/", "8"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const Json answer = Json::parse(run.out);
    EXPECT_EQ(answer, Json({{"tfInput1", "-1.000"},
                            {"tfInput2", "8"},
                            {"tfSolution", "-125,"},
                            {"tfRest", ""},
                            {"tfSolutionWords", "minus  einhundertfünfundzwanzig"},
                            {"lbLength1", " 6"},
                            {"lbLength2", " 1"},
                            {"lbLengthSolution", " 5"},
                            {"lbLengthRest", " 0"}}));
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
        {"long.txt", std::string(2'000'001, '7')},
        {"longer.txt", std::string(9'000'000, '7')},
    };
    for (const auto& [name, content] : files) {
        WriteFile(directory / name, content);
        ExpectUsageError(RunCli({"@" + (directory / name).string(), "+", "1"}));
        EXPECT_EQ(ReadFile(directory / name), content) << name;
    }
    ExpectUsageError(RunCli({"1", "*", "@/dev/zero"}));
    // Exactly at the bound, with a line end, and umlauts counted as one character each.
    WriteFile(directory / "bound.txt", std::string(2'000'000, '1') + "\r\n");
    EXPECT_EQ(RunCli({"@" + (directory / "bound.txt").string(), "-", "1"}).exitStatus, 0);
    // Characters count, not bytes: 2000001 umlauts are too many for the window.
    std::string umlauts;
    for (int i = 0; i < 2'000'001; ++i) umlauts += "ä";
    WriteFile(directory / "umlauts.txt", umlauts);
    ExpectUsageError(RunCli({"@" + (directory / "umlauts.txt").string(), "+", "1"}));
}

TEST(CliRefusedInput, MessageOnStandardErrorAndStatusTwo) {
    const CliResult run = RunCli(CaseArguments("refused: letter in number 1"));
    EXPECT_EQ(run.exitStatus, kRefused);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, CaseText("refused: letter in number 1", "tfSolutionWords") + "\n");

    std::vector<std::string> arguments = CaseArguments("refused: two commas in number 2");
    arguments.insert(arguments.begin(), "--json");
    const CliResult commas = RunCli(arguments);
    EXPECT_EQ(commas.exitStatus, kRefused);
    EXPECT_EQ(commas.out, "");
    EXPECT_EQ(commas.err, CaseText("refused: two commas in number 2", "tfSolutionWords") + "\n");
}

TEST(CliBadInvocation, UnknownOperation) {
    ExpectUsageError(RunCli({"1", "x", "2"}));
}

TEST(CliBadInvocation, WrongNumberOfArguments) {
    ExpectUsageError(RunCli({}));
    ExpectUsageError(RunCli({"1", "+"}));
    ExpectUsageError(RunCli({"1", "+", "2", "3"}));
    ExpectUsageError(RunCli({"--batch", "1", "+", "2"}));
    ExpectUsageError(RunCli({"--unknown", "1", "+", "2"}));
}

TEST(CliBadInvocation, HelpListsTheExitStatuses) {
    const CliResult run = RunCli({"--help"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_NE(run.out.find("Exit status"), std::string::npos) << run.out;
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
