/*
 * Parse turns a display text into a Number whose magnitude holds every digit without separators
 * and whose scale counts the digits behind the comma. SameValue and AddSigned first bring both
 * operands to the larger scale with Shift, so both magnitudes count the same unit, and then work
 * on them as whole numbers with Compare, Add and Sub. Compare judges by length first, so it needs
 * texts in the form Normal gives.
 */
#pragma once
// A small, independent exact decimal for checking shown results: sign, digits and scale,
// with schoolbook arithmetic on digit texts. Slow on purpose-free simplicity; for fuzz sizes.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::fuzz {

// Magnitudes as digit texts without leading zeros ("0" for zero).
inline std::string Normal(std::string digits) {
    // Normal("0070") finds the '7' at 2 and returns "70"; an empty or all-zero text gives "0".
    const auto nz = digits.find_first_not_of('0');
    return nz == std::string::npos ? "0" : digits.substr(nz);
}

inline int Compare(const std::string& a, const std::string& b) {
    // Without leading zeros the longer text is the larger number, so only texts of equal length
    // are compared character by character.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : a == b ? 0 : 1;
}

inline std::string Add(const std::string& a, const std::string& b) {
    std::string sum;
    int carry = 0;
    // The loop runs one place past the longer operand while a carry remains: "95" + "7" gives 2
    // carry 1, then 0 carry 1, then 1, reversed to "102".
    for (std::size_t k = 0; k < std::max(a.size(), b.size()) || carry; ++k) {
        int d = carry + (k < a.size() ? a[a.size() - 1 - k] - '0' : 0) +
                (k < b.size() ? b[b.size() - 1 - k] - '0' : 0);
        sum.push_back(static_cast<char>('0' + d % 10));
        carry = d / 10;
    }
    // Digits are pushed lowest place first, so reversing puts them in reading order.
    std::reverse(sum.begin(), sum.end());
    return Normal(sum);
}

// a - b with a >= b.
inline std::string Sub(const std::string& a, const std::string& b) {
    std::string diff;
    int borrow = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        int d =
            (a[a.size() - 1 - k] - '0') - borrow - (k < b.size() ? b[b.size() - 1 - k] - '0' : 0);
        // A negative digit borrows ten from the next place: "100" - "1" gives 9 borrow 1, 9 borrow
        // 1, then 0, reversed "099" and normalized to "99".
        borrow = d < 0;
        diff.push_back(static_cast<char>('0' + d + 10 * borrow));
    }
    std::reverse(diff.begin(), diff.end());
    return Normal(diff);
}

inline std::string Mul(const std::string& a, const std::string& b) {
    // An m-digit times an n-digit number has at most m+n digits; the pair at i and j lands at
    // place i+j+1.
    std::string product(a.size() + b.size(), '0');
    for (std::size_t i = a.size(); i-- > 0;) {
        int carry = 0;
        for (std::size_t j = b.size(); j-- > 0;) {
            int d = (product[i + j + 1] - '0') + (a[i] - '0') * (b[j] - '0') + carry;
            product[i + j + 1] = static_cast<char>('0' + d % 10);
            carry = d / 10;
        }
        // Rows run from the last digit of a down, so place i has not been written by any earlier
        // row and still holds '0' when this row's carry lands there.
        product[i] = static_cast<char>(product[i] + carry);
    }
    return Normal(product);
}

inline std::string Shift(const std::string& a, std::size_t zeros) {
    // Appending zeros multiplies by a power of ten; zero stays "0" so the text keeps Normal's
    // form.
    return a == "0" ? a : a + std::string(zeros, '0');
}

struct Number {
    bool negative = false;
    std::string magnitude = "0";  // all digits, scale of them behind the comma
    // Number of digits behind the comma, so the value is magnitude divided by ten to this power.
    std::size_t scale = 0;
    // Set by a comma even with no digits behind it, as in "3,".
    bool hasComma = false;
};

// Reads a display text ("-1.234,50", "3,", "0"); std::nullopt when it is none.
inline std::optional<Number> Parse(std::string_view text) {
    Number n;
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A minus counts only as the first character; elsewhere it reaches the last branch and the
        // text is refused, as is a second comma.
        if (c == '-' && i == 0) {
            n.negative = true;
        } else if (c == '.') {
            // Dots are dropped wherever they stand and are not checked as groups: "1.234" and
            // "12.34" both read as 1234.
            continue;
        } else if (c == ',' && !n.hasComma) {
            n.hasComma = true;
        } else if (c >= '0' && c <= '9') {
            digits.push_back(c);
            // Only digits behind the comma raise the scale: "-1.234,50" gives magnitude "123450",
            // scale 2.
            if (n.hasComma) ++n.scale;
        } else {
            return std::nullopt;
        }
    }
    // An empty text reads as zero, and a lone "-" as zero marked negative.
    n.magnitude = Normal(digits);
    return n;
}

// Sign-aware comparison of two values at any scales.
inline bool SameValue(const Number& x, const Number& y) {
    // For "1,5" (scale 1) and "1,500" (scale 3), "15" is shifted to "1500" and equals "1500".
    const std::size_t scale = std::max(x.scale, y.scale);
    const std::string a = Shift(x.magnitude, scale - x.scale);
    const std::string b = Shift(y.magnitude, scale - y.scale);
    if (a != b) return false;
    // Zero matches zero whatever the signs, so "-0" and "0" are the same value.
    return a == "0" || x.negative == y.negative;
}

inline Number AddSigned(const Number& x, const Number& y) {
    const std::size_t scale = std::max(x.scale, y.scale);
    const std::string a = Shift(x.magnitude, scale - x.scale);
    const std::string b = Shift(y.magnitude, scale - y.scale);
    Number r;
    r.scale = scale;
    // With unlike signs the larger magnitude loses the smaller and keeps its sign: -5 + 3 gives
    // Sub("5", "3") = "2", negative.
    if (x.negative == y.negative) {
        r.magnitude = Add(a, b);
        r.negative = x.negative;
    } else if (Compare(a, b) >= 0) {
        r.magnitude = Sub(a, b);
        r.negative = x.negative;
    } else {
        r.magnitude = Sub(b, a);
        r.negative = y.negative;
    }
    return r;
}

}  // namespace quorvel::fuzz
