/*
 * Provides one shared proxy style that shrinks the option and check box indicators to 13 pixels
 * and their caption gap to 2 pixels, and leaves every other metric to the base style.
 */
#include "CompactIndicatorStyle.h"

#include <QApplication>
#include <QProxyStyle>

namespace quorvel::ui {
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

QStyle* CompactIndicatorStyle() {
    // Without a base style the proxy follows the application's style.
    static QStyle* const style = [] {
        auto* proxy = new CompactIndicators;
        proxy->setParent(qApp);
        return proxy;
    }();
    return style;
}

}  // namespace quorvel::ui
