#pragma once
// Small helpers shared by the three windows: placing a control from its twips entry, the
// design fonts, and turning the engine's UTF-8 texts into what a widget shows.

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <string_view>

#include "Twips.h"

namespace quorvel::ui {

// Gives widget the name and the geometry of its table entry.
void Place(QWidget* widget, const TwipsRect& place);

// A font by family name. Families missing on the machine ("MS Sans Serif", "Arial" on most
// Linux desktops) fall back to a sans-serif face with the same size and weight.
QFont DesignFont(const char* family, double points, bool bold = false);

// The windows' default font.
QFont WindowFont();

// Style for option buttons and check boxes with the classic 13-pixel indicator and a narrow
// gap before the caption, for which the layout's widths were drawn. Owned by the application.
QStyle* ClassicIndicatorStyle();

// One of the pictures shipped as resources: "copy", "paste" or "quorvel" (the icon).
QPixmap Picture(const char* name);

// The program's icon, 32 x 32.
QIcon ProgramIcon();

// UTF-8 text as a widget shows it; "\r\n" line ends become Qt's "\n".
QString ShownText(std::string_view utf8);

}  // namespace quorvel::ui
