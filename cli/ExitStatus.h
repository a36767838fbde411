#pragma once
// Exit statuses of quorvel-cli; the help text lists them for the user.

namespace quorvel::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitUsageOrFile = 1;  // bad arguments, unreadable @FILE, unreadable input
inline constexpr int kExitRefused = 2;      // the window refused a number (message on stderr)
inline constexpr int kExitInternal = 3;     // an unexpected failure, such as running out of memory

}  // namespace quorvel::cli
