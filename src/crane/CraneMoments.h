#pragma once

#include <QtGlobal>
#include <cstdint>

namespace crane {

// The moments of the crane's work and of the voyages, told as they happen to whatever
// follows them: the game's sounds. Each call returns at once; nothing may wait in it.
class CraneMoments {
public:
    enum class Moment : std::uint8_t {
        GripClosing,   // the jaws start to close
        GripOpening,   // the jaws start to open
        CrateSetDown,  // a crate let go comes to rest on a pile or in a hold
        CrateInSea,    // a crate falls into the sea
        CrateInFunnel, // a crate falls into the funnel, to be thrown out
        Refused,       // a command the crane cannot carry out
        ShipSails,     // the balanced ship casts off
        ShipSailedOff, // the ship has left the harbour
        ShipHeels,     // the uneven ship heels over
        ShipSank,      // the ship has gone down
    };
    // What travels: the carriage along the gantry, or the hook on its cables.
    enum class Travel : std::uint8_t { Carriage, Cable };

    CraneMoments() = default;
    Q_DISABLE_COPY_MOVE(CraneMoments)
    virtual ~CraneMoments() = default;

    virtual void happened(Moment moment) = 0;
    // From the travel's first step until it stops, however it stops.
    virtual void travelStarted(Travel travel) = 0;
    virtual void travelStopped(Travel travel) = 0;
};

} // namespace crane
