// The window's start state, the operation switch and "Reset" on the plain model.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "Messages.h"
#include "WindowProcedures.h"

namespace quorvel {
namespace {

// A default model starts with a limit of 100 fraction digits, the first operation chosen with sign
// "+", and grouping off. Every rest and fraction-digit control is hidden, and the length labels
// stay empty until ShowLengths writes them.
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
        {Operation::Addition, "+", false, messages::HelpAddSub()},
        {Operation::Subtraktion, "-", false, messages::HelpAddSub()},
        {Operation::Multiplikation, "*", false, messages::HelpMul()},
        {Operation::Division, "%", true, messages::HelpDiv()},
        {Operation::Subtraktion, "-", false, messages::HelpAddSub()},  // hidden again
    };
    MainWindowModel window;
    window.tfInput1.Text = "1";
    window.tfSolution.Text = "2";
    window.tfSolutionWords.Text = "zwei";
    // The cases run in order on one window, so the final Subtraktion checks that leaving Division
    // hides its five controls again.
    for (const auto& c : cases) {
        SelectOperation(window, c.operation);
        ShowOperation(window);
        EXPECT_EQ(window.lbStdCalcType.Caption, c.sign);
        // ShowOperation replaces whatever the words box held, here "zwei", with the help text of
        // the chosen operation.
        EXPECT_EQ(window.tfSolutionWords.Text, c.help);
        for (bool visible :
             {window.tfRest.Visible, window.lbRest.Visible, window.lbLengthRest.Visible,
              window.tfNachkommaStellen.Visible, window.lbNachkommaStellen.Visible})
            EXPECT_EQ(visible, c.divisionControls);
    }
    // Switching the operation leaves the input and solution texts as they were.
    EXPECT_EQ(window.tfInput1.Text, "1");
    EXPECT_EQ(window.tfSolution.Text, "2");
}

// The help texts are compared byte for byte, including the CRLF line breaks, the umlauts and the
// spaced bounds. TooLong1 writes its bound with dots instead.
TEST(ShowOperation, HelpTextsAreExact) {
    struct Case {
        const char* (*text)();
        const char* expected;
    } cases[] = {
        {messages::HelpAddSub,
         "Addition und Subtraktion:\r\n\r\nGeben Sie Zahlen mit maximal 100 000 000 Stellen an. "
         "(Tausender-Gruppierungspunkte werden ggf. mitgezählt!)\r\nDie Länge des Ergebnisses "
         "ist nicht begrenzt.\r\nDie Berechnung einer solch langen Zahl sollte max. 10 Sekunden "
         "dauern..."},
        {messages::HelpMul,
         "Multiplikation:\r\n\r\nGeben Sie Zahlen mit maximal 100 000 000 Stellen an. "
         "(Tausender-Gruppierungspunkte werden ggf. mitgezählt!)\r\nDie Länge des Ergebnisses "
         "ist nicht begrenzt.\r\nDie Berechnung zweier Zahlen mit jeweils 1 000 000 Stellen "
         "sollte max. 10 Sekunden dauern..."},
        {messages::HelpDiv,
         "Division:\r\n\r\nGeben Sie einen Dividend (1. Zahl) mit maximal 100 000 000 Stellen "
         "an.\r\nDer Divisor (2. Zahl) darf ebenfalls 100 000 000 Stellen haben.\r\nEs werden "
         "höchstens 100 000 000 zusätzliche Nachkommastellen berechnet.\r\nDie Berechnung einer "
         "solch langen Zahl sollte max. 10 Sekunden dauern..."},
        {messages::TooLong1,
         "Zahl 1 ist zu lang: Eine Zahl darf höchstens 100.000.000 Zeichen haben."},
    };
    // EXPECT_STREQ compares the contents of the C strings, not their pointers.
    for (const auto& c : cases) EXPECT_STREQ(c.text(), c.expected);
}

// GroupedNumber puts the given separator before every block of three digits counted from the
// right. Below 1000 nothing is added; 2000000 with a blank gives "2 000 000".
TEST(ShowOperation, BoundsAreWrittenWithTheirSeparators) {
    struct Case {
        std::size_t value;
        char separator;
        const char* expected;
    } cases[] = {
        {0, ' ', "0"},
        {999, '.', "999"},
        {1000, '.', "1.000"},
        {100000, ' ', "100 000"},
        {2000000, ' ', "2 000 000"},
        {12345678, '.', "12.345.678"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(messages::GroupedNumber(c.value, c.separator), c.expected);
}

// ResetFields empties the five text boxes and writes a bare "0" into the four length labels. The
// chosen operation, the shown division controls, the limit and the grouping box survive it.
TEST(ResetFields, EmptiesTextsAndZeroesLengthsOnly) {
    testing::Calculator calc;
    // Divides 1 by 4 with a limit of "7" and grouping on, which leaves state that the reset must
    // not touch.
    calc.Run({"1", Operation::Division, "4", "7", true});
    // Set by hand so the reset has a non-empty rest to clear, whatever the division wrote there.
    calc.window.tfRest.Text = "r";
    ResetFields(calc.window);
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
    // ShowLengths then rewrites the labels in its own form, a blank before the count, unlike the
    // bare "0" left by the reset.
    ShowLengths(calc.window);
    EXPECT_EQ(w.lbLength1.Caption, " 0");
}

}  // namespace
}  // namespace quorvel
