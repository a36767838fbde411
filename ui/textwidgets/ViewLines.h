#pragma once
// Where the lines of the text view begin, found from the top only as far as they are needed.
// Each paragraph wraps at word boundaries (or anywhere in a word longer than a line) as
// QTextLayout wraps it; the layout runs on pieces of a few thousand characters that end after
// a blank, and the last line of a piece is laid out again with the next one, so the lines are
// the same as for the whole paragraph at once while five million characters cost only what
// has been scrolled through.

#include <QFont>
#include <QTextLayout>
#include <QTextOption>
#include <cstddef>
#include <vector>

#include "ViewText.h"

namespace quorvel::ui {

class ViewLines {
  public:
    // Forgets every line: the text, the font or the width of a line changed.
    void Reset(const ViewText& text, const QFont& font, qreal width);

    // Whether the lines are those of this font and width of a line.
    bool LaidOutFor(const QFont& font, qreal width) const;

    // Finds lines until count of them are known or the text has no more; returns how many
    // are known.
    std::size_t Find(std::size_t count);
    // Index of the line that holds byte (the last line for the end of the text).
    std::size_t LineOf(std::size_t byte);
    // Number of lines of the whole text; finds them all.
    std::size_t Count();

    bool complete() const { return complete_; }
    std::size_t known() const { return starts_.size(); }
    // First byte of a known line.
    std::size_t Start(std::size_t line) const { return starts_[line]; }
    // Where a known line's text ends, before its line break, if any.
    std::size_t End(std::size_t line);
    // Whether a line break (rather than wrapping or the end of the text) ends a known line.
    bool EndsWithBreak(std::size_t line);

    // Whether a known line is the first of its paragraph.
    bool StartsParagraph(std::size_t line) const;

    // Distance from one line to the next, in pixels, as a plain text editor spaces them, and
    // the part of it that a line's own text takes.
    qreal height() const { return height_; }
    qreal textHeight() const { return textHeight_; }

    // Known lines first to last of one paragraph laid out as the first lines of layout, the
    // first at x = 0 and y = 0, as the box draws them. A last line that wraps is followed by
    // the next line, so that it wraps where it does in the whole paragraph and, like there,
    // is not its paragraph's last. Returns where the text of layout ends.
    std::size_t LayOut(std::size_t first, std::size_t last, QTextLayout& layout);
    std::size_t LayOut(std::size_t line, QTextLayout& layout) { return LayOut(line, line, layout); }

  private:
    // Finds the lines of one more piece of about bytes of text; the text must have more.
    void FindMore(std::size_t bytes);

    const ViewText* text_ = nullptr;
    QFont font_;
    qreal width_ = 0;
    QTextOption option_;
    qreal height_ = 0;
    qreal textHeight_ = 0;
    std::vector<std::size_t> starts_;
    std::size_t next_ = 0;  // where the first line not yet known begins
    bool complete_ = false;
};

}  // namespace quorvel::ui
