#include "NumberArgument.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "Limits.h"

namespace quorvel::cli {
namespace {

void DropOneLineEnd(std::string& text) {
    if (text.ends_with("\r\n")) {
        text.resize(text.size() - 2);
    } else if (text.ends_with('\n')) {
        text.pop_back();
    }
}

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // Numbers are ASCII: skip eight plain bytes at a time.
        if (i + 8 <= text.size()) {
            std::uint64_t eight;
            std::memcpy(&eight, text.data() + i, 8);
            if ((eight & 0x8080808080808080u) == 0) {
                i += 8;
                continue;
            }
        }
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80                    ? 1
                                   : lead >= 0xC2 && lead <= 0xDF ? 2
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                  : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        if (length >= 3) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
                (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
                return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

std::variant<NumberText, NumberError> ReadNumberArgument(const std::string& argument) {
    if (!argument.starts_with('@')) return NumberText{argument};

    const std::filesystem::path path = argument.substr(1);
    const std::string shown = "\"" + path.string() + "\"";
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return NumberError{"cannot read " + shown + ": it is a directory"};
    }
    if (!std::filesystem::exists(path, error)) {
        return NumberError{"cannot read " + shown + ": no such file"};
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) return NumberError{"cannot open " + shown};
    // Read no more than the longest number the window takes (4 bytes a character, a line end)
    // and one byte beyond, so that an endless device or a huge file costs nothing.
    constexpr std::size_t kMostBytes = 4 * kMaxFieldChars + 2;
    // Straight into the text, in pieces of the size the file says it has (a device says 0).
    const std::uintmax_t fileSize = std::filesystem::file_size(path, error);
    const std::size_t piece =
        std::clamp<std::uintmax_t>(error ? 0 : fileSize + 1, 1 << 16, kMostBytes + 1);
    std::string text;
    while (text.size() <= kMostBytes) {
        const std::size_t before = text.size();
        text.resize(before + piece);
        file.read(text.data() + before, static_cast<std::streamsize>(piece));
        text.resize(before + static_cast<std::size_t>(file.gcount()));
        if (file.gcount() == 0 || !file) break;
    }
    if (file.bad()) return NumberError{"error while reading " + shown};
    const std::string tooLong = "cannot use " + shown + ": a number has at most " +
                                std::to_string(kMaxFieldChars) + " characters";
    if (text.size() > kMostBytes) return NumberError{tooLong};
    if (text.find('\0') != std::string::npos)
        return NumberError{"cannot use " + shown + ": it holds binary data, not text"};
    if (!IsUtf8(text)) return NumberError{"cannot use " + shown + ": it is not UTF-8 text"};
    DropOneLineEnd(text);
    if (LongerThanField(text)) return NumberError{tooLong};
    return NumberText{std::move(text)};
}

}  // namespace quorvel::cli
