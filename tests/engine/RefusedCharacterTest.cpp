// Where the engine says a refused number has its first character that is not allowed: field,
// byte offset and byte length in the field's UTF-8 text as typed, thousands dots included.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Engine.h"
#include "MainWindowModel.h"

namespace quorvel {
namespace {

struct RefusedCase {
    const char* input1;
    const char* input2;
    int field;  // 0: no character refused
    std::size_t byteOffset;
    std::size_t byteLength;
};

std::optional<RefusedCharacter> RefusedAfterCalc(const std::string& input1,
                                                 const std::string& input2) {
    MainWindowModel window;
    Engine engine(window);
    window.tfInput1.Text = input1;
    window.tfInput2.Text = input2;
    engine.Calculate();
    return engine.LastRefusedCharacter();
}

TEST(RefusedCharacter, NamesTheFirstCharacterThatIsNotAllowed) {
    const RefusedCase cases[] = {
        {"12a4", "5", 1, 2, 1},
        {"12", "5x", 2, 1, 1},
        {"1x", "2y", 1, 1, 1},        // number 2 is checked only once number 1 passed
        {"1.234.5x6", "1", 1, 7, 1},  // dots count where they stand
        {"...x", "1", 1, 3, 1},
        {"1,2,3", "4", 1, 3, 1},  // the second comma
        {"1", "12-3", 2, 2, 1},   // a minus after the first place
        {"1", "--3", 2, 1, 1},
        {"1", ".-3", 0, 0, 0},   // a minus behind a dot is still first
        {"12ä4", "1", 1, 2, 2},  // UTF-8 sequences whole
        {"1€", "1", 1, 1, 3},
        {"1\xF0\x9F\x98\x80", "1", 1, 1, 4},
        {"1 000", "1", 1, 1, 1},
        {"1\xC3", "1", 1, 1, 1},  // a broken sequence: its first byte alone
        {"1\xE2\x82", "1", 1, 1, 1},
        {"\x80", "1", 1, 0, 1},
        {"1.234,5", "-0,5", 0, 0, 0},  // accepted
        {"", "", 0, 0, 0},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(std::string(c.input1) + " | " + c.input2);
        const std::optional<RefusedCharacter> refused = RefusedAfterCalc(c.input1, c.input2);
        if (c.field == 0) {
            EXPECT_FALSE(refused.has_value());
            continue;
        }
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->field, c.field);
        EXPECT_EQ(refused->byteOffset, c.byteOffset);
        EXPECT_EQ(refused->byteLength, c.byteLength);
    }
}

TEST(RefusedCharacter, EmptyAfterAnyOtherOutcome) {
    MainWindowModel window;
    Engine engine(window);
    window.tfInput1.Text = "1x";
    window.tfInput2.Text = "1";
    ASSERT_EQ(engine.Calculate(), Outcome::Refused);
    ASSERT_TRUE(engine.LastRefusedCharacter().has_value());

    window.tfInput1.Text = "1";
    EXPECT_EQ(engine.Calculate(), Outcome::Shown);
    EXPECT_FALSE(engine.LastRefusedCharacter().has_value());

    // Refused for its length, not for a character.
    window.tfInput1.Text = "x" + std::string(kMaxFieldChars, '1');
    EXPECT_EQ(engine.Calculate(), Outcome::Refused);
    EXPECT_FALSE(engine.LastRefusedCharacter().has_value());
}

// Digits, dots and at most one comma, then one bad character at a random place: the engine
// names exactly that place, however many dots stand before it.
TEST(RefusedCharacter, FindsABadCharacterAmongRandomDotsAndDigits) {
    const char* const bad[] = {"x", " ", "ä", "€", "+"};
    std::mt19937 random(18);
    for (int run = 0; run < 300; ++run) {
        std::string number;
        const std::size_t length = random() % 40;
        for (std::size_t i = 0; i < length; ++i) number += "0123456789.."[random() % 12];
        const std::size_t at = random() % (number.size() + 1);
        const std::string character = bad[random() % std::size(bad)];
        number.insert(at, character);
        const bool inSecond = random() % 2 == 1;
        SCOPED_TRACE(number);
        const std::optional<RefusedCharacter> refused =
            inSecond ? RefusedAfterCalc("1", number) : RefusedAfterCalc(number, "1");
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->field, inSecond ? 2 : 1);
        EXPECT_EQ(refused->byteOffset, at);
        EXPECT_EQ(refused->byteLength, character.size());
    }
}

}  // namespace
}  // namespace quorvel
