#pragma once
// The pictures shipped as resources: "copy", "paste" and "quorvel" (the icon). They are drawn
// as vectors, so they stay sharp at every screen scale.

#include <QIcon>
#include <QPixmap>
#include <QSize>

class QWidget;

namespace quorvel::ui {

QIcon Picture(const char* name);

// The picture drawn at size (device-independent pixels) for the screen widget is shown on.
QPixmap PictureFor(const QWidget* widget, const char* name, QSize size);

// The program's icon.
QIcon ProgramIcon();

}  // namespace quorvel::ui
