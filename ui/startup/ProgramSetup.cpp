/*
 * Sets up the new application: Qt's texts in German (silently left in English when that fails),
 * then the program's font and icon.
 */
#include "ProgramSetup.h"

#include <QApplication>

#include "Fonts.h"
#include "GermanQtTexts.h"
#include "Pictures.h"

namespace quorvel::ui {

void PrepareApplication(QApplication& app) {
    LoadGermanQtTexts(app);
    UseWindowFontEverywhere();
    QApplication::setWindowIcon(ProgramIcon());
}

}  // namespace quorvel::ui
