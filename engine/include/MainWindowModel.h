#pragma once
// The main window as plain data: one field per control property that the engine and the
// window procedures read or write. The Qt binding copies it to and from the real widgets;
// tests drive the engine against a bare instance.

#include <array>
#include <string>

namespace quorvel {

struct TextBoxModel {
    std::string Text;
    bool Visible = true;
    bool operator==(const TextBoxModel&) const = default;
};

struct LabelModel {
    std::string Caption;
    bool Visible = true;
    bool operator==(const LabelModel&) const = default;
};

struct CheckBoxModel {
    int Value = 0;  // 0 not ticked, 1 ticked
    bool operator==(const CheckBoxModel&) const = default;
};

struct OptionButtonModel {
    bool Value = false;
    bool operator==(const OptionButtonModel&) const = default;
};

struct FormModel {
    std::string Caption;
    bool operator==(const FormModel&) const = default;
};

// Index of each option button of opStdCalc.
enum class Operation { Addition = 0, Subtraktion = 1, Multiplikation = 2, Division = 3 };

inline constexpr const char* kNachkommaStellenCaption =
    "max. (zusätzlich) zu berechnende Nachkommastellen (für nichtabbrechene Brüche)";

// Texts are UTF-8. The start values are those of the window before its load handler runs.
struct MainWindowModel {
    TextBoxModel tfInput1;
    TextBoxModel tfInput2;
    TextBoxModel tfSolution;
    TextBoxModel tfRest{"", false};
    TextBoxModel tfSolutionWords;
    TextBoxModel tfNachkommaStellen{"100", false};
    CheckBoxModel chkTausender;
    std::array<OptionButtonModel, 4> opStdCalc{{{true}, {false}, {false}, {false}}};
    LabelModel lbStdCalcType{"+"};
    LabelModel lbStdCalcSolution{"="};
    LabelModel lbRest{"Rest", false};
    LabelModel lbLength{"Länge"};
    LabelModel lbLength1;
    LabelModel lbLength2;
    LabelModel lbLengthSolution;
    LabelModel lbLengthRest{"", false};
    LabelModel lbNachkommaStellen{kNachkommaStellenCaption, false};
    FormModel frm;
    bool operator==(const MainWindowModel&) const = default;
};

// Selects one option button and clears the other three, as a click on it does.
inline void SelectOperation(MainWindowModel& window, Operation operation) {
    for (auto& option : window.opStdCalc) option.Value = false;
    window.opStdCalc[static_cast<int>(operation)].Value = true;
}

}  // namespace quorvel
