#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

// Frees a reader that opened a FIFO and now waits for a writer: after a grace time it opens
// the FIFO's other end, writes the given bytes and closes it. A test of a reader that should
// never have opened the FIFO then ends, and fails on what was read, instead of hanging.
class FifoRescue {
public:
    FifoRescue(const QString& fifo, QByteArray bytes)
        : thread_([this, name = QFile::encodeName(fifo), bytes = std::move(bytes)] {
              const auto start = std::chrono::steady_clock::now();
              while (!done_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
                  if (std::chrono::steady_clock::now() - start < std::chrono::seconds(1)) {
                      continue;
                  }
                  // Succeeds only while a reader has the FIFO open.
                  const int fd = open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      rescued_ = true;
                      [[maybe_unused]] const ssize_t written =
                          write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()));
                      close(fd);
                      return;
                  }
              }
          }) {}
    ~FifoRescue() {
        done_ = true;
        thread_.join();
    }
    Q_DISABLE_COPY_MOVE(FifoRescue)

    // Whether a reader had to be freed.
    [[nodiscard]] bool rescued() const { return rescued_; }

private:
    std::atomic<bool> done_ = false;
    std::atomic<bool> rescued_ = false;
    std::thread thread_;
};
