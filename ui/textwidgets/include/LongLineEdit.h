#pragma once
// A line edit for texts of millions of characters. It holds its text once, as UTF-8, and lays
// out only the characters in view, so two million characters type, scroll, blink and paint as
// fast as a short text. It edits as a QLineEdit does: typing, the caret by grapheme, selection
// by mouse and keyboard (a double click and drag by whole words), undo and redo (a run of
// typing, Backspaces or Deletes as one step; the history bounded), the clipboard and the X11
// selection, drops of text and drags of the selection, the context menu, the typing limit,
// input-method composition inside the text, screen readers, and the signals of a line edit.
// Positions count UTF-16 units as a QString does.
//
// Its limits, for want of a use here: one line of plain text in one font, drawn left
// to right without kerning (so that any stretch can be measured on its own); no password
// echo, validator, input mask, completer, placeholder text, clear button or actions inside
// the field; no bidirectional reordering of right-to-left text (it is stored and edited, but
// shown in logical order). As in a line edit, the text's own direction (from its first strong
// character, here among its first 256) mirrors the alignment and the arrow keys, whatever
// the widget's layout direction.

#include <QBasicTimer>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class QMenu;
class QPainter;
class QStyleOptionFrame;

namespace quorvel::ui {

class EdgeScroll;
class EditHistory;
class FieldText;
class FieldView;
class SelectionDrag;
class SelectionOffer;
class TripleClick;
struct TextEdit;
enum class EditKind;

class LongLineEdit : public QWidget {
    Q_OBJECT
  public:
    explicit LongLineEdit(QWidget* parent = nullptr);
    ~LongLineEdit() override;

    // The text, as UTF-8.
    const std::string& utf8() const;
    // Shows a text the program writes: whole, whatever the typing limit; the caret goes to
    // the end and the undo history is cleared.
    void setUtf8(std::string text);
    QString text() const;
    void setText(const QString& text);
    qsizetype length() const;

    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);
    // The most characters the user can type or paste in; the program's texts may be longer.
    qsizetype maxLength() const { return Count(maxLength_); }
    void setMaxLength(qsizetype characters);
    bool isReadOnly() const { return readOnly_; }
    // Rewrites text that comes in by paste or drop before it is inserted (typed text is not
    // filtered); an empty filter inserts the text as it comes.
    void setPastedTextFilter(std::function<QString(const QString&)> filter);
    void setReadOnly(bool readOnly);

    qsizetype cursorPosition() const { return Count(caret_); }
    void setCursorPosition(qsizetype position);
    bool hasSelectedText() const { return caret_ != anchor_; }
    // Start of the selection, -1 when nothing is selected.
    qsizetype selectionStart() const;
    qsizetype selectionLength() const;
    QString selectedText() const;
    void setSelection(qsizetype start, qsizetype length);
    bool isUndoAvailable() const;
    bool isRedoAvailable() const;

    // Where the caret stands, in widget coordinates.
    QRect cursorRect() const;
    // The editing menu of a line edit, in the language of the loaded Qt translation.
    QMenu* createStandardContextMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  public slots:
    void clear();
    void selectAll();
    void deselect();
    void home(bool mark);
    void end(bool mark);
    void insert(const QString& text);
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();

  signals:
    // The signals of a line edit. The text goes out as a QString only when a receiver is
    // connected, since a long text costs milliseconds to convert.
    // Any change of the text, by the user or the program.
    void textChanged(const QString& text);
    // A change by the user: typing, deleting, pasting, dropping, undo and redo.
    void textEdited(const QString& text);
    void cursorPositionChanged(int oldPosition, int newPosition);
    void selectionChanged();
    // Enter or the keypad's Enter; the key then goes on to the parent.
    void returnPressed();
    // After Enter, or when the focus leaves a field the user has changed.
    void editingFinished();
    // A paste found text offered but got none of it: the program that holds the clipboard did
    // not hand it over in time (a very long text). The field is left as it was.
    void pasteFailed();
    // A paste, a drop or a copy is about to move a text of at most length UTF-16 units between
    // UTF-8 and Qt's UTF-16: a copy its selection, a paste or a drop as much as the field
    // takes. A receiver connected directly can make ready for a long one.
    void textMoving(qsizetype length);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    friend class LongLineEditAccessible;

    static qsizetype Count(std::size_t characters) { return static_cast<qsizetype>(characters); }
    std::size_t Clamp(qsizetype position) const;
    std::size_t SelectionBegin() const { return std::min(caret_, anchor_); }
    std::size_t SelectionEnd() const { return std::max(caret_, anchor_); }

    // The one way the text changes by editing: count units from position become insert.
    void Replace(std::size_t position, std::size_t count, std::string_view insert, EditKind kind);
    // Puts text in place of the selection, cut to the typing limit.
    void InsertUtf8(std::string_view text, bool typed);
    void DeleteSelection();
    // Where the caret goes by one character to the right or left: a whole grapheme, so an
    // accent stays with its letter.
    std::size_t NextCaretPlace(std::size_t position) const;
    std::size_t PreviousCaretPlace(std::size_t position) const;
    // Where the arrow keys (with Ctrl: by words) take the caret: rightward in a left-to-right
    // widget is on through the text, in a right-to-left one back.
    std::size_t CaretPlaceRightward(bool right) const;
    std::size_t WordStartRightward(bool right) const;
    bool TextRunsRightToLeft() const;
    // Whether the text stands at the right: the alignment as the text's direction mirrors it.
    bool AlignedRight() const;
    void ApplyHistoryStep(TextEdit& step, bool undoing);
    // Moves the caret; with mark, the selection reaches from the anchor to it.
    void MoveCaret(std::size_t position, bool mark);
    void CopyTo(QClipboard::Mode mode) const;
    void PasteFrom(QClipboard::Mode mode);
    // The selection goes to the X11 selection buffer where there is one.
    void OfferSelection() const;
    // The text is about to change or go: an offer in the X11 selection makes its text now.
    void KeepOffer() const;

    bool HandleShortcut(QKeyEvent* event);
    bool HandleEditingKey(QKeyEvent* event);
    bool IsTypedText(const QKeyEvent* event) const;
    void InitStyleOption(QStyleOptionFrame* option) const;
    QRect LineRect() const;
    void PaintLine(QPainter& painter, const QRect& line, const FieldText& text,
                   const FieldView& view, std::pair<std::size_t, std::size_t> selection,
                   std::optional<std::size_t> caret) const;
    // What an input method composes stands in the text at the caret, as in a line edit: the
    // text behind it moves on, a right-aligned text moves left, and the view scrolls to the
    // input method's cursor. Only the stretch in view is put together with the composition.
    struct Composition;
    Composition Compose(const QRect& line) const;
    void PaintComposition(QPainter& painter, const QRect& line) const;
    // Whether a mouse event falls on the composition; a release there goes to the input
    // method as a click.
    bool MouseOnComposition(QMouseEvent* event);
    // Ends a composition as the input method commits it.
    void CommitComposition();
    // Keeps the caret in view after a change and repaints.
    void Refresh();
    void RestartBlinking();
    void DragTo(int x);
    // Moves the selection's end to position, by whole words after a double click.
    void SelectTo(std::size_t position);
    // The caret place nearest to x in widget coordinates.
    std::size_t PositionAtX(qreal x) const;
    // Whether a drop brings text this field takes: not read-only, and text rather than files.
    bool TakesDrop(const QDropEvent* event) const;
    // Drags the selection out, as text, once the mouse moved far enough from its press.
    void DragSelectionOut();
    // Tells screen readers where the caret and the selection are now.
    void TellCaret(bool caretMoved, bool selectionChanged);
    // Sends textChanged and, for the user's edits, textEdited.
    void TellTextChanged(bool edited);

    std::unique_ptr<FieldText> text_;
    std::unique_ptr<FieldView> view_;
    std::unique_ptr<EditHistory> history_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;  // the other end of the selection; == caret_ when none
    std::size_t maxLength_ = 32767;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool readOnly_ = false;
    bool edited_ = false;          // the user changed the text since the last editingFinished
    bool focusArriving_ = false;   // in focusInEvent: caret news wait for the focus news
    bool focusLeaving_ = false;    // in focusOutEvent: caret news are not sent
    QString preedit_;              // what an input method is composing, not yet part of the text
    qsizetype preeditCursor_ = 0;  // the input method's cursor in preedit_
    bool preeditCursorShown_ = true;
    QList<QInputMethodEvent::Attribute> preeditFormats_;
    std::function<QString(const QString&)> pastedTextFilter_;

    bool caretShown_ = false;
    QBasicTimer blinkTimer_;
    bool selecting_ = false;  // the left button is down and drags the selection
    std::optional<std::pair<std::size_t, std::size_t>> wordAnchor_;  // the double-clicked word
    std::unique_ptr<SelectionDrag> selectionDrag_;                   // a press inside the selection
    // What this field offers in the X11 selection, made from its text on request.
    mutable QPointer<SelectionOffer> offer_;
    std::optional<std::size_t> dropCaret_;      // where a drag over the field would drop
    std::unique_ptr<EdgeScroll> edgeScroll_;    // steps while dragging beyond an edge
    std::unique_ptr<TripleClick> tripleClick_;  // a third click selects everything
};

}  // namespace quorvel::ui
