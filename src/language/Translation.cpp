/*
 * Loads the game's translator and Qt's own for one language and ties their stay in the application
 * to the lifetime of a Translation.
 */
#include "Translation.h"

#include "Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace language {

QString translationsFolder() {
    return QStringLiteral(":/i18n");
}

std::unique_ptr<QTranslator> gameWords(const QString& language) {
    if (language == sourceLanguage()) {
        return nullptr;
    }
    auto words = std::make_unique<QTranslator>();
    // A failed load gives null, which the constructor takes as nothing to install, so the source
    // texts remain.
    if (!words->load(QStringLiteral("kranvik_") + language, translationsFolder())) {
        return nullptr;
    }
    return words;
}

Translation::Translation(const QString& language)
    : language_(language), game_(gameWords(language)) {
    if (game_) {
        QCoreApplication::installTranslator(game_.get());
    }
    // Qt is written in English and brings translations of its own for the others.
    if (QLocale(language).language() != QLocale::English &&
        qt_.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
    }
}

// The body runs before the members are destroyed, so the application lets go of both translators
// while they still exist.
Translation::~Translation() {
    if (qtInstalled_) {
        QCoreApplication::removeTranslator(&qt_);
    }
    if (game_) {
        QCoreApplication::removeTranslator(game_.get());
    }
}

} // namespace language
