// One typed character with real-time preview on and the undo history in files, as the
// window's thread sees it: the key press handled (the change, the preview asked for, the
// snapshot handed to the disk writer), and the engine's page work that runs right after
// it. Then the time from a key press until the preview page has finished loading, and
// the process's resident memory with a 10 MB page open in each undo mode.
#include "app/form1.h"
#include "app/settingsstore.h"
#include "benchsupport.h"
#include "platform/browserview.h"
#include "platform/localpagescheme.h"
#include "platform/memorytuning.h"
#include "platform/sourceeditor.h"
#include "scriptedinteraction.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A window on a page of the given size, typing at the middle with real-time preview.
struct TypingWindow {
    QTemporaryDir dir;
    SettingsStore store{dir.filePath(QStringLiteral("settings.ini"))};
    ScriptedInteraction script;
    // The window's recovery records go into the run's own folder.
    bool dataHome = qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    Form1 form{script.interaction(), store, dir.path()};

    TypingWindow(qsizetype bytes, int undoMode)
    {
        const QString document = dir.filePath(QStringLiteral("page.htm"));
        writeWholeFile(document, htmlLikeText(bytes).toUtf8());
        form.load(document);
        if (!QTest::qWaitForWindowExposed(&form))
            std::exit(1);
        form.History.mode = UndoMode(undoMode);
        form.Check1->click();
        form.Text2->setFocus();
        form.Text2->setSelStart(int(form.Text2->text().size() / 2));
    }
    ~TypingWindow()
    {
        script.answerMessage(MessageAnswer::No);
        form.close();
    }
    // The key press alone; its release follows outside the measurement.
    double press()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QElapsedTimer timer;
        timer.start();
        QApplication::sendEvent(form.Text2, &press);
        const double ms = timer.nsecsElapsed() / 1e6;
        QApplication::sendEvent(form.Text2, &release);
        return ms;
    }
};

void typing(const char *label, qsizetype bytes, int presses)
{
    TypingWindow window(bytes, 1);
    std::vector<double> handled;
    std::vector<double> withPending;
    for (int i = 0; i < presses; ++i) {
        const double ms = window.press();
        handled.push_back(ms);
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        withPending.push_back(ms + timer.nsecsElapsed() / 1e6);
        QTest::qWait(5); // let the browser settle between presses, outside the measurement
    }
    std::printf("typed character, real-time preview, file undo, %-6s: median %.2f ms (min %.2f, max %.2f, %d presses); "
                "with the engine's work queued right after it: median %.2f ms\n",
                label, median(handled), *std::min_element(handled.begin(), handled.end()),
                *std::max_element(handled.begin(), handled.end()), presses, median(withPending));
    std::fflush(stdout);
}

void untilLoaded(const char *label, qsizetype bytes, int presses)
{
    TypingWindow window(bytes, 1);
    QTest::qWait(500);
    std::vector<double> samples;
    for (int i = 0; i < presses; ++i) {
        QSignalSpy loaded(window.form.WebBrowser1, &QWebEngineView::loadFinished);
        QElapsedTimer timer;
        timer.start();
        window.press();
        if (!loaded.wait(20000))
            std::exit(1);
        samples.push_back(timer.nsecsElapsed() / 1e6);
        QTest::qWait(50);
    }
    std::printf("key press until the preview page has loaded, %-6s: median %.1f ms (%d presses)\n", label,
                median(samples), presses);
    std::fflush(stdout);
}

qint64 residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// In a process of its own per mode, so one mode's freed buffers do not count for the next.
void residentMemory(int mode)
{
    TypingWindow window(10 * 1000 * 1000, mode);
    for (int i = 0; i < 8; ++i) {
        window.press();
        QTest::qWait(100);
    }
    window.form.waitForWrites();
    QTest::qWait(1000);
    const char *names[] = {"no undo history", "undo history in files", "undo history in memory"};
    std::printf("resident memory of the window's process, 10 MB page typed on, %s: %.0f MB (the page's "
                "renderer runs in a process of its own)\n",
                names[mode], residentKilobytes() / 1024.0);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    keepLargeBuffersForReuse(); // as the program does
    LocalPageScheme::registerScheme();
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--resident") {
        residentMemory(QByteArray(argv[2]).toInt());
        return 0;
    }
    typing("100 KB", 100 * 1000, 41);
    typing("1 MB", 1000 * 1000, 41);
    typing("10 MB", 10 * 1000 * 1000, 15);
    untilLoaded("100 KB", 100 * 1000, 15);
    untilLoaded("1 MB", 1000 * 1000, 11);
    for (const char *mode : {"1", "2", "0"}) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--resident"), QString::fromLatin1(mode)});
        run.waitForFinished(120000);
    }
    return 0;
}
