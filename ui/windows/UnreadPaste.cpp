#include "UnreadPaste.h"

#include <QMessageBox>

#include "LongLineEdit.h"

namespace quorvel::ui {

void TellWhenPasteFails(LongLineEdit* field) {
    QObject::connect(field, &LongLineEdit::pasteFailed, field, [field] {
        auto* box = new QMessageBox(
            QMessageBox::Warning, field->window()->windowTitle(),
            QString::fromUtf8("Der Text aus der Zwischenablage kam nicht rechtzeitig an. "
                              "Die Zahl bleibt unverändert."),
            QMessageBox::Ok, field->window());
        box->setObjectName(QStringLiteral("pasteMessage"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
}

}  // namespace quorvel::ui
