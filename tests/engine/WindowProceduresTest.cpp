// The window's start state, the operation switch and "Reset" on the plain model.

#include <gtest/gtest.h>

#include "Engine.h"
#include "EngineFixture.h"
#include "Messages.h"

namespace quorvel {
namespace {

TEST(WindowModel, StartState) {
    MainWindowModel window;
    EXPECT_EQ(window.tfNachkommaStellen.Text, "100");
    EXPECT_TRUE(window.opStdCalc[0].Value);
    EXPECT_FALSE(window.opStdCalc[1].Value || window.opStdCalc[2].Value ||
                 window.opStdCalc[3].Value);
    EXPECT_EQ(window.lbStdCalcType.Caption, "+");
    EXPECT_EQ(window.chkTausender.Value, 0);
    EXPECT_FALSE(window.tfRest.Visible || window.lbRest.Visible || window.lbLengthRest.Visible ||
                 window.tfNachkommaStellen.Visible || window.lbNachkommaStellen.Visible);
    EXPECT_EQ(window.lbLength1.Caption, "");
}

TEST(ShowOperation, SetsSignDivisionControlsAndHelpText) {
    struct Case {
        Operation operation;
        const char* sign;
        bool divisionControls;
        const char* help;
    } cases[] = {
        {Operation::Addition, "+", false, messages::kHelpAddSub},
        {Operation::Subtraktion, "-", false, messages::kHelpAddSub},
        {Operation::Multiplikation, "*", false, messages::kHelpMul},
        {Operation::Division, "%", true, messages::kHelpDiv},
        {Operation::Subtraktion, "-", false, messages::kHelpAddSub},  // hidden again
    };
    MainWindowModel window;
    Engine engine(window);
    window.tfInput1.Text = "1";
    window.tfSolution.Text = "2";
    window.tfSolutionWords.Text = "zwei";
    for (const auto& c : cases) {
        SelectOperation(window, c.operation);
        engine.ShowOperation();
        EXPECT_EQ(window.lbStdCalcType.Caption, c.sign);
        EXPECT_EQ(window.tfSolutionWords.Text, c.help);
        for (bool visible :
             {window.tfRest.Visible, window.lbRest.Visible, window.lbLengthRest.Visible,
              window.tfNachkommaStellen.Visible, window.lbNachkommaStellen.Visible})
            EXPECT_EQ(visible, c.divisionControls);
    }
    EXPECT_EQ(window.tfInput1.Text, "1");
    EXPECT_EQ(window.tfSolution.Text, "2");
}

TEST(ShowOperation, HelpTextsAreExact) {
    EXPECT_STREQ(messages::kHelpDiv,
                 "Division:\r\n\r\nGeben Sie einen Dividend (1. Zahl) mit maximal 32 762 Stellen "
                 "an.\r\nDer Divisor (2. Zahl) darf ebenfalls 32 762 Stellen haben.\r\nDie "
                 "Berechnung einer solch langen Zahl sollte max. 10 Sekunden dauern...");
    EXPECT_NE(std::string(messages::kHelpMul).find("größeren Zahlen noch nicht erprobt...\r\n\r\n"),
              std::string::npos);
}

TEST(ResetFields, EmptiesTextsAndZeroesLengthsOnly) {
    testing::Calculator calc;
    calc.Run({"1", Operation::Division, "4", "7", true});
    calc.window.tfRest.Text = "r";
    calc.engine.ResetFields();
    const auto& w = calc.window;
    for (const auto* text : {&w.tfInput1.Text, &w.tfInput2.Text, &w.tfSolution.Text, &w.tfRest.Text,
                             &w.tfSolutionWords.Text})
        EXPECT_EQ(*text, "");
    for (const auto* caption : {&w.lbLength1.Caption, &w.lbLength2.Caption,
                                &w.lbLengthSolution.Caption, &w.lbLengthRest.Caption})
        EXPECT_EQ(*caption, "0");
    EXPECT_TRUE(w.opStdCalc[3].Value);
    EXPECT_TRUE(w.tfNachkommaStellen.Visible);
    EXPECT_EQ(w.tfNachkommaStellen.Text, "7");
    EXPECT_EQ(w.chkTausender.Value, 1);
    calc.engine.ShowLengths();
    EXPECT_EQ(w.lbLength1.Caption, " 0");
}

}  // namespace
}  // namespace quorvel
