// Every allocation of a calculation is failed in turn: the first, then the second, and so on
// until the run gets through. Each time the run must end with its message and outcome, give
// the working state back, and leave a window that calculates again. The operands are long
// enough for the fast kernels (the sum of limbs, the transform product, the Newton division),
// and the places where allocations were failed show that the kernels were among them.

#include <gtest/gtest.h>

#include <cxxabi.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "Engine.h"
#include "FailingAllocations.h"

namespace quorvel {
namespace {

using testing::Failure;

// Where an allocation was asked for: the innermost exported function of the calculator on the
// call stack, with the offset of the call in it ("" when there is none).
std::string PlaceOf(std::span<void* const> stack) {
    for (void* frame : stack) {
        const char* call = static_cast<const char*>(frame) - 1;  // inside the call instruction
        Dl_info info;
        void* entry = nullptr;
        if (dladdr1(call, &info, &entry, RTLD_DL_SYMENT) == 0 || entry == nullptr ||
            info.dli_sname == nullptr)
            continue;
        const auto* symbol = static_cast<const ElfW(Sym)*>(entry);
        const char* start = static_cast<const char*>(info.dli_saddr);
        if (call < start || call >= start + symbol->st_size) continue;  // a function not exported
        int status = 0;
        const std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), &std::free);
        if (status != 0 || !std::string_view(name.get()).starts_with("quorvel::")) continue;
        return std::string(name.get()) + "+" + std::to_string(call - start);
    }
    return "";
}

// Bytes the window's texts hold on the heap.
std::size_t WindowBytes(const MainWindowModel& window) {
    std::size_t bytes = 0;
    for (const std::string* text :
         {&window.tfInput1.Text, &window.tfInput2.Text, &window.tfSolution.Text,
          &window.tfRest.Text, &window.tfSolutionWords.Text, &window.tfNachkommaStellen.Text})
        if (text->capacity() > std::string().capacity())
            bytes += malloc_usable_size(const_cast<char*>(text->data()));
    return bytes;
}

// A number of `length` digits that runs through all ten.
std::string Digits(std::size_t length, unsigned seed) {
    std::string digits(length, '0');
    for (std::size_t i = 0; i < length; ++i)
        digits[i] = static_cast<char>('1' + (i * 7 + seed * 3 + i / 11) % 9);
    return digits;
}

struct Sweep {
    Operation operation;
    const char* kernel;      // the kernel functions, one of which must have failed an allocation
    const char* afterwards;  // the result of 2 and 4 in the same window
};

const Sweep kSweeps[] = {
    {Operation::Addition, "quorvel::kernels::", "6"},
    {Operation::Subtraktion, "quorvel::kernels::", "-2"},
    {Operation::Multiplikation, "quorvel::kernels::Multiply", "8,00"},
    {Operation::Division, "quorvel::kernels::Divide", "0,5"},
};

struct Kind {
    Failure failure;
    Outcome outcome;
    const char* message;
};

const Kind kKinds[] = {
    {Failure::OutOfMemory, Outcome::OutOfMemory, messages::kOutOfMemory},
    {Failure::Other, Outcome::Failed, messages::kCalculationFailed},
};

// Long enough for every fast kernel: 20,000 digits are over 2,000 limbs.
const std::string kNumber1 = Digits(20'000, 1);
const std::string kNumber2 = Digits(20'000, 2);

void Type(MainWindowModel& window, Engine& engine, Operation operation, const std::string& input1,
          const std::string& input2) {
    SelectOperation(window, operation);
    engine.ShowOperation();
    window.tfInput1.Text = input1;
    window.tfInput2.Text = input2;
}

TEST(MemoryFailure, EveryAllocationOfARunFailedInTurn) {
    for (const Kind& kind : kKinds) {
        for (const Sweep& sweep : kSweeps) {
            SCOPED_TRACE("operation " + std::to_string(static_cast<int>(sweep.operation)));
            {  // Tables that the kernels keep for later runs are filled once, before counting.
                MainWindowModel window;
                Engine engine(window);
                Type(window, engine, sweep.operation, kNumber1, kNumber2);
                ASSERT_EQ(engine.Calculate(), Outcome::Shown);
            }
            std::map<std::string, std::size_t> places;  // where, and how often
            std::size_t allocations = 0;
            for (std::size_t failAt = 1;; ++failAt) {
                MainWindowModel window;
                Engine engine(window);
                Type(window, engine, sweep.operation, kNumber1, kNumber2);
                const std::size_t before = testing::BytesInUse() - WindowBytes(window);

                testing::FailAllocation(failAt, kind.failure);
                const Outcome outcome = engine.Calculate();
                allocations = testing::StopFailing();
                const std::size_t after = testing::BytesInUse() - WindowBytes(window);
                if (!testing::AllocationFailed()) {
                    ASSERT_EQ(outcome, Outcome::Shown);
                    break;
                }
                const std::string place = PlaceOf(testing::FailedCallStack());
                ++places[place];
                SCOPED_TRACE("allocation " + std::to_string(failAt) + " at " + place);
                ASSERT_EQ(outcome, kind.outcome);
                EXPECT_EQ(window.tfSolutionWords.Text, kind.message);
                EXPECT_EQ(window.tfSolution.Text, "");
                // The engine holds no more than before the run: its working state went back.
                EXPECT_LE(after, before + 1024);

                window.tfInput1.Text = "2";
                window.tfInput2.Text = "4";
                ASSERT_EQ(engine.Calculate(), Outcome::Shown);
                EXPECT_EQ(window.tfSolution.Text, sweep.afterwards);
            }
            // The kernel functions among the places, by name.
            std::set<std::string> kernelFunctions;
            std::size_t inKernels = 0;
            for (const auto& [place, count] : places) {
                if (!place.starts_with("quorvel::kernels::")) continue;
                ++inKernels;
                kernelFunctions.insert(place.substr(0, place.find_first_of("[(")));
            }
            EXPECT_TRUE(
                std::any_of(kernelFunctions.begin(), kernelFunctions.end(),
                            [&](const std::string& f) { return f.starts_with(sweep.kernel); }))
                << "no allocation failed in " << sweep.kernel;
            std::cout << "operation " << static_cast<int>(sweep.operation) << ": " << allocations
                      << " allocations failed in turn at " << places.size() << " places, "
                      << inKernels << " in the kernels:";
            for (const std::string& function : kernelFunctions) std::cout << ' ' << function;
            std::cout << '\n';
        }
    }
}

// A stop requested at each check of a run in turn: the run ends as stopped, the window is
// exactly as it was, the working state is given back, and the window calculates again.
// Grouped, the display texts of both numbers are made anew, with checks of their own.
TEST(MemoryFailure, StopAtEveryCheckOfARun) {
    for (const int group : {0, 1})
        for (const Sweep& sweep : kSweeps) {
            SCOPED_TRACE("operation " + std::to_string(static_cast<int>(sweep.operation)) +
                         (group ? ", grouped" : ""));
            MainWindowModel reference;
            Engine referenceEngine(reference);
            Type(reference, referenceEngine, sweep.operation, kNumber1, kNumber2);
            reference.chkTausender.Value = group;
            RunControl counting;
            ASSERT_EQ(referenceEngine.Calculate(counting), Outcome::Shown);
            ASSERT_GT(counting.Checks(), 2u);
            for (std::uint64_t check = 1; check <= counting.Checks(); ++check) {
                SCOPED_TRACE("check " + std::to_string(check));
                MainWindowModel window;
                Engine engine(window);
                Type(window, engine, sweep.operation, kNumber1, kNumber2);
                window.chkTausender.Value = group;
                const MainWindowModel before = window;
                const std::size_t bytesBefore = testing::BytesInUse() - WindowBytes(window);

                RunControl control;
                control.StopAtCheck(check);
                ASSERT_EQ(engine.Calculate(control), Outcome::Stopped);
                EXPECT_TRUE(window == before);
                EXPECT_LE(control.WorkDone(), control.WorkKnown());
                EXPECT_LE(testing::BytesInUse() - WindowBytes(window), bytesBefore + 1024);

                ASSERT_EQ(engine.Calculate(), Outcome::Shown);
                EXPECT_TRUE(window == reference);
            }
        }
}

}  // namespace
}  // namespace quorvel
