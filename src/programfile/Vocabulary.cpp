#include "Vocabulary.h"

#include "language/Languages.h"
#include "language/Translation.h"

#include <QCoreApplication>
#include <QTranslator>
#include <functional>

namespace programfile {

namespace {

// A Latin letter, once folded, that looks like a Cyrillic one in lower or upper case. The
// map is one-to-one, so two words that differ in Latin letters still differ after it.
QChar cyrillicLookAlike(QChar c) {
    switch (c.unicode()) {
    case u'a':
        return u'а';
    case u'b':
        return u'в';
    case u'c':
        return u'с';
    case u'e':
        return u'е';
    case u'h':
        return u'н';
    case u'i':
        return u'і';
    case u'k':
        return u'к';
    case u'm':
        return u'м';
    case u'o':
        return u'о';
    case u'p':
        return u'р';
    case u't':
        return u'т';
    case u'x':
        return u'х';
    case u'y':
        return u'у';
    default:
        return c;
    }
}

} // namespace

namespace {

// The words in the source language, by command code, then the task line's label.
constexpr const char* kContext = "Commands";
constexpr std::array<const char*, model::kCommandCount + 1> kWords{
    //: A command: the hook goes down. Button of 121 px and a notepad line.
    QT_TRANSLATE_NOOP("Commands", "Опустити"),
    //: A command: the hook goes up. Button of 121 px and a notepad line.
    QT_TRANSLATE_NOOP("Commands", "Підняти"),
    //: A command: the hook takes the crate under it. Button of 113 px and a notepad line.
    QT_TRANSLATE_NOOP("Commands", "Захопити"),
    //: A command: the hook lets its crate go. Button of 113 px and a notepad line.
    QT_TRANSLATE_NOOP("Commands", "Відпустити"),
    //: A command, followed by a number of columns 1-14 ("Вправо на 3"): keep the blank at
    //: the end. Button of 110 px with an arrow, and a notepad line.
    QT_TRANSLATE_NOOP("Commands", "Вправо на "),
    //: A command, followed by a number of columns 1-14: keep the blank at the end. Button
    //: of 110 px with an arrow, and a notepad line.
    QT_TRANSLATE_NOOP("Commands", "Вліво на "),
    //: The notepad's first line, above "початок".
    QT_TRANSLATE_NOOP("Commands", "Програма:"),
    //: The notepad's line where a program begins.
    QT_TRANSLATE_NOOP("Commands", "початок"),
    //: The notepad's line where a program ends.
    QT_TRANSLATE_NOOP("Commands", "кінець"),
    //: The label of a program file's task line ("Задача: 4 2 | 5 | 2 3"); keep the colon.
    QT_TRANSLATE_NOOP("Commands", "Задача:"),
};

Vocabulary translatedBy(const std::function<QString(const char*)>& translate) {
    Vocabulary words;
    for (std::size_t code = 0; code < words.commands.size(); ++code) {
        words.commands.at(code) = translate(kWords.at(code));
    }
    words.taskLabel = translate(kWords.back());
    return words;
}

} // namespace

Vocabulary Vocabulary::shown() {
    return translatedBy(
        [](const char* word) { return QCoreApplication::translate(kContext, word); });
}

const std::vector<Vocabulary>& Vocabulary::everyLanguage() {
    static const std::vector<Vocabulary> vocabularies = [] {
        std::vector<Vocabulary> all;
        for (const QString& code : language::shipped()) {
            const std::unique_ptr<QTranslator> words = language::gameWords(code);
            all.push_back(translatedBy([&words](const char* word) {
                const QString translation = words ? words->translate(kContext, word) : QString();
                return translation.isEmpty() ? QString::fromUtf8(word) : translation;
            }));
        }
        return all;
    }();
    return vocabularies;
}

QString matchingForm(QStringView text) {
    QString form = text.toString().simplified().toCaseFolded();
    form.replace(QStringLiteral(" :"), QStringLiteral(":"));
    for (QChar& c : form) {
        c = cyrillicLookAlike(c);
    }
    return form;
}

} // namespace programfile
