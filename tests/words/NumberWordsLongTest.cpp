// The longest integer parts that still have words, the limit message beyond them, and result
// texts of up to two million characters.

#include <gtest/gtest.h>

#include <string>

#include "GroupedDigits.h"
#include "NumberWords.h"

namespace {

using quorvel::words::kLimitMessage;
using quorvel::words::SolutionToWords;

// Builds the expected words for the million-digit fraction; reserving piece.size() * count up
// front (5'000'000 bytes for " drei" a million times) keeps the loop from reallocating as the text
// grows.
std::string Repeat(const std::string& piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t n = 0; n < count; ++n) text += piece;
    return text;
}

// The 72 digits form 24 groups of three, and each scale word from "undezilliarden" down appears
// once; a group followed by a scale word ends in "eine" ("901" gives "neunhunderteine
// oktilliarden"), and "012" reads as plain "zwölf".
TEST(NumberWordsLong, SeventyTwoDigitsReadThroughEveryScaleWord) {
    EXPECT_EQ(
        SolutionToWords("123456789012345678901234567890123456789012345678901234567890123456789012"),
        "einhundertdreiundzwanzig undezilliarden vierhundertsechsundfünfzig undezillionen "
        "siebenhundertneunundachtzig dezilliarden zwölf dezillionen dreihundertfünfundvierzig "
        "nonilliarden sechshundertachtundsiebzig nonillionen neunhunderteine oktilliarden "
        "zweihundertvierunddreißig oktillionen fünfhundertsiebenundsechzig septilliarden "
        "achthundertneunzig septillionen einhundertdreiundzwanzig sextilliarden "
        "vierhundertsechsundfünfzig sextillionen siebenhundertneunundachtzig quintilliarden "
        "zwölf quintillionen dreihundertfünfundvierzig quadrilliarden "
        "sechshundertachtundsiebzig quadrillionen neunhunderteine trilliarden "
        "zweihundertvierunddreißig trillionen fünfhundertsiebenundsechzig billiarden "
        "achthundertneunzig billionen einhundertdreiundzwanzig milliarden "
        "vierhundertsechsundfünfzig millionen siebenhundertneunundachtzigtausend zwölf");
}

// Seventy-two digits is the longest integer part that still has words, and a 73rd turns the whole
// result into kLimitMessage instead of a partial reading.
TEST(NumberWordsLong, SeventyTwoNinesHaveWordsSeventyThreeDoNot) {
    const auto words = SolutionToWords(std::string(72, '9'));
    ASSERT_TRUE(words.has_value());
    EXPECT_TRUE(words->starts_with("neunhundertneunundneunzig undezilliarden")) << *words;
    EXPECT_TRUE(words->ends_with("neunhundertneunundneunzigtausend neunhundertneunundneunzig"))
        << *words;
    EXPECT_EQ(SolutionToWords(std::string(73, '9')), kLimitMessage);
}

// The sign takes one of the 72 places: "-" plus 71 nines is 72 characters, so its top group is
// "-99" and reads as "minus neunundneunzig undezilliarden"; with 72 nines after the sign there are
// 73 characters, over the limit.
TEST(NumberWordsLong, MinusCountsTowardsTheLimit) {
    const auto words = SolutionToWords("-" + std::string(71, '9'));
    ASSERT_TRUE(words.has_value());
    EXPECT_TRUE(words->starts_with("minus neunundneunzig undezilliarden")) << *words;
    EXPECT_EQ(SolutionToWords("-" + std::string(72, '9')), kLimitMessage);
}

// "1" followed by 71 zeros has a top group of "100" and takes the plural; "1" followed by 69 zeros
// has a top group of "1" and takes "eine" with the singular; both keep the trailing blank of the
// zero units group.
TEST(NumberWordsLong, HighestScaleWordsSingularAndPlural) {
    EXPECT_EQ(SolutionToWords("1" + std::string(71, '0')), "einhundert undezilliarden ");
    EXPECT_EQ(SolutionToWords("1" + std::string(69, '0')), "eine undezilliarde ");
}

// The grouped form of 72 nines has 95 characters and still gets words, so only digits and the sign
// count; with 73 nines, neither a ",5" nor a bare "," after them gets under the limit.
TEST(NumberWordsLong, DotsAndFractionDoNotCountTowardsTheLimit) {
    const std::string nines(72, '9');
    EXPECT_EQ(SolutionToWords(Grouped(nines) + ",5"), SolutionToWords(nines + ",5"));
    EXPECT_NE(SolutionToWords(Grouped(nines) + ",5"), kLimitMessage);
    EXPECT_EQ(SolutionToWords(std::string(73, '9') + ",5"), kLimitMessage);
    EXPECT_EQ(SolutionToWords(Grouped(std::string(73, '9')) + ","), kLimitMessage);
}

// Integer parts far past the limit, with 2'000'001 digits, 1'500'001 grouped digits, or a million
// digits plus a million fraction digits, all give the limit message.
TEST(NumberWordsLong, TwoMillionCharactersGiveTheLimitMessage) {
    EXPECT_EQ(SolutionToWords("1" + std::string(2'000'000, '0')), kLimitMessage);
    EXPECT_EQ(SolutionToWords(Grouped("1" + std::string(1'500'000, '0'))), kLimitMessage);
    EXPECT_EQ(
        SolutionToWords("-" + std::string(1'000'000, '7') + "," + std::string(1'000'000, '3')),
        kLimitMessage);
}

// The fraction has no length limit: each of a million "3"s reads as " drei", and an all-zero
// fraction shrinks to one "null" no matter how long it is.
TEST(NumberWordsLong, MillionFractionDigitsAreReadOneByOne) {
    const std::size_t count = 1'000'000;
    EXPECT_EQ(SolutionToWords("0," + std::string(count, '3')),
              "null komma" + Repeat(" drei", count));
    EXPECT_EQ(SolutionToWords("7," + std::string(count, '0')), "sieben komma null");
}

}  // namespace
