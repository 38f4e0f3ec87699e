#include "GameFile.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace files {

namespace {

// The superuser may write any file, so for it a file counts as writable only when one of
// its write bits is set, as the system treats the execute bits.
bool writableByUs(const QByteArray& path, const struct stat& status) {
    if (geteuid() == 0) {
        return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    }
    return faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0;
}

// A new file beside the old one under a name no other file has: ".Kranvik.ini.3f9a0c1e".
int createBeside(const QByteArray& path, mode_t mode, QByteArray& created) {
    const QFileInfo info(QFile::decodeName(path));
    const QByteArray stem =
        QFile::encodeName(info.path()) + "/." + QFile::encodeName(info.fileName()) + '.';
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name =
            stem + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        const int fd =
            open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            created = name;
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    return -1;
}

} // namespace

std::unique_ptr<QFile> openGameFile(const QString& path, Links links) {
    const QByteArray name = QFile::encodeName(path);
    const bool follow = links == Links::Followed;
    // Looked at before opening, since opening a device or a FIFO may act on it or wait.
    struct stat status {};
    if ((follow ? stat(name.constData(), &status) : lstat(name.constData(), &status)) != 0 ||
        !S_ISREG(status.st_mode)) {
        return nullptr;
    }
    // Looked at again once open, in case the name was changed in between.
    const int fd =
        open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(fd);
        return nullptr;
    }
    return file;
}

GameFileReplacement::GameFileReplacement(const QString& path, Links links)
    : path_(QFile::encodeName(path)) {
    struct stat status {};
    if (links == Links::Followed && lstat(path_.constData(), &status) == 0 &&
        S_ISLNK(status.st_mode)) {
        // A link is followed to a file that is there: a dangling one makes no file elsewhere.
        const QString target = QFileInfo(path).canonicalFilePath();
        if (target.isEmpty()) {
            return;
        }
        path_ = QFile::encodeName(target);
    }
    if (lstat(path_.constData(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) {
            return;
        }
        if (!writableByUs(path_, status)) {
            readOnly_ = true;
            return;
        }
        kept_ = status;
    } else if (errno != ENOENT) {
        return;
    }
    // A file made afresh gets the usual mode (the umask applies); one that replaces another
    // stays private until it has that one's owner and mode.
    fd_ = createBeside(path_, kept_ ? S_IRUSR | S_IWUSR : 0666, temporary_);
}

GameFileReplacement::~GameFileReplacement() {
    discard();
}

void GameFileReplacement::write(QByteArrayView bytes) {
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (isOpen() && !failed_ && left > 0) {
        const ssize_t done = ::write(fd_, data, static_cast<std::size_t>(left));
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done <= 0) {
            failed_ = true;
            break;
        }
        data += done;
        left -= done;
    }
}

bool GameFileReplacement::commit() {
    if (!isOpen()) {
        return false;
    }
    // Owner first: changing it clears the set-user and set-group bits the mode restores.
    bool done = !failed_ && fsync(fd_) == 0;
    if (done && kept_) {
        done = fchown(fd_, kept_->st_uid, kept_->st_gid) == 0 &&
               fchmod(fd_, kept_->st_mode & 07777) == 0;
    }
    done = close(fd_) == 0 && done;
    fd_ = -1;
    done = done && rename(temporary_.constData(), path_.constData()) == 0;
    if (!done) {
        unlink(temporary_.constData());
    }
    temporary_.clear();
    return done;
}

void GameFileReplacement::discard() {
    if (isOpen()) {
        close(fd_);
        fd_ = -1;
        unlink(temporary_.constData());
    }
}

} // namespace files
