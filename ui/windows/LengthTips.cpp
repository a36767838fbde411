/*
 * Turns a length caption into its tool tip with thousands dots, and sets that tip on each of the
 * given labels.
 */
#include "LengthTips.h"

#include <QLabel>

namespace quorvel::ui {

QString LengthTip(const QString& caption) {
    const QString digits = caption.trimmed();
    if (digits.isEmpty()) return {};
    for (const QChar c : digits) {
        if (!c.isDigit()) return {};
    }
    QString grouped = digits;
    // Example: " 1000000" trims to "1000000", which has 7 digits; dots go in at index 4 and then
    // at index 1, giving "1.000.000".
    for (qsizetype dot = grouped.size() - 3; dot > 0; dot -= 3) {
        grouped.insert(dot, QLatin1Char('.'));
    }
    return grouped + QStringLiteral(" Zeichen");
}

void ShowLengthTips(std::initializer_list<QLabel*> labels) {
    for (QLabel* label : labels) {
        const QString tip = LengthTip(label->text());
        // The tip is written only when it changes.
        if (tip != label->toolTip()) label->setToolTip(tip);
    }
}

}  // namespace quorvel::ui
