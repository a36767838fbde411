// The runner inside quorvel-cli: the exit status follows from how the engine says the run
// ended, never from what the window happens to show.

#include <gtest/gtest.h>

#include "CalculationRunner.h"
#include "ExitStatus.h"

namespace quorvel::cli {
namespace {

CalculationRequest Request(const char* input1, Operation operation, const char* input2) {
    CalculationRequest request;
    request.tfInput1 = input1;
    request.operation = operation;
    request.tfInput2 = input2;
    return request;
}

TEST(CalculationRunner, StatusOfEachWayARunEnds) {
    const struct {
        CalculationRequest request;
        int status;
    } cases[] = {
        {Request("5", Operation::Addition, "3"), kExitOk},
        {Request("5", Operation::Division, "0"), kExitOk},
        {Request("1a", Operation::Addition, "3"), kExitRefused},
        {Request("1", Operation::Multiplikation, "2,3,4"), kExitRefused},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExitStatusFor(RunCalculation(c.request).outcome), c.status) << c.request.tfInput1;
    EXPECT_EQ(ExitStatusFor(Outcome::OutOfMemory), kExitInternal);
    EXPECT_EQ(ExitStatusFor(Outcome::Failed), kExitInternal);
}

TEST(CalculationRunner, RefusedInputOnAWindowThatShowsAnEarlierRun) {
    MainWindowModel window;
    ASSERT_EQ(RunOnWindow(window, Request("7", Operation::Addition, "8")), Outcome::Shown);
    ASSERT_EQ(window.lbLength1.Caption, " 1");
    const Outcome outcome = RunOnWindow(window, Request("1x", Operation::Addition, "2"));
    EXPECT_EQ(outcome, Outcome::Refused);
    EXPECT_EQ(ExitStatusFor(outcome), kExitRefused);
    // The window still shows the earlier result and its lengths beside the message.
    EXPECT_EQ(window.tfSolution.Text, "15");
    EXPECT_EQ(window.lbLength1.Caption, " 1");
}

}  // namespace
}  // namespace quorvel::cli
