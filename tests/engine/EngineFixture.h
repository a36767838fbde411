#pragma once
// Runs calculations the way the window does: a fresh model in its start state, the operation
// chosen as a click on its option would, the two numbers typed, then "Calc!".

#include <string>

#include "Engine.h"
#include "MainWindowModel.h"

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
    Engine engine{window};
    Outcome outcome = Outcome::Shown;  // of the last run

    // Chooses the operation and the options, types the numbers and presses "Calc!".
    MainWindowModel& Run(const Calculation& c) {
        SelectOperation(window, c.operation);
        engine.ShowOperation();
        window.chkTausender.Value = c.group ? 1 : 0;
        window.tfNachkommaStellen.Text = c.limit;
        window.tfInput1.Text = c.input1;
        window.tfInput2.Text = c.input2;
        outcome = engine.Calculate();
        return window;
    }
};

inline MainWindowModel RunOnce(const Calculation& c) {
    Calculator calculator;
    return calculator.Run(c);
}

}  // namespace quorvel::testing
