#pragma once

// Benchmarks through the main window: a page of the given size on disk, and the window
// up and shown with the history in memory.
#include "app/form1.h"
#include "app/settingsstore.h"
#include "benchsupport.h"
#include "scriptedinteraction.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

struct PageWindow {
    QTemporaryDir dir;
    QString page = htmlLikeText(10 * 1024 * 1024);
    QString path = dir.filePath(QStringLiteral("page.htm"));
    SettingsStore store{dir.filePath(QStringLiteral("settings.ini"))};
    ScriptedInteraction script;
    std::unique_ptr<Form1> form;

    // False when the page could not be written or the window did not come up.
    bool open()
    {
        if (!writeWholeFile(path, page.toUtf8()))
            return false;
        // Recovery records stay in the run's own folder, never in the user's.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        form = std::make_unique<Form1>(script.interaction(), store, dir.path());
        form->load(std::nullopt);
        form->History.mode = UndoMode::Memory;
        return QTest::qWaitForWindowExposed(form.get());
    }

    void close()
    {
        script.answerMessage(MessageAnswer::No);
        form->close();
    }
};
