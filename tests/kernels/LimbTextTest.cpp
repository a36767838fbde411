// Digit text <-> limbs: group boundaries at nine digits, leading zeros, the SWAR parse.
#include <gtest/gtest.h>

#include "Limbs.h"
#include "RandomNumbers.h"
#include "ReferenceArithmetic.h"

namespace quorvel::kernels {
namespace {

using namespace reference;

// Limbs are listed least significant first, nine digits each, grouped from the right.
// "123456789012345678" gives a top limb of 123456789 and a low limb of "012345678" = 12345678.
// Empty and all-zero texts give no limbs at all.
TEST(LimbText, GroupsOfNineFromTheRight) {
    struct Case {
        const char* text;
        LimbVector limbs;
    };
    const Case cases[] = {
        {"", {}},
        {"0", {}},
        {"0000000000000000000", {}},
        {"7", {7}},
        {"000000007", {7}},
        {"999999999", {999999999}},
        {"1000000000", {0, 1}},
        {"123456789012345678", {12345678, 123456789}},
        {"00001234567890123456789", {123456789, 234567890, 1}},
        {"100000000000000000000000000", {0, 0, 100000000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToLimbs(c.text), c.limbs);
        // ToText of the empty limb vector must give Normal's "0".
        EXPECT_EQ(ToText(c.limbs), reference::Normal(c.text));
    }
}

// Lengths 1 to 80 cross several nine-digit group edges. The zero counts 0, 1, 8, 9 and 17 place
// leading zeros below a group, at a group and past one.
TEST(LimbText, RoundTripOfEveryLengthAndLeadingZeros) {
    std::mt19937_64 rng(1);
    for (std::size_t len = 1; len <= 80; ++len)
        for (std::size_t zeros : {0, 1, 8, 9, 17}) {
            std::string text = RandomDigits(rng, len, zeros);
            ASSERT_EQ(ToText(ToLimbs(text)), text.substr(zeros)) << text;
            std::string runs = RandomRuns(rng, len);
            ASSERT_EQ(ToText(ToLimbs(runs)), runs);
        }
}

TEST(LimbText, TrailingZerosScaleTheValue) {
    for (std::size_t zeros : {0, 1, 5, 8, 9, 10, 26, 27, 100}) {
        for (const char* text : {"1", "999999999", "123456789123", "000"}) {
            // Counts such as 8, 9, 10, 26 and 27 straddle limb edges. With "000" the value stays
            // zero, so Normal gives "0" whatever the count.
            std::string expected = reference::Normal(std::string(text) + std::string(zeros, '0'));
            EXPECT_EQ(ToText(ToLimbs(text, zeros)), expected) << text << " zeros " << zeros;
        }
    }
}

TEST(LimbText, TextWithoutLeadingZerosOfTopLimb) {
    EXPECT_EQ(ToText(LimbVector{5, 0, 0}), "5");
    // The top limb prints without padding, and each lower limb prints as exactly nine digits: 20
    // then "000000001".
    EXPECT_EQ(ToText(LimbVector{1, 20}), "20000000001");
    EXPECT_EQ(ToText(LimbVector{0, 0, 0}), "0");
}

// The room a caller asks for comes with the text; what it lays out there stays in place.
TEST(LimbText, TextComesWithTheCapacityAskedFor) {
    const LimbVector limbs{123456789, 987654321, 5};
    // The text reads from the top limb down: 5, 987654321, 123456789.
    EXPECT_EQ(ToText(limbs, 1000), "5987654321123456789");
    EXPECT_GE(ToText(limbs, 1000).capacity(), 1000u);
    EXPECT_GE(ToText(limbs).capacity(), 21u);  // a comma and a sign beside the digits
}

}  // namespace
}  // namespace quorvel::kernels
