#include "SelectionClipboard.h"

#include <QGuiApplication>

namespace quorvel::ui {

void PutSelectedText(const QString& text, QClipboard::Mode mode) {
    QGuiApplication::clipboard()->setText(text, mode);
}

bool HasSelectionBuffer() {
    return QGuiApplication::clipboard()->supportsSelection();
}

}  // namespace quorvel::ui
