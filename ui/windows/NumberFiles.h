#pragma once
// Numbers in text files: a file read whole into the UTF-8 text a field takes, and a field's
// text written whole into a file. Each failure comes back as a German sentence for the user.

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel::ui {

struct LoadedNumber {
    std::string text;  // the file's text without one final line end; empty after a failure
    QString failure;   // what went wrong, for the user; empty when the text was read
};

// Reads the text file at path for a field that takes at most maxCharacters characters. One
// final "\n" or "\r\n" is dropped. A folder, a missing or unreadable file, a file with NUL
// bytes or that is not UTF-8, and a text too long for the field fail.
LoadedNumber LoadNumber(const QString& path, std::size_t maxCharacters);

// Writes text to path exactly, replacing the file at once or not at all where the folder
// allows (a device or a folder without room for a new file is written in place). Returns what
// went wrong, empty on success.
QString SaveText(const QString& path, std::string_view text);

// Whether text is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsUtf8(std::string_view text);

}  // namespace quorvel::ui
