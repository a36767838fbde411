/*
 * Connects a field's pasteFailed signal to a German warning over the field's window, so that a
 * paste which delivered no text is reported.
 */
#include "UnreadPaste.h"

#include "LongLineEdit.h"
#include "Warning.h"

namespace quorvel::ui {

void TellWhenPasteFails(LongLineEdit* field) {
    // With field as the context, the connection ends when the field is destroyed, so the lambda
    // never uses a dangling field.
    QObject::connect(field, &LongLineEdit::pasteFailed, field, [field] {
        ShowWarning(field,
                    QString::fromUtf8("Der Text aus der Zwischenablage kam nicht rechtzeitig an. "
                                      "Die Zahl bleibt unverändert."),
                    QStringLiteral("pasteMessage"));
    });
}

}  // namespace quorvel::ui
