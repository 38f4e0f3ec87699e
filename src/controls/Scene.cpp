/*
 * Lays out the harbour window in one pass: the member initialisers in the header create the
 * graphic controls, and the constructor body gives them pictures, places, captions and colours.
 * Small helpers hold what the controls have in common. Stacking follows the member order, not the
 * order of the calls here. The screen reader texts come last, because they reuse hints and a
 * tooltip set earlier.
 */
#include "Scene.h"

#include "Artwork.h"
#include "Fonts.h"
#include "SceneAccessibility.h"
#include "platform/ControlHost.h"

#include <QApplication>
#include <QCoreApplication>
#include <QToolButton>

namespace controls {

namespace {

// Takes only a corner, as the picture decides the size. The carriage and the script edge need
// fixed sizes and are set up without this helper.
void placePicture(platform::ImageControl& image, const Artwork& artwork, Sprite sprite, QPoint at,
                  bool transparent) {
    image.setAutoSize(true);
    image.setPicture(artwork.picture(sprite));
    image.move(at.x(), at.y());
    image.setTransparent(transparent);
}

// The look shared by every button of the control panel.
void placeButton(TMySpeedButton& button, QRect geometry, const QString& caption,
                 bool bold = false) {
    button.setGeometry(geometry);
    button.setCaption(caption);
    button.setFont(uiFont(Face::Arial, 12, bold));
    button.setFontColor(Qt::black);
    button.SetAlignment(Qt::AlignHCenter);
}

// The roundings are halved when drawn: 10 and 30 give corner radii of 5 across and 15 down, the
// latter limited to half the body's height. The shadow offsets also come off the body, so a button
// 29 px high has a body of 27.
void styleButton(TMySpeedButton& button, QColor brush, const QPen& pen, int roundX, int roundY,
                 QColor shadow) {
    button.SetBrush(brush);
    button.SetPen(pen);
    button.SetRoundX(roundX);
    button.SetRoundY(roundY);
    button.SetShadowColor(shadow);
    button.SetShadowOffsX(2);
    button.SetShadowOffsY(2);
}

} // namespace

// The member host has to stay declared first, because the controls' initialisers in the header
// read it. The two tool buttons are bare pointers, deleted by the host as their parent.
Scene::Scene(platform::ControlHost& host, const Artwork& artwork)
    : host(host), btClose(new QToolButton(&host)), btSound(new QToolButton(&host)) {
    const QColor shadowGrey(128, 128, 128);
    const QPen brownPen(QColor(102, 51, 0), 1);
    const QColor khaki(204, 204, 153);

    placePicture(ImgBk, artwork, Sprite::Backdrop, {0, 0}, false);

    placePicture(ImgRing, artwork, Sprite::Ring, {112, 415}, false);
    ImgRing.setCursor(Qt::PointingHandCursor);
    //: Tooltip of the ring in the quay wall, which brings a new task.
    ImgRing.setHint(QCoreApplication::translate("Scene", "Нова задача"));

    placePicture(ImgBoat, artwork, Sprite::Boat, {210, 338}, false);
    placePicture(ImgHook, artwork, Sprite::Hook, {13, 88}, true);

    ImgCarriage.setPicture(artwork.picture(Sprite::Carriage));
    // The lower edge, 28 + 60 = 88, is where the hook's picture begins, so a change here has to
    // agree with the hook's place.
    ImgCarriage.setGeometry({27, 28, 58, 60});
    ImgCarriage.setTransparent(true);

    placeButton(btMode, {616, 528, 169, 29},
                QCoreApplication::translate("Game", "Записувати програму"));
    styleButton(btMode, QColor(204, 204, 204), brownPen, 10, 30, shadowGrey);
    placeButton(btExecScript, {616, 560, 169, 29},
                QCoreApplication::translate("Game", "Виконати програму"), true);
    styleButton(btExecScript, QColor(204, 204, 204), brownPen, 10, 30, shadowGrey);

    btClose->setGeometry(781, 0, 20, 22);
    btClose->setAutoRaise(true);
    // A click here leaves the keyboard focus where it was.
    btClose->setFocusPolicy(Qt::NoFocus);
    btClose->setIcon(QIcon(QPixmap::fromImage(artwork.strip(Sprite::GlyphClose))));
    btClose->setIconSize({16, 16});
    //: Tooltip of the window's close button.
    btClose->setToolTip(QCoreApplication::translate("Scene", "Закрити"));

    btSound->setGeometry(759, 0, 20, 22);
    btSound->setAutoRaise(true);
    btSound->setFocusPolicy(Qt::NoFocus);
    btSound->setIconSize({16, 16});

    const std::array commandButtons{
        std::pair{&btCmdDown, QRect(160, 528, 121, 29)},
        std::pair{&btCmdUp, QRect(160, 560, 121, 29)},
        std::pair{&btCmdHook, QRect(296, 528, 113, 29)},
        std::pair{&btCmdUnhook, QRect(296, 560, 113, 29)},
    };
    // The game labels these with the commands' words before the window shows, so the first
    // captions are never seen, nor translated.
    const std::array initialCaptions{QStringLiteral("Опустити"), QStringLiteral("Підняти"),
                                     QStringLiteral("Причепити"), QStringLiteral("Відчепити")};
    // The index ties a button to its caption, so both arrays have to keep the same order and
    // length.
    for (std::size_t code = 0; code < commandButtons.size(); ++code) {
        auto& [button, geometry] = commandButtons[code];
        placeButton(*button, geometry, initialCaptions[code]);
        styleButton(*button, khaki, brownPen, 30, 30, shadowGrey);
    }

    // The moves' words as the notepad writes them; the left one leaves room for its arrow.
    placeButton(btCmdRight, {424, 528, 110, 29},
                QCoreApplication::translate("Commands", "Вправо на ") + u'1');
    placeButton(btCmdLeft, {424, 560, 110, 29},
                QStringLiteral("   ") + QCoreApplication::translate("Commands", "Вліво на ") +
                    u'1');
    // Once a glyph is set it is drawn in place of the rounded body, so the part of this style that
    // still shows is the shadow offset, which moves the caption of a pressed button.
    for (TMySpeedButton* move : {&btCmdRight, &btCmdLeft}) {
        styleButton(*move, khaki, brownPen, 30, 30, shadowGrey);
        move->SetGlyph(artwork.strip(Sprite::GlyphArrow), 4);
    }

    // A pair fills the 29 px of its row: the upper button covers 528 to 543 and the lower 541 to
    // 556, overlapping by 3 px. Both also cover the last 3 px of the move button, which ends at
    // 534, and lie above it because they are declared later.
    const std::array steps{
        std::tuple{&btIncRStep, QRect(531, 528, 20, 16), Sprite::GlyphStepUp},
        std::tuple{&btDecRStep, QRect(531, 541, 20, 16), Sprite::GlyphStepDown},
        std::tuple{&btIncLStep, QRect(531, 560, 20, 16), Sprite::GlyphStepUp},
        std::tuple{&btDecLStep, QRect(531, 573, 20, 16), Sprite::GlyphStepDown},
    };
    for (const auto& [button, geometry, glyph] : steps) {
        // With an empty caption painting ends after the glyph, and the accessible name has to be
        // given separately.
        placeButton(*button, geometry, QString());
        button->SetGlyph(artwork.strip(glyph), 4);
    }

    placePicture(ImgWaves, artwork, Sprite::Waves, {202, 461}, true);
    ImgWaves.setStretch(true);

    placePicture(ImgSnubber, artwork, Sprite::Snubber, {557, 417}, true);
    ImgSnubber.setCursor(Qt::PointingHandCursor);
    //: Tooltip of the mooring bollard, which sends the ship off.
    ImgSnubber.setHint(QCoreApplication::translate("Scene", "Рушати"));

    placePicture(ImgTube, artwork, Sprite::Tube, {367, 248}, true);

    ImgScriptEdgeL.setPicture(artwork.picture(Sprite::ScriptEdgeMain));
    ImgScriptEdgeL.setGeometry({600, 56, 26, 425});
    ImgScriptEdgeL.setTransparent(true);
    ImgScriptEdgeL.hide();

    placePicture(ImgSplash, artwork, Sprite::Splash, {200, 408}, true);
    ImgSplash.hide();
    placePicture(ImgBrick, artwork, Sprite::Brick, {74, 349}, true);
    ImgBrick.hide();

    // The balloon's body is a button without a caption. The shadow offsets leave 309 × 70 of its
    // 313 × 73 for the body.
    ImgMessage.setGeometry({200, 152, 313, 73});
    ImgMessage.SetBrush(QApplication::palette().toolTipBase());
    ImgMessage.SetPen(QPen(QColor(185, 42, 42), 2));
    ImgMessage.SetRoundX(20);
    ImgMessage.SetRoundY(20);
    ImgMessage.SetShadowColor(QColor(82, 131, 158));
    ImgMessage.SetShadowOffsX(4);
    ImgMessage.SetShadowOffsY(3);
    // The disabled state draws the same raised body and shadow as the up state, so the balloon
    // does not look greyed.
    ImgMessage.setEnabled(false);
    ImgMessage.hide();

    // Inset by 16 px at the sides and 8 px above and below, which keeps the text centred on the
    // balloon. Moving one means moving the other.
    LblMessage.setGeometry({216, 160, 281, 57});
    LblMessage.setTransparent(true);
    LblMessage.setAlignment(Qt::AlignCenter);
    LblMessage.setWordWrap(true);
    LblMessage.setFont(uiFont(Face::ComicSans, 16));
    // Three lines, as the longest message takes, fill the label's height.
    LblMessage.setLineSpacing(19);
    //: Balloon.
    LblMessage.setText(QCoreApplication::translate("Scene", "Помилка!"));
    LblMessage.hide();

    lblWeight.setGeometry({78, 356, 32, 31});
    lblWeight.setTransparent(true);
    lblWeight.setFont(uiFont(Face::CourierNew, 27, true));
    lblWeight.setColor(QColor(255, 255, 224));
    lblWeight.hide();

    const QColor plainGrey(212, 208, 200);
    placeButton(btRestart, {15, 560, 122, 29},
                //: Button of 122 px, bold while crates are missing from the scene.
                QCoreApplication::translate("Scene", "Почати з початку"));
    // Zero rounding selects the unsmoothed rectangle, so these two buttons have square corners.
    styleButton(btRestart, plainGrey, QPen(Qt::black, 1), 0, 0, shadowGrey);
    placeButton(btParams, {15, 528, 122, 29},
                //: Button of 122 px that shows the parameters panel.
                QCoreApplication::translate("Scene", "Параметри . . ."));
    styleButton(btParams, plainGrey, QPen(Qt::black, 1), 0, 0, shadowGrey);
    // Alone in its group and allowed to come up again, the button works as a switch: one click
    // holds it down, the next releases it.
    btParams.setGroupIndex(1);
    btParams.setAllowAllUp(true);

    // Has to follow the hints of the ring and the bollard and the close button's tooltip, which it
    // reads as their accessible names.
    describeForScreenReaders(*this);
}

} // namespace controls
