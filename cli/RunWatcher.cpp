#include "RunWatcher.h"

#include <algorithm>
#include <ostream>

#include "CtrlC.h"

namespace quorvel::cli {
namespace {

using namespace std::chrono_literals;

constexpr auto kCtrlCPoll = 20ms;       // how soon Ctrl+C becomes a stop request
constexpr auto kProgressEvery = 250ms;  // how often the progress line changes

}  // namespace

std::string ProgressText(std::uint64_t done, std::uint64_t known) {
    std::string text = "quorvel-cli: calculating";
    if (known == 0) return text + " ...";
    const std::uint64_t percent = std::min<std::uint64_t>(done, known) * 100 / known;
    return text + ", " + std::to_string(percent) + " % done";
}

RunWatcher::RunWatcher(const RunControl& control, std::stop_source stop, ProgressDisplay display)
    : control_(control),
      stop_(std::move(stop)),
      display_(display),
      thread_([this](std::stop_token end) { Watch(std::move(end)); }) {}

RunWatcher::~RunWatcher() {
    thread_.request_stop();
    thread_.join();
    if (shownLength_ > 0) Show("");
}

void RunWatcher::Watch(std::stop_token end) {
    const auto start = std::chrono::steady_clock::now();
    auto nextProgress = start + display_.after;
    std::unique_lock lock(mutex_);
    while (!end.stop_requested()) {
        // Wakes for the end of the run at once, otherwise every few milliseconds.
        wakeUp_.wait_for(lock, end, kCtrlCPoll, [] { return false; });
        if (CtrlCCatcher::Pressed()) stop_.request_stop();
        const auto now = std::chrono::steady_clock::now();
        if (display_.out != nullptr && !end.stop_requested() && now >= nextProgress) {
            Show(ProgressText(control_.WorkDone(), control_.WorkKnown()));
            nextProgress = now + kProgressEvery;
        }
    }
}

// Overwrites the line shown before; a shorter text blanks the rest of it.
void RunWatcher::Show(std::string text) {
    const std::size_t length = text.size();
    if (length < shownLength_) text.append(shownLength_ - length, ' ');
    *display_.out << '\r' << text;
    if (length < shownLength_) *display_.out << '\r' << text.substr(0, length);
    display_.out->flush();
    shownLength_ = length;
}

}  // namespace quorvel::cli
