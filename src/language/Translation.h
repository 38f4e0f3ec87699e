#pragma once

#include <QString>
#include <QTranslator>
#include <memory>

namespace language {

// Where the compiled-in translations are, one "kranvik_<language>.qm" each.
QString translationsFolder();

// The game's words in a language, or null for the source language and for one that does
// not ship.
std::unique_ptr<QTranslator> gameWords(const QString& language);

// Speaks one language while it lives: its translation of the game's words and Qt's own
// (the file dialog's, for one) are put into the application, and taken out again at the
// end, so the game speaks the source language once more.
class Translation {
public:
    explicit Translation(const QString& language);
    ~Translation();
    Q_DISABLE_COPY_MOVE(Translation)

    [[nodiscard]] const QString& language() const { return language_; }

private:
    QString language_;
    std::unique_ptr<QTranslator> game_;
    QTranslator qt_;
    bool qtInstalled_ = false;
};

} // namespace language
