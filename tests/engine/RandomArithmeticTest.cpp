// Thousands of random calculations checked against exact integer arithmetic done here, on
// operands small enough for 128-bit integers: signs, commas, grouping and the decimal limit.

#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "RandomOperands.h"

namespace quorvel {
namespace {

__extension__ using int128 = __int128;
using testing::TypedNumber;

int128 ToInt(const std::string& digits) {
    int128 value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

int128 Pow10(std::size_t n) {
    int128 value = 1;
    while (n--) value *= 10;
    return value;
}

std::string ToText(int128 value) {
    if (value == 0) return "0";
    std::string text;
    for (; value > 0; value /= 10)
        text.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
    std::reverse(text.begin(), text.end());
    return text;
}

// Display form of magnitude/10^scale: integer part without leading zeros, then ",", then
// scale digits (a bare comma for scale 0), grouped and signed, a final ",0" dropped.
std::string Display(int128 magnitude, std::size_t scale, bool minus, bool group) {
    std::string digits = ToText(magnitude);
    if (digits.size() < scale + 1) digits.insert(0, scale + 1 - digits.size(), '0');
    std::string integer = digits.substr(0, digits.size() - scale);
    if (group)
        for (std::size_t pos = integer.size(); pos > 3; pos -= 3) integer.insert(pos - 3, ".");
    std::string text = (minus ? "-" : "") + integer + "," + digits.substr(digits.size() - scale);
    if (text.ends_with(",0")) text.resize(text.size() - 2);
    return text;
}

std::string ExpectedResult(const TypedNumber& a, Operation op, const TypedNumber& b,
                           std::size_t limit, bool group) {
    // Both numbers at the common scale, shared trailing zeros dropped down to one decimal.
    std::size_t scale = std::max<std::size_t>({a.fraction, b.fraction, 1});
    int128 x = ToInt(a.digits) * Pow10(scale - a.fraction);
    int128 y = ToInt(b.digits) * Pow10(scale - b.fraction);
    while (scale > 1 && x % 10 == 0 && y % 10 == 0) {
        x /= 10;
        y /= 10;
        --scale;
    }
    const bool signsDiffer = a.negative != b.negative;
    switch (op) {
        case Operation::Addition:
        case Operation::Subtraktion: {
            const bool bNegative = (op == Operation::Subtraktion) != b.negative;
            if (a.negative == bNegative)  // a sum of magnitudes keeps the common sign, even 0
                return Display(x + y, scale, a.negative, group);
            const int128 value = (a.negative ? -x : x) + (bNegative ? -y : y);
            return Display(value < 0 ? -value : value, scale, value < 0, group);
        }
        case Operation::Multiplikation:
            return Display(x * y, 2 * scale, signsDiffer, group);
        case Operation::Division: {
            if (x == 0) return signsDiffer ? "-0" : "0";
            if (y == 0) return "DIVISION by ZERO";
            int128 q = x * Pow10(limit) / y;
            std::size_t places = limit;
            if (x * Pow10(limit) % y == 0)  // ends early: no trailing zeros behind the comma
                while (places > 0 && q % 10 == 0) q /= 10, --places;
            return Display(q, places, signsDiffer, group);
        }
    }
    return {};
}

TEST(RandomArithmetic, MatchesExactIntegerArithmetic) {
    testing::NumberTyper typer(20261212);
    testing::Calculator calc;  // one window for all runs: nothing may carry over
    for (int run = 0; run < 6000; ++run) {
        const auto op = static_cast<Operation>(run % 4);
        const bool mul = op == Operation::Multiplikation;
        const TypedNumber a = typer.Next(mul ? 9 : 18, mul ? 5 : 6);
        const TypedNumber b = typer.Next(mul ? 9 : 18, mul ? 5 : 6);
        const std::size_t limit = static_cast<std::size_t>(typer.Uniform(0, 12));
        const bool group = typer.Uniform(0, 1) == 1;
        calc.Run({a.text, op, b.text, std::to_string(limit), group});
        const std::string expected = ExpectedResult(a, op, b, limit, group);
        ASSERT_EQ(calc.window.tfSolution.Text, expected)
            << "'" << a.text << "' op" << static_cast<int>(op) << " '" << b.text << "' limit "
            << limit << " group " << group;
        // The written-back fields give the same result again.
        calc.Calculate();
        ASSERT_EQ(calc.window.tfSolution.Text, expected) << "rerun of " << a.text << ", " << b.text;
    }
}

}  // namespace
}  // namespace quorvel
