/*
 * Holds fixed message texts as compile-time C strings for the engine's steps to write into the
 * window. The two invalid-character messages share their list of allowed characters through a
 * macro that is undefined right after use, so it does not reach files that include this header.
 */
#pragma once
// Every text the engine writes into the words box: messages and the help texts of the four
// operations. UTF-8; "\r\n" is the window's line break.

namespace quorvel::messages {

inline constexpr const char* kTooManyCommas1 = "Zu viele Kommas in Zahl 1";
inline constexpr const char* kTooManyCommas2 = "Zu viele Kommas in Zahl 2";
inline constexpr const char* kMinusFirst = "Minus darf nur an erster Stelle stehen";

#define QUORVEL_ALLOWED_CHARS                                                                 \
    "!\r\nZulässig:\r\n0 1 2 3 4 5 6 7 8 9\r\nsowie einmal\r\n ,  (komma)\r\n - (minus)\r\n" \
    "Punkte (Tausendergruppierung) werden ausgefiltert"
// String literal concatenation joins the prefix and the macro's text into one constant at compile
// time.
inline constexpr const char* kInvalidChar1 = "Unzulässiges Zeichen in Zahl 1" QUORVEL_ALLOWED_CHARS;
inline constexpr const char* kInvalidChar2 = "Unzulässiges Zeichen in Zahl 2" QUORVEL_ALLOWED_CHARS;
#undef QUORVEL_ALLOWED_CHARS

// The calculator takes number fields of up to 2.000.000 characters and 1.000.000 decimals.
inline constexpr const char* kTooLong1 =
    "Zahl 1 ist zu lang: Eine Zahl darf höchstens 2.000.000 Zeichen haben.";
// The bound is written into the literal, so this text does not change with kMaxFieldChars;
// TooLong2() in Messages.cpp builds the same wording from the constant.
inline constexpr const char* kTooLong2 =
    "Zahl 2 ist zu lang: Eine Zahl darf höchstens 2.000.000 Zeichen haben.";
inline constexpr const char* kTooManyDecimals =
    "Zu viele Nachkommastellen: Höchstens 1.000.000 zusätzliche Nachkommastellen sind möglich.";
inline constexpr const char* kOutOfMemory =
    "Nicht genug Arbeitsspeicher für diese Berechnung. Bitte kürzere Zahlen verwenden.";

// DivideDigits puts this text into solution and kDivisionByZero into the words when the divisor is
// zero and the dividend is not.
inline constexpr const char* kDivisionByZeroResult = "DIVISION by ZERO";
inline constexpr const char* kDivisionByZero = "Division durch Null nicht durchführbar!!!";

// The figures in the three help constants are literal and differ from the bounds in Limits.h,
// while HelpAddSub, HelpMul and HelpDiv in Messages.cpp compute theirs from those bounds.
inline constexpr const char* kHelpAddSub =
    "Addition und Subtraktion:\r\n\r\nGeben Sie Zahlen mit maximal 32 762 Stellen an. "
    "(Tausender-Gruppierungspunkte werden ggf. mitgezählt!)\r\nDie maximale Ausgabelänge des "
    "Ergebnisses beträgt 32 766 Stellen incl. Komma und Vorzeichen.\r\nDie Berechnung einer solch "
    "langen Zahl sollte max. 10 Sekunden dauern...";
inline constexpr const char* kHelpMul =
    "Multiplikation:\r\n\r\nGeben Sie Zahlen mit maximal 16 380 Stellen an.\r\nDie maximale "
    "Ausgabelänge des Ergebnisses beträgt 32 766 Stellen incl. Komma und Vorzeichen.\r\nDie "
    "Berechnung zweier Zahlen mit 500 Stellen sollte max. 10 Sekunden dauern.\r\nDie Berechnung "
    "zweier Zahlen mit jeweils 3000 Stellen sollte max. 5 Minuten dauern.\r\nMit größeren Zahlen "
    "noch nicht erprobt...\r\n\r\nBeachten Sie: Doppelte Länge bedeutet ein Vielfaches an Zeit! "
    "Berechnungen mit mehreren tausend Stellen könnten Tage, Wochen oder Monate dauern...!\r\nSie "
    "können in dieser Zeit das Programm nur gewaltsam beenden!";
inline constexpr const char* kHelpDiv =
    "Division:\r\n\r\nGeben Sie einen Dividend (1. Zahl) mit maximal 32 762 Stellen an.\r\nDer "
    "Divisor (2. Zahl) darf ebenfalls 32 762 Stellen haben.\r\nDie Berechnung einer solch langen "
    "Zahl sollte max. 10 Sekunden dauern...";

}  // namespace quorvel::messages
