// Open of a 10 MB page until the editor shows it and the preview was asked for,
// against ReadTextFile alone on the same file just before each open. Prints both medians.
#include "app/form1.h"
#include "app/settingsstore.h"
#include "benchsupport.h"
#include "platform/browserview.h"
#include "platform/localpagescheme.h"
#include "platform/memorytuning.h"
#include "platform/sourceeditor.h"
#include "platform/textfile.h"
#include "scriptedinteraction.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    keepLargeBuffersForReuse(); // as the program does
    LocalPageScheme::registerScheme();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("big.htm"));
    {
        QFile file(document);
        file.open(QIODevice::WriteOnly);
        file.write(htmlLikeText(10 * 1000 * 1000).toUtf8());
    }

    // Also the read alone before any window exists, on an idle process.
    std::vector<double> idleRead;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer timer;
        timer.start();
        const QString text = ReadTextFile(document);
        idleRead.push_back(timer.nsecsElapsed() / 1e6);
        if (text.isEmpty())
            return 1;
    }

    SettingsStore store(dir.filePath(QStringLiteral("settings.ini")));
    ScriptedInteraction script;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    Form1 form(script.interaction(), store, dir.path());
    form.load(std::nullopt);
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    // The undo history in files writes the whole text once more on every change.
    // The peer read runs just before each open, with the machine in the same state.
    std::vector<double> readOnly;
    std::vector<double> opensByMode[3];
    for (int mode : {1, 2, 0}) {
        form.History.mode = UndoMode(mode);
        for (int i = 0; i < 7; ++i) {
            form.documents->FileNew();
            QTest::qWait(1000); // the previous page's work in the engine and on the disk settles
            {
                QElapsedTimer timer;
                timer.start();
                const QString text = ReadTextFile(document);
                readOnly.push_back(timer.nsecsElapsed() / 1e6);
                if (text.isEmpty())
                    return 1;
            }
            script.answerFile(document);
            QElapsedTimer timer;
            timer.start();
            form.documents->FileOpen();
            opensByMode[mode].push_back(timer.nsecsElapsed() / 1e6);
            if (form.Text2->text().size() < 1000 || form.WebBrowser1->lastAddress() != form.document.PreviewFile())
                return 1;
            QTest::qWait(700); // the rest of the text goes into the editor meanwhile
        }
    }
    std::printf("ReadTextFile of 10 MB: median %.1f ms just before each open, %.1f ms before any window\n",
                median(readOnly), median(idleRead));
    const char *names[] = {"no undo history", "undo history in files", "undo history in memory"};
    for (int mode : {1, 2, 0}) {
        std::printf("Open of 10 MB (editor shows it, preview asked for), %s: median %.1f ms (%.2fx ReadTextFile just "
                    "before, %.2fx before any window)\n",
                    names[mode], median(opensByMode[mode]), median(opensByMode[mode]) / median(readOnly),
                    median(opensByMode[mode]) / median(idleRead));
    }
    form.close();
    return 0;
}
