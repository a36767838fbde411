#pragma once
// Runs calculations the way the window does: a fresh model in its start state, the operation
// chosen as a click on its option would, the two numbers typed, then "Calc!". The working
// state and the kernel thresholds are the test's own, so it can look into the one and move
// the other.

#include <string>

#include "CalculationSteps.h"
#include "MainWindowModel.h"
#include "WindowProcedures.h"

namespace quorvel::testing {

struct Calculation {
    std::string input1;
    Operation operation = Operation::Addition;
    std::string input2;
    std::string limit = "100";
    bool group = false;
};

struct Calculator {
    MainWindowModel window;
    CalcState state;
    KernelThresholds thresholds;
    Outcome outcome = Outcome::Shown;  // of the last run

    // "Calc!" on the window as it stands.
    Outcome Calculate() {
        return outcome = CalculationSteps(window, state, thresholds).Calculate();
    }

    // Chooses the operation and the options, types the numbers and presses "Calc!".
    MainWindowModel& Run(const Calculation& c) {
        SelectOperation(window, c.operation);
        ShowOperation(window);
        window.chkTausender.Value = c.group ? 1 : 0;
        window.tfNachkommaStellen.Text = c.limit;
        window.tfInput1.Text = c.input1;
        window.tfInput2.Text = c.input2;
        Calculate();
        return window;
    }
};

}  // namespace quorvel::testing
