#pragma once

#include <QString>
#include <QStringView>

namespace programfile {

// Text in the quotation marks of the language shown: «…» in Ukrainian.
QString inQuotes(const QString& text);

// A piece of the file quoted in a message, cut short so that it fits the balloon,
// with characters that cannot be shown put as '?'. `longest`: the characters kept at most;
// about half the balloon's width, by default.
QString quoted(QStringView text, qsizetype longest = 14);

// A file's name quoted in a message: cut short inside its stem, so that the extension stays
// readable and one ellipsis marks the cut ("Іванко Петренко в…жі.kranvik").
QString quotedFileName(QStringView name, qsizetype longest);

} // namespace programfile
