// Every case of the shared case file, run in-process: on a fresh window as quorvel-cli runs a
// batch line, and all of them again one after another on one window, where nothing may carry
// over from a run to the next and a refused input changes only the words box.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "EngineFixture.h"
#include "WindowCases.h"

namespace quorvel {
namespace {

using cases::AllWindowCases;
using cases::WindowCase;

testing::Calculation FromRequest(const nlohmann::json& in) {
    testing::Calculation c;
    c.input1 = in.value("tfInput1", "");
    c.input2 = in.value("tfInput2", "");
    c.operation = static_cast<Operation>(std::string_view("+-*/").find(in.value("op", "+")));
    c.limit = in.value("tfNachkommaStellen", "100");
    c.group = in.value("chkTausender", 0) == 1;
    return c;
}

// The window's texts by the names the case file gives them.
std::map<std::string, std::string> Texts(const MainWindowModel& w) {
    return {{"tfInput1", w.tfInput1.Text},
            {"tfInput2", w.tfInput2.Text},
            {"tfSolution", w.tfSolution.Text},
            {"tfRest", w.tfRest.Text},
            {"tfSolutionWords", w.tfSolutionWords.Text},
            {"lbLength1", w.lbLength1.Caption},
            {"lbLength2", w.lbLength2.Caption},
            {"lbLengthSolution", w.lbLengthSolution.Caption},
            {"lbLengthRest", w.lbLengthRest.Caption}};
}

// The outcome by the name the case file gives it.
std::string OutcomeName(Outcome outcome) {
    const char* names[] = {"Shown",       "DivisionByZero", "Refused",
                           "OutOfMemory", "Failed",         "Stopped"};
    return names[static_cast<int>(outcome)];
}

void ExpectTexts(const std::map<std::string, std::string>& shown, const nlohmann::json& expected) {
    ASSERT_EQ(shown.size(), expected.size());
    for (const auto& [field, text] : shown) EXPECT_EQ(text, expected.at(field)) << field;
}

class WindowTexts : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowTexts, OnAFreshWindow) {
    testing::Calculator calc;
    calc.Run(FromRequest(GetParam().request));
    EXPECT_EQ(OutcomeName(calc.outcome), GetParam().outcome);
    ExpectTexts(Texts(calc.window), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowTexts, ::testing::ValuesIn(AllWindowCases()),
                         [](const auto& info) { return cases::TestNameOf(info.param); });

TEST(WindowTextsOnOneWindow, NothingCarriesOverFromTheRunBefore) {
    testing::Calculator calc;
    for (const WindowCase& c : AllWindowCases()) {
        SCOPED_TRACE(c.name);
        const auto before = Texts(calc.window);
        calc.Run(FromRequest(c.request));
        EXPECT_EQ(OutcomeName(calc.outcome), c.outcome);
        nlohmann::json expected = c.expected;
        if (calc.outcome == Outcome::Refused) {
            // The fresh window's empty result and labels are the earlier run's here.
            for (const char* kept : {"tfSolution", "tfRest", "lbLength1", "lbLength2",
                                     "lbLengthSolution", "lbLengthRest"})
                expected[kept] = before.at(kept);
        }
        ExpectTexts(Texts(calc.window), expected);
    }
}

}  // namespace
}  // namespace quorvel
