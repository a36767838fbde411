#include "CtrlC.h"

#include <atomic>
#include <csignal>

namespace quorvel::cli {
namespace {

// Only a lock-free atomic may be touched inside a signal handler.
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<bool> pressed{false};

extern "C" void NoteCtrlC(int) {
    pressed.store(true, std::memory_order_relaxed);
}

}  // namespace

#if defined(_WIN32)

CtrlCCatcher::CtrlCCatcher() {
    pressed.store(false, std::memory_order_relaxed);
    std::signal(SIGINT, NoteCtrlC);
}

CtrlCCatcher::~CtrlCCatcher() {
    std::signal(SIGINT, SIG_DFL);
}

void IgnoreBrokenPipes() {}  // a failed write is an error there already

#else

CtrlCCatcher::CtrlCCatcher() {
    pressed.store(false, std::memory_order_relaxed);
    struct sigaction action {};
    action.sa_handler = NoteCtrlC;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a read of standard input returns at once
    sigaction(SIGINT, &action, nullptr);
}

CtrlCCatcher::~CtrlCCatcher() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

void IgnoreBrokenPipes() {
    std::signal(SIGPIPE, SIG_IGN);
}

#endif

bool CtrlCCatcher::Pressed() noexcept {
    return pressed.load(std::memory_order_relaxed);
}

}  // namespace quorvel::cli
