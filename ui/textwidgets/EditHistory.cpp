/*
 * Keeps the undo list as a vector of steps with a boundary done_: Record adds a step or joins it
 * to the current run and then forgets the oldest steps beyond kMaxBytes. Undo and Redo move done_
 * and return the step for the caller to apply. Undo, Redo, Clear and Separate all end the current
 * run, so only Record can continue one.
 */
#include "EditHistory.h"

namespace quorvel::ui {

bool EditHistory::Continues(const TextEdit& edit, EditKind kind) const {
    // A run continues only while no other call has ended it, the edit is of the same kind, and
    // there is a step in effect.
    if (!running_ || kind != kind_ || kind == EditKind::Other || done_ == 0) return false;
    const TextEdit& last = steps_[done_ - 1];
    switch (kind) {
        case EditKind::Typing:
            // For example, typing "1" at 5 sets runEnd_ to 6, so a "2" typed at 6 joins that step.
            return edit.removedUnits == 0 && edit.position == runEnd_;
        case EditKind::Backspace:
            // For example, when the last step starts at 10, a Backspace that removes one unit at 9
            // joins it; the step then starts at 9 and its stash gains the removed text in front.
            return edit.insertedUnits == 0 && edit.position + edit.removedUnits == last.position;
        case EditKind::Delete:
            // The text after a Delete shifts left, so the next Delete in the run removes at the
            // same position.
            return edit.insertedUnits == 0 && edit.position == last.position;
        case EditKind::Other:
            break;
    }
    return false;
}

void EditHistory::Record(TextEdit edit, EditKind kind) {
    steps_.resize(done_);  // what was undone cannot be done again after a new edit
    const std::size_t end = edit.position + edit.insertedUnits;
    edit.kind = kind;
    if (Continues(edit, kind)) {
        TextEdit& last = steps_.back();
        if (kind == EditKind::Typing) {
            last.insertedUnits += edit.insertedUnits;
        } else if (kind == EditKind::Backspace) {
            last.stash.insert(0, edit.stash);
            last.removedUnits += edit.removedUnits;
            last.position = edit.position;
        } else {
            last.stash += edit.stash;
            last.removedUnits += edit.removedUnits;
        }
    } else {
        steps_.push_back(std::move(edit));
    }
    // The oldest steps go first; the newest is kept, however large.
    std::size_t held = 0;
    for (const TextEdit& step : steps_) held += step.stash.size();
    std::size_t oldest = 0;
    // The loop stops before the last step, so the newest is kept even when it alone exceeds
    // kMaxBytes.
    for (; held > kMaxBytes && oldest + 1 < steps_.size(); ++oldest) {
        held -= steps_[oldest].stash.size();
    }
    steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(oldest));
    done_ = steps_.size();
    running_ = kind != EditKind::Other;
    kind_ = kind;
    runEnd_ = end;
}

void EditHistory::Clear() {
    steps_.clear();
    done_ = 0;
    running_ = false;
}

TextEdit* EditHistory::Undo() {
    running_ = false;
    // The returned pointer refers into steps_ and stays valid only until the next Record or Clear.
    return done_ > 0 ? &steps_[--done_] : nullptr;
}

TextEdit* EditHistory::Redo() {
    running_ = false;
    return done_ < steps_.size() ? &steps_[done_++] : nullptr;
}

}  // namespace quorvel::ui
