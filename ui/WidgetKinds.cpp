#include "WidgetKinds.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStringList>

// The resources live in a static library; the linker keeps them only when asked for.
static void LoadPictureResources() {
    Q_INIT_RESOURCE(pictures);
}

namespace quorvel::ui {

void Place(QWidget* widget, const TwipsRect& place) {
    widget->setObjectName(QString::fromLatin1(place.name));
    widget->setGeometry(ToPixels(place));
}

namespace {

// Faces close in width to the designed ones, tried in order when a family is missing. The
// windows' captions are laid out for the narrow designed faces, so a condensed face comes
// before the wide default sans-serif face of many Linux systems.
void InsertFontSubstitutes() {
    const QStringList narrowSans{QStringLiteral("Microsoft Sans Serif"),
                                 QStringLiteral("Liberation Sans"),
                                 QStringLiteral("Arimo"),
                                 QStringLiteral("Nimbus Sans"),
                                 QStringLiteral("Nimbus Sans L"),
                                 QStringLiteral("FreeSans"),
                                 QStringLiteral("DejaVu Sans Condensed")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), narrowSans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), narrowSans.mid(1));
}

class ClassicIndicators final : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
                return 13;
            case PM_RadioButtonLabelSpacing:
            case PM_CheckBoxLabelSpacing:
                return 2;
            default:
                return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

}  // namespace

QStyle* ClassicIndicatorStyle() {
    // Without a base style the proxy follows the application's style.
    static QStyle* const style = [] {
        auto* proxy = new ClassicIndicators;
        proxy->setParent(qApp);
        return proxy;
    }();
    return style;
}

QFont DesignFont(const char* family, double points, bool bold) {
    static const bool substitutesInserted = (InsertFontSubstitutes(), true);
    (void)substitutesInserted;
    QFont font(QString::fromLatin1(family));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont WindowFont() {
    return DesignFont("MS Sans Serif", 8);
}

QPixmap Picture(const char* name) {
    static const bool loaded = (LoadPictureResources(), true);
    (void)loaded;
    return QPixmap(QStringLiteral(":/quorvel/%1.png").arg(QString::fromLatin1(name)));
}

QIcon ProgramIcon() {
    return QIcon(Picture("quorvel"));
}

QString ShownText(std::string_view utf8) {
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

}  // namespace quorvel::ui
