#pragma once
// The reference arithmetic of the tests and fuzzers: schoolbook operations on digit texts,
// slow and obvious, and signed decimals read from the texts the window shows. It shares no
// code with the engine, so it can check it.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::reference {

// Magnitudes are digit texts; results have no leading zeros ("0" for zero).
inline std::string Normal(std::string_view digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? "0" : std::string(digits.substr(first));
}

// Sign of a - b, leading zeros ignored.
inline int Compare(std::string_view a, std::string_view b) {
    const std::string x = Normal(a), y = Normal(b);
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    return x.compare(y) < 0 ? -1 : x == y ? 0 : 1;
}

inline std::string Add(std::string_view a, std::string_view b) {
    std::string sum;
    int carry = 0;
    for (std::size_t k = 0; k < std::max(a.size(), b.size()) || carry; ++k) {
        const int d = carry + (k < a.size() ? a[a.size() - 1 - k] - '0' : 0) +
                      (k < b.size() ? b[b.size() - 1 - k] - '0' : 0);
        sum.push_back(static_cast<char>('0' + d % 10));
        carry = d / 10;
    }
    std::reverse(sum.begin(), sum.end());
    return Normal(sum);
}

// a - b for a >= b.
inline std::string Subtract(std::string_view a, std::string_view b) {
    std::string difference;
    int borrow = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const int d =
            (a[a.size() - 1 - k] - '0') - borrow - (k < b.size() ? b[b.size() - 1 - k] - '0' : 0);
        borrow = d < 0;
        difference.push_back(static_cast<char>('0' + d + 10 * borrow));
    }
    std::reverse(difference.begin(), difference.end());
    return Normal(difference);
}

inline std::string Multiply(std::string_view a, std::string_view b) {
    std::vector<std::uint64_t> columns(a.size() + b.size() + 1, 0);
    for (std::size_t x = 0; x < a.size(); ++x)
        for (std::size_t y = 0; y < b.size(); ++y)
            columns[a.size() - 1 - x + b.size() - 1 - y] +=
                static_cast<std::uint64_t>(a[x] - '0') * static_cast<std::uint64_t>(b[y] - '0');
    std::string product;
    std::uint64_t carry = 0;
    for (std::uint64_t column : columns) {
        column += carry;
        product.push_back(static_cast<char>('0' + column % 10));
        carry = column / 10;
    }
    std::reverse(product.begin(), product.end());
    return Normal(product);
}

// The value a * 10^zeros.
inline std::string Shift(std::string_view a, std::size_t zeros) {
    const std::string normal = Normal(a);
    return normal == "0" ? normal : normal + std::string(zeros, '0');
}

struct Division {
    std::string quotient;  // floor(dividend * 10^scale / divisor)
    bool exact;            // whether the remainder is zero
};

// Long division with repeated subtraction.
inline Division Divide(std::string_view dividend, std::string_view divisor, std::size_t scale) {
    const std::string d = Normal(divisor);
    std::string remainder = "0", quotient;
    for (char c : std::string(dividend) + std::string(scale, '0')) {
        remainder = Normal(remainder + c);
        int digit = 0;
        while (Compare(remainder, d) >= 0) {
            remainder = Subtract(remainder, d);
            ++digit;
        }
        quotient.push_back(static_cast<char>('0' + digit));
    }
    return {Normal(quotient), remainder == "0"};
}

__extension__ typedef unsigned __int128 Uint128;

inline std::string ToDigits(Uint128 value) {
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// A signed decimal: magnitude / 10^scale.
struct Decimal {
    bool negative = false;
    std::string magnitude = "0";
    std::size_t scale = 0;
    bool hasComma = false;
};

// Reads a display text ("-1.234,50", "3,", "0"); std::nullopt when it is none.
inline std::optional<Decimal> Parse(std::string_view text) {
    Decimal n;
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '-' && i == 0) {
            n.negative = true;
        } else if (c == '.') {
            continue;
        } else if (c == ',' && !n.hasComma) {
            n.hasComma = true;
        } else if (c >= '0' && c <= '9') {
            digits.push_back(c);
            if (n.hasComma) ++n.scale;
        } else {
            return std::nullopt;
        }
    }
    n.magnitude = Normal(digits);
    return n;
}

// Whether two decimals have the same value; zero equals zero of either sign.
inline bool SameValue(const Decimal& x, const Decimal& y) {
    const std::size_t scale = std::max(x.scale, y.scale);
    const std::string a = Shift(x.magnitude, scale - x.scale);
    const std::string b = Shift(y.magnitude, scale - y.scale);
    return a == b && (a == "0" || x.negative == y.negative);
}

inline Decimal AddSigned(const Decimal& x, const Decimal& y) {
    const std::size_t scale = std::max(x.scale, y.scale);
    const std::string a = Shift(x.magnitude, scale - x.scale);
    const std::string b = Shift(y.magnitude, scale - y.scale);
    Decimal sum;
    sum.scale = scale;
    if (x.negative == y.negative) {
        sum.magnitude = Add(a, b);
        sum.negative = x.negative;
    } else if (Compare(a, b) >= 0) {
        sum.magnitude = Subtract(a, b);
        sum.negative = x.negative;
    } else {
        sum.magnitude = Subtract(b, a);
        sum.negative = y.negative;
    }
    return sum;
}

}  // namespace quorvel::reference
