/*
 * Finds the starts of wrapped lines as byte offsets into a ViewText, lazily and in order from the
 * top. Reset stores the text, font and width and measures the line step once. Find, LineOf and
 * Count call FindMore with growing pieces until they have what they need, and End and LayOut find
 * the next line themselves. starts_ only grows until the next Reset, and next_ marks where finding
 * goes on.
 */
#include "ViewLines.h"

#include <QTextLine>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <string_view>

#include "WordBoundaries.h"

namespace quorvel::ui {
namespace {

// Bytes laid out at a time: first a few dozen lines, about a millisecond; when many lines are
// wanted, larger pieces, since every piece costs a fixed part besides its characters.
constexpr std::size_t kFirstPieceBytes = 8192;
constexpr std::size_t kLargestPieceBytes = 65536;

// Piece sizes run 8192, 16384, 32768, 65536, then stay at 65536.
std::size_t NextPiece(std::size_t piece) {
    return std::min(piece * 2, kLargestPieceBytes);
}

// A line of a plain text editor: its leading counts, and a negative one pulls the next line up.
QTextLine NextLine(QTextLayout& layout, qreal width) {
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
    }
    return line;
}

}  // namespace

void ViewLines::Reset(const ViewText& text, const QFont& font, qreal width) {
    text_ = &text;
    font_ = font;
    // A width below one pixel is taken as one, and LaidOutFor clamps the same way, so widths 0 and
    // 0.5 both match lines made for 1.
    width_ = std::max<qreal>(width, 1);
    option_ = QTextOption();
    option_.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    starts_.clear();
    next_ = 0;
    complete_ = false;

    QTextLayout probe(QStringLiteral(" "), font_);
    probe.setTextOption(option_);
    probe.beginLayout();
    const QTextLine line = NextLine(probe, width_);
    probe.endLayout();
    // A negative leading shortens the step between lines, rounded toward zero: a height of 20 with
    // a leading of -1.5 gives 20 + ceil(-1.5) = 19.
    height_ = line.height() + (line.leading() < 0 ? std::ceil(line.leading()) : 0);
    textHeight_ = line.naturalTextRect().height();
}

bool ViewLines::LaidOutFor(const QFont& font, qreal width) const {
    return font == font_ && std::max<qreal>(width, 1) == width_;
}

std::size_t ViewLines::Find(std::size_t count) {
    for (std::size_t piece = kFirstPieceBytes; !complete_ && starts_.size() < count;
         piece = NextPiece(piece)) {
        FindMore(piece);
    }
    return starts_.size();
}

std::size_t ViewLines::LineOf(std::size_t byte) {
    // Lines are found until next_ passes byte, so the line that holds it is known; at the end of
    // the text the loop stops on complete_.
    for (std::size_t piece = kFirstPieceBytes; !complete_ && byte >= next_;
         piece = NextPiece(piece)) {
        FindMore(piece);
    }
    // The last start at or before byte: with starts 0, 40 and 85, byte 50 gives index 1. The clamp
    // gives 0 while no start is known.
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), byte);
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - starts_.begin() - 1, 0));
}

std::size_t ViewLines::Count() {
    for (std::size_t piece = kFirstPieceBytes; !complete_; piece = NextPiece(piece)) {
        FindMore(piece);
    }
    return starts_.size();
}

std::size_t ViewLines::End(std::size_t line) {
    assert(line < starts_.size());
    // Two more lines are wanted, so the next line's start is known wherever one exists.
    Find(line + 2);
    if (line + 1 == starts_.size()) return text_->size();
    // The next line begins behind the line break, if this one ends its paragraph.
    const std::string& utf8 = text_->utf8();
    std::size_t end = starts_[line + 1];
    if (end > starts_[line] && (utf8[end - 1] == '\n' || utf8[end - 1] == '\r')) {
        end -= end >= starts_[line] + 2 && utf8[end - 2] == '\r' && utf8[end - 1] == '\n' ? 2 : 1;
    }
    return end;
}

bool ViewLines::StartsParagraph(std::size_t line) const {
    const std::size_t start = starts_[line];
    return start == 0 || text_->utf8()[start - 1] == '\n' || text_->utf8()[start - 1] == '\r';
}

bool ViewLines::EndsWithBreak(std::size_t line) {
    return text_->BreakLength(End(line)) > 0;
}

void ViewLines::FindMore(std::size_t bytes) {
    assert(!complete_);
    const ViewText& text = *text_;
    for (std::size_t piece = bytes;; piece *= 2) {
        // Stops at the first line break or at the piece's limit, whichever comes first.
        const std::size_t end = text.ParagraphEnd(next_, next_ + piece);
        const bool wholeParagraph = end == text.size() || text.BreakLength(end) > 0;
        std::size_t cut = end;
        if (!wholeParagraph) {
            // The piece ends after a blank, so that its last word is whole.
            const std::string_view rest = std::string_view(text.utf8()).substr(next_, end - next_);
            const std::size_t blank = rest.rfind(' ');
            // Without a blank, the cut backs off continuation bytes onto a character's first byte.
            // If it reaches next_, the empty piece yields a single line, and the loop doubles the
            // piece.
            if (blank != std::string_view::npos) {
                cut = next_ + blank + 1;
            } else {
                while (cut > next_ && IsContinuation(text.utf8()[cut])) --cut;
            }
        }

        QTextLayout layout(text.Shown(next_, cut), font_);
        layout.setTextOption(option_);
        layout.beginLayout();
        std::vector<int> lineStarts;
        for (QTextLine line = NextLine(layout, width_); line.isValid();
             line = NextLine(layout, width_)) {
            lineStarts.push_back(line.textStart());
        }
        layout.endLayout();
        if (lineStarts.empty()) lineStarts.push_back(0);
        // The last line of a piece may go on in the next one: it is laid out again there.
        if (!wholeParagraph && lineStarts.size() < 2) continue;
        const std::size_t kept = wholeParagraph ? lineStarts.size() : lineStarts.size() - 1;

        std::size_t byte = next_;
        int units = 0;
        for (std::size_t i = 0; i < lineStarts.size(); ++i) {
            // Line starts are UTF-16 offsets into the shown piece, each reached from the one
            // before by Advance: starts 0, 37 and 80 move by 0, 37 and 43 units.
            byte = text.Advance(byte, static_cast<std::size_t>(lineStarts[i] - units));
            units = lineStarts[i];
            if (i < kept) starts_.push_back(byte);
        }
        if (!wholeParagraph) {
            next_ = byte;
        } else if (end == text.size()) {
            complete_ = true;
        } else {
            next_ = end + text.BreakLength(end);
        }
        return;
    }
}

std::size_t ViewLines::LayOut(std::size_t first, std::size_t last, QTextLayout& layout) {
    assert(first <= last);
    const std::size_t end = End(last);
    // A last line that wraps needs the next one laid out with it; that line is known, since
    // End(last) looked for the line after last.
    const bool wraps = end < text_->size() && !EndsWithBreak(last);
    const std::size_t laidOut = wraps ? End(last + 1) : end;
    layout.setText(text_->Shown(starts_[first], laidOut));
    layout.setFont(font_);
    layout.setTextOption(option_);
    layout.beginLayout();
    for (QTextLine next = NextLine(layout, width_); next.isValid();
         next = NextLine(layout, width_)) {
        next.setPosition(QPointF(0, next.lineNumber() * height_));
    }
    layout.endLayout();
    return laidOut;
}

}  // namespace quorvel::ui
