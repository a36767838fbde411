#include "Pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

// The resources live in a static library; the linker keeps them only when asked for.
static void LoadPictureResources() {
    Q_INIT_RESOURCE(pictures);
}

namespace quorvel::ui {
namespace {

QString PicturePath(const char* name) {
    static const bool loaded = (LoadPictureResources(), true);
    (void)loaded;
    return QStringLiteral(":/quorvel/%1.svg").arg(QString::fromLatin1(name));
}

}  // namespace

QIcon Picture(const char* name) {
    return QIcon(PicturePath(name));
}

QPixmap PictureFor(const QWidget* widget, const char* name, QSize size) {
    const qreal scale = widget->devicePixelRatioF();
    QPixmap pixmap(size * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(PicturePath(name)).render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

QIcon ProgramIcon() {
    return Picture("quorvel");
}

}  // namespace quorvel::ui
