// The thread beside a calculation: Ctrl+C becomes the run's stop request, and a long run
// shows its progress on one line that is cleared at the end.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

#include "CtrlC.h"
#include "RunWatcher.h"

namespace quorvel::cli {
namespace {

using namespace std::chrono_literals;

// Waits, without a time limit that a slow machine could miss, for what the watcher does.
template <typename Condition>
bool Eventually(Condition condition) {
    for (int i = 0; i < 3000 && !condition(); ++i) std::this_thread::sleep_for(10ms);
    return condition();
}

TEST(RunWatcher, CtrlCBecomesAStopRequest) {
    const CtrlCCatcher ctrlC;
    RunControl control;
    std::stop_source stop;
    const RunWatcher watcher(control, stop, {});
    EXPECT_FALSE(stop.stop_requested());
    std::raise(SIGINT);
    EXPECT_TRUE(CtrlCCatcher::Pressed());
    EXPECT_TRUE(Eventually([&] { return stop.stop_requested(); }));
}

TEST(RunWatcher, ANewCatcherForgetsAnEarlierCtrlC) {
    {
        const CtrlCCatcher first;
        std::raise(SIGINT);
    }
    const CtrlCCatcher second;
    EXPECT_FALSE(CtrlCCatcher::Pressed());
}

TEST(RunWatcher, ProgressText) {
    const struct {
        std::uint64_t done, known;
        const char* text;
    } cases[] = {
        {0, 0, "quorvel-cli: calculating ..."},
        {0, 8, "quorvel-cli: calculating, 0 % done"},
        {1, 4, "quorvel-cli: calculating, 25 % done"},
        {999, 1000, "quorvel-cli: calculating, 99 % done"},
        {5, 4, "quorvel-cli: calculating, 100 % done"},  // known grows later than done
    };
    for (const auto& c : cases) EXPECT_EQ(ProgressText(c.done, c.known), c.text) << c.text;
}

// A stream that says when something was written to it; read only after the watcher ended.
class WatchedStream : public std::stringbuf {
  public:
    std::atomic<bool> written{false};

  protected:
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        const auto result = std::stringbuf::xsputn(text, count);
        written = true;
        return result;
    }
    int_type overflow(int_type c) override {
        const auto result = std::stringbuf::overflow(c);
        written = true;
        return result;
    }
};

TEST(RunWatcher, ProgressLineShownAndClearedAtTheEnd) {
    WatchedStream buffer;
    std::ostream out(&buffer);
    RunControl control;
    control.AddKnown(4);
    control.AddDone(1);
    {
        const RunWatcher watcher(control, std::stop_source(), {&out, 0ms});
        ASSERT_TRUE(Eventually([&] { return buffer.written.load(); }));
    }
    const std::string line = "quorvel-cli: calculating, 25 % done";
    const std::string blank(line.size(), ' ');
    EXPECT_EQ(buffer.str().substr(0, line.size() + 1), "\r" + line);
    EXPECT_TRUE(buffer.str().ends_with("\r" + blank + "\r")) << buffer.str();
}

TEST(RunWatcher, NoProgressLineForAShortRun) {
    std::ostringstream out;
    RunControl control;
    { const RunWatcher watcher(control, std::stop_source(), {&out, 1h}); }
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace quorvel::cli
