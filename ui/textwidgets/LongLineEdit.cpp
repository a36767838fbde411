#include "NumberField.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <limits>

#include "Limits.h"
#include "NumberFieldAccessible.h"

namespace quorvel::ui {
namespace {

// Space between the frame's contents and the text, as a line edit keeps it.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

NumberField::NumberField(QWidget* parent) : QWidget(parent) {
    InstallNumberFieldAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_KeyCompression);
    setAttribute(Qt::WA_MacShowFocusRect);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    view_.SetFont(font());
}

void NumberField::setUtf8(std::string text) {
    const bool notify = QAccessible::isActive();
    const QString before = notify ? this->text() : QString();
    text_.Assign(std::move(text));
    history_.Clear();
    caret_ = anchor_ = text_.size();
    view_.Reset();
    Refresh();
    if (notify) {
        QAccessibleTextUpdateEvent event(this, 0, before, this->text());
        QAccessible::updateAccessibility(&event);
    }
}

QString NumberField::text() const {
    return FromUtf8(text_.utf8());
}

void NumberField::setText(const QString& text) {
    setUtf8(text.toStdString());
}

void NumberField::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    Refresh();
}

void NumberField::setMaxLength(qsizetype characters) {
    maxLength_ = static_cast<std::size_t>(std::max<qsizetype>(characters, 0));
}

void NumberField::setReadOnly(bool readOnly) {
    if (readOnly_ == readOnly) return;
    readOnly_ = readOnly;
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    setCursor(readOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
    QAccessible::State changed;
    changed.readOnly = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    update();
}

std::size_t NumberField::Clamp(qsizetype position) const {
    return static_cast<std::size_t>(std::clamp<qsizetype>(position, 0, length()));
}

void NumberField::setCursorPosition(qsizetype position) {
    MoveCaret(Clamp(position), false);
}

qsizetype NumberField::selectionStart() const {
    return hasSelectedText() ? Count(SelectionBegin()) : -1;
}

qsizetype NumberField::selectionLength() const {
    return Count(SelectionEnd() - SelectionBegin());
}

QString NumberField::selectedText() const {
    return FromUtf8(text_.Slice(SelectionBegin(), SelectionEnd() - SelectionBegin()));
}

void NumberField::setSelection(qsizetype start, qsizetype length) {
    anchor_ = Clamp(start);
    MoveCaret(Clamp(start + length), true);
}

void NumberField::selectAll() {
    anchor_ = 0;
    MoveCaret(text_.size(), true);
}

void NumberField::deselect() {
    MoveCaret(caret_, false);
}

void NumberField::home(bool mark) {
    MoveCaret(0, mark);
}

void NumberField::end(bool mark) {
    MoveCaret(text_.size(), mark);
}

void NumberField::clear() {
    history_.Separate();
    Replace(0, text_.size(), {}, false);
    history_.Separate();
}

void NumberField::insert(const QString& text) {
    InsertUtf8(text.toStdString(), false);
}

void NumberField::MoveCaret(std::size_t position, bool mark) {
    const bool caretMoved = caret_ != position;
    const bool selectionChanged = (mark ? anchor_ : caret_) != position || anchor_ != caret_;
    if (!mark) anchor_ = position;
    if (caretMoved) history_.Separate();
    caret_ = position;
    Refresh();
    if (!QAccessible::isActive() || !(caretMoved || selectionChanged) || focusLeaving_) return;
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

void NumberField::TellCaret(bool caretMoved, bool selectionChanged) {
    if (!QAccessible::isActive()) return;
    if (caretMoved) {
        QAccessibleTextCursorEvent event(this, Count(caret_));
        QAccessible::updateAccessibility(&event);
    }
    if (selectionChanged) {
        QAccessibleTextSelectionEvent event(this, Count(SelectionBegin()), Count(SelectionEnd()));
        event.setCursorPosition(Count(caret_));
        QAccessible::updateAccessibility(&event);
    }
}

void NumberField::Replace(std::size_t position, std::size_t count, std::string_view insert,
                          bool typed) {
    if (count == 0 && insert.empty()) return;
    TextEdit edit{position, std::string(text_.Slice(position, count)), std::string(insert)};
    const bool notify = QAccessible::isActive();
    if (notify && count > 0) {
        QAccessibleTextRemoveEvent event(this, Count(position), FromUtf8(edit.removed));
        QAccessible::updateAccessibility(&event);
    }
    text_.Replace(position, count, insert);
    const std::size_t inserted = CharacterCount(insert);
    view_.TextReplaced(position, count, inserted);
    caret_ = anchor_ = position + inserted;
    if (notify && !insert.empty()) {
        QAccessibleTextInsertEvent event(this, Count(position), FromUtf8(insert));
        QAccessible::updateAccessibility(&event);
    }
    history_.Record(std::move(edit), typed);
    Refresh();
}

void NumberField::InsertUtf8(std::string_view text, bool typed) {
    const std::size_t begin = SelectionBegin();
    const std::size_t selected = SelectionEnd() - begin;
    const std::size_t kept = text_.size() - selected;
    const std::size_t room = maxLength_ > kept ? maxLength_ - kept : 0;
    const std::string_view fitting = FirstCharacters(text, room);
    if (fitting.empty() && selected == 0) return;
    Replace(begin, selected, fitting, typed && selected == 0);
}

void NumberField::DeleteSelection() {
    Replace(SelectionBegin(), SelectionEnd() - SelectionBegin(), {}, false);
}

void NumberField::undo() {
    if (readOnly_) return;
    if (const TextEdit* step = history_.Undo()) ApplyHistoryStep(*step, true);
}

void NumberField::redo() {
    if (readOnly_) return;
    if (const TextEdit* step = history_.Redo()) ApplyHistoryStep(*step, false);
}

// Takes a step back (or does it again) without recording it as a new step.
void NumberField::ApplyHistoryStep(const TextEdit& step, bool undoing) {
    const std::string& now = undoing ? step.inserted : step.removed;
    const std::string& then = undoing ? step.removed : step.inserted;
    const std::size_t nowCount = CharacterCount(now);
    text_.Replace(step.position, nowCount, then);
    const std::size_t thenCount = CharacterCount(then);
    view_.TextReplaced(step.position, nowCount, thenCount);
    caret_ = anchor_ = step.position + thenCount;
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, Count(step.position), FromUtf8(now), FromUtf8(then));
        QAccessible::updateAccessibility(&event);
    }
    Refresh();
}

void NumberField::copy() const {
    CopyTo(QClipboard::Clipboard);
}

void NumberField::cut() {
    if (readOnly_ || !hasSelectedText()) return;
    copy();
    DeleteSelection();
}

void NumberField::paste() {
    PasteFrom(QClipboard::Clipboard);
}

void NumberField::CopyTo(QClipboard::Mode mode) const {
    if (hasSelectedText()) QGuiApplication::clipboard()->setText(selectedText(), mode);
}

void NumberField::setPastedTextFilter(std::function<QString(const QString&)> filter) {
    pastedTextFilter_ = std::move(filter);
}

void NumberField::PasteFrom(QClipboard::Mode mode) {
    if (readOnly_) return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    QString text = data != nullptr ? data->text() : QString();
    if (pastedTextFilter_) text = pastedTextFilter_(text);
    const std::string pasted = text.toStdString();
    if (pasted.empty() && !hasSelectedText()) return;
    history_.Separate();
    InsertUtf8(pasted, false);
    history_.Separate();
}

void NumberField::OfferSelection() const {
    if (hasSelectedText() && QGuiApplication::clipboard()->supportsSelection()) {
        CopyTo(QClipboard::Selection);
    }
}

void NumberField::InitStyleOption(QStyleOptionFrame* option) const {
    option->initFrom(this);
    option->rect = contentsRect();
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    if (readOnly_) option->state |= QStyle::State_ReadOnly;
    option->features = QStyleOptionFrame::None;
}

// The rectangle of the text line inside the frame, vertically centred as in a line edit.
QRect NumberField::LineRect() const {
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

void NumberField::Refresh() {
    const bool right = QStyle::visualAlignment(layoutDirection(), alignment_) & Qt::AlignRight;
    view_.Follow(text_, caret_, LineRect().width(), right);
    update();
}

QRect NumberField::cursorRect() const {
    const QRect line = LineRect();
    const qreal x = std::clamp<qreal>(view_.XOf(text_, caret_, line.width()), 0, line.width());
    const int caretWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth);
    return QRect(line.x() + qRound(x) - 1, line.y(), caretWidth + 2, line.height());
}

void NumberField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame panel;
    InitStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect line = LineRect();
    painter.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &panel, this));

    const VisibleRun run = view_.Visible(text_, line.width());
    const qreal baseline = line.y() + fontMetrics().ascent();
    painter.setFont(view_.font());
    painter.setPen(palette().text().color());
    painter.drawText(QPointF(line.x() + run.edges.front(), baseline), run.text);

    // The selection: highlighted background, and the text once more in its colour.
    const std::size_t shownEnd = run.first + run.edges.size() - 1;
    const std::size_t from = std::clamp(SelectionBegin(), run.first, shownEnd);
    const std::size_t to = std::clamp(SelectionEnd(), run.first, shownEnd);
    if (hasSelectedText() && from < to) {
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

    const qreal caretX = view_.XOf(text_, caret_, line.width());
    if (!preedit_.isEmpty()) {
        // What the input method composes stands over the text at the caret, underlined.
        const QRectF box(line.x() + caretX, line.y(), fontMetrics().horizontalAdvance(preedit_),
                         line.height());
        painter.fillRect(box, palette().base());
        QFont underlined = view_.font();
        underlined.setUnderline(true);
        painter.setFont(underlined);
        painter.drawText(QPointF(box.x(), baseline), preedit_);
    } else if (caretShown_ && !readOnly_ && caretX >= 0 && caretX <= line.width()) {
        const int caretWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth);
        painter.fillRect(QRectF(line.x() + caretX, line.y(), caretWidth, line.height()),
                         palette().text());
    }
}

void NumberField::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Refresh();
}

void NumberField::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) view_.SetFont(font());
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LayoutDirectionChange) {
        Refresh();
    }
    if (event->type() == QEvent::ActivationChange) update();
    QWidget::changeEvent(event);
}

void NumberField::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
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

void NumberField::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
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
    QWidget::focusOutEvent(event);
}

void NumberField::RestartBlinking() {
    caretShown_ = hasFocus();
    const int period = QApplication::cursorFlashTime();
    if (caretShown_ && period >= 2) {
        blinkTimer_.start(period / 2, this);
    } else {
        blinkTimer_.stop();
    }
    update(cursorRect());
}

void NumberField::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blinkTimer_.timerId()) {
        caretShown_ = !caretShown_;
        update(cursorRect());
    } else if (event->timerId() == dragScrollTimer_.timerId()) {
        DragTo(dragX_);
    } else {
        QWidget::timerEvent(event);
    }
}

QSize NumberField::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int height = std::max(metrics.height(), 14) + 2 * kVerticalMargin;
    const int width = metrics.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * kHorizontalMargin;
    QStyleOptionFrame option;
    InitStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize NumberField::minimumSizeHint() const {
    QStyleOptionFrame option;
    InitStyleOption(&option);
    const QSize text(fontMetrics().maxWidth(), fontMetrics().height() + 2 * kVerticalMargin);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this);
}

}  // namespace quorvel::ui
