#pragma once
// One calculation as a user at a terminal runs it: Ctrl+C stops it, and a long run shows its
// progress on standard error.

#include "CalculationRunner.h"
#include "RunWatcher.h"

namespace quorvel::cli {

// Runs the request on a fresh window, with a RunWatcher beside it where the run may take
// long. Needs a CtrlCCatcher alive; gives Outcome::Stopped, whatever the window shows, when
// Ctrl+C came before the run or while it ran.
CalculationResult RunWatched(CalculationRequest request, ProgressDisplay display);

// Whether standard error is a terminal, where a progress line belongs.
bool StandardErrorIsTerminal();

}  // namespace quorvel::cli
