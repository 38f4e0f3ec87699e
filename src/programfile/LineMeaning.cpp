/*
 * Sorts one line at a time into a kind, with a command code and step where it has them. The
 * constructor prepares the matching forms of each vocabulary once, and classify tries them in
 * order until one recognises the line. Nothing is remembered between lines, so their sequence is
 * for the caller to check.
 */
#include "LineMeaning.h"

#include "Limits.h"

#include <algorithm>

namespace programfile {

namespace {

bool isDecimal(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A missing or unreadable step becomes 0 and is refused with the steps out of range. Leading zeros
// count as digits: "008" gives 8, but "0008" is refused.
LineMeaning move(std::uint8_t code, QStringView step, const QString& typed) {
    // Three digits are enough to tell any step too large; more could overflow.
    const int columns = isDecimal(step) && step.size() <= 3 ? step.toInt() : 0;
    if (columns < kMinStep || columns > kMaxStep) {
        return {LineMeaning::badStep, {}, typed};
    }
    return {LineMeaning::command, {code, static_cast<std::uint8_t>(columns)}, typed};
}

} // namespace

LineClassifier::LineClassifier(const std::vector<Vocabulary>& vocabularies) {
    for (const Vocabulary& words : vocabularies) {
        Forms forms{{}, matchingForm(words.taskLabel)};
        // The position in the array is the command code, which classifyBy relies on.
        for (std::size_t code = 0; code < forms.commands.size(); ++code) {
            forms.commands.at(code) = matchingForm(words.commands.at(code));
        }
        forms_.push_back(std::move(forms));
    }
}

LineMeaning LineClassifier::classify(QStringView line) const {
    const QString typed = line.toString().simplified();
    if (typed.isEmpty() || typed.startsWith(u'#') || typed.startsWith(QStringLiteral("//"))) {
        return {};
    }
    for (const Forms& forms : forms_) {
        // A badStep is an answer too and ends the search.
        if (std::optional<LineMeaning> meaning = classifyBy(forms, typed)) {
            return *meaning;
        }
    }
    return {LineMeaning::unknown, {}, typed};
}

std::optional<LineMeaning> LineClassifier::classifyBy(const Forms& forms, const QString& typed) {
    // The colon is part of the comparison, so a label without one would never match.
    if (const qsizetype colon = typed.indexOf(u':');
        colon >= 0 && matchingForm(QStringView(typed).first(colon + 1)) == forms.taskLabel) {
        return LineMeaning{LineMeaning::task, {}, typed.sliced(colon + 1)};
    }
    const QString form = matchingForm(typed);
    for (std::size_t index = 0; index < forms.commands.size(); ++index) {
        const auto code = static_cast<std::uint8_t>(index);
        const QString& word = forms.commands.at(index);
        // The size test must precede form[word.size()], which would otherwise read past the end.
        if (code == model::cmdRight || code == model::cmdLeft) {
            // The step may follow the words with or without a blank.
            if (form.startsWith(word) && (form.size() == word.size() || form[word.size()] == u' ' ||
                                          form[word.size()].isDigit())) {
                return move(code, QStringView(form).sliced(word.size()).trimmed(), typed);
            }
        } else if (form == word) {
            return LineMeaning{LineMeaning::command, {code, 0}, typed};
        }
    }
    return std::nullopt;
}

} // namespace programfile
