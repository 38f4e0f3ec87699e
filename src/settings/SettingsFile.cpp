/*
 * Connects the parameters panel to the settings file. Saving gathers the panel's readings into one
 * StoredSettings, encodes it in memory and hands the bytes over in a single write before the
 * commit. Loading wraps the open file in read and skip callbacks for the decoder, then passes on
 * just the values that were present.
 */
#include "SettingsFile.h"

#include "SettingsCodec.h"
#include "TfmParams.h"
#include "files/GameFile.h"

namespace settings {

namespace {

// Reads the file's next bytes until the buffer is full, the file ends or reading fails.
std::size_t readFrom(QFile& file, std::span<std::uint8_t> into) {
    std::size_t done = 0;
    while (done < into.size()) {
        const qint64 got = file.read(reinterpret_cast<char*>(into.data() + done),
                                     static_cast<qint64>(into.size() - done));
        // Zero means the end of the file and a negative result an error; a short positive read
        // just goes round again.
        if (got <= 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

bool skipIn(QFile& file, std::uint64_t count) {
    const qint64 left = file.size() - file.pos();
    // The remaining length is checked first because QFile can seek past the end without failing.
    // The sign test must precede the cast, which would turn a negative remainder into a huge one.
    return left >= 0 && count <= static_cast<std::uint64_t>(left) &&
           file.seek(file.pos() + static_cast<qint64>(count));
}

} // namespace

void SaveSettings(const TfmParams& params, bool scriptVisible,
                  const std::vector<model::TCommand>& script, const QString& path) {
    const StoredSettings settings{params.BrickCount(), params.MaxWeight(), params.speed(),
                                  scriptVisible, script};
    const std::vector<std::uint8_t> bytes = encodeSettings(settings);

    files::GameFileReplacement file(path);
    file.write(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    file.commit();
}

std::optional<bool> LoadSettings(TfmParams& params, const QString& path) {
    ReadSettings read;
    // Without a file, read stays empty: no setter runs and the result is nullopt.
    if (const std::unique_ptr<QFile> file = files::openGameFile(path)) {
        read =
            decodeSettings({[&file](std::span<std::uint8_t> into) { return readFrom(*file, into); },
                            [&file](std::uint64_t count) { return skipIn(*file, count); }});
    }

    // As the fields take them: each value into range, and the weight kept reachable.
    if (read.brickCount) {
        params.setBrickCount(*read.brickCount);
    }
    if (read.maxWeight) {
        params.setMaxWeight(*read.maxWeight);
    }
    if (read.speed) {
        params.setSpeed(*read.speed);
    }
    return read.scriptVisible;
}

} // namespace settings
