/*
 * Keeps a text as UTF-8 and maps its bytes to the UTF-16 positions of the text as shown, where
 * each line break is one "\n". Checkpoints holds the shown count every 4096 bytes. It is made on
 * first use and dropped by Assign, so CharacterAt and ByteAt count at most one block byte by byte.
 * "\r\n", "\r" and "\n" each count as one break.
 */
#include "ViewText.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "WordBoundaries.h"

namespace quorvel::ui {
namespace {

// Bytes per checkpoint of the character count.
constexpr std::size_t kBlock = 4096;

}  // namespace

void ViewText::Assign(std::string text) {
    text_ = std::move(text);
    checkpoints_.clear();
}

std::size_t ViewText::ParagraphEnd(std::size_t byte, std::size_t limit) const {
    limit = std::min(limit, text_.size());
    if (byte >= limit) return limit;
    const char* from = text_.data() + byte;
    // The first "\n" bounds the search for "\r", and the earlier of the two wins: in "ab\r\ncd"
    // from 0 the "\n" at 3 bounds it and the "\r" at 2 is returned.
    const auto* lineFeed = static_cast<const char*>(std::memchr(from, '\n', limit - byte));
    const std::size_t end =
        lineFeed != nullptr ? static_cast<std::size_t>(lineFeed - text_.data()) : limit;
    const auto* carriageReturn = static_cast<const char*>(std::memchr(from, '\r', end - byte));
    return carriageReturn != nullptr ? static_cast<std::size_t>(carriageReturn - text_.data())
                                     : end;
}

std::size_t ViewText::ParagraphStart(std::size_t byte) const {
    if (byte == 0) return 0;
    // Searching from byte - 1 lets a break just before byte count, so the byte right after "\r\n"
    // starts its own paragraph.
    const std::size_t last = text_.find_last_of("\r\n", byte - 1);
    return last == std::string::npos ? 0 : last + 1;
}

std::size_t ViewText::BreakLength(std::size_t byte) const {
    if (byte >= text_.size()) return 0;
    if (text_[byte] == '\n') return 1;
    if (text_[byte] != '\r') return 0;
    return byte + 1 < text_.size() && text_[byte + 1] == '\n' ? 2 : 1;
}

std::size_t ViewText::Next(std::size_t byte) const {
    if (byte >= text_.size()) return text_.size();
    if (const std::size_t lineBreak = BreakLength(byte)) return byte + lineBreak;
    return NextCodePoint(text_, byte);
}

std::size_t ViewText::Previous(std::size_t byte) const {
    if (byte == 0) return 0;
    // A "\r\n" before byte is stepped back over whole, as Next steps over it.
    if (byte >= 2 && text_[byte - 2] == '\r' && text_[byte - 1] == '\n') return byte - 2;
    return PreviousCodePoint(text_, byte);
}

namespace {

// UTF-16 units the byte at i adds to the shown text: a lead byte of four starts a surrogate
// pair, and the "\n" of "\r\n" joins the "\r" in one shown line break.
std::size_t UnitsOf(const std::string& text, std::size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Two- and three-byte sequences are one UTF-16 unit, counted on the lead byte: C3 A9 counts 1
    // + 0. A four-byte character counts 2 + 0 + 0 + 0.
    if ((byte & 0xC0) == 0x80) return 0;
    if (byte >= 0xF0) return 2;
    if (byte == '\n' && i > 0 && text[i - 1] == '\r') return 0;
    return 1;
}

// Whether a place may stand at byte i: the start of a character, not inside "\r\n".
bool StartsCharacter(const std::string& text, std::size_t i) {
    return i >= text.size() ||
           (!IsContinuation(text[i]) && !(text[i] == '\n' && i > 0 && text[i - 1] == '\r'));
}

}  // namespace

const std::vector<std::size_t>& ViewText::Checkpoints() const {
    if (!checkpoints_.empty()) return checkpoints_;
    checkpoints_.reserve(text_.size() / kBlock + 1);
    std::size_t units = 0;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        // checkpoints_[k] is the shown count before byte k * 4096: 10000 bytes give entries for 0,
        // 4096 and 8192 plus the total. An empty text gives only the total 0.
        if (i % kBlock == 0) checkpoints_.push_back(units);
        units += UnitsOf(text_, i);
    }
    checkpoints_.push_back(units);  // the whole text, at the end
    return checkpoints_;
}

std::size_t ViewText::Units(std::size_t from, std::size_t to) const {
    std::size_t units = 0;
    for (std::size_t i = from; i < to; ++i) units += UnitsOf(text_, i);
    return units;
}

std::size_t ViewText::Advance(std::size_t from, std::size_t units) const {
    std::size_t i = from;
    std::size_t counted = 0;
    // Once enough units are counted, the walk goes on to a character's start, so it never stops
    // inside a character or between "\r" and "\n". One unit into a four-byte character lands after
    // all four bytes.
    while (i < text_.size() && (counted < units || !StartsCharacter(text_, i))) {
        counted += UnitsOf(text_, i);
        ++i;
    }
    return i;
}

std::size_t ViewText::CharacterAt(std::size_t byte) const {
    byte = std::min(byte, text_.size());
    const std::vector<std::size_t>& checkpoints = Checkpoints();
    if (byte == text_.size()) return checkpoints.back();
    const std::size_t block = byte / kBlock;
    // For byte 9000: block 2, its checkpoint plus the units of bytes 8192 to 8999.
    return checkpoints[block] + Units(block * kBlock, byte);
}

std::size_t ViewText::ByteAt(std::size_t character) const {
    const std::vector<std::size_t>& checkpoints = Checkpoints();
    if (character >= checkpoints.back()) return text_.size();
    // The last block that starts at or before the character, then byte by byte.
    const auto after = std::upper_bound(checkpoints.begin(), checkpoints.end() - 1, character);
    const auto block = static_cast<std::size_t>(after - checkpoints.begin()) - 1;
    return Advance(block * kBlock, character - checkpoints[block]);
}

QString ViewText::Shown(std::size_t from, std::size_t to) const {
    assert(from <= to && to <= text_.size());
    QString shown = QString::fromUtf8(text_.data() + from, static_cast<qsizetype>(to - from));
    // Replacing "\r\n" first keeps it a single "\n", as UnitsOf counts it; a piece without "\r"
    // skips both passes.
    if (std::memchr(text_.data() + from, '\r', to - from) != nullptr) {
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    return shown;
}

std::size_t ViewText::WordStart(std::size_t byte) const {
    return text_words::WordStart(text_, byte, *this);
}

std::size_t ViewText::WordEnd(std::size_t byte) const {
    return text_words::WordEnd(text_, byte, *this);
}

std::size_t ViewText::NextWordStart(std::size_t byte) const {
    return text_words::NextWordStart(text_, byte, *this);
}

std::size_t ViewText::PreviousWordStart(std::size_t byte) const {
    return text_words::PreviousWordStart(text_, byte, *this);
}

}  // namespace quorvel::ui
