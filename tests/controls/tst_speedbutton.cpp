// The rounded shadow button: how each state is drawn (shadow band, body, outline, caption,
// glyph images) and which changes repaint it. Every picture is read back pixel by pixel
// from a host rendering the button.

#include "controls/Fonts.h"
#include "controls/TMySpeedButton.h"
#include "platform/ControlHost.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>

using controls::TMySpeedButton;
using platform::ControlHost;
using State = platform::SpeedButtonBase::State;

namespace platform {
// Readable states in failure messages.
char* toString(SpeedButtonBase::State state) {
    switch (state) {
    case SpeedButtonBase::State::Up:
        return qstrdup("Up");
    case SpeedButtonBase::State::Disabled:
        return qstrdup("Disabled");
    case SpeedButtonBase::State::Pressed:
        return qstrdup("Pressed");
    case SpeedButtonBase::State::Held:
        return qstrdup("Held");
    }
    return qstrdup("?");
}
} // namespace platform

// The settings that shape a button's look.
struct Look {
    QSize size;
    QColor brush;
    QPen pen;
    int roundX = 10;
    int roundY = 10;
    QColor shadow;
    int offsX = 2;
    int offsY = 2;
};
Q_DECLARE_METATYPE(Look)
Q_DECLARE_METATYPE(State)

namespace {

// What shows through where the button draws nothing.
const QColor kBackground(30, 170, 60);
constexpr int kMargin = 6;

const QColor kBrown(102, 51, 0);
const QColor kGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// The command buttons of the control panel.
Look commandLook() {
    return {{121, 29}, QColor(204, 204, 153), QPen(kBrown, 1), 30, 30, kGrey, 2, 2};
}
// The mode and run buttons: ends rounded by a narrow, tall ellipse.
Look modeLook() {
    return {{169, 29}, QColor(204, 204, 204), QPen(kBrown, 1), 10, 30, kGrey, 2, 2};
}
// The restart and parameters buttons: plain rectangles.
Look plainLook() {
    return {{122, 29}, QColor(212, 208, 200), QPen(kBlack, 1), 0, 0, kGrey, 2, 2};
}
// The message balloon: a 2-pixel outline and a wider shadow.
Look balloonLook() {
    return {{313, 73},
            QApplication::palette().toolTipBase().color(),
            QPen(QColor(185, 42, 42), 2),
            20,
            20,
            QColor(82, 131, 158),
            4,
            3};
}

QColor opaque(const QColor& colour) {
    return {colour.rgb()};
}
QColor colourAt(const QImage& image, QPoint p) {
    return {image.pixel(p)};
}

QString describe(QPoint p, const QColor& got, const QColor& wanted, const QString& what) {
    return QStringLiteral("%1 at (%2,%3): got %4, expected %5")
        .arg(what)
        .arg(p.x())
        .arg(p.y())
        .arg(got.name(), wanted.name());
}

// A button on a host of a known background, shown off screen.
class Bench {
public:
    explicit Bench(const Look& look) {
        host.resize(look.size + QSize(2 * kMargin, 2 * kMargin));
        QPalette palette = host.palette();
        palette.setColor(QPalette::Button, kBackground);
        host.setPalette(palette);
        button.setGeometry({QPoint(kMargin, kMargin), look.size});
        button.SetBrush(look.brush);
        button.SetPen(look.pen);
        button.SetRoundX(look.roundX);
        button.SetRoundY(look.roundY);
        button.SetShadowColor(look.shadow);
        button.SetShadowOffsX(look.offsX);
        button.SetShadowOffsY(look.offsY);
        button.setFont(controls::uiFont(controls::Face::Arial, 12));
        button.setFontColor(kBlack);
        host.show();
    }
    ~Bench() {
        if (pointerDown_) {
            release(centre());
        }
    }
    Q_DISABLE_COPY_MOVE(Bench)

    // The button's rectangle as the host draws it.
    QImage image() {
        return host.grab(button.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    [[nodiscard]] QPoint centre() const { return button.geometry().center(); }

    void press(QPoint at) {
        QTest::mousePress(&host, Qt::LeftButton, {}, at);
        pointerDown_ = true;
    }
    void moveTo(QPoint at) { QTest::mouseMove(&host, at); }
    void release(QPoint at) {
        QTest::mouseRelease(&host, Qt::LeftButton, {}, at);
        pointerDown_ = false;
    }
    void click() {
        press(centre());
        release(centre());
    }

    // Brings the button into a state the way the program does.
    void enter(State state) {
        switch (state) {
        case State::Up:
            break;
        case State::Disabled:
            button.setEnabled(false);
            break;
        case State::Pressed:
            press(centre());
            break;
        case State::Held:
            button.setGroupIndex(1);
            button.setAllowAllUp(true);
            button.setDown(true);
            break;
        }
    }

    ControlHost host;
    TMySpeedButton button{host};

private:
    bool pointerDown_ = false;
};

// A rounded rectangle in continuous coordinates: the area a shape covers, with corner
// radii half the corner ellipse, never more than half the side.
struct RoundBox {
    qreal left = 0;
    qreal top = 0;
    qreal right = 0;
    qreal bottom = 0;
    qreal rx = 0;
    qreal ry = 0;

    static RoundBox of(qreal left, qreal top, qreal right, qreal bottom, int roundX, int roundY) {
        qreal rx = std::min(roundX / 2.0, (right - left) / 2);
        qreal ry = std::min(roundY / 2.0, (bottom - top) / 2);
        if (rx <= 0 || ry <= 0) {
            rx = ry = 0;
        }
        return {left, top, right, bottom, rx, ry};
    }
    // The area left inside an outline of width d.
    [[nodiscard]] RoundBox shrunk(qreal d) const {
        qreal nrx = rx - d;
        qreal nry = ry - d;
        if (nrx <= 0 || nry <= 0) {
            nrx = nry = 0;
        }
        return {left + d, top + d, right - d, bottom - d, nrx, nry};
    }
    [[nodiscard]] bool contains(QPointF p) const {
        if (p.x() < left || p.x() > right || p.y() < top || p.y() > bottom) {
            return false;
        }
        if (rx == 0) {
            return true;
        }
        const qreal dx = (p.x() - std::clamp(p.x(), left + rx, right - rx)) / rx;
        const qreal dy = (p.y() - std::clamp(p.y(), top + ry, bottom - ry)) / ry;
        return dx * dx + dy * dy <= 1;
    }
};

// Pixels closer than this to an edge are anti-aliased or depend on rounding: not judged.
constexpr qreal kSlack = 0.5;

// The pixel, grown by the slack, lies wholly inside the (convex) shape.
bool surelyInside(const RoundBox& box, int x, int y) {
    const qreal l = x - kSlack;
    const qreal r = x + 1 + kSlack;
    const qreal t = y - kSlack;
    const qreal b = y + 1 + kSlack;
    return box.contains({l, t}) && box.contains({r, t}) && box.contains({l, b}) &&
           box.contains({r, b});
}

// The pixel, grown by the slack, does not touch the shape.
bool surelyOutside(const RoundBox& box, int x, int y) {
    constexpr int kSteps = 8;
    const qreal span = 1 + 2 * kSlack;
    for (int i = 0; i <= kSteps; ++i) {
        for (int j = 0; j <= kSteps; ++j) {
            if (box.contains({x - kSlack + span * i / kSteps, y - kSlack + span * j / kSteps})) {
                return false;
            }
        }
    }
    return true;
}

bool looksPressed(State state) {
    return state == State::Pressed || state == State::Held;
}

// Pixels where two renderings differ.
QList<QPoint> differences(const QImage& a, const QImage& b) {
    QList<QPoint> points;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                points.append({x, y});
            }
        }
    }
    return points;
}

// Pixel (x, y) of glyph image k: its colour tells the image (blue) and the place
// (red, green); a few pixels at the bottom-left are transparent.
QColor glyphPixel(int k, int x, int y, QSize image) {
    if (x < 4 && y >= image.height() - 4) {
        return {};
    }
    return {x * 6, y * 12, 40 + 50 * k};
}

QImage glyphStrip(int count, QSize image) {
    QImage strip(image.width() * count, image.height(), QImage::Format_ARGB32);
    for (int k = 0; k < count; ++k) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = glyphPixel(k, x, y, image);
                strip.setPixelColor(k * image.width() + x, y,
                                    colour.isValid() ? colour : QColor(Qt::transparent));
            }
        }
    }
    return strip;
}

} // namespace

class TestSpeedButton : public QObject {
    Q_OBJECT

private slots:
    void newButtonHasTheDefaultLook();
    void shapeOfEachState_data();
    void shapeOfEachState();
    void plainButtonHasSquareCorners_data();
    void plainButtonHasSquareCorners();
    void disabledCaptionIsEngraved();
    void captionStandsInTheWholeButton_data();
    void captionStandsInTheWholeButton();
    void pressedOnlyWhileThePointerIsOver();
    void toggleStaysPressedWhileDown();
    void emptyCaptionDrawsNothing_data();
    void emptyCaptionDrawsNothing();
    void glyphImageFollowsTheState_data();
    void glyphImageFollowsTheState();
    void unchangedPropertyCausesNoRepaint_data();
    void unchangedPropertyCausesNoRepaint();
    void unchangedEnabledChangesNothing_data();
    void unchangedEnabledChangesNothing();
};

void TestSpeedButton::newButtonHasTheDefaultLook() {
    ControlHost host;
    const TMySpeedButton button(host);
    QCOMPARE(button.geometry().size(), QSize(75, 25));
    QCOMPARE(button.RoundX(), 10);
    QCOMPARE(button.RoundY(), 10);
    QCOMPARE(button.ShadowOffsX(), 2);
    QCOMPARE(button.ShadowOffsY(), 2);
    QCOMPARE(button.Alignment(), Qt::Alignment(Qt::AlignHCenter));
    QCOMPARE(button.Brush().style(), Qt::SolidPattern);
    QCOMPARE(button.Brush().color(), QApplication::palette().color(QPalette::Button));
    QCOMPARE(button.Pen().color(), QColor(Qt::black));
    QCOMPARE(button.Pen().width(), 1);
    QCOMPARE(button.Pen().style(), Qt::SolidLine);
    QCOMPARE(button.ShadowColor(), QApplication::palette().color(QPalette::Dark));
    QCOMPARE(button.state(), State::Up);
    QVERIFY(button.caption().isEmpty());
}

void TestSpeedButton::shapeOfEachState_data() {
    QTest::addColumn<Look>("look");
    QTest::addColumn<State>("state");
    QTest::addColumn<bool>("wideBand");

    Look wide = commandLook();
    wide.offsX = 5;
    wide.offsY = 4;
    // A 2-pixel band is judged at chosen pixels below; a wider one everywhere, including
    // where it follows the rounded corner.
    const struct {
        const char* name = nullptr;
        Look look;
        bool wideBand = false;
    } looks[] = {
        {"command", commandLook(), false}, {"mode", modeLook(), false},
        {"plain", plainLook(), false},     {"balloon", balloonLook(), true},
        {"wide shadow", wide, true},
    };
    const struct {
        const char* name = nullptr;
        State state = State::Up;
    } states[] = {{"up", State::Up},
                  {"disabled", State::Disabled},
                  {"pressed", State::Pressed},
                  {"held", State::Held}};
    for (const auto& look : looks) {
        for (const auto& state : states) {
            QTest::addRow("%s %s", look.name, state.name)
                << look.look << state.state << look.wideBand;
        }
    }
}

// Up and disabled: a shadow band of the offsets' width along the right and bottom sides,
// rounded like the body; pressed and held: no shadow, the body on the shadow's place.
void TestSpeedButton::shapeOfEachState() {
    QFETCH(Look, look);
    QFETCH(State, state);
    QFETCH(bool, wideBand);

    Bench bench(look);
    bench.enter(state);
    QCOMPARE(bench.button.state(), state);
    const QImage image = bench.image();
    QCOMPARE(image.size(), look.size);

    const int w = look.size.width();
    const int h = look.size.height();
    const int p = look.pen.width();
    const int sx = look.offsX;
    const int sy = look.offsY;
    const bool pressed = looksPressed(state);
    const QColor brush = opaque(look.brush);
    const QColor pen = opaque(look.pen.color());
    const QColor shadow = opaque(look.shadow);

    // Where each part covers, from the bounds of the rounded shapes.
    const RoundBox body =
        pressed ? RoundBox::of(sx, sy, w, h, look.roundX, look.roundY)
                : RoundBox::of(p - 1, p - 1, w - sx, h - sy, look.roundX, look.roundY);
    const RoundBox inside = body.shrunk(p);
    const RoundBox shade = RoundBox::of(sx, sy, w, h, look.roundX, look.roundY);

    QStringList wrong;
    int judged = 0;
    int bodyPixels = 0;
    int backgroundPixels = 0;
    int rightBand = 0;
    int bottomBand = 0;
    int cornerBandPixels = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            QColor expected;
            if (surelyInside(inside, x, y)) {
                expected = brush;
                ++bodyPixels;
            } else if (surelyOutside(body, x, y)) {
                if (!pressed && surelyInside(shade, x, y)) {
                    expected = shadow;
                    rightBand += x >= w - sx ? 1 : 0;
                    bottomBand += y >= h - sy ? 1 : 0;
                    // Within the body's bounds, where its rounded corner leaves room.
                    cornerBandPixels += x < w - sx && y < h - sy ? 1 : 0;
                } else if (pressed || surelyOutside(shade, x, y)) {
                    expected = kBackground;
                    ++backgroundPixels;
                }
            }
            if (!expected.isValid()) {
                continue;
            }
            ++judged;
            const QColor got = colourAt(image, {x, y});
            if (got != expected && wrong.size() < 12) {
                wrong << describe({x, y}, got, expected, QStringLiteral("pixel"));
            }
        }
    }
    QCOMPARE(wrong, QStringList());
    QVERIFY2(judged > w * h / 2, "most of the button is judged");
    QVERIFY(bodyPixels > 0);
    if (pressed) {
        QCOMPARE(rightBand + bottomBand, 0);
    } else if (wideBand) {
        QVERIFY2(rightBand > 0, "a shadow band along the right side");
        QVERIFY2(bottomBand > 0, "a shadow band along the bottom side");
        QVERIFY2(cornerBandPixels > 0, "the shadow follows the rounded corner");
    }
    if (look.roundX > 0) {
        QVERIFY2(backgroundPixels > 0, "the background shows around the rounded corners");
    }

    // The outline's rows in the middle, where the sides are straight, and the bands.
    const int mid = w / 2;
    QStringList rows;
    const auto expect = [&](QPoint at, const QColor& wanted, const QString& what) {
        const QColor got = colourAt(image, at);
        if (got != wanted) {
            rows << describe(at, got, wanted, what);
        }
    };
    const int top = pressed ? sy : p - 1;
    const int bottom = pressed ? h : h - sy; // first row below the body
    for (int y = 0; y < top; ++y) {
        expect({mid, y}, kBackground, QStringLiteral("above the body"));
    }
    for (int y = top; y < top + p; ++y) {
        expect({mid, y}, pen, QStringLiteral("top outline"));
    }
    expect({mid, top + p}, brush, QStringLiteral("body under the outline"));
    for (int y = bottom - p; y < bottom; ++y) {
        expect({mid, y}, pen, QStringLiteral("bottom outline"));
    }
    for (int y = bottom; y < h; ++y) {
        expect({mid, y}, shadow, QStringLiteral("bottom shadow band"));
    }
    expect({w - 1, 0}, kBackground, QStringLiteral("top-right corner"));
    expect({0, h - 1}, kBackground, QStringLiteral("bottom-left corner"));
    if (pressed) {
        expect({sx - 1, (sy + h) / 2}, kBackground, QStringLiteral("left of the moved body"));
    } else {
        expect({w - sx, (p - 1 + h - sy) / 2}, shadow, QStringLiteral("right shadow band"));
    }
    if (look.roundX > 0) {
        expect({0, 0}, kBackground, QStringLiteral("rounded top-left corner"));
        expect({w - 1, h - 1}, kBackground, QStringLiteral("rounded bottom-right corner"));
    }
    QCOMPARE(rows, QStringList());
}

void TestSpeedButton::plainButtonHasSquareCorners_data() {
    QTest::addColumn<State>("state");
    QTest::newRow("up") << State::Up;
    QTest::newRow("pressed") << State::Pressed;
}

// With no rounding the corners are whole: the outline's corner pixels are the outline's
// colour and the shadow's corner is the shadow's colour.
void TestSpeedButton::plainButtonHasSquareCorners() {
    QFETCH(State, state);
    const Look look = plainLook();
    Bench bench(look);
    bench.enter(state);
    const QImage image = bench.image();
    const int w = look.size.width();
    const int h = look.size.height();
    const QColor pen = opaque(look.pen.color());
    const QColor shadow = opaque(look.shadow);
    const bool pressed = looksPressed(state);
    // The body's corners and, when up, the shadow's bottom-right corner.
    const int l = pressed ? look.offsX : 0;
    const int t = pressed ? look.offsY : 0;
    const int r = pressed ? w - 1 : w - look.offsX - 1;
    const int b = pressed ? h - 1 : h - look.offsY - 1;
    QCOMPARE(colourAt(image, {l, t}), pen);
    QCOMPARE(colourAt(image, {r, t}), pen);
    QCOMPARE(colourAt(image, {l, b}), pen);
    QCOMPARE(colourAt(image, {r, b}), pen);
    if (!pressed) {
        QCOMPARE(colourAt(image, {w - 1, h - 1}), shadow);
        QCOMPARE(colourAt(image, {w - 1, look.offsY}), shadow);
        QCOMPARE(colourAt(image, {look.offsX, h - 1}), shadow);
        QCOMPARE(colourAt(image, {w - 1, look.offsY - 1}), kBackground);
        QCOMPARE(colourAt(image, {look.offsX - 1, h - 1}), kBackground);
    }
}

// A disabled button keeps the up button's shadow and body; its caption is a white copy
// one pixel right and down under a grey copy.
void TestSpeedButton::disabledCaptionIsEngraved() {
    const Look look = commandLook();
    Bench bench(look);
    const QImage upBare = bench.image();
    bench.button.setCaption(QStringLiteral("Опустити"));
    const QImage up = bench.image();
    bench.button.setEnabled(false);
    QCOMPARE(bench.button.state(), State::Disabled);
    const QImage disabled = bench.image();
    bench.button.setCaption(QString());
    QCOMPARE(bench.image(), upBare);

    // The caption in its own colour, where its letters cover whole pixels.
    const QList<QPoint> ink = differences(up, upBare);
    QVERIFY(!ink.isEmpty());
    QSet<QPoint> letters;
    QSet<QPoint> area;
    for (const QPoint& p : ink) {
        area << p << p + QPoint(1, 1);
        QCOMPARE(colourAt(upBare, p), opaque(look.brush)); // the caption lies on the body
        if (colourAt(up, p) == kBlack) {
            letters << p;
        }
    }
    QVERIFY(!letters.isEmpty());

    QStringList wrong;
    const auto note = [&wrong](QPoint p, const QColor& got, const QColor& wanted,
                               const QString& what) {
        if (got != wanted && wrong.size() < 12) {
            wrong << describe(p, got, wanted, what);
        }
    };
    int whole = 0;
    int lit = 0;
    for (int y = 0; y < disabled.height(); ++y) {
        for (int x = 0; x < disabled.width(); ++x) {
            const QPoint p(x, y);
            const QColor got = colourAt(disabled, p);
            if (!area.contains(p)) {
                note(p, got, colourAt(upBare, p), QStringLiteral("outside the caption"));
                continue;
            }
            // Whole letter pixels of the grey copy, exactly where the enabled caption
            // covers whole pixels.
            if (letters.contains(p)) {
                note(p, got, kGrey, QStringLiteral("grey letter"));
                ++whole;
            } else if (got == kGrey) {
                note(p, got, colourAt(up, p), QStringLiteral("grey only over whole letters"));
            }
            // The white copy shows where it covers whole pixels and the grey one none.
            const bool underLetter = letters.contains(p - QPoint(1, 1));
            const bool freeOfGrey = colourAt(up, p) == colourAt(upBare, p);
            if (underLetter && freeOfGrey) {
                note(p, got, kWhite, QStringLiteral("white copy"));
                ++lit;
            } else if (got == kWhite) {
                note(p, got, QColor(), QStringLiteral("white without a letter up-left"));
            }
        }
    }
    QCOMPARE(wrong, QStringList());
    QCOMPARE(whole, letters.size());
    QVERIFY2(lit > 0, "the white copy shows below and right of the letters");
}

void TestSpeedButton::captionStandsInTheWholeButton_data() {
    QTest::addColumn<Look>("look");
    QTest::addColumn<State>("state");
    QTest::addColumn<Qt::Alignment>("alignment");

    Look deep = plainLook();
    deep.size = {160, 40};
    deep.offsX = 14;
    deep.offsY = 10;
    const struct {
        const char* name = nullptr;
        Look look;
    } looks[] = {{"command", commandLook()}, {"deep shadow", deep}};
    const struct {
        const char* name = nullptr;
        State state = State::Up;
    } states[] = {{"up", State::Up}, {"pressed", State::Pressed}, {"held", State::Held}};
    const struct {
        const char* name = nullptr;
        Qt::Alignment alignment;
    } alignments[] = {
        {"left", Qt::AlignLeft}, {"centre", Qt::AlignHCenter}, {"right", Qt::AlignRight}};
    for (const auto& look : looks) {
        for (const auto& state : states) {
            for (const auto& alignment : alignments) {
                QTest::addRow("%s %s %s", look.name, state.name, alignment.name)
                    << look.look << state.state << alignment.alignment;
            }
        }
    }
}

// The caption is one line, centred vertically and aligned horizontally in the whole
// button, shadow band included; a pressed or held button moves it with the face.
void TestSpeedButton::captionStandsInTheWholeButton() {
    QFETCH(Look, look);
    QFETCH(State, state);
    QFETCH(Qt::Alignment, alignment);

    const QString caption = QStringLiteral("Ви");
    Bench bench(look);
    bench.button.SetAlignment(alignment);
    bench.enter(state);
    QCOMPARE(bench.button.state(), state);
    const QImage bare = bench.image();
    bench.button.setCaption(caption);
    const QImage drawn = bench.image();

    const auto written = [&](QRect r) {
        QImage image = bare;
        QPainter painter(&image);
        painter.setFont(bench.button.font());
        painter.setPen(kBlack);
        painter.drawText(r, int(alignment | Qt::AlignVCenter | Qt::TextSingleLine), caption);
        painter.end();
        return image;
    };
    QRect whole(QPoint(0, 0), look.size);
    QRect body(QPoint(0, 0), look.size - QSize(look.offsX, look.offsY));
    if (looksPressed(state)) {
        whole.translate(look.offsX, look.offsY);
        body.translate(look.offsX, look.offsY);
    }
    QCOMPARE(drawn, written(whole));
    if (look.offsX > 2 && alignment != Qt::AlignLeft) {
        // Centring or right-aligning in the body alone would be told apart.
        QVERIFY(drawn != written(body));
    }
}

// Pressed while the left button is held with the pointer over the button; the pointer
// moving off shows it up again, coming back shows it pressed, and the release clicks.
void TestSpeedButton::pressedOnlyWhileThePointerIsOver() {
    Bench bench(commandLook());
    bench.button.setCaption(QStringLiteral("Підняти"));
    int clicks = 0;
    bench.button.onClick = [&clicks] { ++clicks; };
    const QImage up = bench.image();

    bench.press(bench.centre());
    QCOMPARE(bench.button.state(), State::Pressed);
    const QImage pressed = bench.image();
    QVERIFY(pressed != up);

    bench.moveTo(bench.button.geometry().bottomRight() + QPoint(3, 3));
    QCOMPARE(bench.button.state(), State::Up);
    QCOMPARE(bench.image(), up);

    bench.moveTo(bench.centre());
    QCOMPARE(bench.button.state(), State::Pressed);
    QCOMPARE(bench.image(), pressed);

    bench.release(bench.centre());
    QCOMPARE(bench.button.state(), State::Up);
    QCOMPARE(bench.image(), up);
    QCOMPARE(clicks, 1);
}

// The parameters button: grouped, allowed all up. Clicked, it stays down and is drawn
// pressed; disabled and enabled again while down it is still drawn pressed; a second
// click brings it up.
void TestSpeedButton::toggleStaysPressedWhileDown() {
    const Look look = plainLook();
    Bench bench(look);
    bench.button.setCaption(QStringLiteral("Параметри . . ."));
    bench.button.setGroupIndex(1);
    bench.button.setAllowAllUp(true);
    const QImage up = bench.image();

    bench.press(bench.centre());
    const QImage pressed = bench.image();
    bench.release(bench.centre());
    QVERIFY(bench.button.isDown());
    QCOMPARE(bench.button.state(), State::Held);
    QCOMPARE(bench.image(), pressed);

    bench.button.setEnabled(false);
    QCOMPARE(bench.button.state(), State::Disabled);
    const QImage disabled = bench.image();
    const QPoint shadowCorner(look.size.width() - 1, look.size.height() - 1);
    QCOMPARE(colourAt(disabled, shadowCorner), opaque(look.shadow));
    QCOMPARE(colourAt(disabled, {0, 0}), opaque(look.pen.color()));

    bench.button.setEnabled(true);
    QVERIFY(bench.button.isDown());
    QCOMPARE(bench.button.state(), State::Held);
    QCOMPARE(bench.image(), pressed);

    // Pressing a held button keeps it drawn held.
    bench.press(bench.centre());
    QCOMPARE(bench.button.state(), State::Held);
    QCOMPARE(bench.image(), pressed);
    bench.release(bench.centre());
    QVERIFY(!bench.button.isDown());
    QCOMPARE(bench.button.state(), State::Up);
    QCOMPARE(bench.image(), up);
}

void TestSpeedButton::emptyCaptionDrawsNothing_data() {
    QTest::addColumn<State>("state");
    QTest::newRow("up") << State::Up;
    QTest::newRow("disabled") << State::Disabled;
    QTest::newRow("pressed") << State::Pressed;
}

// The balloon: no caption, so nothing is drawn over its body. A caption once set and then
// cleared leaves no trace either.
void TestSpeedButton::emptyCaptionDrawsNothing() {
    QFETCH(State, state);
    const Look look = balloonLook();
    Bench bench(look);
    bench.enter(state);
    const QImage bare = bench.image();

    // The whole middle of the body, where a caption would stand, is plain body colour.
    const RoundBox body =
        looksPressed(state)
            ? RoundBox::of(look.offsX, look.offsY, look.size.width(), look.size.height(),
                           look.roundX, look.roundY)
            : RoundBox::of(1, 1, look.size.width() - look.offsX, look.size.height() - look.offsY,
                           look.roundX, look.roundY);
    const RoundBox inside = body.shrunk(look.pen.width());
    int plain = 0;
    for (int y = 0; y < bare.height(); ++y) {
        for (int x = 0; x < bare.width(); ++x) {
            if (surelyInside(inside, x, y)) {
                QCOMPARE(colourAt(bare, {x, y}), opaque(look.brush));
                ++plain;
            }
        }
    }
    QVERIFY(plain > 0);

    bench.button.setCaption(QStringLiteral("Помилка!"));
    QVERIFY(bench.image() != bare);
    bench.button.setCaption(QString());
    QCOMPARE(bench.image(), bare);
}

void TestSpeedButton::glyphImageFollowsTheState_data() {
    QTest::addColumn<int>("images");
    QTest::addColumn<State>("state");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<bool>("moved");

    // A state with an image of its own draws it where it is; up and disabled draw image 0
    // where it is when they have none; pressed and held without one draw image 0 moved
    // onto the shadow's place.
    QTest::newRow("1 up") << 1 << State::Up << 0 << false;
    QTest::newRow("1 disabled") << 1 << State::Disabled << 0 << false;
    QTest::newRow("1 pressed") << 1 << State::Pressed << 0 << true;
    QTest::newRow("1 held") << 1 << State::Held << 0 << true;
    QTest::newRow("2 up") << 2 << State::Up << 0 << false;
    QTest::newRow("2 disabled") << 2 << State::Disabled << 1 << false;
    QTest::newRow("2 pressed") << 2 << State::Pressed << 0 << true;
    QTest::newRow("2 held") << 2 << State::Held << 0 << true;
    QTest::newRow("3 pressed") << 3 << State::Pressed << 2 << false;
    QTest::newRow("3 held") << 3 << State::Held << 0 << true;
    QTest::newRow("4 up") << 4 << State::Up << 0 << false;
    QTest::newRow("4 disabled") << 4 << State::Disabled << 1 << false;
    QTest::newRow("4 pressed") << 4 << State::Pressed << 2 << false;
    QTest::newRow("4 held") << 4 << State::Held << 3 << false;
}

// The glyph shows the whole face at the top-left corner, at its natural size; its
// transparent pixels let the background through.
void TestSpeedButton::glyphImageFollowsTheState() {
    QFETCH(int, images);
    QFETCH(State, state);
    QFETCH(int, drawn);
    QFETCH(bool, moved);

    Look look = commandLook();
    look.size = {40, 20};
    look.offsX = 3;
    look.offsY = 2;
    Bench bench(look);
    bench.button.SetGlyph(glyphStrip(images, look.size), images);
    bench.enter(state);
    QCOMPARE(bench.button.state(), state);

    QImage expected(look.size, QImage::Format_RGB32);
    for (int y = 0; y < look.size.height(); ++y) {
        for (int x = 0; x < look.size.width(); ++x) {
            QColor colour;
            if (!moved) {
                colour = glyphPixel(drawn, x, y, look.size);
            } else if (x >= look.offsX && y >= look.offsY) {
                colour = glyphPixel(drawn, x - look.offsX, y - look.offsY, look.size);
            }
            expected.setPixelColor(x, y, colour.isValid() ? colour : kBackground);
        }
    }
    QCOMPARE(bench.image(), expected);
}

void TestSpeedButton::unchangedPropertyCausesNoRepaint_data() {
    QTest::addColumn<QString>("property");
    for (const char* name : {"RoundX", "RoundY", "ShadowColor", "ShadowOffsX", "ShadowOffsY",
                             "Alignment", "Brush", "Pen", "Caption", "FontColor"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

// Setting a property to the value it has leaves the button alone; another value repaints.
void TestSpeedButton::unchangedPropertyCausesNoRepaint() {
    QFETCH(QString, property);

    struct Setters {
        std::function<void(TMySpeedButton&)> same;
        std::function<void(TMySpeedButton&)> other;
    };
    const QColor odd(10, 20, 30);
    const std::map<QString, Setters> setters{
        {QStringLiteral("RoundX"),
         {[](auto& b) { b.SetRoundX(b.RoundX()); }, [](auto& b) { b.SetRoundX(b.RoundX() + 4); }}},
        {QStringLiteral("RoundY"),
         {[](auto& b) { b.SetRoundY(b.RoundY()); }, [](auto& b) { b.SetRoundY(b.RoundY() + 4); }}},
        {QStringLiteral("ShadowColor"),
         {[](auto& b) { b.SetShadowColor(b.ShadowColor()); },
          [odd](auto& b) { b.SetShadowColor(odd); }}},
        {QStringLiteral("ShadowOffsX"),
         {[](auto& b) { b.SetShadowOffsX(b.ShadowOffsX()); },
          [](auto& b) { b.SetShadowOffsX(b.ShadowOffsX() + 1); }}},
        {QStringLiteral("ShadowOffsY"),
         {[](auto& b) { b.SetShadowOffsY(b.ShadowOffsY()); },
          [](auto& b) { b.SetShadowOffsY(b.ShadowOffsY() + 1); }}},
        {QStringLiteral("Alignment"),
         {[](auto& b) { b.SetAlignment(b.Alignment()); },
          [](auto& b) { b.SetAlignment(Qt::AlignLeft); }}},
        {QStringLiteral("Brush"),
         {[](auto& b) { b.SetBrush(b.Brush()); }, [odd](auto& b) { b.SetBrush(QBrush(odd)); }}},
        {QStringLiteral("Pen"),
         {[](auto& b) { b.SetPen(b.Pen()); }, [odd](auto& b) { b.SetPen(QPen(odd, 2)); }}},
        {QStringLiteral("Caption"),
         {[](auto& b) { b.setCaption(b.caption()); },
          [](auto& b) { b.setCaption(b.caption() + QLatin1Char('!')); }}},
        {QStringLiteral("FontColor"),
         {[](auto& b) { b.setFontColor(b.fontColor()); }, [odd](auto& b) { b.setFontColor(odd); }}},
    };
    const Setters& set = setters.at(property);

    Bench bench(commandLook());
    bench.button.setCaption(QStringLiteral("Опустити"));
    QVERIFY(QTest::qWaitForWindowExposed(&bench.host));

    class PaintCounter final : public QObject {
    public:
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
        int paints = 0;
    } counter;
    bench.host.installEventFilter(&counter);
    QTest::qWait(30);

    counter.paints = 0;
    set.same(bench.button);
    QTest::qWait(30);
    QCOMPARE(counter.paints, 0);

    set.other(bench.button);
    QTRY_VERIFY(counter.paints > 0);
}

void TestSpeedButton::unchangedEnabledChangesNothing_data() {
    QTest::addColumn<State>("state");
    QTest::newRow("up") << State::Up;
    QTest::newRow("disabled") << State::Disabled;
    QTest::newRow("held") << State::Held;
}

// Setting Enabled to what it is keeps the state and requests no repaint; switching it does.
void TestSpeedButton::unchangedEnabledChangesNothing() {
    QFETCH(State, state);
    Bench bench(commandLook());
    bench.button.setCaption(QStringLiteral("Опустити"));
    bench.enter(state);
    QVERIFY(QTest::qWaitForWindowExposed(&bench.host));
    const bool enabled = bench.button.isEnabled();
    const QImage before = bench.image();

    class PaintCounter final : public QObject {
    public:
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
        int paints = 0;
    } counter;
    bench.host.installEventFilter(&counter);
    QTest::qWait(30);

    counter.paints = 0;
    bench.button.setEnabled(enabled);
    QTest::qWait(30);
    QCOMPARE(counter.paints, 0);
    QCOMPARE(bench.button.state(), state);
    QCOMPARE(bench.button.isEnabled(), enabled);
    QCOMPARE(bench.image(), before);

    counter.paints = 0;
    bench.button.setEnabled(!enabled);
    QTRY_VERIFY(counter.paints > 0);
    QVERIFY(bench.button.state() != state);
}

QTEST_MAIN(TestSpeedButton)
#include "tst_speedbutton.moc"
