/*
 * Answers screen readers for a LongTextView by reading its ViewText, ViewLines and selection
 * directly and converting between the reader's character offsets and the text's byte places.
 * Offsets are clamped to zero, mapped to bytes with ByteAt, and results are mapped back with
 * CharacterAt. Whole-text and paragraph answers are cut to the reader's window around an offset,
 * so a long text is never handed out at once. Selection and caret requests go through the box's
 * own setSelection and deselect, so its signals and reader notices still fire.
 */
#include "LongTextViewAccessible.h"

#include <algorithm>

#include "LongTextView.h"
#include "ScreenReaderNews.h"
#include "TripleClick.h"
#include "ViewLines.h"
#include "ViewText.h"

namespace quorvel::ui {
namespace {

// Only LongTextView objects get this interface. Any other object gets nullptr, which leaves it to
// the other factories.
QAccessibleInterface* CreateForLongTextView(const QString&, QObject* object) {
    auto* box = qobject_cast<LongTextView*>(object);
    return box != nullptr ? new LongTextViewAccessible(box) : nullptr;
}

}  // namespace

void InstallLongTextViewAccessibility() {
    // The comma expression installs the factory and yields true, and the static's initializer runs
    // once however many views are built.
    static const bool installed = (QAccessible::installFactory(CreateForLongTextView), true);
    (void)installed;
}

LongTextViewAccessible::LongTextViewAccessible(LongTextView* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

LongTextView* LongTextViewAccessible::box() const {
    return static_cast<LongTextView*>(widget());
}

// The widget's own state plus the three text flags, so a reader treats the box as read-only
// multi-line text whose text can be selected.
QAccessible::State LongTextViewAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

std::pair<std::size_t, std::size_t> LongTextViewAccessible::WindowAt(int offset) const {
    const ViewText& text = *box()->text_;
    // A negative offset counts as the first character; the window comes in characters and is
    // turned into byte places.
    const auto [first, last] =
        ReaderWindowAt(static_cast<std::size_t>(std::max(offset, 0)), text.CharacterCount());
    return {text.ByteAt(first), text.ByteAt(last)};
}

QString LongTextViewAccessible::text(QAccessible::Text kind) const {
    if (kind != QAccessible::Value) return QAccessibleWidget::text(kind);
    // The value is only the window holding the caret, not the whole text.
    const auto [first, last] = WindowAt(cursorPosition());
    return box()->text_->Shown(first, last);
}

void* LongTextViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void LongTextViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // The box has at most one selection, so any index but 0, or no selected text, leaves both
    // offsets at 0.
    if (selectionIndex != 0 || !box()->hasSelectedText()) return;
    *startOffset = static_cast<int>(box()->selectionStart());
    *endOffset = *startOffset + static_cast<int>(box()->selectionLength());
}

int LongTextViewAccessible::selectionCount() const {
    return box()->hasSelectedText() ? 1 : 0;
}

void LongTextViewAccessible::addSelection(int startOffset, int endOffset) {
    // Adding a selection replaces the one there is.
    setSelection(0, startOffset, endOffset);
}

void LongTextViewAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) box()->deselect();
}

void LongTextViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) box()->setSelection(startOffset, endOffset - startOffset);
}

// The caret is the selection's moving end, so it can lie before the anchor.
int LongTextViewAccessible::cursorPosition() const {
    return static_cast<int>(box()->selectionEnd());
}

void LongTextViewAccessible::setCursorPosition(int position) {
    // A zero length collapses the selection at position.
    box()->setSelection(position, 0);
}

QString LongTextViewAccessible::text(int startOffset, int endOffset) const {
    const ViewText& text = *box()->text_;
    const std::size_t from = text.ByteAt(static_cast<std::size_t>(std::max(startOffset, 0)));
    const std::size_t to = text.ByteAt(static_cast<std::size_t>(std::max(endOffset, 0)));
    // A reversed or empty range gives an empty string rather than a reversed stretch.
    return from < to ? text.Shown(from, to) : QString();
}

std::pair<std::size_t, std::size_t> LongTextViewAccessible::Piece(
    int offset, QAccessible::TextBoundaryType boundary) const {
    LongTextView* b = box();
    const ViewText& text = *b->text_;
    const std::size_t at = text.ByteAt(static_cast<std::size_t>(std::max(offset, 0)));
    switch (boundary) {
        case QAccessible::CharBoundary:
            return {at, text.Next(at)};
        case QAccessible::WordBoundary:
            return {text.WordStart(at), text.WordEnd(at)};
        case QAccessible::LineBoundary: {
            const std::size_t line = b->lines_->LineOf(at);
            // The line is the last when no line after it can be found; it then runs to the text's
            // end, otherwise up to the next line's start, so it keeps its line break.
            const bool last = line + 1 >= b->lines_->Find(line + 2);
            return {b->lines_->Start(line), last ? text.size() : b->lines_->Start(line + 1)};
        }
        case QAccessible::SentenceBoundary:
        case QAccessible::ParagraphBoundary: {
            const auto [first, last] = WindowAt(offset);
            const std::size_t end = text.ParagraphEnd(at);
            // The paragraph and its break, cut to the window, so a long paragraph is not handed
            // out whole.
            return {std::max(text.ParagraphStart(at), first),
                    std::min(end + text.BreakLength(end), last)};
        }
        default:
            // Any other boundary type gets the whole window.
            return WindowAt(offset);
    }
}

QString LongTextViewAccessible::PieceText(std::pair<std::size_t, std::size_t> piece,
                                          int* startOffset, int* endOffset) const {
    const ViewText& text = *box()->text_;
    *startOffset = static_cast<int>(text.CharacterAt(piece.first));
    *endOffset = static_cast<int>(text.CharacterAt(piece.second));
    return text.Shown(piece.first, piece.second);
}

QString LongTextViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                             int* startOffset, int* endOffset) const {
    return PieceText(Piece(offset, boundary), startOffset, endOffset);
}

QString LongTextViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                                 int* startOffset, int* endOffset) const {
    const std::size_t start = Piece(offset, boundary).first;
    if (start == 0) {
        *startOffset = *endOffset = 0;
        return {};
    }
    // The piece that holds the character just before this one's start: for a word at characters 10
    // to 15, the piece around character 9.
    const int before = static_cast<int>(box()->text_->CharacterAt(start)) - 1;
    return PieceText(Piece(before, boundary), startOffset, endOffset);
}

QString LongTextViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                                int* startOffset, int* endOffset) const {
    const ViewText& text = *box()->text_;
    const std::size_t end = Piece(offset, boundary).second;
    // At the text's end there is nothing after, and both offsets are the character count.
    if (end >= text.size()) {
        *startOffset = *endOffset = characterCount();
        return {};
    }
    return PieceText(Piece(static_cast<int>(text.CharacterAt(end)), boundary), startOffset,
                     endOffset);
}

int LongTextViewAccessible::characterCount() const {
    return static_cast<int>(box()->length());
}

QRect LongTextViewAccessible::characterRect(int offset) const {
    const QRect local = box()->characterRect(offset);
    // The box gives an empty rectangle for a character out of view; otherwise its viewport
    // position is mapped to the screen.
    if (local.isEmpty()) return {};
    return QRect(box()->viewport()->mapToGlobal(local.topLeft()), local.size());
}

int LongTextViewAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = box()->viewport()->mapFromGlobal(point);
    // A point outside the viewport gives -1.
    if (!box()->viewport()->rect().contains(local)) return -1;
    return static_cast<int>(box()->characterAt(local));
}

void LongTextViewAccessible::scrollToSubstring(int startIndex, int endIndex) {
    (void)endIndex;
    LongTextView* b = box();
    // Only the start is brought into view, by the least scroll ShowPlace makes.
    b->ShowPlace(b->text_->ByteAt(static_cast<std::size_t>(std::max(startIndex, 0))));
}

QString LongTextViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // The text has no attributes: it is one run, so that a reader speaks it in one piece.
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

}  // namespace quorvel::ui
