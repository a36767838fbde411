#pragma once
// Every text the engine writes into the words box: messages and the help texts of the four
// operations. UTF-8; "\r\n" is the window's line break.

#include <cstddef>
#include <string>

namespace quorvel::messages {

inline constexpr const char* kTooManyCommas1 = "Zu viele Kommas in Zahl 1";
inline constexpr const char* kTooManyCommas2 = "Zu viele Kommas in Zahl 2";
inline constexpr const char* kMinusFirst = "Minus darf nur an erster Stelle stehen";

#define QUORVEL_ALLOWED_CHARS                                                                 \
    "!\r\nZulässig:\r\n0 1 2 3 4 5 6 7 8 9\r\nsowie einmal\r\n ,  (komma)\r\n - (minus)\r\n" \
    "Punkte (Tausendergruppierung) werden ausgefiltert"
inline constexpr const char* kInvalidChar1 = "Unzulässiges Zeichen in Zahl 1" QUORVEL_ALLOWED_CHARS;
inline constexpr const char* kInvalidChar2 = "Unzulässiges Zeichen in Zahl 2" QUORVEL_ALLOWED_CHARS;
#undef QUORVEL_ALLOWED_CHARS

inline constexpr const char* kOutOfMemory =
    "Nicht genug Arbeitsspeicher für diese Berechnung. Bitte kürzere Zahlen verwenden.";
inline constexpr const char* kCalculationFailed =
    "Die Berechnung wurde wegen eines internen Fehlers abgebrochen.";

inline constexpr const char* kDivisionByZeroResult = "DIVISION by ZERO";
inline constexpr const char* kDivisionByZero = "Division durch Null nicht durchführbar!!!";

// Texts that name a bound of the engine are built from it, so the two always agree.
const char* TooLong1();
const char* TooLong2();
const char* TooManyDecimals();
const char* HelpAddSub();
const char* HelpMul();
const char* HelpDiv();

// value in decimal with separator between groups of three digits: 2000000, ' ' gives
// "2 000 000".
std::string GroupedNumber(std::size_t value, char separator);

}  // namespace quorvel::messages
