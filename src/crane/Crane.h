#pragma once

#include <QString>

namespace model {
struct GameState;
class World;
} // namespace model
namespace controls {
struct Scene;
}
namespace harbour {
class Harbour;
struct RecordedPlaces;
} // namespace harbour

namespace crane {

class CraneMoments;
class CraneReports;
class Hook;
class Mishaps;
class Motion;

// The crane's one entry point for the buttons, the keys and the pupil's programs alike:
// checks a command against the crane's state, reports a refusal, or carries it out.
class Crane {
public:
    struct Parts {
        controls::Scene& scene;
        const harbour::RecordedPlaces& places;
        model::World& world;
        harbour::Harbour& harbour;
        Hook& hook;
        Mishaps& mishaps;
        Motion& motion;
        model::GameState& state;
        CraneReports& reports;
        CraneMoments& moments;
    };
    explicit Crane(const Parts& parts) : p_(parts) {}

    // Does nothing while another action is under way; the fixed lines of a program are
    // not the crane's and change nothing.
    void DoCommand(int code, int arg);
    // A paced wait that is an action of its own, as a command is.
    void Pause(int ms);

private:
    template <typename Body> void asAction(Body&& body);
    void dispatch(int code, int arg);
    void ReportCommandError(const QString& text);
    void MoveCrane(int n);
    void LowerHook();
    void RaiseHook();
    void GrabBrick();
    void ReleaseBrick();
    void placeReleasedBrick();
    // The ship in port settles under its load.
    void rebalance();

    Parts p_;
    bool succeeded_ = false;
};

} // namespace crane
