#pragma once
// Ctrl+C (SIGINT) while quorvel-cli reads its numbers or calculates. The handler only notes
// the key: a stop request is not safe inside a signal handler, so a watching thread turns
// the note into one (see RunWatcher.h).

namespace quorvel::cli {

// While an object lives, Ctrl+C is noted instead of ending the process; afterwards it ends
// the process as usual. Reads of standard input are interrupted by it (no restart).
class CtrlCCatcher {
  public:
    CtrlCCatcher();   // forgets an earlier Ctrl+C and takes over SIGINT
    ~CtrlCCatcher();  // gives SIGINT its default action back
    CtrlCCatcher(const CtrlCCatcher&) = delete;
    CtrlCCatcher& operator=(const CtrlCCatcher&) = delete;

    // Whether Ctrl+C was pressed since the last catcher was made; safe from any thread.
    static bool Pressed() noexcept;
};

// Writing into a closed pipe gives a write error to check instead of ending the process.
void IgnoreBrokenPipes();

}  // namespace quorvel::cli
