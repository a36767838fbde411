// Numbers of ten million digits and more through the engine: results whose digits are known in
// closed form, the words of a long fraction, and a stop in the middle of a long run.

#include <gtest/gtest.h>

#include <string>

#include "Engine.h"

namespace quorvel {
namespace {

// Ten million digits, so every operand and expected text below is built from repeated characters
// and each result can be written down in closed form.
constexpr std::size_t kDigits = 10'000'000;

// One calculation as typed, with the expected result text, which stays empty when a test does not
// compare the result field.
struct Large {
    const char* name;
    std::string input1;
    Operation operation;
    std::string input2;
    std::string limit;
    std::string solution{};
};

// Selects the operation first, then fills the decimal limit and both inputs, and returns the
// window by value so each run starts from the same typed state.
MainWindowModel Typed(const Large& c) {
    MainWindowModel window;
    SelectOperation(window, c.operation);
    window.tfNachkommaStellen.Text = c.limit;
    window.tfInput1.Text = c.input1;
    window.tfInput2.Text = c.input2;
    return window;
}

TEST(LargeNumbers, ResultsKnownInClosedForm) {
    const std::string nines(kDigits, '9');
    // Worked example for the square of nines: (10^n-1)^2 = 10^2n - 2*10^n + 1, which is n-1 nines,
    // an 8, n-1 zeros and a 1. The 6 in the shifted-fraction case is aligned to ten million
    // decimals, so the product shows twice that many: ten million minus two zeros, then 42, then
    // ten million zeros. At the bound, 4...4 minus a negative 5...5 with one digit fewer gives a 4
    // followed by nines.
    const Large cases[] = {
        {"carry through every digit", nines, Operation::Addition, "1", "0",
         "1" + std::string(kDigits, '0')},
        {"at the bound", std::string(kMaxFieldChars, '4'), Operation::Subtraktion,
         "-" + std::string(kMaxFieldChars - 1, '5'), "0",
         "4" + std::string(kMaxFieldChars - 1, '9')},
        {"square of nines", nines, Operation::Multiplikation, nines, "0",
         std::string(kDigits - 1, '9') + "8" + std::string(kDigits - 1, '0') + "1,00"},
        {"nines by nine, exact", nines, Operation::Division, "9", "100",
         std::string(kDigits, '1') + ","},
        {"one by three", "1", Operation::Division, "3", std::to_string(kDigits),
         "0," + std::string(kDigits, '3')},
        {"a fraction shifted by ten million places, shown with the aligned decimals",
         "0," + std::string(kDigits - 1, '0') + "7", Operation::Multiplikation, "6", "0",
         "0," + std::string(kDigits - 2, '0') + "42" + std::string(kDigits, '0')},
    };
    // Each case gets its own window, engine and RunControl, and an ASSERT failure ends the
    // remaining cases.
    for (const Large& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowModel window = Typed(c);
        Engine engine(window);
        RunControl control;
        ASSERT_EQ(engine.Calculate(control), Outcome::Shown);
        const std::string& shown = window.tfSolution.Text;
        // EXPECT_TRUE rather than EXPECT_EQ, so a mismatch reports only the length and the first
        // and last 20 characters instead of printing millions of them. The min keeps substr in
        // range for short results.
        EXPECT_TRUE(shown == c.solution)
            << c.name << ": " << shown.size() << " characters, " << shown.substr(0, 20) << "..."
            << shown.substr(shown.size() - std::min<std::size_t>(20, shown.size()));
        // A run that ends has done exactly the work it announced.
        EXPECT_EQ(control.WorkDone(), control.WorkKnown());
    }
}

TEST(LargeNumbers, WordsOfALongFraction) {
    // The name and the result are left empty. The decimal limit of ten million lets 1/3 give that
    // many threes, one " drei" word for each.
    MainWindowModel window = Typed({"", "1", Operation::Division, "3", std::to_string(kDigits)});
    Engine engine(window);
    ASSERT_EQ(engine.Calculate(), Outcome::Shown);
    std::string expected = "null komma";
    for (std::size_t i = 0; i < kDigits; ++i) expected += " drei";
    EXPECT_TRUE(window.tfSolutionWords.Text == expected);

    // Written piece by piece, the same words.
    std::string written;
    // The streamed form must agree with both the precomputed size and the complete text.
    ASSERT_TRUE(WriteSolutionWords(window.tfSolution.Text,
                                   [&](std::string_view piece) { written.append(piece); }));
    EXPECT_EQ(SolutionWordsSize(window.tfSolution.Text), expected.size());
    EXPECT_TRUE(written == expected);
}

// A first, counted run records how many checks a full run makes and what the finished window looks
// like.
TEST(LargeNumbers, StopHalfwayLeavesTheWindowAsItWas) {
    const std::string a(kDigits, '7'), b(kDigits, '3');
    MainWindowModel window = Typed({"", a, Operation::Multiplikation, b, "0"});
    Engine engine(window);
    RunControl counting;
    ASSERT_EQ(engine.Calculate(counting), Outcome::Shown);
    const MainWindowModel shown = window;

    window = Typed({"", a, Operation::Multiplikation, b, "0"});
    const MainWindowModel before = window;
    RunControl control;
    // Stopping at half the checks lands in the middle of the run.
    control.StopAtCheck(counting.Checks() / 2);
    ASSERT_EQ(engine.Calculate(control), Outcome::Stopped);
    EXPECT_TRUE(window == before);
    // The same engine, run again after the stop, must reproduce the first window exactly, so the
    // stopped run left nothing behind in it.
    ASSERT_EQ(engine.Calculate(), Outcome::Shown);
    EXPECT_TRUE(window == shown);
}

}  // namespace
}  // namespace quorvel
