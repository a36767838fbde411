// A calculation whose buffers cannot be allocated ends with a message, and the window keeps
// working. This test binary replaces operator new to fail large blocks on request.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "FailingAllocations.h"
#include "Messages.h"

namespace quorvel {
namespace {

TEST(MemoryFailure, EndsTheCalculationWithAMessage) {
    const struct {
        testing::Failure failure;
        Outcome outcome;
        const char* message;
    } kinds[] = {{testing::Failure::OutOfMemory, Outcome::OutOfMemory, messages::kOutOfMemory},
                 {testing::Failure::Other, Outcome::Failed, messages::kCalculationFailed}};
    for (const auto& kind : kinds)
        for (auto op : {Operation::Addition, Operation::Multiplikation, Operation::Division}) {
            testing::Calculator calc;
            const std::string big(200'000, '7');
            SelectOperation(calc.window, op);
            calc.window.tfInput1.Text = big;
            calc.window.tfInput2.Text = big;
            testing::FailFrom(150'000, kind.failure);
            EXPECT_EQ(calc.Calculate(), kind.outcome);
            testing::FailFrom(0);
            EXPECT_EQ(calc.window.tfSolutionWords.Text, kind.message);
            EXPECT_EQ(calc.window.tfSolution.Text, "");
            // The same window calculates again once memory is there.
            calc.Run({"2", op, "4"});
            EXPECT_EQ(calc.window.tfSolution.Text, op == Operation::Addition         ? "6"
                                                   : op == Operation::Multiplikation ? "8,00"
                                                                                     : "0,5");
        }
}

}  // namespace
}  // namespace quorvel
