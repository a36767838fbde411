#pragma once
// Room for the longest texts of two kinds of controls: the division's limit field shows the
// largest limit whole, and the length labels show the length of the longest result whole.

#include <QString>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

namespace quorvel::ui {

// The caption of the longest result a calculation can show, as the length labels write it.
QString LongestLengthCaption();

// Widens limit to the right, when needed, so that its largest value shows whole.
void FitLimitField(QLineEdit* limit);

// Widens the labels to the left, when needed, so that LongestLengthCaption shows whole; the
// fields before them then end a little before them.
void FitLengthLabels(const std::vector<QLabel*>& labels, const std::vector<QWidget*>& fields);

}  // namespace quorvel::ui
