#pragma once
// Numbers as web pages and documents write them: digits in groups set apart by blanks.

#include <QString>

namespace quorvel::ui {

// A pasted number without the blanks between its digits: a run of blanks, tabs, line ends,
// no-break, narrow no-break, thin or figure spaces with a digit on each side is dropped, when
// everything else in text belongs to a number (digits, ".", ",", "-"). Any other text comes
// back unchanged, so that the calculator refuses it as it would refuse it typed.
QString WithoutBlanksBetweenDigits(const QString& text);

}  // namespace quorvel::ui
