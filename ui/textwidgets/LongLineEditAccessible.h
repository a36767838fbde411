#pragma once
// What screen readers see of a line edit: an editable text with its name, its text,
// caret and selection. Texts are handed out only as far as they are asked for: the value,
// and the pieces that would be the whole text (lines, sentences, paragraphs, no boundary), are
// the window of some thousand characters that holds the caret or the offset asked for (see
// ScreenReaderNews.h); text(start, end) gives any range whole.

#include <QAccessibleWidget>
#include <cstddef>
#include <utility>

namespace quorvel::ui {

class LongLineEdit;

class LongLineEditAccessible : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
  public:
    explicit LongLineEditAccessible(LongLineEdit* field);

    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface; offsets count characters.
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

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

  private:
    LongLineEdit* field() const;
    // The reader's window that holds position, its ends at the starts of characters.
    std::pair<std::size_t, std::size_t> WindowAt(std::size_t position) const;
    // The stretch around offset that boundary makes one piece: a character, a word, or
    // (for sentences, paragraphs, lines and no boundary) the reader's window that holds it.
    void Piece(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const;
};

// Lets QAccessible create a LongLineEditAccessible for every line edit; installed once.
void InstallLongLineEditAccessibility();

}  // namespace quorvel::ui
