#include "EditHistory.h"

#include "FieldText.h"

namespace quorvel::ui {
namespace {

std::size_t Bytes(const TextEdit& edit) {
    return edit.removed.size() + edit.inserted.size();
}

}  // namespace

bool EditHistory::Continues(const TextEdit& edit, EditKind kind) const {
    if (!running_ || kind != kind_ || kind == EditKind::Other || done_ == 0) return false;
    const TextEdit& last = steps_[done_ - 1];
    switch (kind) {
        case EditKind::Typing:
            return edit.removed.empty() && edit.position == runEnd_;
        case EditKind::Backspace:
            return edit.inserted.empty() &&
                   edit.position + Utf16Length(edit.removed) == last.position;
        case EditKind::Delete:
            return edit.inserted.empty() && edit.position == last.position;
        case EditKind::Other:
            break;
    }
    return false;
}

void EditHistory::Record(TextEdit edit, EditKind kind) {
    Forget(steps_.size() - done_);
    const std::size_t end = edit.position + Utf16Length(edit.inserted);
    bytes_ += Bytes(edit);
    edit.kind = kind;
    if (Continues(edit, kind)) {
        TextEdit& last = steps_.back();
        if (kind == EditKind::Typing) {
            last.inserted += edit.inserted;
        } else if (kind == EditKind::Backspace) {
            last.removed.insert(0, edit.removed);
            last.position = edit.position;
        } else {
            last.removed += edit.removed;
        }
    } else {
        steps_.push_back(std::move(edit));
    }
    // The oldest steps go first; the newest is kept, however large.
    std::size_t oldest = 0;
    for (std::size_t held = bytes_; held > kMaxBytes && oldest + 1 < steps_.size(); ++oldest) {
        held -= Bytes(steps_[oldest]);
    }
    if (oldest > 0) {
        for (std::size_t i = 0; i < oldest; ++i) bytes_ -= Bytes(steps_[i]);
        steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(oldest));
    }
    done_ = steps_.size();
    running_ = kind != EditKind::Other;
    kind_ = kind;
    runEnd_ = end;
}

// Drops the newest steps.
void EditHistory::Forget(std::size_t steps) {
    for (; steps > 0; --steps) {
        bytes_ -= Bytes(steps_.back());
        steps_.pop_back();
    }
}

void EditHistory::Clear() {
    steps_.clear();
    done_ = 0;
    bytes_ = 0;
    running_ = false;
}

const TextEdit* EditHistory::Undo() {
    running_ = false;
    return done_ > 0 ? &steps_[--done_] : nullptr;
}

const TextEdit* EditHistory::Redo() {
    running_ = false;
    return done_ < steps_.size() ? &steps_[done_++] : nullptr;
}

}  // namespace quorvel::ui
