#include "Fonts.h"

#include <QStringList>

namespace controls {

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
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace controls
