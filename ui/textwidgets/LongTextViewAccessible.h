#pragma once
// What screen readers see of the text view: a read-only multi-line text with its name, its
// text, the selection and the moving end of the selection as the caret. Texts are handed out
// only as far as they are asked for, so five million characters cost nothing until read: the
// value, and the pieces that would be the whole text or a whole long paragraph, are at most
// the window of some thousand characters that holds the caret or the offset asked for (see
// ScreenReaderNews.h); text(start, end) gives any range whole.

#include <QAccessibleWidget>
#include <cstddef>
#include <utility>

namespace quorvel::ui {

class LongTextView;

class LongTextViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit LongTextViewAccessible(LongTextView* box);

    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    // The box is one text: its viewport is no child of its own for a reader.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // QAccessibleTextInterface; offsets count characters as QString does.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    LongTextView* box() const;
    // The bytes of the reader's window that holds the character at offset.
    std::pair<std::size_t, std::size_t> WindowAt(int offset) const;
    // The stretch of bytes around offset that boundary makes one piece: a character, a word,
    // a line (with its line break), a paragraph (also for sentences) within the reader's
    // window, or the reader's window.
    std::pair<std::size_t, std::size_t> Piece(int offset,
                                              QAccessible::TextBoundaryType boundary) const;
    // The piece's text, its offsets given back.
    QString PieceText(std::pair<std::size_t, std::size_t> piece, int* startOffset,
                      int* endOffset) const;
};

// Lets QAccessible create a LongTextViewAccessible for every text view; installed once.
void InstallLongTextViewAccessibility();

}  // namespace quorvel::ui
