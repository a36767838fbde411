#include "EditHistory.h"

#include "Limits.h"

namespace quorvel::ui {

void EditHistory::Record(TextEdit edit, bool typed) {
    steps_.resize(done_);
    const std::size_t end = edit.position + CharacterCount(edit.inserted);
    if (typed && typing_ && edit.removed.empty() && edit.position == typedEnd_) {
        steps_.back().inserted += edit.inserted;
    } else {
        steps_.push_back(std::move(edit));
    }
    done_ = steps_.size();
    typing_ = typed;
    typedEnd_ = end;
}

void EditHistory::Clear() {
    steps_.clear();
    done_ = 0;
    typing_ = false;
}

const TextEdit* EditHistory::Undo() {
    typing_ = false;
    return done_ > 0 ? &steps_[--done_] : nullptr;
}

const TextEdit* EditHistory::Redo() {
    typing_ = false;
    return done_ < steps_.size() ? &steps_[done_++] : nullptr;
}

}  // namespace quorvel::ui
