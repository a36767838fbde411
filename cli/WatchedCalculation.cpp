#include "WatchedCalculation.h"

#include <algorithm>
#include <optional>
#include <stop_token>
#include <system_error>
#include <utility>
#if defined(_WIN32)
#include <io.h>

#include <cstdio>
#else
#include <unistd.h>
#endif

#include "CtrlC.h"

namespace quorvel::cli {
namespace {

// Whether a run may take long enough to need its watcher: long numbers, or a division whose
// limit has five digits or more. A shorter run ends within milliseconds, and a Ctrl+C in it
// is seen when it ends; so it saves starting a thread, a good part of a short run's time.
bool MayRunLong(const CalculationRequest& request) {
    constexpr std::size_t kLongNumbers = 64 * 1024;
    constexpr std::ptrdiff_t kLongLimitDigits = 5;
    const std::string& limit = request.tfNachkommaStellen;
    return request.tfInput1.size() + request.tfInput2.size() >= kLongNumbers ||
           (request.operation == Operation::Division &&
            std::count_if(limit.begin(), limit.end(),
                          [](char c) { return c >= '0' && c <= '9'; }) >= kLongLimitDigits);
}

}  // namespace

CalculationResult RunWatched(CalculationRequest request, ProgressDisplay display) {
    std::stop_source stop;
    if (CtrlCCatcher::Pressed()) stop.request_stop();
    RunControl control(stop.get_token());
    CalculationResult result;
    {
        // Where no thread can be made (too little memory for its stack), the run goes on
        // without one; a Ctrl+C then counts once the run has ended.
        std::optional<RunWatcher> watcher;
        try {
            if (MayRunLong(request)) watcher.emplace(control, stop, display);
        } catch (const std::system_error&) {
        }
        result = RunCalculation(std::move(request), &control);
    }
    // A Ctrl+C after the engine's last checkpoint still means: no result wanted.
    if (stop.stop_requested() || CtrlCCatcher::Pressed()) result.outcome = Outcome::Stopped;
    return result;
}

bool StandardErrorIsTerminal() {
#if defined(_WIN32)
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(STDERR_FILENO) == 1;
#endif
}

}  // namespace quorvel::cli
