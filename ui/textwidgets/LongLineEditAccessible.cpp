/*
 * Exposes a LongLineEdit to screen readers through Qt's accessibility text and editable-text
 * interfaces. It reads the field's text, view, caret and selection directly, but every change goes
 * through the field's public calls (selectAll, setSelection, insert, setCursorPosition), so the
 * typing limit and undo apply to a reader's edits as they do to typing. Value text and the larger
 * boundary pieces are narrowed to the reader's window through WindowAt, while text(start, end)
 * returns any clamped range whole. Every boundary lookup goes through Piece, and the before and
 * after queries step one piece back or forward from the piece that holds the offset.
 */
#include "LongLineEditAccessible.h"

#include <algorithm>

#include "EditHistory.h"
#include "FieldText.h"
#include "FieldView.h"
#include "LongLineEdit.h"
#include "ScreenReaderNews.h"
#include "TripleClick.h"

namespace quorvel::ui {
namespace {

// Gives null for any object that is not a LongLineEdit, so this factory creates nothing for other
// widgets.
QAccessibleInterface* CreateForLongLineEdit(const QString&, QObject* object) {
    auto* field = qobject_cast<LongLineEdit*>(object);
    return field != nullptr ? new LongLineEditAccessible(field) : nullptr;
}

}  // namespace

void InstallLongLineEditAccessibility() {
    // A function-local static is initialized only once, so repeated calls register the factory a
    // single time; the comma expression only supplies a bool to store.
    static const bool installed = (QAccessible::installFactory(CreateForLongLineEdit), true);
    (void)installed;
}

LongLineEditAccessible::LongLineEditAccessible(LongLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText) {}

LongLineEdit* LongLineEditAccessible::field() const {
    return static_cast<LongLineEdit*>(widget());
}

QAccessible::State LongLineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Editable and read-only always mirror each other, while selectableText stays set even when
    // read-only, because the field still selects and copies then.
    state.editable = !field()->isReadOnly();
    state.readOnly = field()->isReadOnly();
    state.selectableText = true;
    return state;
}

std::pair<std::size_t, std::size_t> LongLineEditAccessible::WindowAt(std::size_t position) const {
    const FieldText& text = *field()->text_;
    const auto [first, last] = ReaderWindowAt(position, text.size());
    // The end is snapped only when it falls inside the text; an end equal to the size has no
    // character to snap to and is kept as it is.
    return {text.CharacterStart(first), last < text.size() ? text.CharacterStart(last) : last};
}

QString LongLineEditAccessible::text(QAccessible::Text kind) const {
    // Names, descriptions and other kinds go to QAccessibleWidget; only the Value is windowed
    // around the caret.
    if (kind != QAccessible::Value) return QAccessibleWidget::text(kind);
    const auto [first, last] = WindowAt(field()->caret_);
    return text(static_cast<int>(first), static_cast<int>(last));
}

void LongLineEditAccessible::setText(QAccessible::Text kind, const QString& text) {
    // A reader may set only the Value; on a read-only field the call does nothing.
    if (kind != QAccessible::Value) {
        QAccessibleWidget::setText(kind, text);
    } else if (!field()->isReadOnly()) {
        // As typed over the whole text: cut to the typing limit, and one step to undo.
        field()->selectAll();
        field()->insert(text);
    }
}

void* LongLineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    // static_cast is needed because the interface bases sit at different addresses inside this
    // object, so the returned pointer must be adjusted to the requested base.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void LongLineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // The field holds at most one selection, so any index other than 0, or no selection, reports
    // the empty range 0..0.
    if (selectionIndex != 0 || !field()->hasSelectedText()) return;
    *startOffset = static_cast<int>(field()->selectionStart());
    *endOffset = *startOffset + static_cast<int>(field()->selectionLength());
}

int LongLineEditAccessible::selectionCount() const {
    return field()->hasSelectedText() ? 1 : 0;
}

void LongLineEditAccessible::addSelection(int startOffset, int endOffset) {
    // With only one selection possible, adding one replaces whatever is selected.
    setSelection(0, startOffset, endOffset);
}

void LongLineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) field()->deselect();
}

void LongLineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) field()->setSelection(startOffset, endOffset - startOffset);
}

int LongLineEditAccessible::cursorPosition() const {
    return static_cast<int>(field()->cursorPosition());
}

void LongLineEditAccessible::setCursorPosition(int position) {
    field()->setCursorPosition(position);
}

QString LongLineEditAccessible::text(int startOffset, int endOffset) const {
    // Both ends are clamped to the text, and the end to no less than the start, so a reversed or
    // out-of-range request gives a shortened or empty string: (5, 2) on a 10-character text gives
    // from 5, to 5, an empty string.
    const std::size_t from = std::clamp<qsizetype>(startOffset, 0, field()->length());
    const std::size_t to =
        std::clamp<qsizetype>(endOffset, static_cast<qsizetype>(from), field()->length());
    return QString::fromUtf8(field()->text_->Slice(from, to - from));
}

void LongLineEditAccessible::Piece(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                   int* end) const {
    const int length = characterCount();
    // Offsets past either end are clamped, so CharBoundary at the length gives the empty range
    // length..length.
    const std::size_t at = static_cast<std::size_t>(std::clamp(offset, 0, length));
    switch (boundary) {
        case QAccessible::CharBoundary:
            *start = static_cast<int>(at);
            *end = std::min(*start + 1, length);
            break;
        case QAccessible::WordBoundary:
            *start = static_cast<int>(field()->text_->WordStart(at));
            *end = static_cast<int>(field()->text_->WordEnd(at));
            break;
        default: {
            const auto [first, last] = WindowAt(at);
            *start = static_cast<int>(first);
            *end = static_cast<int>(last);
            break;
        }
    }
}

QString LongLineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                             int* startOffset, int* endOffset) const {
    Piece(offset, boundary, startOffset, endOffset);
    return text(*startOffset, *endOffset);
}

QString LongLineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                                 int* startOffset, int* endOffset) const {
    int start = 0;
    int end = 0;
    Piece(offset, boundary, &start, &end);
    // If the piece at offset already starts the text, nothing lies before it and 0..0 is reported.
    if (start == 0) {
        *startOffset = *endOffset = 0;
        return {};
    }
    // The piece holding the character just before start is the previous one: with CharBoundary at
    // offset 4, the first piece is 4..5 and the second 3..4.
    Piece(start - 1, boundary, startOffset, endOffset);
    return text(*startOffset, *endOffset);
}

QString LongLineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                                int* startOffset, int* endOffset) const {
    int start = 0;
    int end = 0;
    Piece(offset, boundary, &start, &end);
    // When the piece reaches the end, nothing follows and both offsets report the character count.
    if (end >= characterCount()) {
        *startOffset = *endOffset = characterCount();
        return {};
    }
    // The piece that begins where the current one ends is the next one.
    Piece(end, boundary, startOffset, endOffset);
    return text(*startOffset, *endOffset);
}

int LongLineEditAccessible::characterCount() const {
    return static_cast<int>(field()->length());
}

QRect LongLineEditAccessible::characterRect(int offset) const {
    LongLineEdit* f = field();
    const QRect line = f->LineRect();
    const std::size_t at = static_cast<std::size_t>(std::clamp<qsizetype>(offset, 0, f->length()));
    // Both edges come from the view's x of this position and of the next, so the width is the
    // character's advance; at the end of the text both are the same x and the rect is zero-wide.
    const qreal left = f->view_->XOf(*f->text_, at, line.width());
    const qreal right = f->view_->XOf(*f->text_, std::min(at + 1, f->text_->size()), line.width());
    // A left edge outside the line means the character is scrolled out of view, and an empty rect
    // is returned for it.
    if (left < 0 || left > line.width()) return {};  // out of view
    const QRect local(line.x() + qRound(left), line.y(), qRound(right - left), line.height());
    return QRect(f->mapToGlobal(local.topLeft()), local.size());
}

int LongLineEditAccessible::offsetAtPoint(const QPoint& point) const {
    LongLineEdit* f = field();
    const QRect line = f->LineRect();
    const QPoint local = f->mapFromGlobal(point);
    // The screen point is mapped into the field and then made relative to the line's left edge,
    // the same frame the view uses for its x values.
    return static_cast<int>(f->view_->PositionAt(*f->text_, local.x() - line.x(), line.width()));
}

void LongLineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // Setting the caret to the end first and then to the start asks the field to bring each into
    // view in turn, leaving the caret at the start of the range.
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

QString LongLineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // The text has no attributes: it is one run, so that a reader speaks it in one piece.
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void LongLineEditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void LongLineEditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void LongLineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // Every reader edit selects the range and inserts over it, so it is cut to the typing limit
    // and undone like typing; a read-only field ignores it.
    if (field()->isReadOnly()) return;
    field()->setSelection(startOffset, endOffset - startOffset);
    field()->insert(text);
}

}  // namespace quorvel::ui
