#pragma once
// Undo and redo of a number field: each step replaces one stretch of the text. Characters
// typed one after the other form one step, so Ctrl+Z takes back a typed number at once.

#include <cstddef>
#include <string>
#include <vector>

namespace quorvel::ui {

struct TextEdit {
    std::size_t position = 0;  // in characters
    std::string removed;       // UTF-8 text that stood there before
    std::string inserted;      // UTF-8 text that stands there after
};

class EditHistory {
  public:
    // Records edit as the newest step and forgets what was undone. A typed character that
    // continues the typing of the newest step joins it.
    void Record(TextEdit edit, bool typed);
    // Ends the current typing step, so the next typed character starts a new one.
    void Separate() { typing_ = false; }
    void Clear();

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The step to take back, or to do again; nullptr when there is none.
    const TextEdit* Undo();
    const TextEdit* Redo();

  private:
    std::vector<TextEdit> steps_;
    std::size_t done_ = 0;  // steps_[0, done_) are in effect
    bool typing_ = false;   // the newest step is typing that may go on
    std::size_t typedEnd_ = 0;
};

}  // namespace quorvel::ui
