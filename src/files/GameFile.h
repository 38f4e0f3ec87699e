#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <memory>
#include <optional>
#include <sys/stat.h>

// The game's own files (its settings, its drawn artwork, the folders it remembers) are read
// and written only where the name stands for a regular file itself. A symbolic link, a
// device, a FIFO or a folder in its place is neither read through nor written, so nothing
// on disk can make the game block, read without end, or replace a file elsewhere. A program
// file is the pupil's choice: a link the pupil chose is followed to a regular file, and the
// rest holds for it too.
namespace files {

// Whether a symbolic link in the file's place is followed.
enum class Links { Refused, Followed };

// The file opened for reading, or null when the name is anything but a regular file or
// cannot be opened. Opening never blocks, and what was opened is looked at again.
[[nodiscard]] std::unique_ptr<QFile> openGameFile(const QString& path,
                                                  Links links = Links::Refused);

// A new version of a game file, written beside the old one and renamed over it only when
// complete, so that a failed or interrupted save leaves the old file whole. The old file is
// replaced only when it is a regular file that its permission bits let this user write (a
// read-only file stays as it is, for the superuser too), and the new one keeps its owner,
// group and mode; when they cannot be kept, the old file stays.
class GameFileReplacement {
public:
    explicit GameFileReplacement(const QString& path, Links links = Links::Refused);
    ~GameFileReplacement();
    Q_DISABLE_COPY_MOVE(GameFileReplacement)

    // False when the file may not be replaced or nothing can be written beside it.
    [[nodiscard]] bool isOpen() const { return fd_ >= 0; }
    // The file is there but its permission bits do not let this user write it.
    [[nodiscard]] bool isReadOnly() const { return readOnly_; }

    // Each failure is remembered: the commit then leaves the old file as it was.
    void write(QByteArrayView bytes);

    // Puts the new file in place; false, with the old file untouched, after any failure.
    bool commit();

private:
    void discard();

    QByteArray path_;
    QByteArray temporary_;
    int fd_ = -1;
    bool failed_ = false;
    bool readOnly_ = false;
    // Owner, group and mode for the new file; none when it is made afresh.
    std::optional<struct stat> kept_;
};

} // namespace files
