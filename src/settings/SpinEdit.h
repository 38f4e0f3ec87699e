#pragma once

#include <QSpinBox>

namespace settings {

// A spin field that lets the pupil type anything. Its reading always lies within its
// current range: a number outside it reads as the nearer bound, anything else as the
// minimum; leaving the field shows the reading.
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // Moves the minimum; the reading of the text typed so far follows the new range.
    void setLowerBound(int minimum);

signals:
    // The reading has changed, whether typed, stepped or set by the program. Enter, or
    // retyping the same number, changes nothing and so says nothing.
    void changed();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    [[nodiscard]] int valueFromText(const QString& text) const override;
    [[nodiscard]] QString textFromValue(int value) const override;

private:
    int reported_;
};

} // namespace settings
