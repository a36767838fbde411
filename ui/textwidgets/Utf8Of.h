#pragma once
// A field's text from Qt's UTF-16, straight into the UTF-8 the field keeps.

#include <QStringView>
#include <string>

namespace quorvel::ui {

// text as UTF-8. A number is ASCII: it is narrowed in one pass into its own buffer, without the
// intermediate byte array of QString::toStdString, which costs a second copy of a long paste.
inline std::string Utf8Of(QStringView text) {
    char16_t seen = 0;
    for (const QChar c : text) seen |= c.unicode();  // no early exit, so it runs many at once
    if (seen >= 0x80) return text.toString().toStdString();
    std::string narrowed(static_cast<std::size_t>(text.size()), '\0');
    for (qsizetype i = 0; i < text.size(); ++i) narrowed[i] = static_cast<char>(text[i].unicode());
    return narrowed;
}

}  // namespace quorvel::ui
