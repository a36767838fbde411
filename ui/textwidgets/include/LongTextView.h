#pragma once
// A read-only, word-wrapping text view for texts of millions of characters. It holds its text
// once, as UTF-8 with "\r\n" or "\n" line breaks, and lays out only the lines it shows (and
// those above them), so five million characters show as fast as a short message. It looks
// and behaves like a read-only QPlainTextEdit without scroll bars: scrolling by keyboard
// (Space and Shift+Space page) and wheel without a caret, Ctrl+wheel zoom, selection by mouse
// and keyboard (a double click and drag by whole words, a third click for the paragraph),
// copying to the clipboard and the X11 selection, dragging the selection out, the context
// menu, and the text for screen readers. Positions of the public interface count UTF-16 units
// as a QString does, a line break as one "\n".
//
// Its limits, for want of a use here: plain text in one font, no rich text, no
// scroll bars, no editing, no bidirectional reordering of right-to-left text.

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QStringList>
#include <QTextLayout>
#include <QTextLine>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class QMenu;

namespace quorvel::ui {

class EdgeScroll;
class SelectionDrag;
class TripleClick;
class ViewLines;
class ViewText;

class LongTextView : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit LongTextView(QWidget* parent = nullptr);
    ~LongTextView() override;

    // The text as the program wrote it.
    const std::string& utf8() const;
    // Shows text from its first line on, with nothing selected; a screen reader is told the
    // new text.
    void setUtf8(std::string text);
    // The whole text, line breaks as "\n".
    QString toPlainText() const;
    // The first characters of toPlainText(), or all of it when it is shorter.
    QString leadingText(qsizetype characters) const;
    // Characters as toPlainText() counts them.
    qsizetype length() const;
    // The user reads the box and never types into it.
    bool isReadOnly() const { return true; }

    bool hasSelectedText() const { return anchor_ != focus_; }
    QString selectedText() const;
    // Start of the selection (-1 when nothing is selected) and its length.
    qsizetype selectionStart() const;
    qsizetype selectionLength() const;
    void setSelection(qsizetype start, qsizetype length);
    // The moving end of the selection: where keyboard selection goes on from.
    qsizetype selectionEnd() const;

    // The first line in view (0 at the top) and the lines in view, as shown.
    qsizetype firstVisibleLine() const { return static_cast<qsizetype>(top_); }
    QStringList visibleLines();
    // Scrolls by lines (negative: up), as far as there is text.
    void scrollLines(qsizetype lines);
    // Where the character at position is drawn, in viewport coordinates; empty out of view.
    QRect characterRect(qsizetype position);
    // The position of the character under a point of the viewport.
    qsizetype characterAt(const QPoint& point);

    // The editing menu of a read-only text box, in the language of the loaded Qt translation.
    QMenu* createStandardContextMenu();

  signals:
    // The signals of a read-only text view. The program wrote a new text:
    void textChanged();
    // The selection became another, or went.
    void selectionChanged();
    // Text came to be selected (yes) or nothing is selected any more (no).
    void copyAvailable(bool yes);
    // The moving end of the selection, selectionEnd(), went elsewhere: the view's cursor,
    // which it does not draw.
    void cursorPositionChanged();

  public slots:
    void clear() { setUtf8({}); }
    void selectAll();
    void deselect();
    void copy() const;
    void scrollToTop();
    void scrollToBottom();
    // Larger or smaller text by points, as a read-only text view zooms.
    void zoomIn(int points = 1) { zoomInF(static_cast<float>(points)); }
    void zoomOut(int points = 1) { zoomInF(-static_cast<float>(points)); }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    friend class LongTextViewAccessible;

    // Space around the text inside the frame, as a plain text editor's document keeps it.
    static constexpr int kMargin = 4;
    // A text editor's caret, which may stand in the right margin.
    static constexpr int kCaretWidth = 1;

    qreal LineWidth() const { return viewport()->width() - 2 * kMargin; }
    // Lays the lines out anew for a new font or width, keeping the first line in view.
    void Relayout();
    // y of the top of a line in view, in viewport coordinates.
    qreal LineTop(std::size_t line) const;
    // Lines that a page key scrolls by, and that stand in view above the end of the text
    // when the box is scrolled to the bottom.
    std::size_t PageLines() const;
    // The first line in view may be at most this; finds the lines below wanted to know.
    std::size_t ClampTop(std::size_t wanted);
    void ScrollTo(std::size_t top);
    // Scrolls as little as needed to show the line that holds byte.
    void ShowPlace(std::size_t byte);
    // The selection in the positions of layout, which begins with line and ends at laidOut.
    QTextLayout::FormatRange SelectionIn(std::size_t line, std::size_t laidOut,
                                         const QTextLayout& layout) const;
    // The place nearest to a point of the viewport, or with CursorOnCharacter the place of
    // the character under it.
    std::size_t PlaceAt(QPointF point,
                        QTextLine::CursorPosition edge = QTextLine::CursorBetweenCharacters);

    // Selects from anchor to focus; the view follows focus when follow is set.
    void Select(std::size_t anchor, std::size_t focus, bool follow);
    void CopyTo(QClipboard::Mode mode) const;
    // The selection goes to the X11 selection buffer where there is one.
    void OfferSelection() const;
    bool HandleSelectionKey(QKeyEvent* event);
    bool HandleScrollKey(QKeyEvent* event);
    // The place one line up or down from byte, at the same x.
    std::size_t PlaceInLine(std::size_t byte, std::ptrdiff_t lines);
    void DragTo(QPoint point);
    void zoomInF(float points);

    std::unique_ptr<ViewText> text_;
    std::unique_ptr<ViewLines> lines_;
    std::size_t top_ = 0;     // the first line in view
    std::size_t anchor_ = 0;  // the fixed end of the selection
    std::size_t focus_ = 0;   // the moving end; == anchor_ when nothing is selected

    bool selecting_ = false;  // the left button is down and drags the selection
    std::unique_ptr<SelectionDrag> selectionDrag_;                   // a press inside the selection
    std::optional<std::pair<std::size_t, std::size_t>> wordAnchor_;  // the double-clicked word
    std::unique_ptr<EdgeScroll> edgeScroll_;    // steps while dragging beyond an edge
    std::unique_ptr<TripleClick> tripleClick_;  // a third click selects the paragraph
    int wheelRemainder_ = 0;  // wheel turns of less than a line, kept for the next one
};

}  // namespace quorvel::ui
