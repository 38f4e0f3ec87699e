#pragma once

#include "app/files/FileChooser.h"

#include <QStringList>

// Answers the game's file dialogs in a test: each ask takes the next scripted answer, and
// with none left the pupil cancels.
class ScriptedFileChooser final : public app::FileChooser {
public:
    QStringList saveAnswers;
    QStringList openAnswers;
    int asked = 0;

    QString fileToSave(QWidget* /*parent*/) override {
        ++asked;
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
    QString fileToOpen(QWidget* /*parent*/) override {
        ++asked;
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
};
