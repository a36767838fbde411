#pragma once
// A single-line text field for numbers of any length. It holds its text once, as UTF-8, and
// lays out only the characters in view, so a field of two million digits types, scrolls,
// blinks and paints as fast as a short one. It edits like a line edit: typing, caret and
// selection by mouse and keyboard, undo and redo, the clipboard (and the X11 selection), the
// context menu, the typing limit, input methods and screen readers. Positions count characters.

#include <QBasicTimer>
#include <QClipboard>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "EditHistory.h"
#include "FieldText.h"
#include "FieldView.h"
#include "TripleClick.h"

class QMenu;
class QStyleOptionFrame;

namespace quorvel::ui {

class NumberField : public QWidget {
    Q_OBJECT
  public:
    explicit NumberField(QWidget* parent = nullptr);

    // The text as the calculator reads it.
    const std::string& utf8() const { return text_.utf8(); }
    // Shows a text the program writes: whole, whatever the typing limit; the caret goes to
    // the end and the undo history is cleared.
    void setUtf8(std::string text);
    QString text() const;
    void setText(const QString& text);
    qsizetype length() const { return Count(text_.size()); }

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
    bool isUndoAvailable() const { return !readOnly_ && history_.CanUndo(); }
    bool isRedoAvailable() const { return !readOnly_ && history_.CanRedo(); }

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
    // Enter or the keypad's Enter; the key then goes on to the parent.
    void returnPressed();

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

  private:
    friend class NumberFieldAccessible;

    static qsizetype Count(std::size_t characters) { return static_cast<qsizetype>(characters); }
    std::size_t Clamp(qsizetype position) const;
    std::size_t SelectionBegin() const { return std::min(caret_, anchor_); }
    std::size_t SelectionEnd() const { return std::max(caret_, anchor_); }

    // The one way the text changes by editing: count characters from position become insert.
    void Replace(std::size_t position, std::size_t count, std::string_view insert, bool typed);
    // Puts text in place of the selection, cut to the typing limit.
    void InsertUtf8(std::string_view text, bool typed);
    void DeleteSelection();
    void ApplyHistoryStep(const TextEdit& step, bool undoing);
    // Moves the caret; with mark, the selection reaches from the anchor to it.
    void MoveCaret(std::size_t position, bool mark);
    void CopyTo(QClipboard::Mode mode) const;
    void PasteFrom(QClipboard::Mode mode);
    // The selection goes to the X11 selection buffer where there is one.
    void OfferSelection() const;

    bool HandleShortcut(QKeyEvent* event);
    bool HandleEditingKey(QKeyEvent* event);
    bool IsTypedText(const QKeyEvent* event) const;
    void InitStyleOption(QStyleOptionFrame* option) const;
    QRect LineRect() const;
    // Keeps the caret in view after a change and repaints.
    void Refresh();
    void RestartBlinking();
    void DragTo(int x);
    // Tells screen readers where the caret and the selection are now.
    void TellCaret(bool caretMoved, bool selectionChanged);

    FieldText text_;
    FieldView view_;
    EditHistory history_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;  // the other end of the selection; == caret_ when none
    std::size_t maxLength_ = 32767;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool readOnly_ = false;
    bool focusArriving_ = false;  // in focusInEvent: caret news wait for the focus news
    bool focusLeaving_ = false;   // in focusOutEvent: caret news are not sent
    QString preedit_;             // what an input method is composing, not yet part of the text
    std::function<QString(const QString&)> pastedTextFilter_;

    bool caretShown_ = false;
    QBasicTimer blinkTimer_;
    bool selecting_ = false;  // the left button is down and drags the selection
    int dragX_ = 0;           // where the mouse is while dragging beyond an edge
    QBasicTimer dragScrollTimer_;
    TripleClick tripleClick_;  // a third click selects everything
};

}  // namespace quorvel::ui
