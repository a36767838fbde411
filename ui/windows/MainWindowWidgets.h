/*
 * Every pointer starts as nullptr and the struct never deletes what it points at. ModelBinding's
 * constructor reads it once, asserts that frm, tfInput1, tfSolutionWords and opStdCalc[3] are set,
 * and pairs each widget with the like-named model field.
 */
#pragma once
// The widgets of the main window that stand for a field of MainWindowModel.

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QRadioButton;

namespace quorvel::ui {

class LongLineEdit;
class LongTextView;

struct MainWindowWidgets {
    QMainWindow* frm = nullptr;
    LongLineEdit* tfInput1 = nullptr;
    LongLineEdit* tfInput2 = nullptr;
    LongLineEdit* tfSolution = nullptr;
    LongLineEdit* tfRest = nullptr;
    LongTextView* tfSolutionWords = nullptr;
    QLineEdit* tfNachkommaStellen = nullptr;
    QCheckBox* chkTausender = nullptr;
    // Indexed like kOptions, so slot i is the button for the Operation of value i and binds to the
    // model's opStdCalc[i].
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
