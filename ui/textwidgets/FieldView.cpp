#include "FieldView.h"

#include <algorithm>

namespace quorvel::ui {
namespace {

// Control characters (a pasted tab or line end) show as a blank, as on any single line.
char32_t Shown(char32_t code) {
    return code < 0x20 || code == 0x7F ? U' ' : code;
}

std::size_t Units(char32_t code) {
    return code >= 0x10000 ? 2 : 1;
}

void Append(QString& text, char32_t code) {
    const char32_t shown = Shown(code);
    text.append(QString::fromUcs4(&shown, 1));
}

}  // namespace

void FieldView::SetFont(const QFont& font) {
    // Kerning off: the text then takes exactly the sum of its characters' widths, which is
    // what lets the view measure from any character on.
    font_ = font;
    font_.setKerning(false);
    metrics_ = QFontMetricsF(font_);
    for (std::size_t code = 0; code < asciiWidths_.size(); ++code) {
        asciiWidths_[code] = metrics_.horizontalAdvance(QChar(Shown(static_cast<char32_t>(code))));
    }
}

qreal FieldView::Width(char32_t code) const {
    if (code < asciiWidths_.size()) return asciiWidths_[code];
    return metrics_.horizontalAdvance(QString::fromUcs4(&code, 1));
}

void FieldView::Follow(const FieldText& text, std::size_t caret, qreal width, bool alignRight) {
    // Measured from the end, and only until it is clear that the text does not fit.
    qreal natural = 0;
    bool fits = true;
    for (std::size_t byte = text.bytes(); byte > 0 && fits;) {
        natural += Width(text.DecodeBefore(byte));
        fits = natural + 1 <= width;
    }
    if (fits) {
        first_ = 0;
        // Whole pixels, as a line edit places a text that fits.
        indent_ = alignRight ? width - 2 - qRound(natural) : 0;
        return;
    }
    first_ = std::min(first_, text.size());
    indent_ = std::min<qreal>(indent_, 0);
    if (caret < first_ || (caret == first_ && indent_ < 0)) {
        first_ = caret;
        indent_ = 0;
    } else if (WalkTo(text, caret, width) >= width) {
        PlaceAt(text, caret, width - 1);
    }
    // No gap after the end of the text.
    if (WalkTo(text, text.size(), width) < width - 1) PlaceAt(text, text.size(), width - 2);
}

void FieldView::TextReplaced(std::size_t position, std::size_t count, std::size_t inserted) {
    if (position + count <= first_) {
        first_ = first_ - count + inserted;
    } else if (position < first_) {
        first_ = position;
        indent_ = 0;
    }
}

qreal FieldView::WalkTo(const FieldText& text, std::size_t position, qreal width) const {
    if (position < first_) return -1;
    qreal x = indent_;
    std::size_t byte = text.ByteOf(first_);
    for (std::size_t at = first_; at < position;) {
        const char32_t code = text.Decode(byte);
        at += Units(code);
        x += Width(code);
        if (x > width) return width + 1;
    }
    return x;
}

void FieldView::PlaceAt(const FieldText& text, std::size_t position, qreal x) {
    std::size_t byte = text.ByteOf(position);
    while (position > 0 && x > 0) {
        const char32_t code = text.DecodeBefore(byte);
        x -= Width(code);
        position -= Units(code);
    }
    first_ = position;
    indent_ = x;
}

VisibleRun FieldView::Visible(const FieldText& text, qreal width) const {
    VisibleRun run;
    run.first = first_;
    qreal x = indent_;
    run.edges.push_back(x);
    std::size_t byte = text.ByteOf(first_);
    while (byte < text.bytes() && x < width) {
        const char32_t code = text.Decode(byte);
        Append(run.text, code);
        // The second unit of a surrogate pair is no caret place: it shares the left edge.
        if (Units(code) == 2) run.edges.push_back(x);
        x += Width(code);
        run.edges.push_back(x);
    }
    return run;
}

qreal FieldView::XOf(const FieldText& text, std::size_t position, qreal width) const {
    return WalkTo(text, position, width);
}

std::size_t FieldView::PositionAt(const FieldText& text, qreal x, qreal width) const {
    qreal left = indent_;
    std::size_t byte = text.ByteOf(first_);
    std::size_t position = first_;
    while (byte < text.bytes() && left <= width) {
        const char32_t code = text.Decode(byte);
        const qreal advance = Width(code);
        if (x < left + advance / 2) return position;
        left += advance;
        position += Units(code);
    }
    return position;
}

}  // namespace quorvel::ui
