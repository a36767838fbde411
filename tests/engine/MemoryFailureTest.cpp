// A calculation whose buffers cannot be allocated ends with a message, and the window keeps
// working. This test binary replaces operator new to refuse large blocks on request.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "EngineFixture.h"
#include "Messages.h"

namespace {
std::size_t gRefuseFrom = 0;  // 0: allocate everything
}

void* operator new(std::size_t size) {
    if (gRefuseFrom != 0 && size >= gRefuseFrom) throw std::bad_alloc();
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace quorvel {
namespace {

TEST(MemoryFailure, EndsTheCalculationWithAMessage) {
    for (auto op : {Operation::Addition, Operation::Multiplikation, Operation::Division}) {
        testing::Calculator calc;
        const std::string big(200'000, '7');
        SelectOperation(calc.window, op);
        calc.window.tfInput1.Text = big;
        calc.window.tfInput2.Text = big;
        gRefuseFrom = 150'000;
        calc.Calculate();
        gRefuseFrom = 0;
        EXPECT_EQ(calc.window.tfSolutionWords.Text, messages::kOutOfMemory);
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
