#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>

namespace controls {

namespace {

bool anyInstalled(const QStringList& families) {
    // A family offered by several foundries is listed once for each, as "Family [Foundry]".
    static const QStringList installed = QFontDatabase::families();
    return std::ranges::any_of(installed, [&](const QString& entry) {
        return families.contains(entry.section(QStringLiteral(" ["), 0, 0), Qt::CaseInsensitive);
    });
}

// The buttons' captions and the crates' weights need no letter their own face lacks (the
// lettering tests check every caption of every language and every weight), so where the
// face is installed Qt is spared the list of stand-in faces it otherwise sorts out of
// fontconfig for every script of every font: after the fonts' database itself, the largest
// cost of the first words drawn. Where none of its families is installed the stand-ins
// stay, so that no letter of another face turns into a box.
void keepToOwnLetters(QFont& font) {
    if (anyInstalled(font.families())) {
        font.setStyleStrategy(QFont::NoFontMerging);
    }
}

} // namespace

QFont uiFont(Face face, int pixelHeight, bool bold) {
    QFont font;
    switch (face) {
    case Face::SansSerif:
    case Face::Arial:
        font.setFamilies(
            {QString::fromLatin1("Liberation Sans"), QString::fromLatin1("DejaVu Sans")});
        break;
    case Face::CourierNew:
        font.setFamilies(
            {QString::fromLatin1("Liberation Mono"), QString::fromLatin1("DejaVu Sans Mono")});
        font.setStyleHint(QFont::Monospace);
        break;
    case Face::ComicSans:
        // Upright, print-style letters made for beginning readers: its т, п and и never
        // read as Latin m, n and u, so the notepad's lines look like the buttons' words.
        font.setFamilies({QString::fromLatin1("Andika"), QString::fromLatin1("DejaVu Sans")});
        break;
    }
    if (face == Face::Arial || face == Face::CourierNew) {
        keepToOwnLetters(font);
    }
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace controls
