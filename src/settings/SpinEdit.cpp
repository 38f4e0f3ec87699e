#include "SpinEdit.h"

#include <QLineEdit>
#include <algorithm>

namespace settings {

namespace {

// Digits beyond this only push a number further past any range a field has.
constexpr qint64 kSaturation = qint64{1} << 40;

// The value of text that is a whole number (blanks around it and a sign allowed), clamped
// into [minimum, maximum]; anything else gives the minimum.
int readingOf(const QString& text, int minimum, int maximum) {
    const QString s = text.trimmed();
    const bool negative = s.startsWith(u'-');
    const qsizetype first = negative || s.startsWith(u'+') ? 1 : 0;
    if (first == s.size()) {
        return minimum;
    }
    qint64 magnitude = 0;
    for (qsizetype i = first; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        if (c < u'0' || c > u'9') {
            return minimum;
        }
        magnitude = std::min(magnitude * 10 + (c - u'0'), kSaturation);
    }
    return static_cast<int>(
        std::clamp<qint64>(negative ? -magnitude : magnitude, minimum, maximum));
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent), reported_(value()) {
    connect(this, &QSpinBox::valueChanged, this, [this](int reading) {
        // Enter re-sends an unchanged value; only a real change is news.
        if (reading != reported_) {
            reported_ = reading;
            emit changed();
        }
    });
}

void SpinEdit::setLowerBound(int minimum) {
    const QString typed = lineEdit()->text();
    setMinimum(minimum);
    // Setting a value rewrites the text, so only when the reading really moves.
    if (const int reading = valueFromText(typed); reading != value()) {
        setValue(reading);
    }
}

QValidator::State SpinEdit::validate(QString& /*input*/, int& /*pos*/) const {
    // Every text has a reading, so every text may stand in the field.
    return QValidator::Acceptable;
}

int SpinEdit::valueFromText(const QString& text) const {
    return readingOf(text, minimum(), maximum());
}

QString SpinEdit::textFromValue(int value) const {
    return QString::number(value);
}

} // namespace settings
