#include "Fonts.h"

#include <QApplication>
#include <QStringList>

namespace quorvel::ui {
namespace {

// The families are named outright, so the choice does not hang on the desktop's font
// aliases; the second name in each list has the same widths where the first is missing.
QFont Face(const QStringList& families, double points, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

QFont WindowFont(double points, bool bold) {
    return Face({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow")}, points,
                bold);
}

QFont ArialFont(double points, bool bold) {
    return Face({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}, points, bold);
}

void UseWindowFontEverywhere() {
    // Without a class name this also drops the desktop's fonts for menus, tool tips and
    // message boxes.
    QApplication::setFont(WindowFont());
}

}  // namespace quorvel::ui
