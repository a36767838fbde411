/*
 * Turns the decimal-limit text into a count: it parses a sign, whole digits and at most one
 * fraction, then rounds half to even.
 */
#include "DecimalLimit.h"

#include <string>

#include "Limits.h"
#include "TextRules.h"

namespace quorvel {

std::optional<std::size_t> ReadDecimalLimit(std::string_view text) {
    std::string kept;  // the text without blanks
    for (char c : text)
        if (c != ' ' && c != '\t') kept.push_back(c);

    std::size_t pos = 0;
    bool negative = false;
    if (pos < kept.size() && (kept[pos] == '+' || kept[pos] == '-')) negative = kept[pos++] == '-';

    std::size_t whole = 0;
    bool tooLarge = false;
    for (; pos < kept.size() && IsDigit(kept[pos]); ++pos) {
        whole = whole * 10 + DigitValue(kept[pos]);
        // Clamping after each digit keeps whole * 10 far below size_t overflow, however long the
        // run of digits is.
        if (whole > kMaxDecimals) {
            tooLarge = true;
            whole = kMaxDecimals + 1;  // keeps the value bounded; it is refused anyway
        }
    }
    // Rounding: look at the fraction digits behind one ".".
    int firstFraction = -1;  // no fraction digit
    bool restNonZero = false;
    if (pos < kept.size() && kept[pos] == '.') {
        for (++pos; pos < kept.size() && IsDigit(kept[pos]); ++pos) {
            if (firstFraction < 0)
                firstFraction = DigitValue(kept[pos]);
            else if (kept[pos] != '0')
                restNonZero = true;
        }
    }
    // Half to even: "2.5" stays 2 and "3.5" becomes 4. "2.51" becomes 3, because any nonzero digit
    // after the 5 makes the fraction more than a half.
    const bool roundUp =
        firstFraction > 5 || (firstFraction == 5 && (restNonZero || whole % 2 == 1));
    if (roundUp) ++whole;

    // This check comes before the bound check, so "-9999999" reads 0 rather than being refused.
    if (negative) return 0;
    if (tooLarge || whole > kMaxDecimals) return std::nullopt;
    return whole;
}

}  // namespace quorvel
