#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

class QWidget;

namespace bench {

// Notes when a window's first frame has been painted and handed to the window system:
// the first paint event arms a zero-delay timer, which runs only after the repaint
// manager has flushed that frame.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(QWidget& window, std::function<void()> onPainted = {});

    [[nodiscard]] bool painted() const { return paintedNs_ != 0; }
    // On the machine's monotonic clock (see Measure.h).
    [[nodiscard]] std::int64_t paintedNs() const { return paintedNs_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<void()> onPainted_;
    bool seen_ = false;
    std::int64_t paintedNs_ = 0;
};

} // namespace bench
