/*
 * Plays the game's sounds through Qt, with one effect for each sound, held at the index
 * sound::indexOf() gives. The constructor starts loading them all; play() and stop() then act on
 * the effect at that index, and ready() tells when loading is done. A message filter for the whole
 * process is installed along the way.
 */
#include "QtSink.h"

#include <QString>
#include <QUrl>
#include <algorithm>
#include <array>
#include <mutex>

namespace audio {

using sound::Sound;

QtSink::QtSink() {
    // Comes before the first effect is made, so that what the backend says while starting is
    // filtered too.
    quietenSoundServerMessages();
    for (const Sound sound : sound::allSounds()) {
        auto& effect = effects_.at(sound::indexOf(sound));
        effect = std::make_unique<QSoundEffect>();
        if (sound::loops(sound)) {
            effect->setLoopCount(QSoundEffect::Infinite);
        }
        effect->setSource(
            QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(QLatin1String(sound::nameOf(sound)))));
    }
}

QtSink::~QtSink() = default;

void QtSink::play(Sound sound) {
    QSoundEffect& effect = *effects_.at(sound::indexOf(sound));
    if (sound::loops(sound) || effect.isLoaded()) {
        effect.play();
    }
}

void QtSink::stop(Sound sound) {
    effects_.at(sound::indexOf(sound))->stop();
}

bool QtSink::ready() const {
    // One sound that fails to load keeps this false for good.
    return std::all_of(effects_.begin(), effects_.end(),
                       [](const auto& effect) { return effect->isLoaded(); });
}

namespace {

QtMessageHandler previousHandler = nullptr;

// What Qt Multimedia's PulseAudio backend says, in its default category, when there is no
// server, when the server goes away, or when it has no device.
bool aboutTheSoundServer(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) {
        return false;
    }
    // Warnings and worse in this category are dropped whatever they say; the texts below catch
    // those logged under another category.
    if (context.category != nullptr &&
        QLatin1String(context.category).startsWith(QLatin1String("qt.multimedia"))) {
        return true;
    }
    static const std::array kTexts{
        QLatin1String("PulseAudioService:"), QLatin1String("No audio device detected"),
        QLatin1String("Stream error:"),      QLatin1String("QAudioSink"),
        QLatin1String("QSoundEffect"),       QLatin1String("pa_context"),
    };
    return std::any_of(kTexts.begin(), kTexts.end(),
                       [&](QLatin1String text) { return message.contains(text); });
}

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (aboutTheSoundServer(type, context, message)) {
        return;
    }
    // Qt hands back its own default handler when none was installed before.
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}

} // namespace

void quietenSoundServerMessages() {
    static std::once_flag once;
    // Once only: a second installation would get filter() back as the previous handler, and each
    // message passed on would then call it without end.
    std::call_once(once, [] { previousHandler = qInstallMessageHandler(filter); });
}

} // namespace audio

// The module's one entry, found by sound::DeviceLoader.
extern "C" Q_DECL_EXPORT sound::Sink* kranvik_audio_sink() {
    // The sink is made with new and not kept here, so deleting it falls to the caller.
    return new audio::QtSink();
}
