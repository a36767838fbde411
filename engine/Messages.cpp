/*
 * Builds the messages and help texts whose numbers come from the bounds in Limits.h, so these
 * texts follow kMaxFieldChars and kMaxDecimals. Each public text function builds its string once
 * into a function-local static and returns that string's c_str(), which stays valid for the rest
 * of the program. GroupedNumber supplies the separator, which is a blank in help texts and a dot
 * in messages.
 */
#include "Messages.h"

#include "Limits.h"

namespace quorvel::messages {
namespace {

// Help texts write large numbers with blanks between the groups, messages with dots.
std::string InHelp(std::size_t bound) {
    return GroupedNumber(bound, ' ');
}

std::string InMessage(std::size_t bound) {
    return GroupedNumber(bound, '.');
}

std::string TooLong(const char* number) {
    return std::string("Zahl ") + number + " ist zu lang: Eine Zahl darf höchstens " +
           InMessage(kMaxFieldChars) + " Zeichen haben.";
}

}  // namespace

std::string GroupedNumber(std::size_t value, char separator) {
    std::string digits = std::to_string(value);
    // Inserts a separator every three digits from the right. For 2000000 with '.', end 7 gives
    // "2000.000" and end 4 gives "2.000.000". The loop stops once three or fewer digits are left
    // in front, so 999 stays as it is.
    for (std::size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, 1, separator);
    return digits;
}

const char* TooLong1() {
    // The static is initialised on the first call only, and the language serialises concurrent
    // first calls, so later calls return the same pointer.
    static const std::string text = TooLong("1");
    return text.c_str();
}

const char* TooLong2() {
    static const std::string text = TooLong("2");
    return text.c_str();
}

const char* TooManyDecimals() {
    static const std::string text = "Zu viele Nachkommastellen: Höchstens " +
                                    InMessage(kMaxDecimals) +
                                    " zusätzliche Nachkommastellen sind möglich.";
    return text.c_str();
}

const char* HelpAddSub() {
    static const std::string text =
        "Addition und Subtraktion:\r\n\r\nGeben Sie Zahlen mit maximal " + InHelp(kMaxFieldChars) +
        " Stellen an. (Tausender-Gruppierungspunkte werden ggf. mitgezählt!)\r\nDie Länge des "
        "Ergebnisses ist nicht begrenzt.\r\nDie Berechnung einer solch langen Zahl sollte max. 10 "
        "Sekunden dauern...";
    return text.c_str();
}

const char* HelpMul() {
    static const std::string text =
        "Multiplikation:\r\n\r\nGeben Sie Zahlen mit maximal " + InHelp(kMaxFieldChars) +
        " Stellen an. (Tausender-Gruppierungspunkte werden ggf. mitgezählt!)\r\nDie Länge des "
        "Ergebnisses ist nicht begrenzt.\r\nDie Berechnung zweier Zahlen mit jeweils 1 000 000 "
        "Stellen sollte max. 10 Sekunden dauern...";
    return text.c_str();
}

const char* HelpDiv() {
    static const std::string text =
        "Division:\r\n\r\nGeben Sie einen Dividend (1. Zahl) mit maximal " +
        InHelp(kMaxFieldChars) + " Stellen an.\r\nDer Divisor (2. Zahl) darf ebenfalls " +
        InHelp(kMaxFieldChars) + " Stellen haben.\r\nEs werden höchstens " + InHelp(kMaxDecimals) +
        " zusätzliche Nachkommastellen berechnet.\r\nDie Berechnung einer solch langen Zahl "
        "sollte max. 10 Sekunden dauern...";
    return text.c_str();
}

}  // namespace quorvel::messages
