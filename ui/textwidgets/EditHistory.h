#pragma once
// Undo and redo of a long line edit: each step replaces one stretch of the text. A run of
// typed characters, of Backspaces or of Deletes forms one step, as in a line edit, so Ctrl+Z
// takes back a typed number at once. A step keeps only the side of its edit that the field
// does not show, so a long paste is held once, by the field. The steps kept hold at most
// kMaxBytes of text; older ones are forgotten.

#include <cstddef>
#include <string>
#include <vector>

namespace quorvel::ui {

// What made an edit: runs of the first three join into one step.
enum class EditKind { Typing, Backspace, Delete, Other };

struct TextEdit {
    std::size_t position = 0;       // in UTF-16 units
    std::size_t removedUnits = 0;   // UTF-16 units that stood there before
    std::size_t insertedUnits = 0;  // UTF-16 units that stand there after
    // UTF-8: the removed text while the step is in effect, the inserted text once it is
    // undone. Whoever undoes or redoes a step puts this text in and keeps here what it took out.
    std::string stash;
    EditKind kind = EditKind::Other;
    // The edit replaced the selection: undone, it selects the text again, with the caret at
    // the end where it stood.
    bool replacedSelection = false;
    bool caretAtSelectionStart = false;
};

class EditHistory {
  public:
    static constexpr std::size_t kMaxBytes = 64 << 20;

    // Records edit, whose stash holds the removed text, as the newest step and forgets what
    // was undone. An edit that goes on with the run of the newest step (typing at its end,
    // Backspace before it, Delete at it) joins it.
    void Record(TextEdit edit, EditKind kind);
    // Ends the current typing step, so the next typed character starts a new one.
    void Separate() { running_ = false; }
    void Clear();

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The step to take back, or to do again; nullptr when there is none.
    TextEdit* Undo();
    TextEdit* Redo();

  private:
    bool Continues(const TextEdit& edit, EditKind kind) const;

    std::vector<TextEdit> steps_;
    std::size_t done_ = 0;  // steps_[0, done_) are in effect
    bool running_ = false;  // the newest step is a run that may go on
    EditKind kind_ = EditKind::Other;
    std::size_t runEnd_ = 0;  // where typing goes on
};

}  // namespace quorvel::ui
