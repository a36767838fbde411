/*
 * Slow digit-by-digit arithmetic on decimal texts, used as an independent check, and makers of
 * random digit texts. Texts hold the most significant digit first, and every arithmetic result
 * goes through StripZeros, so it has no leading zeros and zero comes back as "0". ReferenceDivide
 * is built on CompareDigits and ReferenceSubtract, and RandomRuns starts from a RandomDigits text.
 * ToDigits turns a 128-bit value into the same text form, so products of two 64-bit values can be
 * checked exactly.
 */
#pragma once
// Plain references for the kernel tests: digit-by-digit arithmetic on texts, slow and obvious,
// plus random operand makers.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::kernels::testing {

// __extension__ keeps pedantic GCC and Clang builds from warning on the non-standard __int128
// type.
__extension__ typedef unsigned __int128 Uint128;

// An empty or all-zero text gives "0", so zero has exactly one form.
inline std::string StripZeros(std::string_view s) {
    auto nz = s.find_first_not_of('0');
    return nz == std::string_view::npos ? "0" : std::string(s.substr(nz));
}

inline int CompareDigits(std::string_view a, std::string_view b) {
    std::string x = StripZeros(a), y = StripZeros(b);
    // Once zeros are stripped, the longer text is the larger number. Texts of equal length compare
    // character by character, which for digits is numeric order.
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    return x.compare(y) < 0 ? -1 : (x == y ? 0 : 1);
}

inline std::string ReferenceAdd(std::string_view a, std::string_view b) {
    std::string out;
    int carry = 0;
    // The loop goes on while a carry is left, so "999" + "1" gives a fourth digit. Digits are
    // pushed least significant first and reversed at the end.
    for (std::size_t k = 0; k < std::max(a.size(), b.size()) || carry; ++k) {
        int s = carry + (k < a.size() ? a[a.size() - 1 - k] - '0' : 0) +
                (k < b.size() ? b[b.size() - 1 - k] - '0' : 0);
        out.push_back(static_cast<char>('0' + s % 10));
        carry = s / 10;
    }
    std::reverse(out.begin(), out.end());
    return StripZeros(out);
}

// a - b for a >= b.
inline std::string ReferenceSubtract(std::string_view a, std::string_view b) {
    std::string out;
    int borrow = 0;
    // Only a's digits are walked, so a >= b is required. A negative column borrows: d = -3 becomes
    // digit 7 with borrow 1.
    for (std::size_t k = 0; k < a.size(); ++k) {
        int d =
            (a[a.size() - 1 - k] - '0') - borrow - (k < b.size() ? b[b.size() - 1 - k] - '0' : 0);
        borrow = d < 0;
        out.push_back(static_cast<char>('0' + d + 10 * borrow));
    }
    std::reverse(out.begin(), out.end());
    return StripZeros(out);
}

inline std::string ReferenceMultiply(std::string_view a, std::string_view b) {
    // The index counts from the least significant end: digit x of a has weight a.size()-1-x. A
    // column gets at most 81 per digit pair, which fits easily in uint64. The extra slot keeps the
    // last carry inside the vector.
    std::vector<std::uint64_t> acc(a.size() + b.size() + 1, 0);
    for (std::size_t x = 0; x < a.size(); ++x)
        for (std::size_t y = 0; y < b.size(); ++y)
            acc[a.size() - 1 - x + b.size() - 1 - y] +=
                static_cast<std::uint64_t>(a[x] - '0') * static_cast<std::uint64_t>(b[y] - '0');
    std::string out;
    std::uint64_t carry = 0;
    for (std::uint64_t v : acc) {
        v += carry;
        out.push_back(static_cast<char>('0' + v % 10));
        carry = v / 10;
    }
    std::reverse(out.begin(), out.end());
    return StripZeros(out);
}

struct ReferenceQuotient {
    std::string quotient;
    bool exact;
};

// floor(dividend * 10^scale / divisor) by long division with repeated subtraction.
inline ReferenceQuotient ReferenceDivide(std::string_view dividend, std::string_view divisor,
                                         std::size_t scale) {
    std::string num(dividend);
    // Appending scale zeros multiplies the dividend by 10^scale.
    num.append(scale, '0');
    const std::string d = StripZeros(divisor);
    std::string rem = "0", quotient;
    // Each digit brought down is subtracted at most nine times, because rem < 10*d. Example: "7" /
    // "2" with scale 1 makes num "70". Rem 7 gives digit 3 and rem 1, then rem 10 gives digit 5,
    // so the quotient is "35" and exact is true.
    for (char c : num) {
        rem = StripZeros(rem + c);
        int digit = 0;
        while (CompareDigits(rem, d) >= 0) {
            rem = ReferenceSubtract(rem, d);
            ++digit;
        }
        quotient.push_back(static_cast<char>('0' + digit));
    }
    return {StripZeros(quotient), rem == "0"};
}

// Random digit text of exactly `length` characters; the first one is not '0' unless length
// is 0 or `leadingZeros` asks for some.
inline std::string RandomDigits(std::mt19937_64& rng, std::size_t length,
                                std::size_t leadingZeros = 0) {
    // The result has leadingZeros + length characters; the zeros come before the nonzero first
    // digit.
    std::string s(leadingZeros, '0');
    std::uniform_int_distribution<int> digit(0, 9), nonZero(1, 9);
    for (std::size_t k = 0; k < length; ++k)
        s.push_back(static_cast<char>('0' + (k == 0 ? nonZero(rng) : digit(rng))));
    return s;
}

// Digits that are mostly nines or mostly zeros: long carry and borrow runs.
inline std::string RandomRuns(std::mt19937_64& rng, std::size_t length) {
    std::string s = RandomDigits(rng, length);
    std::uniform_int_distribution<int> pick(0, 19);
    // Starting at k = 1 keeps the first digit nonzero. Each later digit becomes '9' with chance
    // 9/20, '0' with 9/20, and stays random with 2/20.
    for (std::size_t k = 1; k < length; ++k) {
        int p = pick(rng);
        if (p < 9)
            s[k] = '9';
        else if (p < 18)
            s[k] = '0';
    }
    return s;
}

inline std::string ToDigits(Uint128 v) {
    std::string s;
    // do-while so that a value of 0 still gives "0".
    do {
        s.push_back(static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    std::reverse(s.begin(), s.end());
    return s;
}

}  // namespace quorvel::kernels::testing
