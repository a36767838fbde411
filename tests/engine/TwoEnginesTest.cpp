// Two engines calculating at once on two threads, each on its own window and with its own
// RunControl, while a third thread reads their progress: each shows what it shows alone.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <string>
#include <thread>

#include "Engine.h"

namespace quorvel {
namespace {

// Builds a digit text from '1' to '9' only, so it never starts with a zero, and the same length
// and seed give the same text every time; the runs alone and together therefore see identical
// inputs.
std::string Digits(std::size_t length, unsigned seed) {
    std::string digits(length, '0');
    for (std::size_t i = 0; i < length; ++i)
        digits[i] = static_cast<char>('1' + (i * 7 + seed * 3 + i / 13) % 9);
    return digits;
}

// Runs one whole calculation on a fresh window with its own Engine and a limit of 5000 fraction
// digits. With a null control it uses a local RunControl, so the sequential reference runs need no
// shared control.
MainWindowModel Calculated(Operation operation, const std::string& input1,
                           const std::string& input2, RunControl* control) {
    MainWindowModel window;
    Engine engine(window);
    SelectOperation(window, operation);
    engine.ShowOperation();
    window.tfNachkommaStellen.Text = "5000";
    window.tfInput1.Text = input1;
    window.tfInput2.Text = input2;
    RunControl own;
    // Any outcome other than Shown fails the test here, but the window is still returned for the
    // comparison.
    EXPECT_EQ(engine.Calculate(control ? *control : own), Outcome::Shown);
    return window;
}

TEST(TwoEngines, CalculateAtOnceAsEachAlone) {
    const std::string a = Digits(200'000, 1), b = Digits(150'000, 2) + "," + Digits(999, 3);
    const std::array<Operation, 2> operations = {Operation::Multiplikation, Operation::Division};
    std::array<MainWindowModel, 2> alone;
    // The reference windows are computed one after the other before any thread starts, so the
    // threaded results have something independent to match.
    for (std::size_t i = 0; i < 2; ++i) alone[i] = Calculated(operations[i], a, b, nullptr);

    std::array<RunControl, 2> controls;
    std::array<MainWindowModel, 2> together;
    // Counts the threads still calculating: each thread decrements it only after storing its
    // window, and the main thread keeps reading progress until it reaches zero.
    std::atomic<int> running = 2;
    {
        // The jthreads join when this block ends, so both windows in together are fully written
        // before the comparison below.
        std::array<std::jthread, 2> threads;
        for (std::size_t i = 0; i < 2; ++i)
            threads[i] = std::jthread([&, i] {
                together[i] = Calculated(operations[i], a, b, &controls[i]);
                --running;
            });
        while (running > 0) {
            for (const RunControl& control : controls) {
                const std::uint64_t done = control.WorkDone();
                // Progress read from another thread during a run must never show more work done
                // than work known.
                EXPECT_LE(done, control.WorkKnown());
            }
            std::this_thread::yield();
        }
    }
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(together[i] == alone[i]) << i;
        // A finished run must report all of its known work as done.
        EXPECT_EQ(controls[i].WorkDone(), controls[i].WorkKnown());
    }
}

}  // namespace
}  // namespace quorvel
