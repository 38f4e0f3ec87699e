#pragma once

#include <QString>
#include <QStringList>

// The game is written in Ukrainian; every other language is a translation compiled into it.
namespace language {

// The language of the texts in the sources, spoken where no translation matches.
QString sourceLanguage();

// The languages the game can speak: the source first, then each compiled-in translation.
QStringList shipped();

// The first of the wanted languages that is available, or an empty string where none is. A
// wanted language may name a country, encoding or script too ("en_GB.UTF-8", "en-US",
// "uk-UA"); the language decides. "C" and "POSIX" name no language.
QString firstMatch(const QStringList& wanted, const QStringList& available);

// The first match, or the source language where there is none.
QString choose(const QStringList& wanted, const QStringList& available);

// The languages the desktop asks for, in order: LANGUAGE, then LC_ALL, LC_MESSAGES or LANG.
QStringList systemPreference();

} // namespace language
