#pragma once
// The text of the text view, held once as UTF-8 as the program writes it. Places in it are
// byte offsets that start a character; a line break ("\r\n", "\n" or "\r") is one character
// and no place lies inside it. Screen readers and the clipboard count characters as Qt does
// (UTF-16 units, a line break as one "\n"); the conversion walks at most one block of the text,
// so it costs the same at the end of five million characters as at the start.

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

namespace quorvel::ui {

class ViewText {
  public:
    void Assign(std::string text);
    const std::string& utf8() const { return text_; }
    std::size_t size() const { return text_.size(); }
    bool empty() const { return text_.empty(); }

    // The line break at or after byte; limit (at most size()) when there is none before it.
    std::size_t ParagraphEnd(std::size_t byte, std::size_t limit = std::string::npos) const;
    // The first byte of the paragraph that holds byte.
    std::size_t ParagraphStart(std::size_t byte) const;
    // Bytes of the line break at byte: 2 for "\r\n", 1 for "\n" or "\r", 0 for anything else.
    std::size_t BreakLength(std::size_t byte) const;

    // The next and the previous place, one character on; a line break is one character.
    std::size_t Next(std::size_t byte) const;
    std::size_t Previous(std::size_t byte) const;

    // Characters as shown (UTF-16 units, a line break as one) before byte, and back.
    std::size_t CharacterAt(std::size_t byte) const;
    std::size_t ByteAt(std::size_t character) const;
    std::size_t CharacterCount() const { return CharacterAt(text_.size()); }
    // The same within a stretch, for a line: units of bytes [from, to), and the place reached
    // units on from from.
    std::size_t Units(std::size_t from, std::size_t to) const;
    std::size_t Advance(std::size_t from, std::size_t units) const;

    // Bytes [from, to) as shown: every line break becomes "\n".
    QString Shown(std::size_t from, std::size_t to) const;

    // The word, the run of blanks, or the single other character at byte, for a double click:
    // [WordStart, WordEnd). A word is a run of letters and digits.
    std::size_t WordStart(std::size_t byte) const;
    std::size_t WordEnd(std::size_t byte) const;
    // Where Ctrl+Shift+Right and Ctrl+Shift+Left go: the next word's start, this word's start.
    std::size_t NextWordStart(std::size_t byte) const;
    std::size_t PreviousWordStart(std::size_t byte) const;

  private:
    // Characters before every block of kBlock bytes, counted on first use.
    const std::vector<std::size_t>& Checkpoints() const;

    std::string text_;
    mutable std::vector<std::size_t> checkpoints_;
};

}  // namespace quorvel::ui
