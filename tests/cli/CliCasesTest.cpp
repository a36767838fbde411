// Every case of cases.jsonl goes through `quorvel-cli --batch`; the window texts of the
// answer line must match the case's expected texts, field by field.
// A case line: {"case": name, "in": request for --batch, "out": expected texts}.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CliProcess.h"

namespace quorvel::cli::test {
namespace {

using Json = nlohmann::json;

struct CliCase {
    std::size_t index;  // position in the file, also the position of the answer line
    std::string name;
    Json request;
    Json expected;
};

void PrintTo(const CliCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<CliCase> LoadCases() {
    std::vector<CliCase> cases;
    std::ifstream file(QUORVEL_CLI_CASES);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty()) continue;
        const Json entry = Json::parse(line);
        cases.push_back(
            {cases.size(), entry.at("case").get<std::string>(), entry.at("in"), entry.at("out")});
    }
    return cases;
}

const std::vector<CliCase>& AllCases() {
    static const std::vector<CliCase> cases = LoadCases();
    return cases;
}

std::string TestName(const CliCase& c) {
    std::string name = "c" + std::to_string(c.index) + "_";
    for (char ch : c.name) {
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
}

// Checks one answer line of --batch against the expected texts of a case.
void ExpectAnswer(const Json& answer, const CliCase& c) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(answer.is_object()) << answer;
    ASSERT_FALSE(answer.contains("error")) << answer;
    for (const auto& [field, expected] : c.expected.items()) {
        ASSERT_TRUE(answer.contains(field)) << field;
        EXPECT_EQ(answer.at(field), expected) << field;
    }
    EXPECT_EQ(answer.size(), c.expected.size()) << "the answer has other fields: " << answer;
}

std::vector<Json> AnswerLines(const std::string& out) {
    std::vector<Json> answers;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) answers.push_back(Json::parse(line, nullptr, false));
    return answers;
}

class CliCases : public testing::TestWithParam<CliCase> {};

TEST_P(CliCases, WindowTextsAfterTheRun) {
    const CliCase& c = GetParam();
    const CliResult run = RunCli({"--batch"}, c.request.dump() + "\n");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto answers = AnswerLines(run.out);
    ASSERT_EQ(answers.size(), 1u) << run.out;
    ExpectAnswer(answers.front(), c);
}

INSTANTIATE_TEST_SUITE_P(Table, CliCases, testing::ValuesIn(AllCases()),
                         [](const auto& info) { return TestName(info.param); });

// All cases in one batch: every line starts from a fresh window, so no answer may depend on
// the lines before it.
TEST(CliCasesInOneBatch, EveryLineAnswersAsItDoesAlone) {
    ASSERT_FALSE(AllCases().empty()) << QUORVEL_CLI_CASES;
    std::string input;
    for (const auto& c : AllCases()) input += c.request.dump() + "\n";
    const CliResult run = RunCli({"--batch"}, input);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto answers = AnswerLines(run.out);
    ASSERT_EQ(answers.size(), AllCases().size());
    for (const auto& c : AllCases()) ExpectAnswer(answers[c.index], c);
}

}  // namespace
}  // namespace quorvel::cli::test
