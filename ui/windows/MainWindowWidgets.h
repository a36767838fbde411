#pragma once
// The widgets of the main window that stand for a field of MainWindowModel.

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QRadioButton;

namespace quorvel::ui {

class NumberField;
class WordsBox;

struct MainWindowWidgets {
    QMainWindow* frm = nullptr;
    NumberField* tfInput1 = nullptr;
    NumberField* tfInput2 = nullptr;
    NumberField* tfSolution = nullptr;
    NumberField* tfRest = nullptr;
    WordsBox* tfSolutionWords = nullptr;
    QLineEdit* tfNachkommaStellen = nullptr;
    QCheckBox* chkTausender = nullptr;
    std::array<QRadioButton*, 4> opStdCalc{};
    QLabel* lbStdCalcType = nullptr;
    QLabel* lbStdCalcSolution = nullptr;
    QLabel* lbRest = nullptr;
    QLabel* lbLength = nullptr;
    QLabel* lbLength1 = nullptr;
    QLabel* lbLength2 = nullptr;
    QLabel* lbLengthSolution = nullptr;
    QLabel* lbLengthRest = nullptr;
    QLabel* lbNachkommaStellen = nullptr;
};

}  // namespace quorvel::ui
