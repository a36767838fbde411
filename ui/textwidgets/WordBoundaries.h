#pragma once
// Words in a UTF-8 text, for double clicks and Ctrl+arrows: a word is a run of letters and
// digits, with "." and "," between two digits belonging to the number; characters of other
// scripts count as letters. Places are byte offsets that start a character. The line edit
// and the text view step over characters differently (the text view takes "\r\n" as one), so
// the walkers take the text's own steps: steps.Next(byte) and steps.Previous(byte). A text is
// anything with size(), empty() and its bytes by offset, text[byte].

#include <cstddef>
#include <string_view>

namespace quorvel::ui {

// Whether a UTF-8 byte continues a character rather than starting one.
inline bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

inline bool IsAsciiDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

// The start of the next and of the previous code point; byte < text.size(), and byte > 0.
inline std::size_t NextCodePoint(std::string_view text, std::size_t byte) {
    do ++byte;
    while (byte < text.size() && IsContinuation(text[byte]));
    return byte;
}

inline std::size_t PreviousCodePoint(std::string_view text, std::size_t byte) {
    do --byte;
    while (byte > 0 && IsContinuation(text[byte]));
    return byte;
}

namespace text_words {

enum class Kind { Word, Space, Other };

template <typename Text>
Kind KindAt(const Text& text, std::size_t byte) {
    const char c = text[byte];
    if (IsAsciiDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
        static_cast<unsigned char>(c) >= 0x80) {
        return Kind::Word;
    }
    if (c == ' ' || c == '\t') return Kind::Space;
    const bool insideNumber = (c == '.' || c == ',') && byte > 0 && byte + 1 < text.size() &&
                              IsAsciiDigit(text[byte - 1]) && IsAsciiDigit(text[byte + 1]);
    return insideNumber ? Kind::Word : Kind::Other;
}

// The word, the run of blanks, or the single other character at byte (the last one for the
// end of the text) spans [WordStart, WordEnd).
template <typename Text, typename Steps>
std::size_t WordStart(const Text& text, std::size_t byte, const Steps& steps) {
    if (text.empty()) return 0;
    if (byte >= text.size()) byte = steps.Previous(text.size());
    const Kind kind = KindAt(text, byte);
    if (kind != Kind::Other) {
        while (byte > 0 && KindAt(text, steps.Previous(byte)) == kind) byte = steps.Previous(byte);
    }
    return byte;
}

template <typename Text, typename Steps>
std::size_t WordEnd(const Text& text, std::size_t byte, const Steps& steps) {
    if (text.empty()) return 0;
    if (byte >= text.size()) byte = steps.Previous(text.size());
    const Kind kind = KindAt(text, byte);
    byte = steps.Next(byte);
    if (kind != Kind::Other) {
        while (byte < text.size() && KindAt(text, byte) == kind) byte = steps.Next(byte);
    }
    return byte;
}

// Where Ctrl+Right goes: past this word and the blanks after it.
template <typename Text, typename Steps>
std::size_t NextWordStart(const Text& text, std::size_t byte, const Steps& steps) {
    if (byte >= text.size()) return text.size();
    const Kind kind = KindAt(text, byte);
    byte = steps.Next(byte);
    if (kind == Kind::Word) {
        while (byte < text.size() && KindAt(text, byte) == Kind::Word) byte = steps.Next(byte);
    }
    while (byte < text.size() && KindAt(text, byte) == Kind::Space) byte = steps.Next(byte);
    return byte;
}

// Where Ctrl+Left goes: back over blanks to the start of the word before them.
template <typename Text, typename Steps>
std::size_t PreviousWordStart(const Text& text, std::size_t byte, const Steps& steps) {
    while (byte > 0 && KindAt(text, steps.Previous(byte)) == Kind::Space)
        byte = steps.Previous(byte);
    if (byte == 0) return 0;
    byte = steps.Previous(byte);
    if (KindAt(text, byte) == Kind::Word) {
        while (byte > 0 && KindAt(text, steps.Previous(byte)) == Kind::Word)
            byte = steps.Previous(byte);
    }
    return byte;
}

}  // namespace text_words
}  // namespace quorvel::ui
