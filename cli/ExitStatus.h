#pragma once
// Exit statuses of quorvel-cli; the help text lists them for the user.

#include "Engine.h"

namespace quorvel::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitUsageOrFile = 1;  // bad arguments, unreadable @FILE, unreadable input
inline constexpr int kExitRefused = 2;      // the window refused a number (message on stderr)
inline constexpr int kExitInternal = 3;     // an unexpected failure, such as running out of memory
inline constexpr int kExitWriteFailed =
    4;  // the result could not be written (full disk, closed pipe)
inline constexpr int kExitInterrupted = 130;  // stopped by Ctrl+C (SIGINT), as shells count it

// The status of one calculation; a division by zero is a result like any other.
constexpr int ExitStatusFor(Outcome outcome) {
    switch (outcome) {
        case Outcome::Shown:
        case Outcome::DivisionByZero:
            return kExitOk;
        case Outcome::Refused:
            return kExitRefused;
        case Outcome::Stopped:
            return kExitInterrupted;
        case Outcome::OutOfMemory:
        case Outcome::Failed:
            break;
    }
    return kExitInternal;
}

}  // namespace quorvel::cli
