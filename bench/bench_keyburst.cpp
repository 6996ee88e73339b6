// What a burst of typing costs the user's machine: 500 keys sent to the window as a fast
// typist or a held key sends them (one every 2 ms), at 100 KB, 1 MB and 10 MB, with
// real-time preview off and on, in each undo mode. Beside it, in the same run, a bare
// QPlainTextEdit holding the same text takes the same keys: the floor of the widget the
// editor is built on. Counted per key:
// - CPU: user and system time of the whole process tree (this process and the web
//   engine's processes it started, from /proc), from the first key until the machine has
//   settled after the last (the preview's last load included); the burst starts once the
//   engine has finished with the page shown at opening. With the preview on, the loads
//   started during the burst are counted, one load of the page is measured alone (F4),
//   and the CPU per key without the loads is the rest;
// - wall: from the first key until the last one has been handled.
// Then the tree's proportional memory (PSS) untitled and with the 100 KB and 10 MB pages.
// Needs a display (xvfb-run).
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
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>

#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include <unistd.h>

namespace {

constexpr int BurstKeys = 500;
constexpr int PaceMs = 2;
constexpr int SettleMs = 1500; // after the last key: the preview's last load, the writer
constexpr int Rounds = 3;      // each figure is the median of this many bursts

// This process and every process below it.
std::set<int> processTree()
{
    std::map<int, std::vector<int>> children;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const int pid = entry.toInt(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // pid (comm) state ppid ...; the name may hold spaces and parentheses.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            children[fields[1].toInt()].push_back(pid);
    }
    std::set<int> tree{int(getpid())};
    std::vector<int> todo{int(getpid())};
    while (!todo.empty()) {
        const int pid = todo.back();
        todo.pop_back();
        for (int child : children[pid])
            if (tree.insert(child).second)
                todo.push_back(child);
    }
    return tree;
}

// User plus system CPU time of each living process of the tree, in milliseconds.
std::map<int, double> treeCpuMs()
{
    static const double tick = 1000.0 / double(sysconf(_SC_CLK_TCK));
    std::map<int, double> cpu;
    for (int pid : processTree()) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 12) // state is field 3 of the line: utime and stime are 14 and 15
            cpu[pid] = (fields[11].toDouble() + fields[12].toDouble()) * tick;
    }
    return cpu;
}

// The CPU time the tree spent since before: a process started since counts from zero;
// one that ended since is lost (the engine keeps its processes while the window lives).
double cpuSince(const std::map<int, double> &before)
{
    double spent = 0;
    for (const auto &[pid, ms] : treeCpuMs()) {
        const auto earlier = before.find(pid);
        spent += ms - (earlier == before.end() ? 0 : earlier->second);
    }
    return spent;
}

// Proportional set size of the tree, in megabytes.
double treePssMb()
{
    double kilobytes = 0;
    for (int pid : processTree()) {
        QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
        if (!rollup.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : rollup.readAll().split('\n'))
            if (line.startsWith("Pss:"))
                kilobytes += line.mid(4).trimmed().split(' ').first().toDouble();
    }
    return kilobytes / 1024;
}

// The rows in a table, as a page would have them: rows outside one make the engine lay
// out the whole text as one paragraph, minutes for 10 MB.
QString pageOf(qsizetype bytes)
{
    return QStringLiteral("<table>\r\n") + htmlLikeText(bytes) + QStringLiteral("</table>\r\n");
}

// The page the window opened with may keep the engine busy for a while after opening
// (a 10 MB page is laid out for seconds); that is the cost of opening, not of typing.
void waitUntilQuiet()
{
    constexpr int windowMs = 250;
    int quietWindows = 0;
    for (int waited = 0; waited < 120000 && quietWindows < 2; waited += windowMs) {
        const std::map<int, double> before = treeCpuMs();
        QTest::qWait(windowMs);
        quietWindows = cpuSince(before) < windowMs * 0.05 ? quietWindows + 1 : 0;
    }
}

struct BurstCost {
    double cpuPerKey = 0;
    double wallPerKey = 0;
    int loads = 0;         // preview loads started during the burst
    double cpuPerLoad = 0; // what one load of the page costs the tree, measured alone
    double cpuPerKeyWithoutLoads() const { return cpuPerKey - loads * cpuPerLoad / BurstKeys; }
};

// Keys through the window system to whatever has the focus, one every PaceMs; a key
// handled late delays the next, as a real sender's queue would.
BurstCost burst(QWidget &window, const std::function<void()> &atFirstKey = {})
{
    QTest::qWait(SettleMs);
    waitUntilQuiet();
    if (atFirstKey)
        atFirstKey();
    const std::map<int, double> cpuBefore = treeCpuMs();
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < BurstKeys; ++i) {
        // Waiting sleeps in the event loop: a busy wait here would count as the editor's.
        const qint64 due = qint64(i) * PaceMs;
        if (wall.elapsed() < due) {
            QEventLoop wait;
            QTimer::singleShot(int(due - wall.elapsed()), Qt::PreciseTimer, &wait, &QEventLoop::quit);
            wait.exec();
        }
        QTest::keyClick(window.windowHandle(), Qt::Key_A);
    }
    QCoreApplication::processEvents();
    const double wallMs = double(wall.nsecsElapsed()) / 1e6;
    QTest::qWait(SettleMs);
    waitUntilQuiet(); // the preview's last load counts in full
    return {cpuSince(cpuBefore) / BurstKeys, wallMs / BurstKeys};
}

BurstCost bareEditor(const QString &page)
{
    QPlainTextEdit editor;
    editor.setPlainText(page);
    editor.resize(800, 600);
    editor.show();
    editor.activateWindow();
    if (!QTest::qWaitForWindowActive(&editor))
        std::exit(1);
    editor.setFocus();
    QTextCursor middle = editor.textCursor();
    middle.setPosition(editor.document()->characterCount() / 2);
    editor.setTextCursor(middle);
    return burst(editor);
}

struct Window {
    QTemporaryDir dir;
    SettingsStore store{dir.filePath(QStringLiteral("settings.ini"))};
    ScriptedInteraction script;
    // The window's recovery records go into the run's own folder.
    bool dataHome = qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    Form1 form{script.interaction(), store, dir.path()};
    int bursts = 0; // bursts typed so far

    explicit Window(const std::optional<QByteArray> &page)
    {
        std::optional<QString> path;
        if (page) {
            path = dir.filePath(QStringLiteral("page.htm"));
            writeWholeFile(*path, *page);
        }
        form.load(path);
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form))
            std::exit(1);
    }
    ~Window()
    {
        script.answerMessage(MessageAnswer::No);
        form.close();
    }
};

// One burst into the window as it stands, in the given undo mode.
BurstCost velquinBurst(Window &window, UndoMode mode)
{
    window.form.History.setMode(mode, window.form.Text2->text());
    // The caret into the middle part as a user would put it there (the editor has the
    // focus), on another line for each burst: one line holding every burst's keys would
    // cost more to lay out with each.
    const int place = 3 + window.bursts++ % 10;
    window.form.Text2->setSelStart(int(window.form.Text2->text().size() * place / 16));
    const bool preview = window.form.RealTimePreview;
    double cpuPerLoad = 0;
    if (preview) {
        // One load of the page alone (the F4 button), for what the loads of the burst cost.
        QTest::qWait(SettleMs);
        waitUntilQuiet();
        const std::map<int, double> before = treeCpuMs();
        window.form.Command7->click();
        QTest::qWait(SettleMs);
        waitUntilQuiet();
        cpuPerLoad = cpuSince(before);
    }
    int loads = 0;
    // Loads of the preview page started from the first key on.
    const QMetaObject::Connection counting = QObject::connect(
        window.form.WebBrowser1->page(), &QWebEnginePage::loadingChanged, [&loads](const QWebEngineLoadingInfo &info) {
            if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus &&
                info.url().scheme() == QLatin1String(LocalPageScheme::name))
                ++loads;
        });
    BurstCost cost = burst(window.form, [&loads] { loads = 0; });
    QObject::disconnect(counting);
    cost.loads = loads;
    cost.cpuPerLoad = cpuPerLoad;
    return cost;
}

BurstCost velquin(const QByteArray &page, UndoMode mode, bool preview)
{
    Window window(page);
    if (preview)
        window.form.Check1->click();
    return velquinBurst(window, mode);
}

// The median of each figure over the rounds.
BurstCost medianOf(const std::vector<BurstCost> &rounds)
{
    const auto of = [&rounds](auto figure) {
        std::vector<double> values;
        for (const BurstCost &round : rounds)
            values.push_back(figure(round));
        return median(values);
    };
    BurstCost cost;
    cost.cpuPerKey = of([](const BurstCost &c) { return c.cpuPerKey; });
    cost.wallPerKey = of([](const BurstCost &c) { return c.wallPerKey; });
    cost.loads = int(of([](const BurstCost &c) { return double(c.loads); }));
    // Chosen so that cpuPerKeyWithoutLoads() gives the median of the rounds' own.
    const double withoutLoads = of([](const BurstCost &c) { return c.cpuPerKeyWithoutLoads(); });
    cost.cpuPerLoad = cost.loads ? (cost.cpuPerKey - withoutLoads) * BurstKeys / cost.loads : 0;
    return cost;
}

const char *modeName(UndoMode mode)
{
    switch (mode) {
    case UndoMode::Off:
        return "no undo";
    case UndoMode::Files:
        return "undo in files";
    case UndoMode::Memory:
        return "undo in memory";
    }
    return "";
}

void memory(const char *label, const std::optional<QByteArray> &page)
{
    Window window(page);
    QTest::qWait(3000);
    waitUntilQuiet();
    std::printf("memory (PSS of the process tree), %-8s: %.0f MB\n", label, treePssMb());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    keepLargeBuffersForReuse(); // as the program does
    LocalPageScheme::registerScheme();
    QApplication app(argc, argv);
    if (argc == 5 && QByteArray(argv[1]) == "--one") { // for a profiler: one page, mode and preview setting
        const BurstCost cost = velquin(pageOf(QByteArray(argv[2]).toLongLong()).toUtf8(),
                                       UndoMode(QByteArray(argv[3]).toInt()), QByteArray(argv[4]) == "on");
        std::printf("CPU %.3f ms, wall %.3f ms per key; %d loads of %.0f ms CPU each\n", cost.cpuPerKey,
                    cost.wallPerKey, cost.loads, cost.cpuPerLoad);
        return 0;
    }
    if (argc == 3 && QByteArray(argv[1]) == "--memory") {
        const qsizetype bytes = QByteArray(argv[2]).toLongLong();
        memory(argv[2], bytes ? std::optional(pageOf(bytes).toUtf8()) : std::nullopt);
        return 0;
    }
    std::printf("burst of %d keys, one every %d ms; CPU of the whole process tree and wall time, per key;\n"
                "medians of %d bursts (one at 10 MB with the preview on)\n",
                BurstKeys, PaceMs, Rounds);
    std::printf("%-8s %-28s %10s %10s %12s %12s %6s %12s\n", "page", "editor", "CPU ms", "wall ms", "CPU / bare",
                "wall / bare", "loads", "w/o loads");
    const std::pair<const char *, qsizetype> sizes[] = {
        {"100 KB", 100 * 1000}, {"1 MB", 1000 * 1000}, {"10 MB", 10 * 1000 * 1000}};
    for (const auto &[label, bytes] : sizes) {
        const QString text = pageOf(bytes);
        std::vector<BurstCost> bareRounds;
        for (int round = 0; round < Rounds; ++round)
            bareRounds.push_back(bareEditor(text));
        const BurstCost bare = medianOf(bareRounds);
        std::printf("%-8s %-28s %10.3f %10.3f\n", label, "bare QPlainTextEdit", bare.cpuPerKey, bare.wallPerKey);
        std::fflush(stdout);
        // One window per page: the engine lays a 10 MB page out for a minute after opening.
        Window window(text.toUtf8());
        for (const bool preview : {false, true}) {
            if (preview)
                window.form.Check1->click();
            // Every load of a 10 MB page takes the engine a minute: one round there.
            const int rounds = preview && bytes > 1000 * 1000 ? 1 : Rounds;
            for (const UndoMode mode : {UndoMode::Off, UndoMode::Files, UndoMode::Memory}) {
                std::vector<BurstCost> costs;
                for (int round = 0; round < rounds; ++round)
                    costs.push_back(velquinBurst(window, mode));
                const BurstCost cost = medianOf(costs);
                const QString name = QStringLiteral("%1, preview %2").arg(QLatin1String(modeName(mode)),
                                                                          QLatin1String(preview ? "on" : "off"));
                std::printf("%-8s %-28s %10.3f %10.3f %12.2f %12.2f", label, qPrintable(name), cost.cpuPerKey,
                            cost.wallPerKey, cost.cpuPerKey / bare.cpuPerKey, cost.wallPerKey / bare.wallPerKey);
                if (preview)
                    std::printf(" %6d %12.3f", cost.loads, cost.cpuPerKeyWithoutLoads());
                std::printf("\n");
                std::fflush(stdout);
            }
        }
    }
    // Each in a process of its own, so one page's freed memory does not count for the next.
    for (const char *bytes : {"0", "100000", "10000000"}) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory"), QString::fromLatin1(bytes)});
        run.waitForFinished(300000);
    }
    return 0;
}
