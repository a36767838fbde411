#pragma once
// The pictures shipped as resources: "copy", "paste" and "quorvel" (the icon).

#include <QIcon>
#include <QPixmap>
#include <QSize>

class QWidget;

namespace quorvel::ui {

// One of the small pictures drawn on whole pixels, "copy" or "paste": drawn for the scale of
// the screen it is shown on, with every edge on a screen pixel, so it stays sharp at every
// scale, 1.5 included.
QIcon Picture(const char* name);

// The picture drawn at size (device-independent pixels) for the screen widget is shown on.
QPixmap PictureFor(const QWidget* widget, const char* name, QSize size);

// The program's icon.
QIcon ProgramIcon();

}  // namespace quorvel::ui
