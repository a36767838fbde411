#pragma once
// Qt's own texts (the context menus of text fields, the buttons of standard dialogs) in
// German, whatever language the user's desktop is set to.

class QCoreApplication;

namespace quorvel::ui {

// Installs Qt's German translation "qtbase" in app, once. Returns whether it is installed;
// false when the translation files are missing, and Qt's English texts stay.
bool LoadGermanQtTexts(QCoreApplication& app);

}  // namespace quorvel::ui
