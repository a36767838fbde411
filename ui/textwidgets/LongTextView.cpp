#include "LongTextView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "EdgeScroll.h"
#include "LongTextViewAccessible.h"
#include "ScreenReaderNews.h"
#include "SelectionClipboard.h"
#include "SelectionDrag.h"
#include "TripleClick.h"
#include "ViewLines.h"
#include "ViewText.h"

namespace quorvel::ui {

LongTextView::LongTextView(QWidget* parent)
    : QAbstractScrollArea(parent),
      text_(std::make_unique<ViewText>()),
      lines_(std::make_unique<ViewLines>()),
      selectionDrag_(std::make_unique<SelectionDrag>()),
      edgeScroll_(std::make_unique<EdgeScroll>()),
      tripleClick_(std::make_unique<TripleClick>()) {
    InstallLongTextViewAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    lines_->Reset(*text_, font(), LineWidth());
}

LongTextView::~LongTextView() = default;

void LongTextView::zoomInF(float points) {
    QFont zoomed = font();
    const qreal size = zoomed.pointSizeF() + points;
    if (size <= 0) return;
    zoomed.setPointSizeF(size);
    setFont(zoomed);
}

const std::string& LongTextView::utf8() const {
    return text_->utf8();
}

void LongTextView::setUtf8(std::string text) {
    const bool notify = ReadersListen();
    const QString before = notify ? leadingText(static_cast<qsizetype>(kReaderWindow)) : QString();
    const bool hadSelection = hasSelectedText();
    const bool focusMoved = focus_ != 0;
    text_->Assign(std::move(text));
    anchor_ = focus_ = 0;
    top_ = 0;
    lines_->Reset(*text_, font(), LineWidth());
    viewport()->update();
    if (notify) {
        TellTextReplaced(this, 0, before, leadingText(static_cast<qsizetype>(kReaderWindow)));
    }
    emit textChanged();
    if (hadSelection) {
        emit copyAvailable(false);
        emit selectionChanged();
    }
    if (focusMoved) emit cursorPositionChanged();
}

QString LongTextView::toPlainText() const {
    return text_->Shown(0, text_->size());
}

QString LongTextView::leadingText(qsizetype characters) const {
    return text_->Shown(
        0, text_->ByteAt(static_cast<std::size_t>(std::max<qsizetype>(characters, 0))));
}

qsizetype LongTextView::length() const {
    return static_cast<qsizetype>(text_->CharacterCount());
}

QString LongTextView::selectedText() const {
    return text_->Shown(std::min(anchor_, focus_), std::max(anchor_, focus_));
}

qsizetype LongTextView::selectionStart() const {
    if (!hasSelectedText()) return -1;
    return static_cast<qsizetype>(text_->CharacterAt(std::min(anchor_, focus_)));
}

qsizetype LongTextView::selectionLength() const {
    return static_cast<qsizetype>(text_->CharacterAt(std::max(anchor_, focus_)) -
                                  text_->CharacterAt(std::min(anchor_, focus_)));
}

qsizetype LongTextView::selectionEnd() const {
    return static_cast<qsizetype>(text_->CharacterAt(focus_));
}

void LongTextView::setSelection(qsizetype start, qsizetype length) {
    auto place = [this](qsizetype character) {
        return text_->ByteAt(static_cast<std::size_t>(std::max<qsizetype>(character, 0)));
    };
    Select(place(start), place(start + length), false);
}

void LongTextView::selectAll() {
    Select(0, text_->size(), false);
}

void LongTextView::deselect() {
    Select(focus_, focus_, false);
}

void LongTextView::copy() const {
    CopyTo(QClipboard::Clipboard);
}

void LongTextView::CopyTo(QClipboard::Mode mode) const {
    if (hasSelectedText()) PutSelectedText(selectedText(), mode);
}

void LongTextView::OfferSelection() const {
    if (HasSelectionBuffer()) CopyTo(QClipboard::Selection);
}

// The signals go as a read-only text view sends them: selectionChanged for another selected
// stretch or none, copyAvailable only when there comes to be a selection or none.
void LongTextView::Select(std::size_t anchor, std::size_t focus, bool follow) {
    const bool changed = anchor != anchor_ || focus != focus_;
    const bool focusMoved = focus != focus_;
    const bool hadSelection = hasSelectedText();
    anchor_ = anchor;
    focus_ = focus;
    if (follow) ShowPlace(focus_);
    if (!changed) return;
    viewport()->update();
    if (ReadersListen()) {
        TellSelectionChanged(this,
                             static_cast<qsizetype>(text_->CharacterAt(std::min(anchor_, focus_))),
                             static_cast<qsizetype>(text_->CharacterAt(std::max(anchor_, focus_))),
                             static_cast<qsizetype>(text_->CharacterAt(focus_)));
    }
    const bool selection = hasSelectedText();
    if (selection != hadSelection) emit copyAvailable(selection);
    if (selection || hadSelection) emit selectionChanged();
    if (focusMoved) emit cursorPositionChanged();
}

void LongTextView::Relayout() {
    if (lines_->LaidOutFor(font(), LineWidth())) return;
    const std::size_t topPlace = top_ < lines_->known() ? lines_->Start(top_) : 0;
    lines_->Reset(*text_, font(), LineWidth());
    top_ = topPlace > 0 ? lines_->LineOf(topPlace) : 0;
    viewport()->update();
}

// At the top the text keeps its margin above. Scrolled to a paragraph's first line, that line
// starts at once; scrolled into a paragraph, the view begins at the last whole pixel of the
// line above's own text, as in a plain text editor.
qreal LongTextView::LineTop(std::size_t line) const {
    qreal first = 0;
    if (top_ == 0) {
        first = kMargin;
    } else if (!lines_->StartsParagraph(top_)) {
        first = lines_->height() - std::floor(lines_->textHeight());
    }
    return first + (static_cast<qreal>(line) - static_cast<qreal>(top_)) * lines_->height();
}

// The text's margins above and below count against the page, as in a plain text editor.
std::size_t LongTextView::PageLines() const {
    const qreal room = viewport()->height() - 2 * kMargin - 1;
    return static_cast<std::size_t>(std::max<qreal>(std::floor(room / lines_->height()), 1));
}

// Scrolled down as far as it goes, the last line stands in the last whole page line.
std::size_t LongTextView::ClampTop(std::size_t wanted) {
    const std::size_t page = PageLines();
    lines_->Find(wanted + page);
    if (!lines_->complete()) return wanted;
    const std::size_t count = lines_->known();
    return std::min(wanted, count > page ? count - page : 0);
}

void LongTextView::ScrollTo(std::size_t top) {
    top = ClampTop(top);
    if (top == top_) return;
    top_ = top;
    viewport()->update();
}

void LongTextView::scrollLines(qsizetype lines) {
    const auto steps = static_cast<std::size_t>(lines < 0 ? -lines : lines);
    ScrollTo(lines < 0 ? top_ - std::min(top_, steps) : top_ + steps);
}

void LongTextView::scrollToTop() {
    ScrollTo(0);
}

void LongTextView::scrollToBottom() {
    ScrollTo(lines_->Count());
}

void LongTextView::ShowPlace(std::size_t byte) {
    const std::size_t line = lines_->LineOf(byte);
    const std::size_t page = PageLines();
    if (line < top_) {
        ScrollTo(line);
    } else if (line >= top_ + page) {
        ScrollTo(line + 1 - page);
    }
}

QStringList LongTextView::visibleLines() {
    QStringList shown;
    for (std::size_t line = top_;
         LineTop(line) < viewport()->height() && line < lines_->Find(line + 1); ++line) {
        shown << text_->Shown(lines_->Start(line), lines_->End(line));
    }
    return shown;
}

std::size_t LongTextView::PlaceAt(QPointF point, QTextLine::CursorPosition edge) {
    const qreal below = std::floor((point.y() - LineTop(top_)) / lines_->height());
    const std::size_t line = top_ + static_cast<std::size_t>(std::max<qreal>(below, 0));
    if (line >= lines_->Find(line + 1)) return text_->size();
    QTextLayout layout;
    lines_->LayOut(line, layout);
    const int unit = layout.lineAt(0).xToCursor(point.x() - kMargin, edge);
    return text_->Advance(lines_->Start(line), static_cast<std::size_t>(std::max(unit, 0)));
}

qsizetype LongTextView::characterAt(const QPoint& point) {
    return static_cast<qsizetype>(text_->CharacterAt(PlaceAt(point, QTextLine::CursorOnCharacter)));
}

QRect LongTextView::characterRect(qsizetype position) {
    const std::size_t byte =
        text_->ByteAt(static_cast<std::size_t>(std::max<qsizetype>(position, 0)));
    // Out of view, it has no place: found without laying out the lines down to it.
    if (top_ < lines_->Find(top_ + 1) && byte < lines_->Start(top_)) return {};
    std::size_t past = top_;  // the first line below the view
    while (past < lines_->Find(past + 1) && LineTop(past) < viewport()->height()) ++past;
    if (past < lines_->Find(past + 1) && byte >= lines_->Start(past)) return {};
    const std::size_t line = lines_->LineOf(byte);
    if (line < top_ || LineTop(line) >= viewport()->height()) return {};
    QTextLayout layout;
    lines_->LayOut(line, layout);
    const QTextLine laidOut = layout.lineAt(0);
    const auto unit = static_cast<int>(text_->Units(lines_->Start(line), byte));
    const qreal left = laidOut.cursorToX(unit);
    const qreal right = laidOut.cursorToX(std::min(unit + 1, laidOut.textLength()));
    return QRectF(kMargin + left, LineTop(line), std::max<qreal>(right - left, 1), lines_->height())
        .toAlignedRect();
}

void LongTextView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    // The right margin stays clear of the selection, as in a plain text editor.
    QRect clip = event->rect();
    clip.setRight(std::min(clip.right(), viewport()->width() - kMargin + kCaretWidth));
    painter.setClipRect(clip);
    painter.setPen(palette().text().color());
    // The selection in the colours a text editor uses, those of an inactive one without focus.
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QTextCharFormat selected;
    selected.setBackground(palette().brush(group, QPalette::Highlight));
    selected.setForeground(palette().brush(group, QPalette::HighlightedText));

    auto inView = [this](std::size_t line) {
        return LineTop(line) < viewport()->height() && line < lines_->Find(line + 1);
    };
    // Scrolled into a paragraph, the line above reaches into view by a pixel or so.
    std::size_t line = top_ > 0 && !lines_->StartsParagraph(top_) ? top_ - 1 : top_;
    QTextLayout layout;
    while (inView(line)) {
        // The lines in view of a paragraph are drawn from one layout, as a plain text editor
        // draws a paragraph: their selection is one region, whose edges on half a screen
        // pixel round as the editor's do. The layout's lines below the view fall to the clip.
        std::size_t last = line;
        while (!lines_->EndsWithBreak(last) && inView(last + 1)) ++last;
        const std::size_t laidOut = lines_->LayOut(line, last, layout);
        QList<QTextLayout::FormatRange> selections;
        if (hasSelectedText()) {
            selections.append(SelectionIn(line, laidOut, layout));
            selections.back().format = selected;
        }
        layout.draw(&painter, QPointF(kMargin, LineTop(line)), selections, clip);
        line = last + 1;
    }

    // There is no caret: a line in the highlight colour inside the frame shows where the keys
    // go, as the line edits show it.
    if (hasFocus()) {
        painter.setClipping(false);
        painter.setPen(palette().color(QPalette::Highlight));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
    }
}

// Before the line and behind the layout's text, the selection reaches just one position out,
// which tells the layout where it goes on.
QTextLayout::FormatRange LongTextView::SelectionIn(std::size_t line, std::size_t laidOut,
                                                   const QTextLayout& layout) const {
    const std::size_t start = lines_->Start(line);
    auto local = [&](std::size_t byte) {
        if (byte < start) return -1;
        if (byte > laidOut) return static_cast<int>(layout.text().size()) + 1;
        return static_cast<int>(text_->Units(start, byte));
    };
    QTextLayout::FormatRange range;
    range.start = local(std::min(anchor_, focus_));
    range.length = local(std::max(anchor_, focus_)) - range.start;
    return range;
}

void LongTextView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    Relayout();
}

void LongTextView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) Relayout();
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::StyleChange) {
        viewport()->update();
    }
}

void LongTextView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void LongTextView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

}  // namespace quorvel::ui
