#pragma once

namespace crane {
class Hook;
}
namespace harbour {
class Harbour;
}

namespace app {

class TfmMain;

// Puts every picture of the scene where a task starts: a picture for each crate where the
// world says it stands, the hook up over the first column with its grip open, the ship
// upright at its berth, the bollard ready and nothing blinking.
class SceneLayout {
public:
    struct Parts {
        TfmMain& fmMain;
        harbour::Harbour& harbour;
        crane::Hook& hook;
    };
    explicit SceneLayout(const Parts& parts) : p_(parts) {}

    void layOutTask();

private:
    Parts p_;
};

} // namespace app
