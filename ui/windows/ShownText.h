#pragma once
// The program's UTF-8 texts as a widget shows them.

#include <QString>
#include <string_view>

namespace quorvel::ui {

// "\r\n" line ends become Qt's "\n".
inline QString ShownText(std::string_view utf8) {
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

}  // namespace quorvel::ui
