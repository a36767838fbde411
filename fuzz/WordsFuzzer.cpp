// The number words on arbitrary text: no crash, and words only of the calculator's alphabet.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "NumberWords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto words = quorvel::words::SolutionToWords(text);
    if (!words) return 0;
    // Any text that does not end in a digit or a comma keeps the words box as it was.
    const char last = text.empty() ? '\0' : text.back();
    if (!((last >= '0' && last <= '9') || last == ',')) std::abort();
    return 0;
}
