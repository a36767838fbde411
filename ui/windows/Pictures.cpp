#include "Pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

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

// A picture drawn on whole pixels (the copy and paste pictures): drawn at the largest whole
// scale that the screen's scale reaches, then widened pixel by pixel to the size asked for,
// so that at a scale such as 1.5 every edge stays on a screen pixel instead of being blurred
// across two. Drawn anew for each size and scale, so it follows the window to any screen.
class PixelPictureEngine final : public QIconEngine {
  public:
    explicit PixelPictureEngine(QString path) : path_(std::move(path)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        return Draw(size, 1.0, mode);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const qreal scale = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, Draw(rect.size() * scale, scale, mode));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new PixelPictureEngine(path_); }
    QString key() const override { return QStringLiteral("QuorvelPixelPicture"); }
    void virtual_hook(int id, void* data) override {
        if (id == QIconEngine::ScaledPixmapHook) {
            auto* arg = static_cast<QIconEngine::ScaledPixmapArgument*>(data);
            arg->pixmap = Draw(arg->size, arg->scale, arg->mode);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

  private:
    // The picture on a transparent pixmap of deviceSize pixels, for a screen of that scale.
    QPixmap Draw(QSize deviceSize, qreal scale, QIcon::Mode mode) const {
        QSvgRenderer renderer(path_);
        const int whole = std::max(1, static_cast<int>(std::floor(scale + 1e-6)));
        QImage drawn(renderer.defaultSize() * whole, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter onDrawn(&drawn);
        renderer.render(&onDrawn);
        onDrawn.end();
        const QImage widened =
            drawn.scaled(deviceSize, Qt::KeepAspectRatio, Qt::FastTransformation);

        QPixmap pixmap(deviceSize);
        pixmap.fill(Qt::transparent);
        QPainter onPixmap(&pixmap);
        onPixmap.drawImage((deviceSize.width() - widened.width()) / 2,
                           (deviceSize.height() - widened.height()) / 2, widened);
        onPixmap.end();
        pixmap.setDevicePixelRatio(scale);
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QApplication::palette();
            return QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        return pixmap;
    }

    QString path_;
};

}  // namespace

QIcon Picture(const char* name) {
    return QIcon(new PixelPictureEngine(PicturePath(name)));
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
    // A drawing for every size, smoothed like any icon.
    return QIcon(PicturePath("quorvel"));
}

}  // namespace quorvel::ui
