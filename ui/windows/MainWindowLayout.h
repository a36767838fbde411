#pragma once
// Layout and fixed texts of the main window "frm". The controls stand in tab order; places
// and sizes are in twips relative to the client area (below the menu bar).

#include <QSize>
#include <array>

#include "MainWindowModel.h"
#include "Twips.h"

namespace quorvel::ui {

// The client area, and where on the screen it is placed.
inline constexpr TwipsRect kMainWindowClient{"frm", 60, 630, 12465, 7935};

inline constexpr std::array<TwipsRect, 28> kMainWindowControls{{
    {"tfInput1", 840, 1800, 10095, 285},
    {"tfInput2", 840, 2160, 10095, 285},
    {"bsCalc", 11280, 3360, 1095, 375},
    {"tfSolution", 840, 2640, 10095, 285},
    {"opStdCalc0", 120, 3480, 1215, 255},
    {"opStdCalc1", 120, 3720, 1215, 255},
    {"opStdCalc2", 120, 3960, 1215, 255},
    {"opStdCalc3", 120, 4200, 1215, 255},
    {"lbStdCalcType", 480, 2160, 255, 255},
    {"lbStdCalcSolution", 480, 2640, 255, 255},
    {"tfRest", 840, 3000, 10095, 285},
    {"lbRest", 120, 2880, 615, 375},
    {"bsReset", 10200, 3360, 735, 375},
    {"lbLength", 11040, 1560, 495, 255},
    // The lengths reach to the copy buttons, so that the longest ones show whole.
    {"lbLength1", 11040, 1800, 585, 255},
    {"lbLength2", 11040, 2160, 585, 255},
    {"lbLengthSolution", 11040, 2640, 585, 255},
    {"lbLengthRest", 11040, 3000, 585, 255},
    {"tfSolutionWords", 0, 5640, 12495, 2415},
    {"chkTausender", 1560, 3480, 1935, 195},
    {"tfNachkommaStellen", 4320, 4200, 495, 285},
    {"lbNachkommaStellen", 1560, 3960, 3855, 495},
    {"btCopyInput1", 11640, 1800, 375, 255},
    {"btPasteInput1", 12000, 1800, 375, 255},
    {"btCopySolution", 11640, 2640, 375, 255},
    {"btPasteInput2", 12000, 2160, 375, 255},
    {"btCopyInput2", 11640, 2160, 375, 255},
    {"btCopyRest", 11640, 3000, 375, 255},
}};

// The option buttons of opStdCalc by index; the index is the Operation's value. Each caption
// marks its access key with "&".
struct OptionEntry {
    Operation operation;
    const char* name;
    const char* caption;
};
inline constexpr std::array<OptionEntry, 4> kOptions{{
    {Operation::Addition, "opStdCalc0", "&Addition"},
    {Operation::Subtraktion, "opStdCalc1", "&Subtraktion"},
    {Operation::Multiplikation, "opStdCalc2", "&Multiplikation"},
    {Operation::Division, "opStdCalc3", "&Division"},
}};

// Texts of the controls that the model does not carry. "&" marks the access key (Alt and the
// letter); no two controls of the window, the menu included, share one.
namespace frm_texts {
inline constexpr const char* kCalc = "&Calc!";
inline constexpr const char* kReset = "&Reset";
inline constexpr const char* kTausender = "&Tausender gruppieren";
inline constexpr const char* kCopyTip = "Copy";
inline constexpr const char* kPasteTip = "Paste";
inline constexpr const char* kHelpMenu = "&Hilfe";
inline constexpr const char* kInfoEntry = "&Info";
}  // namespace frm_texts

// The bold size of the labels "+", "=" and "Rest"; the other controls use the window's font.
inline constexpr double kSignFontPoints = 12;

// The size the copy and paste pictures are drawn for.
inline constexpr QSize kButtonPictureSize{10, 11};

}  // namespace quorvel::ui
