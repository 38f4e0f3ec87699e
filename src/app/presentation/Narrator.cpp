/*
 * Makes sentences about the world and has the host announce them. Those about the world go through
 * tellWorld, which renews told_, so the next tellCommand compares with the world as last spoken;
 * program lines and other sentences leave told_ alone.
 */
#include "Narrator.h"

#include "platform/ControlHost.h"
#include "rules/SceneWords.h"

namespace app {

void Narrator::tellCommand() {
    tellWorld(rules::words::change(told_, world_));
}

void Narrator::tellTask() {
    tellWorld(rules::words::quay(world_) + QLatin1Char(' ') + rules::words::crane(world_));
}

void Narrator::tellScene() {
    tellWorld(rules::words::whole(world_, state_));
}

void Narrator::tellLine(const QString& line) {
    if (!line.trimmed().isEmpty()) {
        host_.announce(line.trimmed());
    }
}

void Narrator::tell(const QString& sentence) {
    host_.announce(sentence);
}

void Narrator::tellWorld(const QString& sentence) {
    // The caller has already built the sentence from the old told_, so replacing it here loses no
    // change.
    told_ = world_;
    host_.announce(sentence);
}

} // namespace app
