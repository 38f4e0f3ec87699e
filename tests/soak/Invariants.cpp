#include "Invariants.h"

#include "app/Program.h"
#include "harbour/TBrick.h"
#include "script/Commands.h"
#include "script/ScriptList.h"
#include "script/TfmScript.h"

#include <set>

namespace {

constexpr int kMostBricksInAColumn = 10;

bool alwaysEmpty(int column) { return column == 4 || column == 8 || column >= 12; }

void checkBricks(app::Program& p, QStringList& broken) {
    const harbour::Harbour& h = p.harbour;
    std::set<const harbour::TBrick*> owned;
    const auto own = [&](const harbour::TBrick* brick, const QString& owner) {
        if (brick == nullptr) {
            broken << QStringLiteral("%1 holds an empty brick slot").arg(owner);
        } else if (!owned.insert(brick).second) {
            broken << QStringLiteral("a brick of %1 has a second owner").arg(owner);
        }
    };

    int inColumns = 0;
    for (int c = 1; c <= harbour::Harbour::kColumnCount; ++c) {
        const harbour::TColumn& column = h.Column(c);
        const QString owner = QStringLiteral("column %1").arg(c);
        for (const auto& brick : column.Bricks) {
            own(brick.get(), owner);
        }
        inColumns += column.Count();
        if (column.Count() > kMostBricksInAColumn) {
            broken << QStringLiteral("column %1 holds %2 bricks, more than %3")
                          .arg(c)
                          .arg(column.Count())
                          .arg(kMostBricksInAColumn);
        }
        if (alwaysEmpty(c) && column.Count() != 0) {
            broken << QStringLiteral("column %1, where no brick can stand, holds %2")
                          .arg(c)
                          .arg(column.Count());
        }
    }
    if (h.Carried) {
        own(h.Carried.get(), QStringLiteral("the hook"));
    }
    for (const auto& brick : h.LostBricks) {
        own(brick.get(), QStringLiteral("the lost bricks"));
    }
    const int carried = h.Carried ? 1 : 0;
    const auto lost = static_cast<int>(h.LostBricks.size());
    if (inColumns + carried + lost != h.TotalBricks) {
        broken << QStringLiteral("%1 bricks in the columns + %2 carried + %3 lost do not make "
                                 "TotalBricks %4")
                      .arg(inColumns)
                      .arg(carried)
                      .arg(lost)
                      .arg(h.TotalBricks);
    }

    std::set<const harbour::TBrick*> onScene;
    for (const platform::GraphicControl* control : p.fmMain.stackingOrder()) {
        if (const auto* brick = dynamic_cast<const harbour::TBrick*>(control)) {
            onScene.insert(brick);
        }
    }
    if (static_cast<int>(onScene.size()) != h.TotalBricks) {
        broken << QStringLiteral("%1 brick controls on the main window for TotalBricks %2")
                      .arg(onScene.size())
                      .arg(h.TotalBricks);
    }
    if (onScene != owned) {
        broken << QStringLiteral("the brick controls on the main window are not the bricks the "
                                 "harbour owns");
    }
}

void checkScript(app::Program& p, QStringList& broken) {
    const auto& entries = p.fmScript->store().entries();
    const int count = static_cast<int>(entries.size());
    if (count < 3) {
        broken << QStringLiteral("the script has %1 lines, fewer than its three fixed ones").arg(count);
    } else {
        if (entries.front().Code != script::cmdHeader) {
            broken << QStringLiteral("script line 0 has code %1, not the header").arg(entries.front().Code);
        }
        if (entries.at(1).Code != script::cmdBegin) {
            broken << QStringLiteral("script line 1 has code %1, not \"початок\"").arg(entries.at(1).Code);
        }
        if (entries.back().Code != script::cmdEnd) {
            broken << QStringLiteral("the last script line has code %1, not \"кінець\"")
                          .arg(entries.back().Code);
        }
        for (int i = 2; i < count - 1; ++i) {
            const int code = entries.at(static_cast<std::size_t>(i)).Code;
            if (code > script::cmdLeft) {
                broken << QStringLiteral("script line %1 has code %2, not a crane command").arg(i).arg(code);
            }
        }
    }
    const script::ScriptList& list = *p.fmScript->lbScript;
    if (list.count() != count) {
        broken << QStringLiteral("the script list shows %1 lines for %2 in the store").arg(list.count()).arg(count);
    }
    if (list.itemIndex() < -1 || list.itemIndex() >= list.count()) {
        broken << QStringLiteral("the script list selects line %1 of %2").arg(list.itemIndex()).arg(list.count());
    }
}

// Nothing that an action shows or switches off only for its own duration is left behind.
void checkNothingLeftOver(app::Program& p, QStringList& broken) {
    if (p.state.BusyDepth > 0) {
        broken << QStringLiteral("BusyDepth is %1 with nothing under way").arg(p.state.BusyDepth);
    }
    if (!p.loop.hints().isOn()) {
        broken << QStringLiteral("the hints are still off with nothing under way");
    }
    // A closing program leaves a run where it was cut off.
    if (p.loop.isTerminating()) {
        return;
    }
    if (p.state.Running) {
        broken << QStringLiteral("a script run is still marked as running with nothing under way");
    }
    if (!p.fmScript->isEnabled()) {
        broken << QStringLiteral("the script window is still disabled with no run under way");
    }
    if (p.fmMain.scene.ImgSplash.isVisible()) {
        broken << QStringLiteral("the splash is still shown with nothing under way");
    }
    if (p.fmMain.scene.ImgBrick.isVisible()) {
        broken << QStringLiteral("the floating crate is still shown with nothing under way");
    }
}

} // namespace

QStringList brokenInvariants(app::Program& p, Moment moment) {
    QStringList broken;
    if (p.state.BusyDepth < 0) {
        broken << QStringLiteral("BusyDepth is negative: %1").arg(p.state.BusyDepth);
    }
    if (p.loop.isTerminating()) {
        // A closing program drops its actions where they stand; only what the guards put
        // back on the way out is still owed.
        if (moment == Moment::AtTop) {
            checkNothingLeftOver(p, broken);
        }
        return broken;
    }
    checkBricks(p, broken);
    const harbour::Harbour& h = p.harbour;
    if (h.CranePos < 1 || h.CranePos > harbour::Harbour::kColumnCount) {
        broken << QStringLiteral("CranePos %1 is outside 1..14").arg(h.CranePos);
    }
    if (h.Tilt() < -2 || h.Tilt() > 2) {
        broken << QStringLiteral("Tilt %1 is outside -2..2").arg(h.Tilt());
    }
    checkScript(p, broken);
    if (moment == Moment::AtTop) {
        checkNothingLeftOver(p, broken);
    }
    return broken;
}
