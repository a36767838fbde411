#pragma once
// The windows are designed in twips (1440 to the inch). 15 twips make one device-independent
// pixel at 96 dpi; Qt scales those pixels to the screen. ToPixels is the one conversion.

#include <QRect>
#include <QWidget>
#include <array>
#include <cassert>
#include <cstddef>
#include <string_view>

namespace quorvel::ui {

// One control's place and size in twips, relative to the client area (or its frame).
struct TwipsRect {
    const char* name;
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int kTwipsPerPixel = 15;

constexpr int ToPixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

inline QRect ToPixels(const TwipsRect& place) {
    return {ToPixels(place.left), ToPixels(place.top), ToPixels(place.width),
            ToPixels(place.height)};
}

// Gives widget the name and the geometry of its table entry.
inline void Place(QWidget* widget, const TwipsRect& place) {
    widget->setObjectName(QString::fromLatin1(place.name));
    widget->setGeometry(ToPixels(place));
}

// The entry of a window's table for the control name; the name must be in the table.
template <std::size_t N>
const TwipsRect& PlaceOf(const std::array<TwipsRect, N>& table, std::string_view name) {
    for (const TwipsRect& place : table) {
        if (name == place.name) return place;
    }
    assert(!"control missing from its window's layout table");
    return table.front();
}

}  // namespace quorvel::ui
