#pragma once
// Random numbers as a user might type them: sign, integer digits, optional comma and
// fraction, thousands dots sprinkled anywhere.

#include <random>
#include <string>

namespace quorvel::testing {

struct TypedNumber {
    std::string text;          // as typed
    std::string digits;        // integer and fraction digits, no sign ("" reads as 0)
    std::size_t fraction;      // digits behind the comma
    std::size_t integerWidth;  // integer digits as typed, at least 1
    bool negative;
};

class NumberTyper {
  public:
    explicit NumberTyper(unsigned seed) : rng_(seed) {}

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    // An integer part of up to maxInt digits without leading zeros, a fraction of up to maxFrac.
    TypedNumber Next(int maxInt, int maxFrac) {
        TypedNumber n;
        const int intLen = Uniform(0, maxInt);
        std::string integer;
        for (int i = 0; i < intLen; ++i) integer.push_back(Digit(i == 0 && intLen > 1 ? 1 : 0));
        const bool comma = Uniform(0, 3) > 0;
        std::string fraction;
        if (comma)
            for (int i = Uniform(0, maxFrac); i > 0; --i) fraction.push_back(Digit(0));
        n.negative = Uniform(0, 2) == 0;
        n.digits = integer + fraction;
        n.fraction = fraction.size();
        n.integerWidth = integer.empty() ? 1 : integer.size();
        n.text = (n.negative ? "-" : "") + integer + (comma ? "," : "") + fraction;
        // Thousands dots may stand anywhere, even in front of the minus.
        for (int dots = Uniform(0, 2); dots > 0; --dots)
            n.text.insert(static_cast<std::size_t>(Uniform(0, static_cast<int>(n.text.size()))),
                          ".");
        return n;
    }

  private:
    char Digit(int low) { return static_cast<char>('0' + Uniform(low, 9)); }
    std::mt19937 rng_;
};

}  // namespace quorvel::testing
