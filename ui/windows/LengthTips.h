#pragma once
// The length labels show a length as the engine writes it (" 1000000"); their tool tip gives
// it with thousands dots ("1.000.000 Zeichen"), which screen readers also read.

#include <QString>
#include <initializer_list>

class QLabel;

namespace quorvel::ui {

// The tool tip for a length caption; empty for a caption that holds no length.
QString LengthTip(const QString& caption);

// Sets each label's tool tip from its caption.
void ShowLengthTips(std::initializer_list<QLabel*> labels);

}  // namespace quorvel::ui
