#pragma once
// Which characters of a long line edit stand where on its line. The view remembers the first
// character in view and measures only from there, so scrolling, clicking and painting cost
// what is visible, however long the text is.

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <array>
#include <cstddef>
#include <vector>

#include "FieldText.h"

namespace quorvel::ui {

// The characters in view: their text as drawn and the left edge of each, plus the right
// edge of the last, in pixels from the left of the line.
struct VisibleRun {
    std::size_t first = 0;
    QString text;
    std::vector<qreal> edges;  // edges.size() == UTF-16 units in view + 1; the second unit of a
                               // surrogate pair shares the left edge of the first
};

class FieldView {
  public:
    void SetFont(const QFont& font);

    // Scrolls as a line edit does: a text that fits stands at the alignment's side; else the
    // caret is kept in view and the end of the text never leaves a gap at the right.
    void Follow(const FieldText& text, std::size_t caret, qreal width, bool alignRight);
    // Keeps the same characters in view after count characters at position became inserted
    // ones.
    void TextReplaced(std::size_t position, std::size_t count, std::size_t inserted);
    void Reset() { first_ = 0, indent_ = 0; }
    // The first character in view.
    std::size_t first() const { return first_; }
    // The same place in view for a text that begins at position of this one.
    void Rebase(std::size_t position) { first_ = first_ >= position ? first_ - position : 0; }

    // The font the view measures with, to draw with.
    const QFont& font() const { return font_; }

    VisibleRun Visible(const FieldText& text, qreal width) const;
    // x of the caret before position: below 0 or beyond width when it is out of view.
    qreal XOf(const FieldText& text, std::size_t position, qreal width) const;
    // The caret position nearest to x.
    std::size_t PositionAt(const FieldText& text, qreal x, qreal width) const;

  private:
    qreal Width(char32_t code) const;
    // x of the left edge of position, walking from the first character in view; stops (and
    // returns a value beyond width) once out of view.
    qreal WalkTo(const FieldText& text, std::size_t position, qreal width) const;
    // Makes the caret stand at x, counting back from it.
    void PlaceAt(const FieldText& text, std::size_t position, qreal x);

    QFont font_;
    QFontMetricsF metrics_{font_};
    std::array<qreal, 128> asciiWidths_{};  // numbers are ASCII: measured once per font
    std::size_t first_ = 0;                 // the first character in view
    qreal indent_ = 0;  // x of its left edge: <= 0 when scrolled, >= 0 when the text fits
};

}  // namespace quorvel::ui
