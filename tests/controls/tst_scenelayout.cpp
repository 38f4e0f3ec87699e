/*
 * Checks the game's main scene against fixed numbers: where controls stand and how they are
 * stacked, what their pictures, captions and fonts are, and how they answer the pointer. Each test
 * builds its own TestProgram, so no state carries over from one test or table row to the next.
 * Some tests look at the scene as created, others let the program do its first reset, and the
 * expected numbers depend on which one is used. Time moves through the program's own clock, which
 * the tests advance by hand, so animation steps can be counted exactly. Table-driven tests find
 * their control by name through one lookup and then test the pointer before using it.
 */
#include "controls/Artwork.h"
#include "controls/Fonts.h"
#include "support/SceneElements.h"
#include "support/TestProgram.h"

#include <QTest>
#include <QToolButton>

using controls::Sprite;
using platform::GraphicControl;
using platform::ImageControl;

namespace {

// Walks the scene's element list and returns the first control whose name matches exactly, or
// nullptr when none does. Callers have to check the result, since a misspelt name in a table shows
// up only as null. The pointer leads into the given program's scene, so the program must outlive
// its use.
GraphicControl* element(TestProgram& program, const QString& name) {
    for (const auto& e : sceneElements(program.fmMain().scene)) {
        if (name == QLatin1String(e.name)) {
            return e.control;
        }
    }
    return nullptr;
}

// A default QColor is invalid and compares unequal to black, so it can stand for "no transparent
// colour" in the tables.
const QColor kNone;
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

} // namespace

// Qt Test runs a slot once per row of the table filled by the slot of the same name ending in
// _data. The two names must stay in step, and QFETCH finds a column by its name and type.
class TestSceneLayout : public QObject {
    Q_OBJECT

private slots:
    void elementsStandAtTheirPlaces_data();
    void elementsStandAtTheirPlaces();
    void picturesHaveTheirFrames_data();
    void picturesHaveTheirFrames();
    void creationOrderIsTheStacking();
    void captionsFontsHintsAndCursors();
    void couplingsHoldAfterTheFirstReset();
    void wavesLoopFromTheLastFrameToTheFirst();
    void hitShapesMatchWhatIsDrawn_data();
    void hitShapesMatchWhatIsDrawn();
    void ringCentreAnswersThePointer();
};

void TestSceneLayout::elementsStandAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<bool>("shown");
    // Places are left, top, width and height in the form's coordinates. The rows describe the
    // untouched scene, and some of them change with the first reset: the waves start at left 202
    // here but are expected at 210 afterwards.
    const struct {
        const char* name;
        QRect place;
        bool shown;
    } table[] = {
        {"ImgBk", {0, 0, 800, 600}, true},
        {"ImgRing", {112, 415, 46, 51}, true},
        {"ImgBoat", {210, 338, 401, 149}, true},
        {"ImgHook", {13, 88, 92, 67}, true},
        {"ImgCarriage", {27, 28, 58, 60}, true},
        {"btMode", {616, 528, 169, 29}, true},
        {"btExecScript", {616, 560, 169, 29}, true},
        {"btCmdDown", {160, 528, 121, 29}, true},
        {"btCmdUp", {160, 560, 121, 29}, true},
        {"btCmdHook", {296, 528, 113, 29}, true},
        {"btCmdUnhook", {296, 560, 113, 29}, true},
        {"btCmdRight", {424, 528, 110, 29}, true},
        {"btCmdLeft", {424, 560, 110, 29}, true},
        {"btIncRStep", {531, 528, 20, 16}, true},
        {"btDecRStep", {531, 541, 20, 16}, true},
        {"btIncLStep", {531, 560, 20, 16}, true},
        {"btDecLStep", {531, 573, 20, 16}, true},
        {"ImgWaves", {202, 461, 401, 61}, true},
        {"ImgSnubber", {557, 417, 49, 143}, true},
        {"ImgTube", {367, 248, 86, 123}, true},
        {"ImgScriptEdgeL", {600, 56, 26, 425}, false},
        {"ImgSplash", {200, 408, 194, 106}, false},
        {"ImgBrick", {74, 349, 43, 39}, false},
        {"ImgMessage", {200, 152, 313, 73}, false},
        {"LblMessage", {216, 160, 281, 57}, false},
        {"lblWeight", {78, 356, 32, 31}, false},
        {"btRestart", {15, 560, 122, 29}, true},
        {"btParams", {15, 528, 122, 29}, true},
    };
    // The control's name doubles as the row's name, so a failure report says which control is out
    // of place.
    for (const auto& row : table) {
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.place << row.shown;
    }
}

void TestSceneLayout::elementsStandAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(bool, shown);
    TestProgram t(1, false); // as created, before the first task is laid out
    GraphicControl* control = element(t, name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), place);
    QCOMPARE(control->isVisible(), shown);
}

void TestSceneLayout::picturesHaveTheirFrames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // One delay per frame, so the length of this list is also the expected number of frames.
    QTest::addColumn<QList<int>>("delays");
    QTest::addColumn<QColor>("transparent");
    QTest::addColumn<bool>("drawnTransparent");
    const QList<int> still1{0};
    QTest::newRow("backdrop") << "ImgBk" << QSize(800, 600) << still1 << kNone << false;
    QTest::newRow("ring") << "ImgRing" << QSize(46, 51) << QList<int>{0, 0, 0} << kWhite << false;
    QTest::newRow("ship") << "ImgBoat" << QSize(401, 149) << QList<int>(5, 0) << kNone << false;
    QTest::newRow("hook") << "ImgHook" << QSize(92, 67) << QList<int>(7, 20) << kBlack << true;
    // The picture is 410 high while the control is created only 60 high. The control's height
    // follows the hook, so the size here is the picture's and not the control's.
    QTest::newRow("carriage") << "ImgCarriage" << QSize(58, 410) << still1 << kBlack << true;
    QTest::newRow("waves") << "ImgWaves" << QSize(401, 61) << QList<int>(9, 0) << kWhite << true;
    QTest::newRow("bollard") << "ImgSnubber" << QSize(49, 143) << QList<int>(3, 0) << kBlack
                             << true;
    QTest::newRow("funnel") << "ImgTube" << QSize(86, 123) << QList<int>(7, 100) << kBlack << true;
    QTest::newRow("binding") << "ImgScriptEdgeL" << QSize(26, 440) << still1 << kBlack << true;
    QTest::newRow("splash") << "ImgSplash" << QSize(194, 106) << QList<int>(3, 100) << kBlack
                            << true;
    // Thirteen frames: the first has delay 0 and the other twelve have 20.
    QList<int> brick(13, 20);
    brick[0] = 0;
    QTest::newRow("brick") << "ImgBrick" << QSize(43, 39) << brick << kBlack << true;
}

void TestSceneLayout::picturesHaveTheirFrames() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QList<int>, delays);
    QFETCH(QColor, transparent);
    QFETCH(bool, drawnTransparent);
    TestProgram t(1, false);
    // The cast gives null both for an unknown name and for a control that is not an image, so one
    // check covers both.
    auto* image = dynamic_cast<ImageControl*>(element(t, name));
    QVERIFY(image != nullptr);
    // Holds for the pictures with a single frame too, such as the backdrop.
    QVERIFY(image->isAnimated());
    QCOMPARE(image->picture().size(), size);
    // Must come before the loop: a failed QCOMPARE leaves the function, so delays[i] is never read
    // past its end.
    QCOMPARE(image->frameCount(), delays.size());
    QCOMPARE(image->isTransparent(), drawnTransparent);
    for (int i = 0; i < image->frameCount(); ++i) {
        QCOMPARE(image->picture().delay(i), delays[i]);
        // A frame without a transparent colour yields an invalid QColor here, which equals the
        // kNone in the table.
        QCOMPARE(image->picture().transparentColor(i).value_or(QColor()), transparent);
        // Frames may be stored at a higher resolution than they are shown. Dividing by the pixel
        // ratio gives the size on the form: 92 by 102 pixels at ratio 2 count as 46 by 51.
        const QImage& frame = image->picture().frameImage(i);
        QCOMPARE((QSizeF(frame.size()) / frame.devicePixelRatio()).toSize(), size);
    }
}

void TestSceneLayout::creationOrderIsTheStacking() {
    TestProgram t(1, false);
    const auto elements = sceneElements(t.fmMain().scene);
    const auto& order = t.fmMain().stackingOrder();
    // Equal sizes are settled first, because the loop indexes both lists with the same i.
    QCOMPARE(order.size(), elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        QCOMPARE(order[i], elements[i].control);
    }
    // The first reset makes the bricks, then brings the hook and then the bollard on top (of
    // the pictures: the sentences read out to screen readers, which take no room, stand above).
    TestProgram started;
    const auto& stacked = started.fmMain().stackingOrder();
    // Steps down from the topmost control past those with the notification role. With two of them
    // at the end of n controls, top stops at n - 3, the highest picture.
    auto top = static_cast<int>(stacked.size()) - 1;
    while (stacked.at(static_cast<std::size_t>(top))->accessibleRole() ==
           QAccessible::Notification) {
        --top;
    }
    const auto& scene = started.fmMain().scene;
    QCOMPARE(started.fmMain().stackIndex(&scene.ImgSnubber), top);
    QCOMPARE(started.fmMain().stackIndex(&scene.ImgHook), top - 1);
    // Index 0 is the bottom of the stack, so the backdrop stays behind everything else even after
    // the reset has moved controls.
    QCOMPARE(started.fmMain().stackIndex(&scene.ImgBk), 0);
}

void TestSceneLayout::captionsFontsHintsAndCursors() {
    TestProgram t(1, false); // as created: the game state has not restyled anything yet
    auto& scene = t.fmMain().scene;
    // The captions are compared to the letter, including the three leading spaces of the left
    // button.
    const std::pair<controls::TMySpeedButton*, const char*> captions[] = {
        {&scene.btMode, "Записувати програму"}, {&scene.btExecScript, "Виконати програму"},
        {&scene.btCmdDown, "Опустити"},         {&scene.btCmdUp, "Підняти"},
        {&scene.btCmdHook, "Захопити"},         {&scene.btCmdUnhook, "Відпустити"},
        {&scene.btCmdRight, "Вправо на 1"},     {&scene.btCmdLeft, "   Вліво на 1"},
        {&scene.btRestart, "Почати з початку"}, {&scene.btParams, "Параметри . . ."},
    };
    for (const auto& [button, caption] : captions) {
        QCOMPARE(button->caption(), QString::fromUtf8(caption));
        QCOMPARE(button->font().pixelSize(), 12);
        // Compares addresses, so bold is required of the run button and forbidden for the other
        // buttons in the list.
        QCOMPARE(button->font().bold(), button == &scene.btExecScript);
    }
    QCOMPARE(scene.btParams.groupIndex(), 1);
    QVERIFY(scene.btParams.allowAllUp());
    QVERIFY(!scene.ImgMessage.isEnabled());

    QCOMPARE(scene.ImgRing.hint(), QStringLiteral("Нова задача"));
    QCOMPARE(scene.ImgSnubber.hint(), QStringLiteral("Рушати"));
    QCOMPARE(scene.ImgRing.cursor(), Qt::PointingHandCursor);
    QCOMPARE(scene.ImgSnubber.cursor(), Qt::PointingHandCursor);
    QCOMPARE(scene.btClose->geometry(), QRect(781, 0, 20, 22));
    QCOMPARE(scene.btClose->toolTip(), QStringLiteral("Закрити"));
    // The sound switch takes the gantry strip's free end, beside the close button.
    QCOMPARE(scene.btSound->geometry(), QRect(759, 0, 20, 22));
    // The switch covers columns 759 to 778 and the close button begins at 781, which leaves two
    // columns free between them.
    QVERIFY(!scene.btSound->geometry().intersects(scene.btClose->geometry()));

    QCOMPARE(scene.LblMessage.font().pixelSize(), 16);
    QCOMPARE(scene.LblMessage.text(), QStringLiteral("Помилка!"));
    QCOMPARE(scene.lblWeight.font().pixelSize(), 27);
    QVERIFY(scene.lblWeight.font().bold());
    QCOMPARE(scene.lblWeight.color(), QColor(255, 255, 224));
    // Every face we were designed with is found with Cyrillic letters.
    for (const auto face :
         {controls::Face::Arial, controls::Face::CourierNew, controls::Face::ComicSans}) {
        // QFontInfo describes the font that was really matched, while a QFont only repeats what
        // was asked for. That is how a silent fallback to another family is noticed.
        const QFontInfo info(controls::uiFont(face, 12));
        // U+0457 is the Ukrainian letter yi, which a font with only basic Cyrillic may lack.
        QVERIFY2(QFontMetrics(controls::uiFont(face, 12)).inFont(QChar(0x0457)),
                 qPrintable(info.family()));
        QVERIFY2(info.family() != QLatin1String("DejaVu Sans"), qPrintable(info.family()));
    }
}

void TestSceneLayout::couplingsHoldAfterTheFirstReset() {
    TestProgram t;
    auto& scene = t.fmMain().scene;
    QCOMPARE(scene.ImgWaves.left(), 210);
    QCOMPARE(scene.ImgWaves.top(), 461);
    // The carriage and its cable hang on the hook's position. The creation places show the same
    // rule: with the hook at (13, 88), left is 13 + 14 = 27 and height is 88 - 28 = 60.
    QCOMPARE(scene.ImgCarriage.left(), scene.ImgHook.left() + 14);
    QCOMPARE(scene.ImgCarriage.height(), scene.ImgHook.top() - 28);
    // The funnel keeps a fixed offset from the ship: with the ship at (210, 338) it stands at
    // (367, 248).
    QCOMPARE(scene.ImgTube.geometry().topLeft(),
             scene.ImgBoat.geometry().topLeft() + QPoint(157, -90));
}

void TestSceneLayout::wavesLoopFromTheLastFrameToTheFirst() {
    TestProgram t;
    auto& waves = t.fmMain().scene.ImgWaves;
    // The starting frame is read and not assumed, and the modulo covers a start on the last of the
    // nine frames.
    const int before = waves.currentFrame();
    t.clock.advance(100);
    QCOMPARE(waves.currentFrame(), (before + 1) % 9);
    waves.setCurrentFrame(8);
    t.clock.advance(100);
    QCOMPARE(waves.currentFrame(), 0);
    // Steps fall every 100 on the clock, so 450 brings four of them and leaves 50 unused: frame 0
    // goes to frame 4.
    t.clock.advance(450);
    QCOMPARE(waves.currentFrame(), 4);
}

void TestSceneLayout::hitShapesMatchWhatIsDrawn_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("ring") << "ImgRing";
    QTest::newRow("bollard") << "ImgSnubber";
}

void TestSceneLayout::hitShapesMatchWhatIsDrawn() {
    QFETCH(QString, name);
    TestProgram t;
    auto* image = dynamic_cast<ImageControl*>(element(t, name));
    QVERIFY(image != nullptr);
    const bool ring = name == QLatin1String("ImgRing");
    const QColor wall(0x8c, 0x82, 0x76);
    const platform::AnimatedPicture& picture = image->picture();
    const QRect bounds = image->localRect();
    // The plain wall of the ring at rest, a faint shadow around the ring included.
    const auto wallAt = [&](QPoint p) {
        const QColor shown = picture.pixelColor(0, p);
        const int distance = std::abs(shown.red() - wall.red()) +
                             std::abs(shown.green() - wall.green()) +
                             std::abs(shown.blue() - wall.blue());
        return distance <= 20;
    };
    // The wall seen around the ring, reached from the picture's edge; the wall seen through
    // the ring's hole is not reached, and belongs to the ring.
    QList<bool> outside(bounds.width() * bounds.height(), false);
    QList<QPoint> todo;
    for (int y = 0; y < bounds.height(); ++y) {
        for (int x = 0; x < bounds.width(); ++x) {
            if ((x == 0 || y == 0 || x == bounds.width() - 1 || y == bounds.height() - 1) &&
                wallAt({x, y})) {
                outside[y * bounds.width() + x] = true;
                todo.append({x, y});
            }
        }
    }
    // Flood fill from the wall pixels on the border. A pixel is flagged when it is queued, so it
    // enters the list once and the loop ends. Steps go only sideways and up or down, so the fill
    // cannot slip diagonally through a thin line of the ring into its hole.
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + step;
            // The bounds test has to stand first, as it keeps the index inside the list.
            if (bounds.contains(q) && !outside[q.y() * bounds.width() + q.x()] && wallAt(q)) {
                outside[q.y() * bounds.width() + q.x()] = true;
                todo.append(q);
            }
        }
    }
    // What a pupil sees as the ring or the bollard: for the ring whatever is not the wall
    // around it, for the bollard whatever is painted in the frame without the rope.
    const auto drawnAt = [&](QPoint p) {
        if (!bounds.contains(p)) {
            return false;
        }
        return ring ? !outside[p.y() * bounds.width() + p.x()]
                    : picture.pixelColor(2, p) != QColor(kBlack);
    };
    int hits = 0;
    int mismatches = 0; // away from the edges of the drawn shape, where a pixel either way is fine
    for (int y = 0; y < image->height(); ++y) {
        for (int x = 0; x < image->width(); ++x) {
            const QPoint p(x, y);
            const bool hit = image->acceptsPoint(p);
            const bool drawn = drawnAt(p);
            const bool edge =
                drawnAt(p + QPoint(1, 0)) != drawn || drawnAt(p - QPoint(1, 0)) != drawn ||
                drawnAt(p + QPoint(0, 1)) != drawn || drawnAt(p - QPoint(0, 1)) != drawn;
            hits += hit ? 1 : 0;
            mismatches += hit != drawn && !edge ? 1 : 0;
        }
    }
    const int area = image->width() * image->height();
    // Guards against a shape that takes nearly nothing or nearly everything. For 46 by 51 pixels
    // the area is 2346, so 235 to 2110 hits pass.
    QVERIFY2(hits > area / 10 && hits < area * 9 / 10, qPrintable(QString::number(hits)));
    // Fewer than one mismatch per 25 hits: with 1000 hits, 39 pass and 40 fail.
    QVERIFY2(mismatches * 25 < hits,
             qPrintable(QStringLiteral("%1 of %2").arg(mismatches).arg(hits)));
    QVERIFY(!image->acceptsPoint({0, 0}));
    if (!ring) {
        // The rope runs up to the ship from the top-left corner: it is drawn, but not hit.
        int ropeMisses = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 20; ++x) {
                // Frame 0 shows the rope, and black is this picture's transparent colour, so any
                // other colour in the corner is paint.
                const bool rope = picture.pixelColor(0, {x, y}) != QColor(kBlack);
                ropeMisses += rope && !image->acceptsPoint({x, y}) ? 1 : 0;
            }
        }
        QVERIFY(ropeMisses > 10);
    }
}

// A child aims at the middle of the ring: the hole lights the ring and takes the click, and
// crossing the ring the light stays on over the hole instead of flickering.
void TestSceneLayout::ringCentreAnswersThePointer() {
    TestProgram t;
    auto& ring = t.fmMain().scene.ImgRing;
    const QPoint centre(23, 33); // the middle of the ring's hole
    // Mouse positions are given to the form, so points inside the ring need its top-left corner
    // added.
    const QPoint origin = ring.geometry().topLeft();
    QCOMPARE(ring.currentFrame(), 0);
    int lightChanges = 0;
    // Read before the pointer arrives, so lighting up on entry counts as the one change. A light
    // that went out over the hole and came back would give three.
    int last = ring.currentFrame();
    for (int x = 7; x <= 39; ++x) { // from the ring's left side to its right side
        QTest::mouseMove(&t.fmMain(), origin + QPoint(x, centre.y()));
        QCOMPARE(t.fmMain().cursor().shape(), Qt::PointingHandCursor);
        lightChanges += ring.currentFrame() != last ? 1 : 0;
        last = ring.currentFrame();
    }
    QCOMPARE(lightChanges, 1); // lit on entering, and never put out over the hole
    QTest::mouseMove(&t.fmMain(), origin + centre);
    QCOMPARE(ring.currentFrame(), 1);
    // Compares what the form really paints with the lit frame, so a frame number that changed
    // without a matching picture on screen would fail.
    QCOMPARE(t.fmMain().grab().toImage().pixelColor(origin + centre),
             ring.picture().pixelColor(1, centre));

    // Pressed in the middle and held a while before the release: a new task.
    const model::TTask before = t.game().CurrentTask;
    QTest::mousePress(&t.fmMain(), Qt::LeftButton, {}, origin + centre);
    t.clock.advance(300);
    QTest::mouseRelease(&t.fmMain(), Qt::LeftButton, {}, origin + centre);
    QCOMPARE_NE(t.game().CurrentTask, before);
    // The new task must also have been laid out on the quay, not just stored as the current one.
    QCOMPARE(quayWeights(t.world()), t.game().CurrentTask.Piles);
}

QTEST_MAIN(TestSceneLayout)
#include "tst_scenelayout.moc"
