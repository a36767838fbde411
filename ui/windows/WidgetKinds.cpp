/*
 * Shared window helpers: placing a control from its twips entry, a proxy style for compact
 * indicators, and vector pictures read from resources. PicturePath registers the resources once,
 * before it builds its first path, and Picture, PictureFor and ProgramIcon all go through it.
 * ShownText turns UTF-8 into a QString with "\n" line ends.
 */
#include "WidgetKinds.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QSvgRenderer>

// The resources live in a static library; the linker keeps them only when asked for.
static void LoadPictureResources() {
    // This sits in a function outside the namespace because Q_INIT_RESOURCE cannot be used inside
    // one.
    Q_INIT_RESOURCE(pictures);
}

namespace quorvel::ui {

void Place(QWidget* widget, const TwipsRect& place) {
    widget->setObjectName(QString::fromLatin1(place.name));
    widget->setGeometry(ToPixels(place));
}

namespace {

class CompactIndicators final : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
                // 13 pixels in both directions, for both radio and check box indicators.
                return 13;
            case PM_RadioButtonLabelSpacing:
            case PM_CheckBoxLabelSpacing:
                return 2;
            default:
                return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

QString PicturePath(const char* name) {
    // A function-local static is initialised once, so the resources are registered before the
    // first path is returned.
    static const bool loaded = (LoadPictureResources(), true);
    (void)loaded;
    return QStringLiteral(":/quorvel/%1.svg").arg(QString::fromLatin1(name));
}

}  // namespace

QStyle* CompactIndicatorStyle() {
    // Without a base style the proxy follows the application's style.
    static QStyle* const style = [] {
        auto* proxy = new CompactIndicators;
        // The application owns and deletes the proxy; every call returns the same pointer.
        proxy->setParent(qApp);
        return proxy;
    }();
    return style;
}

QIcon Picture(const char* name) {
    return QIcon(PicturePath(name));
}

QPixmap PictureFor(const QWidget* widget, const char* name, QSize size) {
    const qreal scale = widget->devicePixelRatioF();
    // Example: a 33 x 31 logo at ratio 1.5 gives 50 x 47 device pixels, since QSize rounds 49.5
    // and 46.5 up.
    QPixmap pixmap(size * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Without a target rectangle, the renderer fills the whole pixmap.
    QSvgRenderer(PicturePath(name)).render(&painter);
    painter.end();
    // With the ratio set, the pixmap reports the requested size in device-independent pixels while
    // staying sharp on the screen.
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

QIcon ProgramIcon() {
    return Picture("quorvel");
}

QString ShownText(std::string_view utf8) {
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

}  // namespace quorvel::ui
