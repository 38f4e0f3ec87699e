#include "SettingsFile.h"

#include "SettingsCodec.h"
#include "TfmParams.h"

#include <QFile>
#include <QSaveFile>
#include <QSlider>
#include <algorithm>

namespace settings {

namespace {

std::vector<StoredEntry> toStored(const std::vector<script::TCommand>& script) {
    std::vector<StoredEntry> stored;
    stored.reserve(script.size());
    std::ranges::transform(script, std::back_inserter(stored), [](const script::TCommand& c) {
        return StoredEntry{c.Code, c.Arg};
    });
    return stored;
}

std::vector<script::TCommand> fromStored(const std::vector<StoredEntry>& stored) {
    std::vector<script::TCommand> script;
    script.reserve(stored.size());
    std::ranges::transform(stored, std::back_inserter(script), [](const StoredEntry& e) {
        return script::TCommand{e.code, e.arg};
    });
    return script;
}

// Reads the file's next bytes until the buffer is full, the file ends or reading fails.
std::size_t readFrom(QFile& file, std::span<std::uint8_t> into) {
    std::size_t done = 0;
    while (done < into.size()) {
        const qint64 got = file.read(reinterpret_cast<char*>(into.data() + done),
                                     static_cast<qint64>(into.size() - done));
        if (got <= 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

} // namespace

void SaveSettings(const SettingsContext& context, const QString& path) {
    const StoredSettings settings{context.params.BrickCount(), context.params.MaxWeight(),
                                  context.params.Speed(), context.scriptVisible(),
                                  toStored(context.script())};
    const std::vector<std::uint8_t> bytes = encodeSettings(settings);

    // The new file is written beside the old one and takes its place only when complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    const auto size = static_cast<qint64>(bytes.size());
    // A short final flush (a full disk) is not remembered by the commit, so it is checked here.
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size || !file.flush()) {
        file.cancelWriting();
    }
    // Drops the new file after any failure; the old one then stays as it was.
    file.commit();
}

void LoadSettings(const SettingsContext& context, const QString& path) {
    ReadSettings read;
    if (QFile file(path); file.open(QIODevice::ReadOnly)) {
        read =
            decodeSettings([&file](std::span<std::uint8_t> into) { return readFrom(file, into); });
    }

    // Through the fields, which bring each value into range and keep the weight reachable.
    TfmParams& params = context.params;
    if (read.brickCount) {
        params.seBrickCount->setValue(*read.brickCount);
    }
    if (read.maxWeight) {
        params.seMaxWeight->setValue(*read.maxWeight);
    }
    if (read.speed) {
        params.tbSpeed->setValue(*read.speed);
    }

    if (!read.rest) {
        context.resetScript();
        return;
    }
    // A file without entries is whole; the script it leaves is the skeleton.
    if (read.rest->script.empty()) {
        context.resetScript();
    } else {
        context.loadScript(fromStored(read.rest->script));
    }
    context.showScript(read.rest->scriptVisible);
}

} // namespace settings
