#include "SceneWords.h"

#include "model/Columns.h"
#include "model/GameState.h"
#include "model/World.h"

#include <QCoreApplication>
#include <QStringList>

namespace rules::words {

namespace {

QString weightList(const std::vector<model::Crate>& crates) {
    QStringList weights;
    for (const model::Crate& crate : crates) {
        weights << QString::number(crate.weight);
    }
    //: Between the weights of a list of crates ("2, 5, 1").
    return weights.join(QCoreApplication::translate("SceneWords", ", "));
}

// A pile's crates, bottom first, or that it is empty.
QString pile(const model::TColumn& column) {
    //: A pile or hold column with no crate.
    return column.Bricks.empty() ? QCoreApplication::translate("SceneWords", "порожньо")
                                 : weightList(column.Bricks);
}

QString placeName(int position) {
    if (model::isQuay(position)) {
        //: The part of the harbour a column belongs to: columns 1 to 3.
        return QCoreApplication::translate("SceneWords", "причал");
    }
    if (model::isFunnel(position)) {
        //: Column 8, the ship's funnel.
        return QCoreApplication::translate("SceneWords", "труба корабля");
    }
    if (position >= model::kLeftHoldFirst && position <= model::kLeftHoldLast) {
        return QCoreApplication::translate("SceneWords", "лівий трюм");
    }
    if (position >= model::kRightHoldFirst && position <= model::kRightHoldLast) {
        return QCoreApplication::translate("SceneWords", "правий трюм");
    }
    //: Columns over open water, where a crate let go is lost.
    return QCoreApplication::translate("SceneWords", "вода");
}

// The column's place and, where crates can stand, what stands there.
QString columnContent(const model::World& world, int position) {
    QString place = placeName(position);
    if (!model::isQuay(position) && !model::isHold(position)) {
        return place;
    }
    const auto& crates = world.column(position).Bricks;
    if (crates.empty()) {
        //: A column's place and that nothing stands there: "причал: порожньо".
        return QCoreApplication::translate("SceneWords", "%1: порожньо").arg(place);
    }
    if (crates.size() == 1) {
        //: A column's place and the weight of its one crate: "лівий трюм: вантаж 4".
        return QCoreApplication::translate("SceneWords", "%1: вантаж %2")
            .arg(place, weightList(crates));
    }
    //: A column's place and its crates' weights, bottom first: "причал: вантажі 2, 5".
    return QCoreApplication::translate("SceneWords", "%1: вантажі %2")
        .arg(place, weightList(crates));
}

QString hook(const model::World& world) {
    if (const auto& carried = world.Carried()) {
        const QString weight = QString::number(carried->weight);
        return world.HookLowered()
                   ? QCoreApplication::translate("SceneWords", "Гак опущено, несе вантаж %1.")
                         .arg(weight)
                   : QCoreApplication::translate("SceneWords", "Гак піднято, несе вантаж %1.")
                         .arg(weight);
    }
    return world.HookLowered() ? QCoreApplication::translate("SceneWords", "Гак опущено.")
                               : QCoreApplication::translate("SceneWords", "Гак піднято.");
}

QString columnLine(const model::World& world, int position) {
    //: One column of a pile or hold and its crates, bottom first: "Стовпець 2: 3, 1."
    return QCoreApplication::translate("SceneWords", "Стовпець %1: %2.")
        .arg(position)
        .arg(pile(world.column(position)));
}

// A hold's weight and the columns in it that hold crates.
QString holdInFull(const model::World& world, int first, int last, const QString& weighs,
                   const QString& empty) {
    if (world.CountBricks(first, last) == 0) {
        return empty;
    }
    QStringList parts{weighs.arg(world.WeightSum(first, last))};
    for (int position = first; position <= last; ++position) {
        if (world.column(position).Count() > 0) {
            parts << columnLine(world, position);
        }
    }
    return parts.join(QLatin1Char(' '));
}

QString heel(const model::World& world) {
    if (world.Tilt() < -1 || world.Tilt() > 1) {
        return QCoreApplication::translate("SceneWords", "Корабель перекинувся.");
    }
    if (world.Tilt() < 0) {
        return QCoreApplication::translate("SceneWords", "Корабель нахилився ліворуч.");
    }
    if (world.Tilt() > 0) {
        return QCoreApplication::translate("SceneWords", "Корабель нахилився праворуч.");
    }
    return QCoreApplication::translate("SceneWords", "Корабель стоїть рівно.");
}

QString lost(const std::vector<model::Crate>& crates) {
    if (crates.empty()) {
        return {};
    }
    if (crates.size() == 1) {
        //: The weight of the one crate lost at sea.
        return QCoreApplication::translate("SceneWords", "У воді вантаж %1.")
            .arg(weightList(crates));
    }
    //: The weights of the crates lost at sea.
    return QCoreApplication::translate("SceneWords", "У воді вантажі %1.").arg(weightList(crates));
}

} // namespace

QString crane(const model::World& world) {
    //: Said after every crane command: the column the crane is over (the numbers on the
    //: gantry) and its place: "Кран над стовпцем 6, лівий трюм: вантаж 2."
    return QCoreApplication::translate("SceneWords", "Кран над стовпцем %1, %2.")
               .arg(world.CranePos())
               .arg(columnContent(world, world.CranePos())) +
           QLatin1Char(' ') + hook(world);
}

QString quay(const model::World& world) {
    //: Before the quay's three piles are told, each from its bottom crate up.
    QStringList parts{QCoreApplication::translate("SceneWords", "На причалі, знизу вгору.")};
    for (int position = 1; position <= 3; ++position) {
        parts << columnLine(world, position);
    }
    return parts.join(QLatin1Char(' '));
}

QString holds(const model::World& world) {
    //: What the two holds weigh, said when the ship's load changes.
    QString said =
        QCoreApplication::translate("SceneWords", "Лівий трюм важить %1, правий трюм важить %2.")
            .arg(world.leftHoldWeight())
            .arg(world.rightHoldWeight());
    if (world.Balanced()) {
        //: Every crate is aboard and the holds weigh the same: the ship may be sent off.
        said += QLatin1Char(' ') +
                QCoreApplication::translate("SceneWords", "Усі вантажі на борту, трюми рівні.");
    }
    return said;
}

QString change(const model::World& told, const model::World& now) {
    QStringList parts{crane(now)};
    const auto& lostBefore = told.LostBricks();
    const auto& lostNow = now.LostBricks();
    if (lostNow.size() > lostBefore.size()) {
        for (auto it = lostNow.begin() + static_cast<std::ptrdiff_t>(lostBefore.size());
             it != lostNow.end(); ++it) {
            //: A crate let go over the water or thrown out of the funnel.
            parts << QCoreApplication::translate("SceneWords", "Вантаж %1 упав у воду.")
                         .arg(int{it->weight});
        }
    }
    if (told.leftHoldWeight() != now.leftHoldWeight() ||
        told.rightHoldWeight() != now.rightHoldWeight()) {
        parts << holds(now);
    }
    return parts.join(QLatin1Char(' '));
}

QString whole(const model::World& world, const model::GameState& state) {
    QStringList parts{crane(world), quay(world)};
    //: %1: the weight of the crates in the left hold.
    parts << holdInFull(world, model::kLeftHoldFirst, model::kLeftHoldLast,
                        QCoreApplication::translate("SceneWords", "Лівий трюм важить %1."),
                        QCoreApplication::translate("SceneWords", "Лівий трюм порожній."));
    //: %1: the weight of the crates in the right hold.
    parts << holdInFull(world, model::kRightHoldFirst, model::kRightHoldLast,
                        QCoreApplication::translate("SceneWords", "Правий трюм важить %1."),
                        QCoreApplication::translate("SceneWords", "Правий трюм порожній."));
    if (state.InPort) {
        parts << heel(world);
        if (world.Balanced()) {
            parts << QCoreApplication::translate("SceneWords",
                                                 "Усі вантажі на борту, трюми рівні.");
        }
    } else if (world.Tilt() < -1 || world.Tilt() > 1) {
        parts << heel(world);
    } else {
        //: After a balanced ship has sailed.
        parts << QCoreApplication::translate("SceneWords", "Корабель вирушив з порту.");
    }
    if (const QString inWater = lost(world.LostBricks()); !inWater.isEmpty()) {
        parts << inWater;
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace rules::words
