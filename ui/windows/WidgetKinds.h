#pragma once
// Small helpers shared by the three windows: placing a control from its twips entry, the
// option button style, the pictures, and turning the engine's UTF-8 texts into what a widget
// shows.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <string_view>

#include "Twips.h"

namespace quorvel::ui {

// Gives widget the name and the geometry of its table entry.
void Place(QWidget* widget, const TwipsRect& place);

// Style for option buttons and check boxes: a 13-pixel indicator and a 2-pixel gap before the
// caption, so that each caption fits the width its control has in the layout. Owned by the
// application.
QStyle* CompactIndicatorStyle();

// One of the pictures shipped as resources: "copy", "paste" or "quorvel" (the icon). They are
// drawn as vectors, so they stay sharp at every screen scale.
QIcon Picture(const char* name);

// The picture drawn at size (device-independent pixels) for the screen widget is shown on.
QPixmap PictureFor(const QWidget* widget, const char* name, QSize size);

// The program's icon.
QIcon ProgramIcon();

// UTF-8 text as a widget shows it; "\r\n" line ends become Qt's "\n".
QString ShownText(std::string_view utf8);

}  // namespace quorvel::ui
