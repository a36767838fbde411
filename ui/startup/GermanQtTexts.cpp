/*
 * Loads Qt's German "qtbase" catalog from Qt's translations directory and installs it in app,
 * remembering the translator so that a later call for the same app changes nothing.
 */
#include "GermanQtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quorvel::ui {

bool LoadGermanQtTexts(QCoreApplication& app) {
    static QTranslator* installed = nullptr;
    // The translator is made a child of app, so app owns it; the static pointer only tells whether
    // this app already has one.
    if (installed != nullptr && installed->parent() == &app) return true;
    auto translator = new QTranslator(&app);
    const QLocale german(QLocale::German, QLocale::Germany);
    if (!translator->load(german, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}

}  // namespace quorvel::ui
