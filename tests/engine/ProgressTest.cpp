// Progress of a run as its RunControl counts it: work is known before it is done, and a run
// that ends has done all the work it knew of.

#include <gtest/gtest.h>

#include <string>

#include "Engine.h"

namespace quorvel {
namespace {

struct ProgressCase {
    const char* name;
    std::string input1;
    Operation operation;
    std::string input2;
    bool group = false;
};

// Digits that run through all ten.
std::string Digits(std::size_t length) {
    std::string digits(length, '0');
    for (std::size_t i = 0; i < length; ++i) digits[i] = static_cast<char>('0' + (i * 7 + 3) % 10);
    return digits;
}

TEST(Progress, EveryRunEndsWithAllItsKnownWorkDone) {
    const std::string longNumber = Digits(30'000);
    const std::string longFraction = "1," + Digits(30'000);
    const ProgressCase cases[] = {
        {"sum", longNumber, Operation::Addition, longFraction},
        {"difference", longFraction, Operation::Subtraktion, longNumber},
        {"product", longNumber, Operation::Multiplikation, longFraction, true},
        {"quotient", longNumber, Operation::Division, "7"},
        {"grouped input", "1.234." + longNumber, Operation::Addition, "1"},
        {"short", "2", Operation::Multiplikation, "3"},
        {"bad character far inside", longNumber + "x", Operation::Addition, "1"},
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowModel window;
        Engine engine(window);
        SelectOperation(window, c.operation);
        window.chkTausender.Value = c.group ? 1 : 0;
        window.tfNachkommaStellen.Text = "20000";
        window.tfInput1.Text = c.input1;
        window.tfInput2.Text = c.input2;
        RunControl control;
        engine.Calculate(control);
        EXPECT_GT(control.WorkKnown(), 0u);
        EXPECT_EQ(control.WorkDone(), control.WorkKnown());
    }
}

// Grouped texts longer than the pieces between two checks (a few million characters): the
// work of each piece counts once, and the dots stand where they do in a short text.
TEST(Progress, GroupedTextsInPiecesCountTheirWorkOnce) {
    const std::string number = "1" + Digits(4'500'000);
    MainWindowModel window;
    Engine engine(window);
    SelectOperation(window, Operation::Multiplikation);
    window.chkTausender.Value = 1;
    window.tfInput1.Text = number;
    window.tfInput2.Text = "1";
    RunControl control;
    ASSERT_EQ(engine.Calculate(control), Outcome::Shown);
    EXPECT_EQ(control.WorkDone(), control.WorkKnown());

    std::string grouped = number.substr(0, number.size() % 3);
    for (std::size_t at = number.size() % 3; at < number.size(); at += 3)
        grouped.append(grouped.empty() ? "" : ".").append(number, at, 3);
    EXPECT_TRUE(window.tfInput1.Text == grouped);
    EXPECT_TRUE(window.tfSolution.Text == grouped + ",00");  // a product shows two decimals
}

}  // namespace
}  // namespace quorvel
