#pragma once
// Undo and redo of a long line edit: each step replaces one stretch of the text. A run of
// typed characters, of Backspaces or of Deletes forms one step, as in a line edit, so Ctrl+Z
// takes back a typed number at once. The steps kept hold at most kMaxBytes of text; older
// ones are forgotten.

#include <cstddef>
#include <string>
#include <vector>

namespace quorvel::ui {

// What made an edit: runs of the first three join into one step.
enum class EditKind { Typing, Backspace, Delete, Other };

struct TextEdit {
    std::size_t position = 0;  // in UTF-16 units
    std::string removed;       // UTF-8 text that stood there before
    std::string inserted;      // UTF-8 text that stands there after
    EditKind kind = EditKind::Other;
};

class EditHistory {
  public:
    static constexpr std::size_t kMaxBytes = 64 << 20;

    // Records edit as the newest step and forgets what was undone. An edit that goes on with
    // the run of the newest step (typing at its end, Backspace before it, Delete at it)
    // joins it.
    void Record(TextEdit edit, EditKind kind);
    // Ends the current typing step, so the next typed character starts a new one.
    void Separate() { running_ = false; }
    void Clear();

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The step to take back, or to do again; nullptr when there is none.
    const TextEdit* Undo();
    const TextEdit* Redo();

  private:
    bool Continues(const TextEdit& edit, EditKind kind) const;
    void Forget(std::size_t steps);

    std::vector<TextEdit> steps_;
    std::size_t done_ = 0;   // steps_[0, done_) are in effect
    std::size_t bytes_ = 0;  // text held by steps_
    bool running_ = false;   // the newest step is a run that may go on
    EditKind kind_ = EditKind::Other;
    std::size_t runEnd_ = 0;  // where typing goes on
};

}  // namespace quorvel::ui
