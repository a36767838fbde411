#include "HeapSetup.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#if defined(__linux__) && defined(__GLIBC__)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "Limits.h"
#include "NumberArgument.h"

namespace quorvel::cli {

namespace {

// The size of what standard input holds: a file's size, or, for a pipe or a terminal whose
// end is not known, as much as a number may have.
std::uintmax_t StandardInputBytes() {
#if defined(__linux__) && defined(__GLIBC__)
    struct stat status;
    if (fstat(STDIN_FILENO, &status) == 0 && S_ISREG(status.st_mode))
        return static_cast<std::uintmax_t>(status.st_size);
#endif
    return kMaxFieldChars;
}

}  // namespace

std::uintmax_t InputBytes(int argc, const char* const* argv) {
    std::uintmax_t bytes = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::error_code error;
        if (ReadsStandardInput(argv[i])) {
            bytes += StandardInputBytes();
        } else if (argument.starts_with('@')) {
            const std::uintmax_t fileSize = std::filesystem::file_size(argv[i] + 1, error);
            bytes += error ? 0 : fileSize;
        }
        bytes += argument.size();
    }
    return bytes;
}

}  // namespace quorvel::cli
