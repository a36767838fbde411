// The words for result texts as the result field shows them, one row per case. Blanks inside
// the expected words count: a zero units group leaves a trailing blank, a sign that fills a
// group of its own leaves two blanks after "minus".

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "NumberWords.h"

namespace {

using quorvel::words::SolutionToWords;

// One table row: the text of the result field, and the exact words expected for it, blanks
// included.
struct WordsCase {
    // Becomes the test's parameter name through the generator lambdas, so it may hold only
    // letters, digits and underscores and must be unique within each table.
    const char* name;
    const char* resultText;
    std::optional<std::string> words;  // nullopt: the words box keeps its text
};

// gtest calls this to print a parameter in failure messages; it shows only the quoted result text,
// so a failing row names its input.
void PrintTo(const WordsCase& c, std::ostream* os) {
    *os << '"' << c.resultText << '"';
}

class WordsTable : public testing::TestWithParam<WordsCase> {};

// Compares the whole optional, so a row expecting nullopt fails if any words come back, and a row
// with words fails on a single blank too many or too few.
TEST_P(WordsTable, WordsOfResultText) {
    const WordsCase& c = GetParam();
    EXPECT_EQ(SolutionToWords(c.resultText), c.words);
}

// Integer rows: a group followed by a scale word reads "ein"/"eine" rather than "eins" ("101000",
// "101000000"), a zero units group leaves a trailing blank, and "0000" leaves only a blank while
// "0" reads "null".
const WordsCase kIntegers[] = {
    {"Zero", "0", "null"},
    {"One", "1", "eins"},
    {"Seven", "7", "sieben"},
    {"Eleven", "11", "elf"},
    {"Sixteen", "16", "sechzehn"},
    {"Seventeen", "17", "siebzehn"},
    {"TwentyOne", "21", "einundzwanzig"},
    {"NinetyNine", "99", "neunundneunzig"},
    {"Hundred", "100", "einhundert"},
    {"HundredOne", "101", "einhunderteins"},
    {"HundredTen", "110", "einhundertzehn"},
    {"HundredTwentyOne", "121", "einhunderteinundzwanzig"},
    {"Thousand", "1000", "eintausend "},
    {"ThousandOne", "1001", "eintausend eins"},
    {"TwoThousand", "2000", "zweitausend "},
    {"TwentyOneThousand", "21000", "einundzwanzigtausend "},
    {"HundredThousand", "100000", "einhunderttausend "},
    {"HundredOneThousand", "101000", "einhunderteintausend "},
    {"Million", "1000000", "eine million "},
    {"MillionOne", "1000001", "eine million eins"},
    {"TwoMillion", "2000000", "zwei millionen "},
    {"MillionThousand", "1001000", "eine million eintausend "},
    {"TwentyOneMillion", "21000000", "einundzwanzig millionen "},
    {"HundredOneMillion", "101000000", "einhunderteine millionen "},
    {"Mixed", "1234567",
     "eine million zweihundertvierunddreißigtausend fünfhundertsiebenundsechzig"},
    {"GroupedWithFraction", "1.234.567,89",
     "eine million zweihundertvierunddreißigtausend fünfhundertsiebenundsechzig komma acht "
     "neun"},
    {"Milliarde", "1000000000", "eine milliarde "},
    {"Billion", "1000000000000", "eine billion "},
    {"LeadingZeros", "007", "sieben"},
    {"FourZeros", "0000", " "},
};
INSTANTIATE_TEST_SUITE_P(Integers, WordsTable, testing::ValuesIn(kIntegers),
                         [](const auto& info) { return std::string(info.param.name); });

// "-100" has four characters, so the "-" fills a group of its own and adds that group's separator
// blank, giving two blanks after "minus". In "-1.000,50" the trailing blank of the zero units
// group meets the blank before "komma".
const WordsCase kSigns[] = {
    {"MinusOne", "-1", "minus eins"},
    {"MinusFraction", "-5,25", "minus fünf komma zwei fünf"},
    {"MinusHundredTwoBlanks", "-100", "minus  einhundert"},
    {"MinusThousand", "-1000", "minus eintausend "},
    {"MinusZero", "-0", "minus null"},
    {"MinusGroupedFraction", "-1.000,50", "minus eintausend  komma fünf"},
};
INSTANTIATE_TEST_SUITE_P(Signs, WordsTable, testing::ValuesIn(kSigns),
                         [](const auto& info) { return std::string(info.param.name); });

// The fraction is read digit by digit with trailing zeros dropped, but an all-zero fraction keeps
// one "null". An empty integer part reads "null", dots in the fraction are skipped, and a second
// comma is read as "null".
const WordsCase kFractions[] = {
    {"ZeroPointFive", "0,5", "null komma fünf"},
    {"TrailingZeroDropped", "1,50", "eins komma fünf"},
    {"ZeroFractionKeepsOneZero", "12,00", "zwölf komma null"},
    {"InnerZerosRead", "100,001", "einhundert komma null null eins"},
    {"ZeroGroupBeforeComma", "1000,5", "eintausend  komma fünf"},
    {"Pi", "3,14159", "drei komma eins vier eins fünf neun"},
    {"FiveTen", "5,10", "fünf komma eins"},
    {"FiveThousandths", "5,000", "fünf komma null"},
    {"EmptyIntegerPart", ",5", "null komma fünf"},
    {"DotsInFractionCountForNothing", "1,2.50.0", "eins komma zwei fünf"},
    {"SecondCommaReadsAsZero", "1,5,5", "eins komma fünf null fünf"},
};
INSTANTIATE_TEST_SUITE_P(Fractions, WordsTable, testing::ValuesIn(kFractions),
                         [](const auto& info) { return std::string(info.param.name); });

// A quotient without decimal places ends in a bare comma and reads as its integer part.
const WordsCase kBareComma[] = {
    {"Three", "3,", "drei"},
    {"GroupedThousand", "1.000,", "eintausend "},
    {"Zero", "0,", "null"},
    {"MinusThree", "-3,", "minus drei"},
    {"GroupedMillion", "1.234.567,",
     "eine million zweihundertvierunddreißigtausend fünfhundertsiebenundsechzig"},
    {"CommaOnly", ",", std::nullopt},
    {"MinusComma", "-,", std::nullopt},
};
// With no digit around the comma there is no number, so "," and "-," keep the box's text like the
// rows of kKeepsText.
INSTANTIATE_TEST_SUITE_P(BareComma, WordsTable, testing::ValuesIn(kBareComma),
                         [](const auto& info) { return std::string(info.param.name); });

// Texts without digits get no words: an error text, the empty text, or a lone sign.
const WordsCase kKeepsText[] = {
    {"DivisionByZero", "DIVISION by ZERO", std::nullopt},
    {"Empty", "", std::nullopt},
    {"Minus", "-", std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(KeepsText, WordsTable, testing::ValuesIn(kKeepsText),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
