/*
 * Gathers the texts afresh on each call, so a caller that switches the language must call again.
 */
#include "GameMessages.h"

#include "app/presentation/Texts.h"
#include "crane/CraneTexts.h"

QStringList gameMessages() {
    using rules::Refusal;
    // The list is kept by hand: a message added to the game is covered only once it is entered
    // here.
    return {
        crane::texts::refusal(Refusal::Lower),
        crane::texts::refusal(Refusal::Raise),
        crane::texts::refusal(Refusal::Grab),
        crane::texts::refusal(Refusal::Release),
        crane::texts::refusal(Refusal::Move),
        crane::texts::capsized(),
        crane::texts::sailedAway(),
        app::texts::notAllLoadedYet(),
        app::texts::notAllLoadedAtTheEnd(),
        app::texts::emptyProgram(),
        app::texts::programFaulted(),
        app::texts::recordingMode(),
    };
}
