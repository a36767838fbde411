// What a line edit does with keys, the mouse, an input method and its context menu: the
// bindings of a line edit.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QStyleHints>
#include <QTextFormat>
#include <algorithm>

#include "EdgeScroll.h"
#include "EditHistory.h"
#include "EditMenu.h"
#include "FieldText.h"
#include "FieldView.h"
#include "LongLineEdit.h"
#include "SelectionClipboard.h"
#include "SelectionDrag.h"
#include "TripleClick.h"
#include "Utf8Of.h"
#include "WordWiseSelection.h"

namespace quorvel::ui {
namespace {

// Key sequences a field takes for itself, before any shortcut of the window.
constexpr QKeySequence::StandardKey kFieldKeys[] = {
    QKeySequence::Copy,
    QKeySequence::Paste,
    QKeySequence::Cut,
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::SelectAll,
    QKeySequence::Delete,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteCompleteLine,
    QKeySequence::MoveToNextChar,
    QKeySequence::MoveToPreviousChar,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToStartOfBlock,
    QKeySequence::MoveToEndOfBlock,
    QKeySequence::MoveToStartOfDocument,
    QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectNextChar,
    QKeySequence::SelectPreviousChar,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfBlock,
    QKeySequence::SelectEndOfBlock,
    QKeySequence::SelectStartOfDocument,
    QKeySequence::SelectEndOfDocument,
};

// How many characters beyond the caret surround it for an input method.
constexpr std::size_t kSurrounding = 256;

}  // namespace

bool LongLineEdit::event(QEvent* event) {
    // Accepting a ShortcutOverride stops a window shortcut from taking the key, so it arrives here
    // as a key press instead.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool fieldKey = std::any_of(std::begin(kFieldKeys), std::end(kFieldKeys),
                                          [key](auto standard) { return key->matches(standard); });
        // The keypad modifier is dropped so keypad digits and arrows count as plain keys.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool plainKey = modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
        // Besides the field's own standard sequences, it claims keys below Key_Escape (the ones
        // that carry text) and the caret and deletion keys, when pressed alone or with Shift.
        if (fieldKey ||
            (plainKey && (key->key() < Qt::Key_Escape || key->key() == Qt::Key_Home ||
                          key->key() == Qt::Key_End || key->key() == Qt::Key_Left ||
                          key->key() == Qt::Key_Right || key->key() == Qt::Key_Backspace ||
                          key->key() == Qt::Key_Delete))) {
            key->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void LongLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit returnPressed();
        edited_ = false;
        emit editingFinished();
        event->ignore();  // the window's default button may want it too
        return;
    }
    // The caret and anchor from before the key, used afterwards to tell whether the selection
    // moved and should be offered to the X11 selection buffer.
    const std::size_t caret = caret_;
    const std::size_t anchor = anchor_;
    // Shortcuts are tried first, then Backspace, then typed text; the first handler that takes the
    // key ends the chain.
    bool handled = HandleShortcut(event) || HandleEditingKey(event);
    if (!handled && !readOnly_ && IsTypedText(event)) {
        // toStdString gives UTF-8, which is what InsertUtf8 takes; true marks the text as typed.
        InsertUtf8(event->text().toStdString(), true);
        handled = true;
    }
    if (!handled) {
        // Unhandled keys are ignored so they go on to the parent.
        event->ignore();
        return;
    }
    event->accept();
    if (caret != caret_ || anchor != anchor_) OfferSelection();
    // Any handled key restarts the blink, so the caret shows right after it moves.
    RestartBlinking();
}

// Every sequence it recognizes returns true, even when read-only turns it into a no-op, so such
// keys are still kept from the parent.
bool LongLineEdit::HandleShortcut(QKeyEvent* event) {
    const bool editable = !readOnly_;
    const bool selected = hasSelectedText();
    if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo)) {
        redo();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert takes the X11 selection.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        // Other Paste bindings take the ordinary clipboard.
        PasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
        if (editable) {
            // Stretching the anchor to the end selects from the caret to the end; it is copied to
            // the clipboard and then deleted.
            anchor_ = text_->size();
            copy();
            DeleteSelection();
        }
    } else if (event->matches(QKeySequence::DeleteCompleteLine)) {
        if (editable) {
            // The whole text is selected, copied and deleted.
            selectAll();
            copy();
            DeleteSelection();
        }
    } else if (event->matches(QKeySequence::MoveToStartOfLine) ||
               event->matches(QKeySequence::MoveToStartOfBlock) ||
               event->matches(QKeySequence::MoveToStartOfDocument)) {
        home(false);
    } else if (event->matches(QKeySequence::MoveToEndOfLine) ||
               event->matches(QKeySequence::MoveToEndOfBlock) ||
               event->matches(QKeySequence::MoveToEndOfDocument)) {
        end(false);
    } else if (event->matches(QKeySequence::SelectStartOfLine) ||
               event->matches(QKeySequence::SelectStartOfBlock) ||
               event->matches(QKeySequence::SelectStartOfDocument)) {
        home(true);
    } else if (event->matches(QKeySequence::SelectEndOfLine) ||
               event->matches(QKeySequence::SelectEndOfBlock) ||
               event->matches(QKeySequence::SelectEndOfDocument)) {
        end(true);
    } else if (event->matches(QKeySequence::MoveToNextChar)) {
        // With a selection, the caret goes to its end and the selection is dropped.
        MoveCaret(selected ? SelectionEnd() : CaretPlaceRightward(true), false);
    } else if (event->matches(QKeySequence::MoveToPreviousChar)) {
        MoveCaret(selected ? SelectionBegin() : CaretPlaceRightward(false), false);
    } else if (event->matches(QKeySequence::SelectNextChar)) {
        // Without the selection shortcuts' drop, the anchor stays where it was and the selection
        // grows or shrinks by one caret place.
        MoveCaret(CaretPlaceRightward(true), true);
    } else if (event->matches(QKeySequence::SelectPreviousChar)) {
        MoveCaret(CaretPlaceRightward(false), true);
    } else if (event->matches(QKeySequence::MoveToNextWord)) {
        MoveCaret(WordStartRightward(true), false);
    } else if (event->matches(QKeySequence::MoveToPreviousWord)) {
        MoveCaret(WordStartRightward(false), false);
    } else if (event->matches(QKeySequence::SelectNextWord)) {
        MoveCaret(WordStartRightward(true), true);
    } else if (event->matches(QKeySequence::SelectPreviousWord)) {
        MoveCaret(WordStartRightward(false), true);
    } else if (event->matches(QKeySequence::Delete)) {
        // With a selection, Delete removes the selection instead of a character.
        if (editable && selected) {
            DeleteSelection();
        } else if (editable) {
            // A run of Deletes is one step to undo.
            Replace(caret_, NextCaretPlace(caret_) - caret_, {}, EditKind::Delete);
        }
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        if (editable) {
            // Without a selection the anchor goes to the next word start, so the range from the
            // caret to it is deleted; an existing selection is deleted as it is.
            if (!selected) anchor_ = text_->NextWordStart(caret_);
            DeleteSelection();
        }
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        if (editable) {
            // Same as DeleteEndOfWord, but the range runs back to the previous word start.
            if (!selected) anchor_ = text_->PreviousWordStart(caret_);
            DeleteSelection();
        }
    } else {
        return false;
    }
    return true;
}

// In a right-to-left text, the arrow keys go the other way through it, as in a line edit.
std::size_t LongLineEdit::CaretPlaceRightward(bool right) const {
    // In right-to-left text right means backward, so the direction is flipped: right with RTL
    // gives false, a step back.
    const bool forward = right != TextRunsRightToLeft();
    return forward ? NextCaretPlace(caret_) : PreviousCaretPlace(caret_);
}

std::size_t LongLineEdit::WordStartRightward(bool right) const {
    const bool forward = right != TextRunsRightToLeft();
    return forward ? text_->NextWordStart(caret_) : text_->PreviousWordStart(caret_);
}

bool LongLineEdit::HandleEditingKey(QKeyEvent* event) {
    if (event->key() != Qt::Key_Backspace) return false;
    // Read-only still reports the key as handled, so Backspace is not passed on.
    if (readOnly_) return true;
    const bool word = event->modifiers() & Qt::ControlModifier;
    if (!hasSelectedText() && !word) {
        // One code point, so that an accent can be taken off its letter; a run of Backspaces
        // is one step to undo.
        const std::size_t from = caret_ > 0 ? text_->CharacterStart(caret_ - 1) : 0;
        Replace(from, caret_ - from, {}, EditKind::Backspace);
        return true;
    }
    // Ctrl+Backspace without a selection deletes back to the previous word start; with a
    // selection, the selection is deleted whatever the modifiers.
    if (!hasSelectedText()) anchor_ = text_->PreviousWordStart(caret_);
    DeleteSelection();
    return true;
}

// A key that types text: printable, and not held with Ctrl (AltGr, which is Ctrl+Alt on
// Windows, still types).
bool LongLineEdit::IsTypedText(const QKeyEvent* event) const {
    const QString text = event->text();
    if (text.isEmpty()) return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Only Ctrl and Ctrl+Shift are rejected; Ctrl+Alt passes, so AltGr keeps typing.
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) {
        return false;
    }
    const QChar first = text.at(0);
    // A character outside the Basic Multilingual Plane arrives as a surrogate pair whose first
    // unit alone is not printable, so the pair is tested explicitly.
    return first.isPrint() || first.category() == QChar::Other_Format ||
           first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

void LongLineEdit::mousePressEvent(QMouseEvent* event) {
    if (MouseOnComposition(event)) return;
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const bool thirdClick = tripleClick_->IsThirdClick(event->position().toPoint());
    const std::size_t position = PositionAtX(event->position().x());
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (thirdClick) {
        selectAll();
    } else if (!shift && hasSelectedText() && position > SelectionBegin() &&
               position < SelectionEnd()) {
        // A press inside the selection may drag it out; a click without moving places the
        // caret on release.
        selectionDrag_->Press(event->position().toPoint());
    } else {
        MoveCaret(position, shift);
        selecting_ = true;
        // A fresh press drops any word anchor, so a drag that follows extends by characters, not
        // by words.
        wordAnchor_.reset();
    }
    RestartBlinking();
}

void LongLineEdit::mouseMoveEvent(QMouseEvent* event) {
    if (MouseOnComposition(event)) return;
    // While a press inside the selection waits, moving only checks whether the drag has begun; the
    // selection is never extended meanwhile.
    if (selectionDrag_->pending() && (event->buttons() & Qt::LeftButton)) {
        if (selectionDrag_->StartsAt(event->position().toPoint(), event->buttons())) {
            DragSelectionOut();
        }
        return;
    }
    if (selecting_ && (event->buttons() & Qt::LeftButton)) DragTo(event->position().toPoint().x());
}

std::size_t LongLineEdit::PositionAtX(qreal x) const {
    const QRect line = LineRect();
    return view_->PositionAt(*text_, x - line.x(), line.width());
}

void LongLineEdit::DragSelectionOut() {
    // A read-only field offers only a copy, so its text is never removed by a drop elsewhere.
    const Qt::DropActions actions = readOnly_ ? Qt::CopyAction : Qt::CopyAction | Qt::MoveAction;
    const DragOutcome done = DragTextOut(this, selectedText(), actions, Qt::MoveAction);
    // A move into this field itself was done by its drop.
    if (done.action == Qt::MoveAction && !readOnly_ && done.target != this) {
        // The deletion is bracketed by Separate calls on the history, keeping it apart from edits
        // before and after it.
        history_->Separate();
        DeleteSelection();
        history_->Separate();
    }
}

bool LongLineEdit::TakesDrop(const QDropEvent* event) const {
    const QMimeData* data = event->mimeData();
    if (readOnly_ || data == nullptr || !data->hasText()) return false;
    // Files are the window's to take.
    const QList<QUrl> urls = data->urls();
    // Text made only of local file URLs is refused, leaving such drops to the window; no URLs, or
    // any non-file URL, lets the text in.
    return urls.isEmpty() || !std::all_of(urls.begin(), urls.end(),
                                          [](const QUrl& url) { return url.isLocalFile(); });
}

void LongLineEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (!TakesDrop(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void LongLineEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (!TakesDrop(event)) {
        event->ignore();
        return;
    }
    // The drop caret marks where the text would land, and repainting shows it while the drag
    // moves.
    dropCaret_ = PositionAtX(event->position().x());
    update();
    event->acceptProposedAction();
}

void LongLineEdit::dragLeaveEvent(QDragLeaveEvent*) {
    dropCaret_.reset();
    update();
}

void LongLineEdit::dropEvent(QDropEvent* event) {
    // Cleared first, so the drop caret disappears whatever the outcome.
    dropCaret_.reset();
    if (!TakesDrop(event)) {
        event->ignore();
        update();
        return;
    }
    std::size_t position = PositionAtX(event->position().x());
    const bool fromHere = event->source() == this;
    // Both ends count as onto the selection, so dropping at its edge moves nothing.
    if (fromHere && position >= SelectionBegin() && position <= SelectionEnd()) {
        // Onto the selection it came from: nothing moves.
        event->ignore();
        update();
        return;
    }
    emit textMoving(maxLength());
    QString text = event->mimeData()->text();
    if (pastedTextFilter_) text = pastedTextFilter_(text);
    history_->Separate();
    // On a move within the field the selection is removed first, so a drop past it shifts left by
    // its length: a selection 2..5 dropped at 8 lands at 5.
    if (fromHere && event->dropAction() == Qt::MoveAction) {
        const std::size_t length = SelectionEnd() - SelectionBegin();
        if (position > SelectionBegin()) position -= length;
        DeleteSelection();
    }
    MoveCaret(position, false);
    // The QString is cleared once the UTF-8 copy exists, so a large dropped text is not held in
    // both forms during the insert.
    std::string dropped = Utf8Of(text);
    text.clear();
    InsertUtf8(dropped, false);
    // With Separate both before and after, the whole drop, including any removal of a moved
    // selection, is undone as one step apart from typing.
    history_->Separate();
    event->acceptProposedAction();
    // Focus follows the drop so the caret at the inserted text is shown and can keep typing.
    setFocus(Qt::MouseFocusReason);
}

// Drags the selection's end to x; beyond an edge the view keeps scrolling while the button
// is held, the faster the farther out the mouse is.
void LongLineEdit::DragTo(int x) {
    const QRect line = LineRect();
    if (x < line.left() || x > line.right()) {
        const int distance = x < line.left() ? line.left() - x : x - line.right();
        // Farther out moves faster: 20 pixels past the edge gives 1 + 20 / 4 = 6 characters per
        // call.
        const std::size_t step = 1 + static_cast<std::size_t>(distance) / 4;
        // caret_ - min(step, caret_) stops at 0 instead of wrapping the unsigned value; the right
        // side stops at the text's size.
        SelectTo(x < line.left() ? caret_ - std::min(step, caret_)
                                 : std::min(caret_ + step, text_->size()));
        edgeScroll_->Hold(QPoint(x, 0), this);
        return;
    }
    edgeScroll_->Stop();
    // Back inside the line the edge scroll stops and the selection end follows the mouse directly.
    SelectTo(view_->PositionAt(*text_, x - line.x(), line.width()));
}

void LongLineEdit::SelectTo(std::size_t position) {
    // Without a word anchor the selection grows by characters from the anchor.
    if (!wordAnchor_) {
        MoveCaret(position, true);
        return;
    }
    // After a double click, WordWiseSelection gives both ends, so the selection keeps the first
    // word whole and grows by whole words.
    const auto [anchor, caret] = WordWiseSelection(*text_, *wordAnchor_, position);
    anchor_ = anchor;
    MoveCaret(caret, true);
}

void LongLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (MouseOnComposition(event)) return;
    edgeScroll_->Stop();
    // Release reports true when a press inside the selection ended without a drag; the caret is
    // then placed where it was released.
    if (event->button() == Qt::LeftButton && selectionDrag_->Release()) {
        MoveCaret(PositionAtX(event->position().x()), false);
    } else if (event->button() == Qt::LeftButton) {
        selecting_ = false;
        // The finished mouse selection is offered to the X11 selection buffer once, on release,
        // rather than on every move.
        OfferSelection();
    } else if (event->button() == Qt::MiddleButton && !readOnly_ && HasSelectionBuffer() &&
               rect().contains(event->pos())) {
        // A middle click pastes the X11 selection where it was clicked.
        const QRect line = LineRect();
        MoveCaret(view_->PositionAt(*text_, event->position().x() - line.x(), line.width()), false);
        PasteFrom(QClipboard::Selection);
    } else {
        QWidget::mouseReleaseEvent(event);
    }
}

void LongLineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (MouseOnComposition(event)) return;
    if (event->button() != Qt::LeftButton) return;
    const QRect line = LineRect();
    const std::size_t position =
        view_->PositionAt(*text_, event->position().x() - line.x(), line.width());
    // The word's ends under the mouse become the selection and are kept as the word anchor for the
    // drag that may follow.
    anchor_ = text_->WordStart(position);
    MoveCaret(text_->WordEnd(position), true);
    wordAnchor_ = std::pair(anchor_, caret_);
    selecting_ = true;  // dragging on extends word by word
    // TripleClick learns where the double click was, so a third press there selects everything.
    tripleClick_->DoubleClicked(event->position().toPoint());
    OfferSelection();
}

QMenu* LongLineEdit::createStandardContextMenu() {
    QMenu* menu = NewEditMenu(this);
    auto add = [this, menu](const char* text, QKeySequence::StandardKey key, const char* icon,
                            bool enabled, auto slot) {
        connect(AddEditEntry(menu, "QLineEdit", text, key, icon, enabled), &QAction::triggered,
                this, slot);
    };
    const bool selected = hasSelectedText();
    // A read-only field shows only Copy and Select All, with a separator before Select All.
    if (!readOnly_) {
        add("&Undo", QKeySequence::Undo, "edit-undo", isUndoAvailable(), &LongLineEdit::undo);
        add("&Redo", QKeySequence::Redo, "edit-redo", isRedoAvailable(), &LongLineEdit::redo);
        menu->addSeparator();
        add("Cu&t", QKeySequence::Cut, "edit-cut", selected, &LongLineEdit::cut);
    }
    add("&Copy", QKeySequence::Copy, "edit-copy", selected, &LongLineEdit::copy);
    if (!readOnly_) {
        // Whether there is text to paste, without fetching it.
        const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
        add("&Paste", QKeySequence::Paste, "edit-paste", clip != nullptr && clip->hasText(),
            &LongLineEdit::paste);
        add("Delete", QKeySequence::UnknownKey, "edit-delete", selected,
            &LongLineEdit::DeleteSelection);
    }
    menu->addSeparator();
    // With no selection both ends equal the caret, so allSelected then holds only for an empty
    // text, which Select All's first condition already covers.
    const bool allSelected = SelectionBegin() == 0 && SelectionEnd() == text_->size();
    add("Select All", QKeySequence::SelectAll, "edit-select-all", !text_->empty() && !allSelected,
        &LongLineEdit::selectAll);
    return menu;
}

void LongLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    PopUpEditMenu(createStandardContextMenu(), event);
}

void LongLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (readOnly_) {
        event->ignore();
        return;
    }
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        // A replacement range relative to the caret becomes a clamped selection, so the committed
        // string replaces it: caret 10 with start -2 and length 2 selects 8..10.
        if (event->replacementLength() > 0 || event->replacementStart() != 0) {
            const qsizetype start = Count(caret_) + event->replacementStart();
            anchor_ = Clamp(start);
            caret_ = Clamp(start + event->replacementLength());
        }
        // An empty commit string with a replacement range deletes that range.
        InsertUtf8(event->commitString().toStdString(), true);
    }
    // The composition is kept apart from the text; its cursor defaults to the end of the preedit
    // and is visible unless a Cursor attribute of length 0 hides it.
    preedit_ = event->preeditString();
    preeditCursor_ = preedit_.size();
    preeditCursorShown_ = true;
    preeditFormats_.clear();
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            preeditCursor_ = attribute.start;
            preeditCursorShown_ = attribute.length != 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat &&
                   qvariant_cast<QTextFormat>(attribute.value).isCharFormat()) {
            preeditFormats_.append(attribute);
        }
    }
    update();
    event->accept();
}

QVariant LongLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Only the text around the caret goes out: an input method needs no million digits.
    const std::size_t from = caret_ - std::min(caret_, kSurrounding);
    const std::size_t to = std::min(text_->size(), caret_ + kSurrounding);
    // Maps an absolute position into the window, clamping it: with the caret at 1000, from is 744,
    // so ImCursorPosition reports 256.
    auto local = [from, to](std::size_t position) {
        return Count(std::clamp(position, from, to) - from);
    };
    switch (query) {
        case Qt::ImCursorRectangle:
            return cursorRect();
        case Qt::ImFont:
            return font();
        case Qt::ImCursorPosition:
            return local(caret_);
        case Qt::ImAnchorPosition:
            return local(anchor_);
        case Qt::ImSurroundingText:
            return QString::fromUtf8(text_->Slice(from, to - from));
        case Qt::ImCurrentSelection: {
            // Only the part of the selection inside the window is returned, to match the
            // surrounding text.
            const std::size_t begin = std::clamp(SelectionBegin(), from, to);
            const std::size_t end = std::clamp(SelectionEnd(), from, to);
            return QString::fromUtf8(text_->Slice(begin, end - begin));
        }
        case Qt::ImTextBeforeCursor:
            return QString::fromUtf8(text_->Slice(from, caret_ - from));
        case Qt::ImTextAfterCursor:
            return QString::fromUtf8(text_->Slice(caret_, to - caret_));
        case Qt::ImAbsolutePosition:
            // Unlike the other positions, this one is the caret's place in the whole text, not in
            // the window.
            return Count(caret_);
        case Qt::ImMaximumTextLength:
            return maxLength();
        case Qt::ImReadOnly:
            return readOnly_;
        default:
            return QWidget::inputMethodQuery(query);
    }
}

}  // namespace quorvel::ui
