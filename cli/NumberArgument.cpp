#include "NumberArgument.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#if defined(_WIN32)
#include <cstdio>
#else
#include <unistd.h>

#include <cerrno>
#endif

#include "CtrlC.h"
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

// The longest text a number may come as: 4 bytes a character and a line end.
constexpr std::size_t kMostBytes = 4 * kMaxFieldChars + 2;

std::string TooLong(const std::string& shown) {
    return "cannot use " + shown + ": a number has at most " + std::to_string(kMaxFieldChars) +
           " characters";
}

// The checks every number text passes, wherever it came from; `text` holds at most one byte
// beyond kMostBytes.
std::variant<NumberText, NumberError> CheckedNumber(std::string text, const std::string& shown) {
    if (text.size() > kMostBytes) return NumberError{TooLong(shown)};
    if (text.find('\0') != std::string::npos)
        return NumberError{"cannot use " + shown + ": it holds binary data, not text"};
    if (!IsUtf8(text)) return NumberError{"cannot use " + shown + ": it is not UTF-8 text"};
    DropOneLineEnd(text);
    if (LongerThanField(text)) return NumberError{TooLong(shown)};
    return NumberText{std::move(text)};
}

std::variant<NumberText, NumberError> ReadFile(const std::filesystem::path& path) {
    const std::string shown = "\"" + path.string() + "\"";
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return NumberError{"cannot read " + shown + ": it is a directory"};
    }
    if (!std::filesystem::exists(path, error)) {
        return NumberError{"cannot read " + shown + ": no such file"};
    }
    // A file too long for any number is refused before a byte of it is read.
    const std::uintmax_t fileSize = std::filesystem::file_size(path, error);
    if (!error && fileSize > kMostBytes) return NumberError{TooLong(shown)};
    std::ifstream file(path, std::ios::binary);
    if (!file) return NumberError{"cannot open " + shown};
    // Straight into the text, in pieces of the size the file says it has (a device says 0),
    // never more than one byte beyond the longest number, so an endless device costs nothing.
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
    return CheckedNumber(std::move(text), shown);
}

// Standard input up to its end, or until Ctrl+C interrupts the wait for more; at most one
// byte beyond the longest number.
std::variant<NumberText, NumberError> ReadStandardInput() {
    const std::string shown = "standard input";
    std::string text;
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    while (text.size() <= kMostBytes) {
        const std::size_t before = text.size();
        const std::size_t wanted = std::min(kPiece, kMostBytes + 1 - before);
        text.resize(before + wanted);
#if defined(_WIN32)
        const std::size_t got = std::fread(text.data() + before, 1, wanted, stdin);
        text.resize(before + got);
        if (got == 0) {
            if (std::ferror(stdin)) return NumberError{"error while reading " + shown};
            break;
        }
#else
        const ssize_t got = read(STDIN_FILENO, text.data() + before, wanted);
        text.resize(before + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got == 0 || (got < 0 && errno == EINTR && CtrlCCatcher::Pressed())) break;
        if (got < 0 && errno != EINTR) return NumberError{"error while reading " + shown};
#endif
    }
    return CheckedNumber(std::move(text), shown);
}

}  // namespace

bool ReadsStandardInput(const std::string& argument) {
    return argument == "@-";
}

std::variant<NumberText, NumberError> ReadNumberArgument(const std::string& argument) {
    if (ReadsStandardInput(argument)) return ReadStandardInput();
    if (!argument.starts_with('@')) return NumberText{argument};
    return ReadFile(argument.substr(1));
}

}  // namespace quorvel::cli
