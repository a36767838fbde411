// Every case of the shared case file goes through `quorvel-cli --batch`; the window texts of
// the answer line must match the case's expected texts, field by field, and its outcome.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "CliProcess.h"
#include "WindowCases.h"

namespace quorvel::cli::test {
namespace {

using Json = nlohmann::json;
using cases::AllWindowCases;
using cases::WindowCase;

// Checks one answer line of --batch against the expected texts and outcome of a case.
void ExpectAnswer(const Json& answer, const WindowCase& c) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(answer.is_object()) << answer;
    ASSERT_FALSE(answer.contains("error")) << answer;
    EXPECT_EQ(answer.value("outcome", ""), c.outcome);
    for (const auto& [field, expected] : c.expected.items()) {
        ASSERT_TRUE(answer.contains(field)) << field;
        EXPECT_EQ(answer.at(field), expected) << field;
    }
    EXPECT_EQ(answer.size(), c.expected.size() + 1) << "the answer has other fields: " << answer;
}

std::vector<Json> AnswerLines(const std::string& out) {
    std::vector<Json> answers;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) answers.push_back(Json::parse(line, nullptr, false));
    return answers;
}

class CliCases : public testing::TestWithParam<WindowCase> {};

TEST_P(CliCases, WindowTextsAfterTheRun) {
    const WindowCase& c = GetParam();
    const CliResult run = RunCli({"--batch"}, c.request.dump() + "\n");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto answers = AnswerLines(run.out);
    ASSERT_EQ(answers.size(), 1u) << run.out;
    ExpectAnswer(answers.front(), c);
}

INSTANTIATE_TEST_SUITE_P(Table, CliCases, testing::ValuesIn(AllWindowCases()),
                         [](const auto& info) { return cases::TestNameOf(info.param); });

// All cases in one batch: every line starts from a fresh window, so no answer may depend on
// the lines before it.
TEST(CliCasesInOneBatch, EveryLineAnswersAsItDoesAlone) {
    std::string input;
    for (const auto& c : AllWindowCases()) input += c.request.dump() + "\n";
    const CliResult run = RunCli({"--batch"}, input);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto answers = AnswerLines(run.out);
    ASSERT_EQ(answers.size(), AllWindowCases().size());
    for (const auto& c : AllWindowCases()) ExpectAnswer(answers[c.index], c);
}

}  // namespace
}  // namespace quorvel::cli::test
