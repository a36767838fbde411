#pragma once
// A second thread beside a running calculation: it turns Ctrl+C into the run's stop request
// and, where asked, shows the run's progress on one line that it rewrites in place.

#include <chrono>
#include <condition_variable>
#include <iosfwd>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "RunControl.h"

namespace quorvel::cli {

struct ProgressDisplay {
    std::ostream* out = nullptr;            // a terminal's stream, or nullptr for no progress line
    std::chrono::milliseconds after{1000};  // shown only for a run that takes longer
};

// The progress line for `done` of `known` units of work, without line end.
std::string ProgressText(std::uint64_t done, std::uint64_t known);

class RunWatcher {
  public:
    // Watches `control` until destroyed; Ctrl+C (CtrlCCatcher::Pressed) calls
    // stop.request_stop(). `control` and `display.out` must outlive the watcher.
    RunWatcher(const RunControl& control, std::stop_source stop, ProgressDisplay display);
    ~RunWatcher();  // ends the thread and clears a progress line it showed
    RunWatcher(const RunWatcher&) = delete;
    RunWatcher& operator=(const RunWatcher&) = delete;

  private:
    void Watch(std::stop_token end);
    void Show(std::string text);

    const RunControl& control_;
    std::stop_source stop_;
    ProgressDisplay display_;
    std::size_t shownLength_ = 0;  // of the progress line on screen, 0 when none
    std::mutex mutex_;
    std::condition_variable_any wakeUp_;
    std::jthread thread_;  // last: starts once everything above is set
};

}  // namespace quorvel::cli
