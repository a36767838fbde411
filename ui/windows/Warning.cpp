/*
 * Opens a warning over a widget's window without blocking; the box deletes itself when closed.
 */
#include "Warning.h"

#include <QMessageBox>

namespace quorvel::ui {

void ShowWarning(QWidget* about, const QString& text, const QString& objectName) {
    auto* box = new QMessageBox(QMessageBox::Warning, about->window()->windowTitle(), text,
                                QMessageBox::Ok, about->window());
    box->setObjectName(objectName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() shows the box window-modal and returns at once.
    box->open();
}

}  // namespace quorvel::ui
