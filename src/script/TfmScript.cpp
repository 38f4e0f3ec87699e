#include "TfmScript.h"

#include "ScriptList.h"
#include "ScriptTexts.h"
#include "ScrollBox.h"
#include "controls/Artwork.h"
#include "controls/Fonts.h"
#include "controls/SceneAccessibility.h"
#include "model/GameState.h"
#include "platform/DevicePixels.h"
#include "platform/PointerToolButton.h"
#include "platform/SilentAbort.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

namespace script {

namespace {

// Where the window stands in the main window: its right edge at 785, its top at 55.
constexpr int kRightEdge = 785;
constexpr int kTop = 55;
// The room that MinListWidth leaves on the right of the scroll box.
constexpr int kScrollBoxRightGap = 17;
// Text of the fixed lines and of the body lines starts here; the body's bar stands at 5.
constexpr int kFixedTextLeft = 4;
constexpr int kBodyTextLeft = 14;
constexpr int kBarLeft = 5;
// The room a line needs beyond its text: one indentation step for the first two lines,
// two for the others ("кінець" keeps the body's step although it shows no bar).
constexpr int kHeadIndent = 10;
constexpr int kBodyIndent = 20;

const QColor kTextColor(0, 32, 96);
// The lines' ink while a program runs and the page rests: the same ink a third of the way
// to the paper, still as easy to read as print (over 4.5 : 1 against white).
const QColor kRestingTextColor(89, 110, 152);
const QColor kOutlineGrey(128, 128, 128);

bool isFixedLine(std::uint8_t code) {
    return code >= model::cmdHeader && code <= model::cmdEnd;
}

// Image `index` of a strip of `count` glyph images lying side by side.
QPixmap glyph(const QImage& strip, int count, int index) {
    const int width = strip.width() / count;
    QImage image = strip.copy(index * width, 0, width, strip.height());
    image.setDevicePixelRatio(strip.devicePixelRatio());
    return QPixmap::fromImage(image);
}

QToolButton* addButton(QWidget* parent, const QRect& geometry, const QIcon& icon, QSize iconSize,
                       const QString& hint, const QString& description) {
    auto* button = new platform::PointerToolButton(parent);
    button->setGeometry(geometry);
    button->setAutoRaise(true);
    // Reached by Tab; Space presses it where the main window leaves Space to the focus.
    button->setFocusPolicy(Qt::TabFocus);
    button->setIcon(icon);
    button->setIconSize(iconSize);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setAccessibleDescription(description);
    return button;
}

// A glyph with its normal and its greyed image.
QIcon twoStateIcon(const QImage& strip) {
    QIcon icon;
    icon.addPixmap(glyph(strip, 2, 0), QIcon::Normal);
    icon.addPixmap(glyph(strip, 2, 1), QIcon::Disabled);
    return icon;
}

void placePicture(platform::ImageControl& image, const platform::AnimatedPicture& picture,
                  const QRect& geometry, bool transparent) {
    image.setPicture(picture);
    image.setGeometry(geometry);
    image.setTransparent(transparent);
    // The page's pictures are scenery: they take no mouse input.
    image.setEnabled(false);
}

} // namespace

TfmScript::TfmScript(QWidget* mainWindow, ScriptContext context)
    : platform::ControlHost(mainWindow), context_(context), store_(context_, *this) {
    using controls::Sprite;
    const controls::Artwork& artwork = context_.artwork;
    setFixedSize(kClientSize);
    setAccessibleName(texts::notepad());

    shpNotepad.setGeometry({16, 16, 134, 433});
    shpNotepad.setPen(QPen(kOutlineGrey, 1));
    shpNotepad.setBrush(Qt::white);
    shpNotepad.setEnabled(false);
    placePicture(ImgScriptEdgeU, artwork.picture(Sprite::ScriptEdgeTop), {0, 0, 150, 17}, false);
    placePicture(ImgScriptEdgeD, artwork.picture(Sprite::ScriptEdgeBottom), {0, 440, 150, 23},
                 false);

    btDelete = addButton(this, {24, 428, 23, 23}, twoStateIcon(artwork.strip(Sprite::GlyphDelete)),
                         {16, 16}, texts::deleteLine(), texts::deleteLineHint());
    btCloseScript =
        addButton(this, {125, 434, 17, 17}, twoStateIcon(artwork.strip(Sprite::GlyphCloseScript)),
                  {10, 9}, texts::hideNotepad(), texts::hideNotepadHint());
    btClear = addButton(this, {50, 428, 23, 23}, twoStateIcon(artwork.strip(Sprite::GlyphClear)),
                        {16, 16}, texts::clearScript(), texts::clearScriptHint());
    // The file buttons take the free end of the bar, before the close button.
    btSaveScript =
        addButton(this, {76, 428, 23, 23}, twoStateIcon(artwork.strip(Sprite::GlyphSave)), {16, 16},
                  texts::saveScript(), texts::saveScriptHint());
    btOpenScript =
        addButton(this, {102, 428, 23, 23}, twoStateIcon(artwork.strip(Sprite::GlyphOpen)),
                  {16, 16}, texts::openScript(), texts::openScriptHint());

    // The binding is cut to the height of its place.
    placePicture(ImgScriptEdgeL, artwork.picture(Sprite::ScriptEdgeLeft), {0, 14, 20, 427}, true);

    sbScript = new ScrollBox(this);
    sbScript->setGeometry(20, 18, 125, 399);
    // The page below the lines stays paper while a program runs and the window rests.
    QPalette paper = sbScript->palette();
    paper.setColor(QPalette::Base, Qt::white);
    sbScript->setPalette(paper);
    sbScript->verticalBar()->setSingleStep(kLineHeight);
    QWidget* page = sbScript->content();
    for (std::size_t k = 0; k < ShapeScriptLines.size(); ++k) {
        auto* rule = new QWidget(page);
        rule->setGeometry(0, 75 + kLineHeight * static_cast<int>(k), 168, 1);
        rule->setAutoFillBackground(true);
        rule->setBackgroundRole(QPalette::Window);
        QPalette colours = rule->palette();
        colours.setColor(QPalette::Window, kRuleColor);
        rule->setPalette(colours);
        rule->setAttribute(Qt::WA_TransparentForMouseEvents);
        ShapeScriptLines.at(k) = rule;
    }

    lbScript = new ScriptList(page, *this);
    lbScript->setGeometry(0, 0, 162, 65);
    lbScript->setItemHeight(kLineHeight);
    lbScript->setFont(controls::uiFont(controls::Face::ComicSans, 12));
    QPalette colours = lbScript->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, kTextColor);
    colours.setColor(QPalette::Disabled, QPalette::Text, kRestingTextColor);
    lbScript->setPalette(colours);
    lbScript->setAccessibleName(texts::lines());
    lbScript->setAccessibleDescription(texts::linesHint());
    // Tab goes from the lines to the bar's buttons from left to right, the small cross last.
    const std::array<QWidget*, 6> tabOrder{lbScript,     btDelete,     btClear,
                                           btSaveScript, btOpenScript, btCloseScript};
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        QWidget::setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
    }
    connect(lbScript, &ScriptList::clicked, this,
            [this] { platform::runGuarded([this] { lbScriptClick(); }); });
    connect(lbScript, &ScriptList::keyPressed, this, [this](QKeyEvent* event) {
        platform::runGuarded([this, event] { lbScriptKeyDown(event); });
    });

    connect(btDelete, &QToolButton::clicked, this,
            [this] { platform::runGuarded([this] { btDeleteClick(); }); });
    connect(btClear, &QToolButton::clicked, this,
            [this] { platform::runGuarded([this] { btClearClick(); }); });
    connect(btCloseScript, &QToolButton::clicked, this,
            [this] { platform::runGuarded([this] { btCloseScriptClick(); }); });
    connect(btSaveScript, &QToolButton::clicked, this,
            [this] { platform::runGuarded([this] { btSaveScriptClick(); }); });
    connect(btOpenScript, &QToolButton::clicked, this,
            [this] { platform::runGuarded([this] { btOpenScriptClick(); }); });

    minListWidth_ = width() - sbScript->x() - kScrollBoxRightGap;
    fitList();
    TfmScript::UpdateScriptButtons();
    hide();
}

TfmScript::~TfmScript() = default;

void TfmScript::ShowLine(int n) {
    lbScript->setItemIndex(-1);
    fitList();

    // Whole lines at a time: down until line n and the one after it are in view, then up
    // until the top of line n is.
    const int last = lbScript->count() - 1;
    const int k = n == last ? 1 : 2;
    const int range = sbScript->verticalRange();
    int position = sbScript->verticalPosition();
    while (kLineHeight * (n + k) > sbScript->clientHeight() + position && position < range) {
        position = std::min(position + kLineHeight, range);
    }
    while (kLineHeight * n < position && position > 0) {
        position = std::max(position - kLineHeight, 0);
    }
    sbScript->setVerticalPosition(position);

    lbScript->setItemIndex(n);
    UpdateScriptButtons();
}

int TfmScript::LineWidth(int i) const {
    QFont font = lbScript->font();
    font.setBold(isFixedLine(store_.entries().at(static_cast<std::size_t>(i)).Code));
    const int indent = i <= 1 ? kHeadIndent : kBodyIndent;
    return QFontMetrics(font).horizontalAdvance(store_.EntryText(i)) + indent;
}

void TfmScript::UpdateScriptButtons() {
    const bool running = context_.state.Running;
    btSaveScript->setEnabled(!running);
    btOpenScript->setEnabled(!running);
    if (running) {
        btDelete->setEnabled(false);
        btClear->setEnabled(false);
        return;
    }
    const int selected = lbScript->itemIndex();
    btDelete->setEnabled(1 < selected && selected < lbScript->count() - 1);
    btClear->setEnabled(!store_.ScriptIsEmpty());
}

void TfmScript::announceChange() {
    emit scriptChanged();
}

void TfmScript::drawItem(QPainter& painter, int index, const QRect& rect) {
    lbScriptDrawItem(painter, index, rect);
}

QString TfmScript::itemText(int index) const {
    return store_.EntryText(index).trimmed();
}

void TfmScript::RefreshScriptWindow() {
    if (isVisible() && isEnabled()) {
        lbScript->setFocus();
    }
    ShowLine(std::max(lbScript->itemIndex(), 0));
}

void TfmScript::growForInsertion() {
    const int height = (lbScript->count() + 1) * kLineHeight;
    const bool taller = lbScript->y() + height > sbScript->height();
    sbScript->resize(minListWidth_ + (taller ? ScrollBox::kBarExtent : 0), sbScript->height());
    lbScript->resize(lbScript->width(), height);
    sbScript->fitContent();
}

// The list as wide as its widest line and exactly as tall as its lines; the rules as wide
// as the list, so that the ruling spans it when the page is scrolled sideways.
void TfmScript::fitList() {
    listUnmeasured_ = isHidden();
    int width = minListWidth_;
    for (int i = 0; !listUnmeasured_ && i < store_.count() && i < lbScript->count(); ++i) {
        width = std::max(width, LineWidth(i));
    }
    lbScript->setGeometry(lbScript->x(), lbScript->y(), width, lbScript->count() * kLineHeight);
    for (QWidget* rule : ShapeScriptLines) {
        rule->resize(width, rule->height());
    }
    sbScript->fitContent();
    sbScript->setClientWidth(minListWidth_);
}

void TfmScript::showEvent(QShowEvent* event) {
    ControlHost::showEvent(event);
    if (listUnmeasured_) {
        fitList();
    }
    platform::runGuarded([this] { FormShow(); });
}

void TfmScript::moveEvent(QMoveEvent* event) {
    ControlHost::moveEvent(event);
    platform::runGuarded([this] { formPositionChanged(); });
}

void TfmScript::resizeEvent(QResizeEvent* event) {
    ControlHost::resizeEvent(event);
    platform::runGuarded([this] { formPositionChanged(); });
}

void TfmScript::keyPressEvent(QKeyEvent* event) {
    platform::runGuarded([&] { FormKeyPress(event); });
    // The window is the last stop of its keys: the main window has had its look already.
    event->accept();
}

void TfmScript::FormShow() {
    move(kRightEdge - width(), kTop);
    context_.mainBinding.setHeight(ImgScriptEdgeL.height());
    formPositionChanged();
}

// The main window's loops of the binding meet this window's binding: right edges and tops
// aligned.
void TfmScript::formPositionChanged() {
    platform::ImageControl& binding = context_.mainBinding;
    binding.move(x() + ImgScriptEdgeL.left() + ImgScriptEdgeL.width() - binding.width(),
                 y() + ImgScriptEdgeL.top());
}

void TfmScript::FormKeyPress(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        emit closeMainWindowRequested();
    } else if (event->key() == controls::kPressKey && event->modifiers() == Qt::NoModifier &&
               !event->isAutoRepeat()) {
        // The focused button of the bar, which lets the key pass, is pressed as by a click.
        auto* button = qobject_cast<QToolButton*>(focusWidget());
        if (button != nullptr && isAncestorOf(button) && button->isEnabled()) {
            button->click();
        }
    }
}

void TfmScript::lbScriptDrawItem(QPainter& painter, int index, const QRect& rect) {
    const QColor text = painter.pen().color();
    painter.fillRect(rect, painter.brush());
    // The rule on the line's last pixel row.
    painter.fillRect(platform::bottomHairline(QRectF(rect), painter.device()->devicePixelRatioF()),
                     kRuleColor);
    if (index >= store_.count()) {
        return;
    }
    int left = kBodyTextLeft;
    if (isFixedLine(store_.entries().at(static_cast<std::size_t>(index)).Code)) {
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
        left = kFixedTextLeft;
    } else {
        // The body's indentation bar, the whole height of the line.
        painter.fillRect(QRect(rect.left() + kBarLeft, rect.top(), 1, rect.height()), text);
    }
    painter.setPen(text);
    painter.drawText(QPoint(rect.left() + left, rect.top() + painter.fontMetrics().ascent()),
                     store_.EntryText(index));
}

void TfmScript::lbScriptClick() {
    UpdateScriptButtons();
}

void TfmScript::lbScriptKeyDown(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (event->key() == Qt::Key_F4 && modifiers.testFlag(Qt::AltModifier) &&
        !modifiers.testFlag(Qt::ControlModifier)) {
        emit closeMainWindowRequested();
    }
}

void TfmScript::btDeleteClick() {
    if (context_.state.BusyDepth > 0) {
        return;
    }
    emit recordingRequested();
    store_.DeleteEntry();
}

void TfmScript::btClearClick() {
    if (context_.state.BusyDepth > 0) {
        return;
    }
    emit recordingRequested();
    store_.ResetScript();
}

void TfmScript::btCloseScriptClick() {
    emit hideRequested();
}

void TfmScript::btSaveScriptClick() {
    emit saveRequested();
}

void TfmScript::btOpenScriptClick() {
    emit openRequested();
}

} // namespace script
