/*
 * Keeps one line of text as UTF-8 in a FieldText, with caret, selection and every position counted
 * in UTF-16 units, and lets a FieldView decide which stretch of it is drawn. Text edits go through
 * Replace, or through ApplyHistoryStep for undo and redo. Each settles any pending selection offer
 * before the text changes, updates the view so the same characters stay in view, tells screen
 * readers and emits signals. Caret and selection moves go through MoveCaret. Every change ends in
 * Refresh, which makes the view follow the caret at the current width and alignment before a
 * repaint. While an input method composes, Compose builds a short copy of the text and view with
 * the composition spliced in, for painting and for clicks.
 */
#include "LongLineEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <algorithm>
#include <limits>

#include "EdgeScroll.h"
#include "EditHistory.h"
#include "FieldText.h"
#include "FieldView.h"
#include "LongLineEditAccessible.h"
#include "ScreenReaderNews.h"
#include "SelectionClipboard.h"
#include "SelectionDrag.h"
#include "TripleClick.h"
#include "Utf8Of.h"

namespace quorvel::ui {

// The text in view with an input method's composition in it, and where the composition and
// its cursor stand there.
struct LongLineEdit::Composition {
    // A slice of the text around the caret with the composition inserted; only this copy is
    // measured and drawn while composing.
    FieldText shown;
    // A copy of the widget's view, rebased onto shown so the same characters stay in view.
    FieldView view;
    // Where the composition starts in shown.
    std::size_t at = 0;
    // The input method's cursor in shown: at plus its offset into the composition.
    std::size_t cursor = 0;
};

namespace {

// Space between the frame's contents and the text, as a line edit keeps it.
constexpr int kHorizontalMargin = 2;
// Used only when the text is aligned to the top or bottom, and in the size hints.
constexpr int kVerticalMargin = 1;

// UTF-16 units behind the caret put together with an input method's composition: more than
// a line shows.
constexpr std::size_t kComposedWindow = 1024;

// UTF-16 units at the start of the text searched for its first strong character, which gives
// its direction.
constexpr std::size_t kDirectionWindow = 256;

// UTF-16 units searched for the grapheme next to the caret.
constexpr std::size_t kGraphemeWindow = 64;

// The length is passed explicitly because a string_view need not end in a null.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text as screen readers are told of it: its first kReaderWindow units.
QString ForReaders(std::string_view text) {
    // Long texts are cut to kReaderWindow units, so a reader is never sent the whole of a huge
    // line.
    return FromUtf8(FirstUnits(text, kReaderWindow));
}

}  // namespace

LongLineEdit::LongLineEdit(QWidget* parent)
    : QWidget(parent),
      text_(std::make_unique<FieldText>()),
      view_(std::make_unique<FieldView>()),
      history_(std::make_unique<EditHistory>()),
      selectionDrag_(std::make_unique<SelectionDrag>()),
      edgeScroll_(std::make_unique<EdgeScroll>()),
      tripleClick_(std::make_unique<TripleClick>()) {
    // The widget has no initial text, so the caret, anchor and view all start at 0.
    InstallLongLineEditAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Lets Qt merge several typed keys into one key event, which means fewer Replace calls and
    // fewer refreshes.
    setAttribute(Qt::WA_KeyCompression);
    setAttribute(Qt::WA_MacShowFocusRect);
    setAcceptDrops(true);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    // The LineEdit control type lets the style space this widget as it spaces line edits.
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    // The view measures with the widget's font from the start, and changeEvent keeps the two in
    // step.
    view_->SetFont(font());
}

LongLineEdit::~LongLineEdit() {
    // Settles a pending selection offer first, because its producer captures this and reads text_,
    // which is about to be destroyed.
    KeepOffer();
}

const std::string& LongLineEdit::utf8() const {
    return text_->utf8();
}

qsizetype LongLineEdit::length() const {
    // Count turns a size in units into the qsizetype the Qt-style API returns.
    return Count(text_->size());
}

bool LongLineEdit::isUndoAvailable() const {
    // A read-only field reports no undo even when the history still holds steps.
    return !readOnly_ && history_->CanUndo();
}

bool LongLineEdit::isRedoAvailable() const {
    return !readOnly_ && history_->CanRedo();
}

// Replaces the whole text as one step that cannot be undone. The old text is converted for readers
// only when someone listens. The caret and anchor both go to the end, so nothing is selected, and
// the scroll restarts from the first character.
void LongLineEdit::setUtf8(std::string text) {
    const bool notify = ReadersListen();
    const QString before = notify ? ForReaders(text_->utf8()) : QString();
    KeepOffer();
    text_->Assign(std::move(text));
    history_->Clear();
    caret_ = anchor_ = text_->size();
    view_->Reset();
    Refresh();
    // Passing false emits textChanged but not textEdited, and leaves edited_ as it was, so
    // editingFinished does not fire for this change.
    TellTextChanged(false);
    if (notify) TellTextReplaced(this, 0, before, ForReaders(text_->utf8()));
}

QString LongLineEdit::text() const {
    return FromUtf8(text_->utf8());
}

void LongLineEdit::setText(const QString& text) {
    setUtf8(Utf8Of(text));
}

void LongLineEdit::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    Refresh();
}

void LongLineEdit::setMaxLength(qsizetype characters) {
    // A negative limit becomes 0. That leaves no room in InsertUtf8, which can then only delete a
    // selection.
    maxLength_ = static_cast<std::size_t>(std::max<qsizetype>(characters, 0));
}

void LongLineEdit::setReadOnly(bool readOnly) {
    // Returning early avoids sending readers a state change when nothing changed.
    if (readOnly_ == readOnly) return;
    readOnly_ = readOnly;
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    setCursor(readOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
    // Only the readOnly flag is set, so readers learn which state flipped.
    QAccessible::State changed;
    changed.readOnly = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    update();
}

std::size_t LongLineEdit::Clamp(qsizetype position) const {
    // For example, with a length of 10, -3 becomes 0 and 15 becomes 10.
    return static_cast<std::size_t>(std::clamp<qsizetype>(position, 0, length()));
}

void LongLineEdit::setCursorPosition(qsizetype position) {
    MoveCaret(Clamp(position), false);
}

qsizetype LongLineEdit::selectionStart() const {
    // Returns -1 when nothing is selected. selectionLength returns 0 then, since begin and end are
    // both the caret.
    return hasSelectedText() ? Count(SelectionBegin()) : -1;
}

qsizetype LongLineEdit::selectionLength() const {
    return Count(SelectionEnd() - SelectionBegin());
}

QString LongLineEdit::selectedText() const {
    return FromUtf8(text_->Slice(SelectionBegin(), SelectionEnd() - SelectionBegin()));
}

// A negative length selects backwards. For example, start 5 and length -2 give anchor 5 and caret
// 3.
void LongLineEdit::setSelection(qsizetype start, qsizetype length) {
    anchor_ = Clamp(start);
    MoveCaret(Clamp(start + length), true);
}

void LongLineEdit::selectAll() {
    anchor_ = 0;
    MoveCaret(text_->size(), true);
}

void LongLineEdit::deselect() {
    // With mark false, MoveCaret puts the anchor on the caret and collapses the selection.
    MoveCaret(caret_, false);
}

void LongLineEdit::home(bool mark) {
    MoveCaret(0, mark);
}

void LongLineEdit::end(bool mark) {
    MoveCaret(text_->size(), mark);
}

void LongLineEdit::clear() {
    // The separators on both sides make clearing an undo step of its own, never merged into nearby
    // typing.
    history_->Separate();
    Replace(0, text_->size(), {}, EditKind::Other);
    history_->Separate();
}

void LongLineEdit::insert(const QString& text) {
    InsertUtf8(Utf8Of(text), false);
}

void LongLineEdit::MoveCaret(std::size_t position, bool mark) {
    const bool caretMoved = caret_ != position;
    // Computed before any state changes. The selection counts as changed unless it was empty at
    // this very place and stays so.
    const bool selectionChanged = (mark ? anchor_ : caret_) != position || anchor_ != caret_;
    const std::size_t before = caret_;
    if (!mark) anchor_ = position;
    // A caret move ends any run of typing, so the next keystroke starts a new undo step.
    if (caretMoved) history_->Separate();
    caret_ = position;
    // The view follows first, so receivers of the signals below already see the new scroll
    // position.
    Refresh();
    if (caretMoved) emit cursorPositionChanged(static_cast<int>(before), static_cast<int>(caret_));
    if (selectionChanged) emit this->selectionChanged();
    // Readers hear nothing when nothing changed, or when focusOutEvent is deselecting a field they
    // are leaving.
    if (!ReadersListen() || !(caretMoved || selectionChanged) || focusLeaving_) return;
    if (focusArriving_) {
        // Qt tells screen readers of the new focus once the focus handlers are done; a reader
        // that hears of the caret first takes the field as focused without saying its name.
        QMetaObject::invokeMethod(
            this, [this, caretMoved, selectionChanged] { TellCaret(caretMoved, selectionChanged); },
            Qt::QueuedConnection);
        return;
    }
    TellCaret(caretMoved, selectionChanged);
}

void LongLineEdit::TellCaret(bool caretMoved, bool selectionChanged) {
    // Checked again because a queued call can run after readers stop listening.
    if (!ReadersListen()) return;
    if (caretMoved) TellCaretMoved(this, Count(caret_));
    if (selectionChanged) {
        TellSelectionChanged(this, Count(SelectionBegin()), Count(SelectionEnd()), Count(caret_));
    }
}

// The one path for recorded edits. The replaced text is kept in the step's stash, with whether it
// was exactly the selection and which end the caret stood at, so undo can bring the selection
// back.
void LongLineEdit::Replace(std::size_t position, std::size_t count, std::string_view insert,
                           EditKind kind) {
    // An empty edit records no history step and emits nothing.
    if (count == 0 && insert.empty()) return;
    TextEdit edit{position, count, 0, std::string(text_->Slice(position, count))};
    const bool hadSelection = hasSelectedText();
    // For example, with the selection 3..7, Replace(3, 4, ...) counts as replacing the selection,
    // while Replace(3, 2, ...) does not.
    edit.replacedSelection =
        hadSelection && position == SelectionBegin() && count == SelectionEnd() - SelectionBegin();
    edit.caretAtSelectionStart = caret_ < anchor_;
    const std::size_t caretBefore = caret_;
    const bool notify = ReadersListen();
    // The stash already holds the removed text, so readers hear of the removal before the text
    // changes and of the insertion after.
    if (notify && count > 0) TellTextRemoved(this, Count(position), ForReaders(edit.stash));
    const std::size_t kept = text_->size() - count;
    KeepOffer();
    text_->Replace(position, count, insert);
    // The insertion is measured from the new size because insert is UTF-8 bytes while positions
    // are units. Inserting "é" adds 2 bytes but 1 unit.
    const std::size_t inserted = text_->size() - kept;
    edit.insertedUnits = inserted;
    view_->TextReplaced(position, count, inserted);
    // The caret lands after the inserted text, and nothing stays selected.
    caret_ = anchor_ = position + inserted;
    if (notify && inserted > 0) TellTextInserted(this, Count(position), ForReaders(insert));
    history_->Record(std::move(edit), kind);
    Refresh();
    TellTextChanged(true);
    if (caretBefore != caret_) {
        emit cursorPositionChanged(static_cast<int>(caretBefore), static_cast<int>(caret_));
    }
    // Any earlier selection has been replaced and collapsed, so selectionChanged fires.
    if (hadSelection) emit selectionChanged();
}

void LongLineEdit::InsertUtf8(std::string_view text, bool typed) {
    const std::size_t begin = SelectionBegin();
    const std::size_t selected = SelectionEnd() - begin;
    const std::size_t kept = text_->size() - selected;
    // The room left after the selection goes. For example, with a limit of 10, a size of 8 and 3
    // units selected, kept is 5 and room is 5, so a 7-unit text is cut to its first 5.
    const std::size_t room = maxLength_ > kept ? maxLength_ - kept : 0;
    const std::string_view fitting = FirstUnits(text, room);
    // If nothing fits but a selection exists, the selection is still deleted.
    if (fitting.empty() && selected == 0) return;
    // Typing over a selection starts a run of typing: one undo takes both back.
    Replace(begin, selected, fitting, typed ? EditKind::Typing : EditKind::Other);
}

void LongLineEdit::DeleteSelection() {
    Replace(SelectionBegin(), SelectionEnd() - SelectionBegin(), {}, EditKind::Other);
}

// Returns the end of the grapheme that starts at position.
std::size_t LongLineEdit::NextCaretPlace(std::size_t position) const {
    if (position >= text_->size()) return text_->size();
    // Graphemes are short: a window of text after the caret holds the next one.
    const QString window = FromUtf8(text_->Slice(position, kGraphemeWindow));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
    finder.setPosition(0);
    const qsizetype next = finder.toNextBoundary();
    // For example, an "e" followed by a combining accent gives next = 2. If no boundary lies in
    // the window, the caret jumps the whole window.
    return position + static_cast<std::size_t>(next > 0 ? next : window.size());
}

std::size_t LongLineEdit::PreviousCaretPlace(std::size_t position) const {
    if (position == 0) return 0;
    // The window reaches up to kGraphemeWindow units back, and its start is moved with
    // CharacterStart before the Slice is converted.
    const std::size_t from = text_->CharacterStart(position - std::min(position, kGraphemeWindow));
    const QString window = FromUtf8(text_->Slice(from, position - from));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
    finder.toEnd();
    const qsizetype previous = finder.toPreviousBoundary();
    // toPreviousBoundary gives -1 when none is found, which is clamped to the window's start.
    return from + static_cast<std::size_t>(std::max<qsizetype>(previous, 0));
}

void LongLineEdit::undo() {
    if (readOnly_) return;
    // Undo returns the step to apply, or null when there is none.
    if (TextEdit* step = history_->Undo()) ApplyHistoryStep(*step, true);
}

void LongLineEdit::redo() {
    if (readOnly_) return;
    if (TextEdit* step = history_->Redo()) ApplyHistoryStep(*step, false);
}

// Takes a step back (or does it again) without recording it as a new step.
void LongLineEdit::ApplyHistoryStep(TextEdit& step, bool undoing) {
    const std::size_t nowCount = undoing ? step.insertedUnits : step.removedUnits;
    const std::size_t thenCount = undoing ? step.removedUnits : step.insertedUnits;
    std::string now(text_->Slice(step.position, nowCount));
    const bool hadSelection = hasSelectedText();
    const std::size_t caretBefore = caret_;
    KeepOffer();
    text_->Replace(step.position, nowCount, step.stash);
    view_->TextReplaced(step.position, nowCount, thenCount);
    if (undoing && step.replacedSelection) {
        // The selection comes back as it was, as in a line edit.
        const std::size_t end = step.position + thenCount;
        caret_ = step.caretAtSelectionStart ? step.position : end;
        anchor_ = step.caretAtSelectionStart ? end : step.position;
    } else {
        // Undone Deletes leave the caret where they were pressed, as in a line edit.
        const bool atStart = undoing && step.kind == EditKind::Delete;
        caret_ = anchor_ = step.position + (atStart ? 0 : thenCount);
    }
    const bool notify = ReadersListen();
    const QString removedNews = notify ? ForReaders(now) : QString();
    const QString insertedNews = notify ? ForReaders(step.stash) : QString();
    // The step keeps what left the field, before any receiver of the news can edit again.
    step.stash = std::move(now);
    if (notify) TellTextReplaced(this, Count(step.position), removedNews, insertedNews);
    Refresh();
    TellTextChanged(true);
    if (caretBefore != caret_) {
        emit cursorPositionChanged(static_cast<int>(caretBefore), static_cast<int>(caret_));
    }
    // Fires when a selection existed before or exists after, since undo can restore one.
    if (hadSelection || hasSelectedText()) emit selectionChanged();
}

// The whole text is converted to a QString only when one of the two signals has a receiver,
// because that costs as much as the text is long.
void LongLineEdit::TellTextChanged(bool edited) {
    // edited_ remembers a user edit until focusOutEvent emits editingFinished.
    if (edited) edited_ = true;
    const bool changedWanted =
        isSignalConnected(QMetaMethod::fromSignal(&LongLineEdit::textChanged));
    const bool editedWanted =
        edited && isSignalConnected(QMetaMethod::fromSignal(&LongLineEdit::textEdited));
    if (!changedWanted && !editedWanted) return;
    const QString now = text();
    // textEdited comes before textChanged, both with the same snapshot.
    if (editedWanted) emit textEdited(now);
    emit textChanged(now);
}

void LongLineEdit::copy() const {
    CopyTo(QClipboard::Clipboard);
}

void LongLineEdit::cut() {
    if (readOnly_ || !hasSelectedText()) return;
    copy();
    DeleteSelection();
}

void LongLineEdit::paste() {
    PasteFrom(QClipboard::Clipboard);
}

// The const_cast lets a const copy emit a signal.
void LongLineEdit::CopyTo(QClipboard::Mode mode) const {
    if (!hasSelectedText()) return;
    // Copying leaves the field as it is, as in a line edit, but its receivers may prepare.
    emit const_cast<LongLineEdit*>(this)->textMoving(Count(SelectionEnd() - SelectionBegin()));
    PutSelectedText(selectedText(), mode);
}

void LongLineEdit::setPastedTextFilter(std::function<QString(const QString&)> filter) {
    pastedTextFilter_ = std::move(filter);
}

void LongLineEdit::PasteFrom(QClipboard::Mode mode) {
    if (readOnly_) return;
    // Receivers are told before the clipboard is read, with the field's length limit as the size
    // that may arrive.
    emit textMoving(maxLength());
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    QString text = data != nullptr ? data->text() : QString();
    // An empty paste replaces the selection, unless the text on offer could not be read.
    if (text.isEmpty() && data != nullptr && data->hasText()) {
        emit pasteFailed();
        return;
    }
    // The filter runs after the failure check, so it sees an empty text only when the clipboard
    // offered none.
    if (pastedTextFilter_) text = pastedTextFilter_(text);
    std::string pasted = Utf8Of(text);
    text.clear();  // a long paste is held once, not twice, while it goes in
    // An empty result with nothing selected returns before any undo separator is added.
    if (pasted.empty() && !hasSelectedText()) return;
    // The separators make one paste one undo step.
    history_->Separate();
    InsertUtf8(pasted, false);
    history_->Separate();
}

// Offers the selection to the selection buffer. from and count are fixed now, but the text is read
// lazily, so each edit path calls KeepOffer before changing text_.
void LongLineEdit::OfferSelection() const {
    if (!hasSelectedText() || !HasSelectionBuffer()) return;
    KeepOffer();
    const std::size_t from = SelectionBegin();
    const std::size_t count = SelectionEnd() - from;
    offer_ =
        OfferSelectedText([this, from, count] { return std::string(text_->Slice(from, count)); });
}

// offer_ is changed from const methods, so it is mutable. The offer is dropped after Keep in
// either case.
void LongLineEdit::KeepOffer() const {
    if (offer_) offer_->Keep();
    offer_ = nullptr;
}

void LongLineEdit::InitStyleOption(QStyleOptionFrame* option) const {
    // Shared by painting, LineRect and the size hints, so all of them agree on the frame.
    option->initFrom(this);
    option->rect = contentsRect();
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    if (readOnly_) option->state |= QStyle::State_ReadOnly;
    option->features = QStyleOptionFrame::None;
}

// The rectangle of the text line inside the frame, vertically centred as in a line edit.
QRect LongLineEdit::LineRect() const {
    // The rectangle of the text line inside the frame, vertically centred as in a line edit. For
    // example, with contents at y=0, 25 high, and a font 16 high, top is (25-16+1)/2 = 5.
    QStyleOptionFrame option;
    InitStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int height = fontMetrics().height();
    int top = contents.y() + (contents.height() - height + 1) / 2;
    if (alignment_ & Qt::AlignTop) top = contents.y() + kVerticalMargin;
    if (alignment_ & Qt::AlignBottom) top = contents.bottom() + 1 - height - kVerticalMargin;
    return QRect(contents.x() + kHorizontalMargin, top, contents.width() - 2 * kHorizontalMargin,
                 height);
}

bool LongLineEdit::TextRunsRightToLeft() const {
    // Only the first kDirectionWindow units are looked at, with the cut moved through
    // CharacterStart, so a huge text costs no more.
    const std::size_t units = text_->CharacterStart(std::min(text_->size(), kDirectionWindow));
    return FromUtf8(text_->Slice(0, units)).isRightToLeft();
}

bool LongLineEdit::AlignedRight() const {
    const Qt::LayoutDirection direction = TextRunsRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // visualAlignment turns leading and trailing into a side. For example, AlignLeading over
    // right-to-left text gives AlignRight.
    return QStyle::visualAlignment(direction, alignment_) & Qt::AlignRight;
}

void LongLineEdit::Refresh() {
    const bool right = AlignedRight();
    // Makes the view follow the caret at the current width and side, then schedules a repaint.
    view_->Follow(*text_, caret_, LineRect().width(), right);
    update();
}

QRect LongLineEdit::cursorRect() const {
    const QRect line = LineRect();
    // A caret out of view is pinned to the nearer edge of the line.
    const qreal x = std::clamp<qreal>(view_->XOf(*text_, caret_, line.width()), 0, line.width());
    const int caretWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth);
    // Widened by a pixel on each side, so a repaint of this rectangle also covers rounding.
    return QRect(line.x() + qRound(x) - 1, line.y(), caretWidth + 2, line.height());
}

void LongLineEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame panel;
    InitStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect line = LineRect();
    // Clipping to the contents keeps text scrolled past either end from drawing over the frame.
    painter.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &panel, this));
    painter.setFont(view_->font());
    if (preedit_.isEmpty()) {
        const bool caret = caretShown_ && !readOnly_;
        // While text is dragged over the field, the caret shows where it would drop.
        const std::optional<std::size_t> shownCaret = dropCaret_ ? dropCaret_
                                                      : caret    ? std::optional(caret_)
                                                                 : std::nullopt;
        // The caret is shown only in its blink phase, and never in a read-only field.
        PaintLine(painter, line, *text_, *view_, {SelectionBegin(), SelectionEnd()}, shownCaret);
    } else {
        PaintComposition(painter, line);
    }
}

// The text, the selection in its colours and the caret, as the view shows them.
void LongLineEdit::PaintLine(QPainter& painter, const QRect& line, const FieldText& text,
                             const FieldView& view, std::pair<std::size_t, std::size_t> selection,
                             std::optional<std::size_t> caret) const {
    // The whole run is drawn first. The selection is then filled and the run drawn again in
    // highlight colours, clipped to the selection, so a glyph cut by the selection edge shows both
    // colours.
    const VisibleRun run = view.Visible(text, line.width());
    const qreal baseline = line.y() + fontMetrics().ascent();
    painter.setPen(palette().text().color());
    painter.drawText(QPointF(line.x() + run.edges.front(), baseline), run.text);

    // The last position whose edge is known. For example, with first 100 and 21 edges, shownEnd is
    // 120, and a selection of 90..110 is painted over 100..110.
    const std::size_t shownEnd = run.first + run.edges.size() - 1;
    const std::size_t from = std::clamp(selection.first, run.first, shownEnd);
    const std::size_t to = std::clamp(selection.second, run.first, shownEnd);
    if (from < to) {
        const QRectF selected(line.x() + run.edges[from - run.first], line.y(),
                              run.edges[to - run.first] - run.edges[from - run.first],
                              line.height());
        painter.fillRect(selected, palette().highlight());
        painter.save();
        painter.setClipRect(selected, Qt::IntersectClip);
        painter.setPen(palette().highlightedText().color());
        painter.drawText(QPointF(line.x() + run.edges.front(), baseline), run.text);
        painter.restore();
    }
    if (!caret) return;
    const qreal caretX = view.XOf(text, *caret, line.width());
    // A caret outside the line is skipped rather than pinned, unlike cursorRect.
    if (caretX >= 0 && caretX <= line.width()) {
        const int caretWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth);
        painter.fillRect(QRectF(line.x() + caretX, line.y(), caretWidth, line.height()),
                         palette().text());
    }
}

// Splices the composition into the text from the first visible character, or from the caret if
// that comes first, up to kComposedWindow units past the caret. For example, with first 500, caret
// 520 and 1544 or more units of text, shown is text[500..520] + composition + text[520..1544], and
// at is 20.
LongLineEdit::Composition LongLineEdit::Compose(const QRect& line) const {
    Composition composition;
    const std::size_t from = std::min(view_->first(), caret_);
    const std::size_t to = std::min(text_->size(), caret_ + kComposedWindow);
    std::string composed(text_->Slice(from, caret_ - from));
    composed += preedit_.toStdString();
    composed += text_->Slice(caret_, to - caret_);
    composition.shown.Assign(std::move(composed));
    composition.view = *view_;
    // Rebase keeps the same character first in view, now counted from the start of shown.
    composition.view.Rebase(from);
    composition.at = caret_ - from;
    // The input method's cursor is clamped into the composition.
    composition.cursor = composition.at + static_cast<std::size_t>(std::clamp<qsizetype>(
                                              preeditCursor_, 0, preedit_.size()));
    const bool right = AlignedRight();
    // The copy follows the composition's cursor, so it stays in view even when the real caret's
    // scroll would hide it.
    composition.view.Follow(composition.shown, composition.cursor, line.width(), right);
    return composition;
}

void LongLineEdit::PaintComposition(QPainter& painter, const QRect& line) const {
    const Composition composition = Compose(line);
    const FieldText& shown = composition.shown;
    const FieldView& view = composition.view;
    const std::size_t at = composition.at;
    const std::size_t cursor = composition.cursor;
    const bool caret = hasFocus() && preeditCursorShown_;
    // No selection is drawn while composing. The cursor shows only with focus and when the input
    // method wants it visible.
    PaintLine(painter, line, shown, view, {0, 0}, caret ? std::optional(cursor) : std::nullopt);

    // The input method's formats over their stretches of the composition.
    const VisibleRun run = view.Visible(shown, line.width());
    const std::size_t shownEnd = run.first + run.edges.size() - 1;
    const qreal baseline = line.y() + fontMetrics().ascent();
    // Each attribute's start and length are offsets into the composition, shifted by at and
    // clamped to what is in view.
    for (const QInputMethodEvent::Attribute& attribute : preeditFormats_) {
        const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
        const std::size_t begin =
            std::clamp(at + static_cast<std::size_t>(attribute.start), run.first, shownEnd);
        const std::size_t end = std::clamp(
            at + static_cast<std::size_t>(attribute.start + attribute.length), run.first, shownEnd);
        if (begin >= end) continue;
        const QRectF box(line.x() + run.edges[begin - run.first], line.y(),
                         run.edges[end - run.first] - run.edges[begin - run.first], line.height());
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
        // Falls back to the base colour so the plain text drawn earlier under this box is covered.
        painter.fillRect(box, format.background().style() != Qt::NoBrush ? format.background()
                                                                         : palette().base());
        QFont font = view.font();
        font.setUnderline(format.underlineStyle() != QTextCharFormat::NoUnderline);
        painter.setFont(font);
        painter.setPen(format.foreground().style() != Qt::NoBrush ? format.foreground().color()
                                                                  : palette().text().color());
        // The whole run is drawn again, and the clip keeps only this attribute's stretch.
        painter.drawText(QPointF(line.x() + run.edges.front(), baseline), run.text);
        painter.restore();
    }
}

// A press or release inside the composition is kept from normal handling (true), and a release is
// passed to the input method as a Click at its offset. For example, with at 20 and a 3-unit
// composition, positions 20 to 23 count as inside. Anywhere else, the composition is committed and
// false is returned.
bool LongLineEdit::MouseOnComposition(QMouseEvent* event) {
    if (preedit_.isEmpty()) return false;
    const QRect line = LineRect();
    const Composition composition = Compose(line);
    const std::size_t position = composition.view.PositionAt(
        composition.shown, event->position().x() - line.x(), line.width());
    if (position < composition.at ||
        position > composition.at + static_cast<std::size_t>(preedit_.size())) {
        CommitComposition();
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        QGuiApplication::inputMethod()->invokeAction(QInputMethod::Click,
                                                     static_cast<int>(position - composition.at));
    }
    return true;
}

void LongLineEdit::CommitComposition() {
    QGuiApplication::inputMethod()->commit();
    // Returns early when nothing is left to clear locally.
    if (preedit_.isEmpty()) return;
    preedit_.clear();
    preeditFormats_.clear();
    update();
}

void LongLineEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A new width can change what fits, so the view follows the caret again.
    Refresh();
}

void LongLineEdit::changeEvent(QEvent* event) {
    // The view gets the new font before Refresh measures with it.
    if (event->type() == QEvent::FontChange) view_->SetFont(font());
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LayoutDirectionChange) {
        Refresh();
    }
    // Repaints on activation changes, since Qt palettes can differ between active and inactive
    // windows.
    if (event->type() == QEvent::ActivationChange) update();
    QWidget::changeEvent(event);
}

void LongLineEdit::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // Reaching the field by Tab, Backtab or a shortcut selects all of it unless a selection
    // exists. While this runs, focusArriving_ makes MoveCaret queue the reader news.
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        !hasSelectedText()) {
        focusArriving_ = true;
        selectAll();
        focusArriving_ = false;
    }
    RestartBlinking();
    QWidget::focusInEvent(event);
}

void LongLineEdit::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // Window deactivation and popups keep the selection. Other focus losses collapse it quietly.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        // Readers learn that the field was left from the focus news; "unselected" about a
        // field left behind would only be noise.
        focusLeaving_ = true;
        deselect();
        focusLeaving_ = false;
    }
    blinkTimer_.stop();
    caretShown_ = false;
    update();
    // editingFinished fires once per edited stretch, and never when a popup takes the focus.
    if (reason != Qt::PopupFocusReason && edited_) {
        edited_ = false;
        emit editingFinished();
    }
    QWidget::focusOutEvent(event);
}

void LongLineEdit::RestartBlinking() {
    caretShown_ = hasFocus();
    const int period = QApplication::cursorFlashTime();
    // Each phase lasts half the flash time, so 1000 ms toggles every 500. A period below 2 leaves
    // the caret steadily shown while focused.
    if (caretShown_ && period >= 2) {
        blinkTimer_.start(period / 2, this);
    } else {
        blinkTimer_.stop();
    }
    update(cursorRect());
}

void LongLineEdit::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blinkTimer_.timerId()) {
        caretShown_ = !caretShown_;
        update(cursorRect());
    } else if (edgeScroll_->IsStep(event)) {
        DragTo(edgeScroll_->point().x());
    } else {
        QWidget::timerEvent(event);
    }
}

QSize LongLineEdit::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int height = std::max(metrics.height(), 14) + 2 * kVerticalMargin;
    // Seventeen widths of "x", with the height at least 14. For example, an "x" 7 wide gives
    // 7*17+4 = 123.
    const int width = metrics.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * kHorizontalMargin;
    QStyleOptionFrame option;
    InitStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize LongLineEdit::minimumSizeHint() const {
    QStyleOptionFrame option;
    InitStyleOption(&option);
    // The widest glyph, so that at least one character fits.
    const QSize text(fontMetrics().maxWidth(), fontMetrics().height() + 2 * kVerticalMargin);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this);
}

}  // namespace quorvel::ui
