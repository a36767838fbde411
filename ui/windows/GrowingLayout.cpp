/*
 * Keeps the main window's controls in step with the size of its client area. The constructor
 * records once the geometry of each direct child whose name is in one of the growth lists. After
 * that, every resize event of the client area places them again from those recorded geometries,
 * moved or stretched by the width and height beyond the designed size.
 */
#include "GrowingLayout.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <string_view>

namespace quorvel::ui {
namespace {

constexpr std::string_view kWider[] = {"tfInput1", "tfInput2", "tfSolution", "tfRest"};
constexpr std::string_view kFollowsRightEdge[] = {
    "bsCalc",           "bsReset",      "lbLength",     "lbLength1",     "lbLength2",
    "lbLengthSolution", "lbLengthRest", "btCopyInput1", "btPasteInput1", "btCopySolution",
    "btPasteInput2",    "btCopyInput2", "btCopyRest"};

// The Qt name is converted to Latin-1 bytes so it can be compared against the string_view lists.
bool Among(const QString& name, const auto& names) {
    const QByteArray latin = name.toLatin1();
    const std::string_view wanted(latin.constData(), static_cast<std::size_t>(latin.size()));
    return std::find(std::begin(names), std::end(names), wanted) != std::end(names);
}

}  // namespace

GrowingLayout::GrowingLayout(QWidget* client, QSize designed)
    : QObject(client), client_(client), designed_(designed) {
    // Only direct children that exist now are recorded; controls created later, or nested deeper,
    // keep their own places.
    for (QWidget* widget : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const Growth growth = GrowthOf(widget->objectName());
        // Controls that stay in place are not kept, so Arrange never touches them.
        if (growth != Growth::Stays) controls_.push_back({widget, widget->geometry(), growth});
    }
    client->installEventFilter(this);
}

GrowingLayout::Growth GrowingLayout::GrowthOf(const QString& name) {
    // The words box is the only control that grows in both directions, so it is checked first.
    if (name == QLatin1String("tfSolutionWords")) return Growth::WiderAndTaller;
    if (Among(name, kWider)) return Growth::Wider;
    if (Among(name, kFollowsRightEdge)) return Growth::FollowsRightEdge;
    return Growth::Stays;
}

bool GrowingLayout::eventFilter(QObject* watched, QEvent* event) {
    // The event is passed on and never consumed, so the client area still handles its own resize.
    if (watched == client_ && event->type() == QEvent::Resize) Arrange(client_->size());
    return QObject::eventFilter(watched, event);
}

void GrowingLayout::Arrange(QSize size) {
    // Clamped at 0, so a client area smaller than designed puts every control back at its designed
    // place and never shrinks one. Example: designed width 600, client width 750, so wider = 150;
    // the input fields grow 150 px wider and "Calc!" moves 150 px to the right.
    const int wider = std::max(0, size.width() - designed_.width());
    const int taller = std::max(0, size.height() - designed_.height());
    for (const Control& control : controls_) {
        // The QPointer turns null once its widget has been destroyed.
        if (!control.widget) continue;
        QRect place = control.designed;
        switch (control.growth) {
            case Growth::Stays:
                break;
            case Growth::FollowsRightEdge:
                place.translate(wider, 0);
                break;
            case Growth::Wider:
                place.setWidth(place.width() + wider);
                break;
            case Growth::WiderAndTaller:
                place.setSize(place.size() + QSize(wider, taller));
                break;
        }
        // Geometry is set only when it differs, so an unchanged control gets no move or resize
        // event.
        if (control.widget->geometry() != place) control.widget->setGeometry(place);
    }
}

}  // namespace quorvel::ui
