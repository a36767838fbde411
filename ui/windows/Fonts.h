#pragma once
// The calculator's fonts. Every caption of the three windows was measured against its
// control: in Liberation Sans Narrow each one breaks and fits inside its control at 8 and at
// 12 points, so it is the program's one face, menus, tool tips and message boxes included.
// Labels laid out in Arial use Liberation Sans, which has Arial's widths.

#include <QFont>

namespace quorvel::ui {

// The program's face at the given size; 8 points is the windows' default font.
QFont WindowFont(double points = 8, bool bold = false);

// The face for labels laid out in Arial.
QFont ArialFont(double points, bool bold = false);

// Makes WindowFont() the application's font, for every widget class.
void UseWindowFontEverywhere();

}  // namespace quorvel::ui
