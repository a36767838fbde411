// Long kernel calls under a run control: a stop requested at any checkpoint ends the call with
// StopRequested (leaks show in the sanitizer build), on one thread and on all; progress never
// runs ahead of the work known and reaches it at the end.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stop_token>

#include "Checkpoints.h"
#include "FastKernels.h"
#include "Parallel.h"
#include "RandomNumbers.h"

namespace quorvel::kernels {
namespace {

using reference::RandomDigits;

struct Call {
    const char* name;
    std::function<void()> run;
};

// A product, a sum and a division of about a million digits: long transforms, Newton steps,
// text in pieces.
std::vector<Call> Calls() {
    std::mt19937_64 rng(31);
    const std::string a = RandomDigits(rng, 2'400'000), b = RandomDigits(rng, 1'000'000);
    const std::string dividend = RandomDigits(rng, 700'000), divisor = RandomDigits(rng, 300'000);
    return {
        {"product", [a, b] { MultiplyFast(a, b); }},
        {"sum", [a, b] { AddFast(a, b); }},
        {"quotient", [dividend, divisor] { DivideFast(dividend, divisor, 100); }},
    };
}

// Checkpoints of one run, counted on the thread that runs it and its workers.
std::size_t CountCheckpoints(const Call& call) {
    RunControl control;
    const ScopedRunControl scoped(&control);
    std::atomic<std::size_t> count{0};
    const std::function<void()> hook = [&count] { ++count; };
    const ScopedCheckpointHook counting(hook);
    call.run();
    return count;
}

class StopAtCheckpoint : public ::testing::TestWithParam<std::size_t> {};

TEST_P(StopAtCheckpoint, EveryCheckpointStops) {
    const ScopedThreads threads(GetParam());
    for (const Call& call : Calls()) {
        SCOPED_TRACE(call.name);
        const std::size_t checkpoints = CountCheckpoints(call);
        ASSERT_GT(checkpoints, 2u);
        for (std::size_t stopAt = 1; stopAt <= checkpoints; ++stopAt) {
            std::stop_source stop;
            RunControl control(stop.get_token());
            const ScopedRunControl scoped(&control);
            std::atomic<std::size_t> count{0};
            const std::function<void()> hook = [&] {
                if (++count == stopAt) stop.request_stop();
            };
            const ScopedCheckpointHook stopping(hook);
            EXPECT_THROW(call.run(), StopRequested) << "stop at checkpoint " << stopAt;
        }
    }
}

TEST_P(StopAtCheckpoint, ProgressStaysWithinKnownAndReachesIt) {
    const ScopedThreads threads(GetParam());
    for (const Call& call : Calls()) {
        SCOPED_TRACE(call.name);
        RunControl control;
        const ScopedRunControl scoped(&control);
        std::atomic<bool> ahead{false};
        const std::function<void()> hook = [&] {
            if (control.WorkDone() > control.WorkKnown()) ahead = true;
        };
        const ScopedCheckpointHook watching(hook);
        call.run();
        EXPECT_FALSE(ahead);
        EXPECT_GT(control.WorkKnown(), 0u);
        EXPECT_EQ(control.WorkDone(), control.WorkKnown());
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, StopAtCheckpoint, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "One" : "All"; });

}  // namespace
}  // namespace quorvel::kernels
