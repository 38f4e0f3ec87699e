#pragma once

#include <QString>

namespace app {

// The folder the file dialogs open in, remembered between runs in a small file of the
// game's own ("[files]" with "lastFolder=", as an INI file). The file is read only as a
// regular file and within a bound; one that is not what the game writes is replaced by
// what it writes, and a link, a FIFO or a device in its place is never read nor written.
class FolderMemory {
public:
    explicit FolderMemory(QString path) : path_(std::move(path)) {}

    // The folder remembered, or empty.
    [[nodiscard]] QString folder() const;
    void remember(const QString& folder) const;

    // A larger file is not one the game wrote.
    static constexpr qsizetype kMaxBytes = qsizetype{16} * 1024;

private:
    QString path_;
};

} // namespace app
