/*
 * Builds a whole game on a manual clock and plays it through Qt's mouse and key events. The
 * constructor wires in the temporary folder, the scripted file answers and the watchdog, and only
 * then shows the window. Calls such as click and key act at once, while those ending in Later only
 * put events on the clock, which arrive as test time moves on. An answer to a message is therefore
 * scheduled before the action that brings the message up.
 */
#include "TestProgram.h"

#include "model/Commands.h"

#include <QApplication>
#include <QTest>

TestProgram::TestProgram(std::uint32_t seed, bool show)
    : program_(
          std::make_unique<app::Program>(clock, std::make_unique<model::StdRandomSource>(seed))) {
    program_->loop.setApplicationActiveOverride(true);
    watchdog_ = std::make_unique<Watchdog>(clock, *program_);
    // The paths and the chooser are set before the window is shown, because the game starts then.
    program_->settingsPath = folder.filePath(QStringLiteral("Kranvik.ini"));
    program_->soundChoicePath = folder.filePath(QStringLiteral("sound.ini"));
    auto chooser = std::make_unique<ScriptedFileChooser>();
    // Ownership passes to programFiles below; `files` stays as a plain pointer for scripting
    // answers.
    files = chooser.get();
    program_->programFiles.setChooser(std::move(chooser));
    if (show) {
        // Showing the window activates it, and the first activation starts the game.
        program_->fmMain.show();
        if (!QTest::qWaitForWindowActive(&program_->fmMain)) {
            QTest::qFail("the main window was not activated", __FILE__, __LINE__);
        }
    }
}

TestProgram::~TestProgram() {
    // The timers go before the program, since both reach into it when they fire.
    dismisser_.reset();
    watchdog_.reset();
    program_.reset();
}

void TestProgram::dismissEvery(std::uint32_t ms) {
    // The old timer goes first, so a new interval replaces it and 0 leaves none.
    dismisser_.reset();
    if (ms > 0) {
        dismisser_ = std::make_unique<platform::PeriodicTimer>(clock, static_cast<int>(ms), [this] {
            QTest::mouseClick(&program_->fmMain, Qt::RightButton, {}, kSky);
        });
        dismisser_->setEnabled(true);
    }
}

QPoint TestProgram::hotSpot(const platform::GraphicControl& control) {
    // The point nearest the middle that belongs to the control's shape (a ring has a hole).
    const QPoint middle = control.localRect().center();
    // Stays the middle if the control accepts no point at all.
    QPoint best = middle;
    int bestDistance = -1;
    for (int y = 0; y < control.height(); ++y) {
        for (int x = 0; x < control.width(); ++x) {
            const int distance = (QPoint(x, y) - middle).manhattanLength();
            // On equal distance the first point found wins, scanning from the top row: if a 5 by 5
            // control refuses only its middle (2, 2), the answer is (2, 1).
            if (control.acceptsPoint({x, y}) && (bestDistance < 0 || distance < bestDistance)) {
                best = {x, y};
                bestDistance = distance;
            }
        }
    }
    return control.geometry().topLeft() + best;
}

void TestProgram::click(const platform::GraphicControl& control, Qt::MouseButton button) {
    QTest::mouseClick(&program_->fmMain, button, {}, hotSpot(control));
}

void TestProgram::key(int key, Qt::KeyboardModifiers modifiers) {
    // Keys go where a pupil's would: to the widget with the focus, or to the main window if none
    // has it.
    QWidget* target =
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &program_->fmMain;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

void TestProgram::keysTo(int column) {
    // The position is read again after each key. The column must be one the crane can reach, as
    // the loops end only there.
    while (program_->world.CranePos() < column) {
        key(Qt::Key_Right);
    }
    while (program_->world.CranePos() > column) {
        key(Qt::Key_Left);
    }
}

void TestProgram::carryByKeys(int from, int to) {
    keysTo(from);
    key(Qt::Key_Down);
    // Space both grabs and lets go, so the crane must arrive here empty.
    key(Qt::Key_Space);
    key(Qt::Key_Up);
    keysTo(to);
    key(Qt::Key_Down);
    key(Qt::Key_Space);
    key(Qt::Key_Up);
}

void TestProgram::layOut(const std::array<std::vector<int>, 3>& piles) {
    // The task is replaced first, so that the reset finds the new piles.
    program_->game.CurrentTask = model::TTask{piles};
    program_->game.ResetScene();
}

void TestProgram::clickLater(std::uint32_t ms, QPoint at, Qt::MouseButton button) {
    clock.schedule(ms,
                   [this, at, button] { QTest::mouseClick(&program_->fmMain, button, {}, at); });
}

void TestProgram::holdLater(std::uint32_t ms, QPoint at, std::uint32_t heldMs,
                            Qt::MouseButton button) {
    clock.schedule(ms, [this, at, button] {
        // Sent to the window handle, so that Qt itself finds the widget under the point.
        QTest::mousePress(program_->fmMain.windowHandle(), button, {}, at);
    });
    clock.schedule(ms + heldMs, [this, at, button] {
        QTest::mouseRelease(program_->fmMain.windowHandle(), button, {}, at);
    });
}

void TestProgram::keyLater(std::uint32_t ms, int key, std::uint32_t heldMs) {
    // Looked up when each event fires, not when it is scheduled: the focus may have moved by then,
    // even between press and release.
    const auto target = [this] {
        return QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                      : static_cast<QWidget*>(&program_->fmMain);
    };
    clock.schedule(ms, [target, key] { QTest::keyPress(target(), static_cast<Qt::Key>(key)); });
    clock.schedule(ms + heldMs,
                   [target, key] { QTest::keyRelease(target(), static_cast<Qt::Key>(key)); });
}

std::array<std::vector<int>, 3> quayWeights(const model::World& world) {
    std::array<std::vector<int>, 3> piles;
    for (int p = 1; p <= 3; ++p) {
        for (const model::Crate& crate : world.column(p).Bricks) {
            // Columns count from 1 and the array from 0, so column 3 goes to index 2.
            piles.at(static_cast<std::size_t>(p - 1)).push_back(crate.weight);
        }
    }
    return piles;
}

void TestProgram::recordByButtons(const QList<QPair<int, int>>& lines) {
    auto& s = program_->fmMain.scene;
    // The button toggles, so clicking it while already recording would stop the recording.
    if (program_->rules.mode() == rules::Mode::Direct) {
        click(s.btMode);
    }
    for (const auto& [code, arg] : lines) {
        if (code == model::cmdRight || code == model::cmdLeft) {
            const bool right = code == model::cmdRight;
            auto& button = right ? s.btCmdRight : s.btCmdLeft;
            const auto step = [this, right] {
                return right ? program_->rules.rightStep() : program_->rules.leftStep();
            };
            // The step is read back from the rules after each click: from 1 to 8 takes seven
            // clicks. The wanted step must lie within the range the arrows allow.
            while (step() < arg) {
                click(right ? s.btIncRStep : s.btIncLStep);
            }
            while (step() > arg) {
                click(right ? s.btDecRStep : s.btDecLStep);
            }
            click(button);
        } else {
            // Indexed by the command code, so the order must follow the codes, and only codes 0 to
            // 3 may come here.
            const platform::GraphicControl* buttons[] = {&s.btCmdDown, &s.btCmdUp, &s.btCmdHook,
                                                         &s.btCmdUnhook};
            click(*buttons[code]);
        }
    }
}
