#pragma once
// Layout and fixed texts of the splash window "frmSplash", in twips. Frame1 is placed in the
// client area; every other control lies inside Frame1 and is placed relative to it.

#include <array>

#include "Twips.h"

namespace quorvel::ui {

inline constexpr TwipsRect kSplashClient{"frmSplash", 0, 0, 7380, 4245};
inline constexpr TwipsRect kSplashFrame{"Frame1", 150, 60, 7080, 4050};

inline constexpr std::array<TwipsRect, 7> kSplashControls{{
    {"lblCompanyProduct", 1440, 240, 1395, 360},
    {"lblProductName", 840, 600, 2220, 555},
    {"lblVersion", 5910, 1320, 885, 285},
    {"imgLogo", 1320, 2400, 495, 465},
    {"lblCopyright", 4560, 3420, 2415, 255},
    {"lblCompany", 4560, 3630, 2415, 255},
    {"lbWeb", 240, 3600, 2175, 255},
}};

// The heading above the author line; SetCaptions never changes it.
inline constexpr const char* kSplashCopyrightHeading = "Copyright";

inline constexpr int kSplashTimerMs = 3000;

}  // namespace quorvel::ui
