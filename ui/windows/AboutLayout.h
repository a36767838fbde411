#pragma once
// Layout and fixed texts of the About window "frmAbout", in twips relative to its client area.

#include <QSize>
#include <array>

#include "Twips.h"

namespace quorvel::ui {

// The client area and its place on the screen.
inline constexpr TwipsRect kAboutClient{"frmAbout", 2340, 1935, 5730, 3555};

inline constexpr std::array<TwipsRect, 7> kAboutControls{{
    {"picIcon", 240, 240, 540, 540},
    {"lblTitle", 1050, 240, 2205, 600},
    {"lblVersion", 3600, 240, 1245, 225},
    {"lblDescription", 1050, 1125, 3885, 1050},
    {"lblDisclaimer", 255, 2505, 3870, 825},
    {"cmdOK", 4245, 2505, 1260, 345},
    {"cmdSysInfo", 4260, 2955, 1245, 345},
}};

// The program's icon in picIcon, which takes the icon's size.
inline constexpr QSize kIconSize{32, 32};

// The etched line above the buttons: a white line 2 pixels wide under a grey one.
struct TwipsLine {
    const char* name;
    int x1;
    int x2;
    int y;
    int widthPixels;
    int grey;  // red, green and blue
};
inline constexpr std::array<TwipsLine, 2> kAboutLines{{
    {"Line1_0", 120, 5669, 2400, 2, 255},
    {"Line1_1", 120, 5684, 2400, 1, 128},
}};

namespace about_texts {
inline constexpr const char* kOK = "OK";
inline constexpr const char* kSysInfo = "&Systeminfo...";
}  // namespace about_texts

}  // namespace quorvel::ui
