#include "PastedNumber.h"

#include <algorithm>

namespace quorvel::ui {
namespace {

bool IsBlank(QChar c) {
    switch (c.unicode()) {
        case 0x0020:  // space
        case 0x0009:  // tab
        case 0x000A:  // line feed
        case 0x000D:  // carriage return
        case 0x00A0:  // no-break space
        case 0x202F:  // narrow no-break space
        case 0x2009:  // thin space
        case 0x2007:  // figure space
            return true;
        default:
            return false;
    }
}

bool IsAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsNumberCharacter(QChar c) {
    return IsAsciiDigit(c) || c == QLatin1Char('.') || c == QLatin1Char(',') ||
           c == QLatin1Char('-');
}

}  // namespace

QString WithoutBlanksBetweenDigits(const QString& text) {
    // A paste without blanks, most often a long number, comes back as it is, not copied.
    if (std::none_of(text.cbegin(), text.cend(), IsBlank)) return text;
    QString number;
    number.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (!IsBlank(text[i])) {
            if (!IsNumberCharacter(text[i])) return text;
            number += text[i++];
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && IsBlank(text[end])) ++end;
        const bool betweenDigits =
            i > 0 && IsAsciiDigit(text[i - 1]) && end < text.size() && IsAsciiDigit(text[end]);
        if (!betweenDigits) return text;
        i = end;
    }
    return number;
}

}  // namespace quorvel::ui
