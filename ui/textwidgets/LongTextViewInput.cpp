// What the text view does with keys, the mouse, the wheel and its context menu. Without Shift,
// the keys scroll; with Shift, they move the selection's end, which the view follows.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTextLayout>
#include <algorithm>

#include "EdgeScroll.h"
#include "EditMenu.h"
#include "LongTextView.h"
#include "SelectionDrag.h"
#include "TripleClick.h"
#include "ViewLines.h"
#include "ViewText.h"
#include "WordWiseSelection.h"

namespace quorvel::ui {
namespace {

// Keys that move the selection's end.
constexpr QKeySequence::StandardKey kSelectionKeys[] = {
    QKeySequence::SelectNextChar,        QKeySequence::SelectPreviousChar,
    QKeySequence::SelectNextWord,        QKeySequence::SelectPreviousWord,
    QKeySequence::SelectNextLine,        QKeySequence::SelectPreviousLine,
    QKeySequence::SelectNextPage,        QKeySequence::SelectPreviousPage,
    QKeySequence::SelectStartOfLine,     QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfBlock,    QKeySequence::SelectEndOfBlock,
    QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
};

// The other keys the box takes for itself, before any shortcut of the window.
constexpr QKeySequence::StandardKey kOtherBoxKeys[] = {
    QKeySequence::Copy,
    QKeySequence::SelectAll,
    QKeySequence::MoveToNextLine,
    QKeySequence::MoveToPreviousLine,
    QKeySequence::MoveToNextPage,
    QKeySequence::MoveToPreviousPage,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToStartOfDocument,
    QKeySequence::MoveToEndOfDocument,
};

template <std::size_t N>
bool MatchesOne(const QKeyEvent* key, const QKeySequence::StandardKey (&keys)[N]) {
    return std::any_of(std::begin(keys), std::end(keys),
                       [key](auto standard) { return key->matches(standard); });
}

}  // namespace

bool LongTextView::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (MatchesOne(key, kSelectionKeys) || MatchesOne(key, kOtherBoxKeys)) {
            key->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void LongTextView::keyPressEvent(QKeyEvent* event) {
    if (HandleSelectionKey(event) || HandleScrollKey(event)) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool LongTextView::HandleSelectionKey(QKeyEvent* event) {
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        OfferSelection();
        return true;
    }
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return true;
    }
    if (!MatchesOne(event, kSelectionKeys)) return false;
    // With nothing selected, keyboard selection starts where the last click was, or at the
    // first line in view when that place is out of view.
    // A key may come before the first paint: the lines are then found here.
    Relayout();
    const bool topKnown = top_ < lines_->Find(top_ + 1);
    const std::size_t topStart = topKnown ? lines_->Start(top_) : 0;
    std::size_t focus = focus_;
    const std::size_t below = top_ + PageLines();
    const bool inView =
        focus >= topStart && (below >= lines_->Find(below + 1) || focus < lines_->Start(below));
    if (!hasSelectedText() && !inView) focus = topStart;
    std::size_t to = focus;
    if (event->matches(QKeySequence::SelectNextChar)) {
        to = text_->Next(focus);
    } else if (event->matches(QKeySequence::SelectPreviousChar)) {
        to = text_->Previous(focus);
    } else if (event->matches(QKeySequence::SelectNextWord)) {
        to = text_->NextWordStart(focus);
    } else if (event->matches(QKeySequence::SelectPreviousWord)) {
        to = text_->PreviousWordStart(focus);
    } else if (event->matches(QKeySequence::SelectNextLine)) {
        to = PlaceInLine(focus, 1);
    } else if (event->matches(QKeySequence::SelectPreviousLine)) {
        to = PlaceInLine(focus, -1);
    } else if (event->matches(QKeySequence::SelectNextPage)) {
        to = PlaceInLine(focus, static_cast<std::ptrdiff_t>(PageLines()));
    } else if (event->matches(QKeySequence::SelectPreviousPage)) {
        to = PlaceInLine(focus, -static_cast<std::ptrdiff_t>(PageLines()));
    } else if (event->matches(QKeySequence::SelectStartOfLine)) {
        to = lines_->Start(lines_->LineOf(focus));
    } else if (event->matches(QKeySequence::SelectEndOfLine)) {
        to = lines_->End(lines_->LineOf(focus));
    } else if (event->matches(QKeySequence::SelectStartOfBlock)) {
        to = text_->ParagraphStart(focus);
    } else if (event->matches(QKeySequence::SelectEndOfBlock)) {
        to = text_->ParagraphEnd(focus);
    } else if (event->matches(QKeySequence::SelectStartOfDocument)) {
        to = 0;
    } else {  // SelectEndOfDocument
        to = text_->size();
    }
    Select(hasSelectedText() ? anchor_ : focus, to, true);
    OfferSelection();
    return true;
}

bool LongTextView::HandleScrollKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Space && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
        // Space pages down and Shift+Space up, as in a read-only text view.
        const auto page = static_cast<qsizetype>(PageLines());
        scrollLines(modifiers & Qt::ShiftModifier ? -page : page);
    } else if (event->matches(QKeySequence::MoveToNextLine)) {
        scrollLines(1);
    } else if (event->matches(QKeySequence::MoveToPreviousLine)) {
        scrollLines(-1);
    } else if (event->matches(QKeySequence::MoveToNextPage)) {
        scrollLines(static_cast<qsizetype>(PageLines()));
    } else if (event->matches(QKeySequence::MoveToPreviousPage)) {
        scrollLines(-static_cast<qsizetype>(PageLines()));
    } else if (event->matches(QKeySequence::MoveToStartOfDocument) ||
               event->matches(QKeySequence::MoveToStartOfLine)) {
        scrollToTop();
    } else if (event->matches(QKeySequence::MoveToEndOfDocument) ||
               event->matches(QKeySequence::MoveToEndOfLine)) {
        scrollToBottom();
    } else {
        return false;
    }
    return true;
}

// Below the last line is the end of the text; above the first, its start.
std::size_t LongTextView::PlaceInLine(std::size_t byte, std::ptrdiff_t lines) {
    const std::size_t line = lines_->LineOf(byte);
    if (lines < 0 && line < static_cast<std::size_t>(-lines)) return 0;
    const std::size_t target = line + static_cast<std::size_t>(lines);
    if (target >= lines_->Find(target + 1)) return text_->size();
    QTextLayout layout;
    lines_->LayOut(line, layout);
    const qreal x =
        layout.lineAt(0).cursorToX(static_cast<int>(text_->Units(lines_->Start(line), byte)));
    lines_->LayOut(target, layout);
    const int unit = layout.lineAt(0).xToCursor(x);
    return text_->Advance(lines_->Start(target), static_cast<std::size_t>(std::max(unit, 0)));
}

void LongTextView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const std::size_t place = PlaceAt(event->position());
    const bool thirdClick = tripleClick_->IsThirdClick(event->position().toPoint());
    if (thirdClick) {
        // The paragraph with its line break, as a text editor selects it.
        const std::size_t end = text_->ParagraphEnd(place);
        Select(text_->ParagraphStart(place), end + text_->BreakLength(end), false);
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const std::size_t begin = std::min(anchor_, focus_);
    const std::size_t end = std::max(anchor_, focus_);
    if (!extend && place > begin && place < end) {
        // A press inside the selection may drag it out; a click without moving selects
        // nothing on release.
        selectionDrag_->Press(event->position().toPoint());
        return;
    }
    wordAnchor_.reset();
    Select(extend ? anchor_ : place, place, false);
    selecting_ = true;
}

void LongTextView::mouseMoveEvent(QMouseEvent* event) {
    if (selectionDrag_->pending() && (event->buttons() & Qt::LeftButton)) {
        if (selectionDrag_->StartsAt(event->position().toPoint(), event->buttons())) {
            DragTextOut(this, selectedText(), Qt::CopyAction, Qt::CopyAction);
        }
        return;
    }
    if (selecting_ && (event->buttons() & Qt::LeftButton)) DragTo(event->position().toPoint());
}

// Drags the selection's end to point; beyond the top or bottom the view keeps scrolling while
// the button is held, the faster the farther out the mouse is.
void LongTextView::DragTo(QPoint point) {
    const int bottom = viewport()->height();
    if (point.y() < 0 || point.y() >= bottom) {
        const int distance = point.y() < 0 ? -point.y() : point.y() - bottom + 1;
        const auto step = static_cast<qsizetype>(1 + distance / std::max<int>(lines_->height(), 1));
        scrollLines(point.y() < 0 ? -step : step);
        edgeScroll_->Hold(point, this);
    } else {
        edgeScroll_->Stop();
    }
    const QPoint inView(point.x(), std::clamp(point.y(), 0, std::max(bottom - 1, 0)));
    const std::size_t place = PlaceAt(inView);
    if (!wordAnchor_) {
        Select(anchor_, place, false);
        return;
    }
    const auto [anchor, focus] = WordWiseSelection(*text_, *wordAnchor_, place);
    Select(anchor, focus, false);
}

void LongTextView::mouseReleaseEvent(QMouseEvent* event) {
    edgeScroll_->Stop();
    if (event->button() == Qt::LeftButton && selectionDrag_->Release()) {
        const std::size_t place = PlaceAt(event->position());
        Select(place, place, false);
    } else if (event->button() == Qt::LeftButton) {
        selecting_ = false;
        OfferSelection();
    } else {
        QAbstractScrollArea::mouseReleaseEvent(event);
    }
}

void LongTextView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The word under the mouse, not the one beside the nearest gap between characters.
    const std::size_t place = PlaceAt(event->position(), QTextLine::CursorOnCharacter);
    Select(text_->WordStart(place), text_->WordEnd(place), false);
    wordAnchor_ = std::pair(anchor_, focus_);
    selecting_ = true;  // dragging on extends word by word
    tripleClick_->DoubleClicked(event->position().toPoint());
    OfferSelection();
}

void LongTextView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        // Zoom, as a read-only text view does: a point per notch.
        zoomInF(static_cast<float>(event->angleDelta().y()) / 120.f);
        event->accept();
        return;
    }
    // One notch of 120 scrolls the desktop's number of lines; finer wheels add up.
    wheelRemainder_ += event->angleDelta().y() * QApplication::wheelScrollLines();
    const int lines = wheelRemainder_ / 120;
    wheelRemainder_ -= lines * 120;
    scrollLines(-lines);
    event->accept();
}

void LongTextView::timerEvent(QTimerEvent* event) {
    if (edgeScroll_->IsStep(event)) {
        DragTo(edgeScroll_->point());
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

QMenu* LongTextView::createStandardContextMenu() {
    QMenu* menu = NewEditMenu(this);
    connect(AddEditEntry(menu, "QWidgetTextControl", "&Copy", QKeySequence::Copy, "edit-copy",
                         hasSelectedText()),
            &QAction::triggered, this, &LongTextView::copy);
    menu->addSeparator();
    connect(AddEditEntry(menu, "QWidgetTextControl", "Select All", QKeySequence::SelectAll,
                         "edit-select-all", !text_->empty()),
            &QAction::triggered, this, &LongTextView::selectAll);
    return menu;
}

void LongTextView::contextMenuEvent(QContextMenuEvent* event) {
    PopUpEditMenu(createStandardContextMenu(), event);
}

}  // namespace quorvel::ui
