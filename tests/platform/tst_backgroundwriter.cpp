#include "platform/backgroundwriter.h"

#include <QStringList>
#include <QTest>

#include <chrono>
#include <mutex>
#include <thread>

namespace {

// What the jobs did, in the order they did it.
struct Log {
    std::mutex mutex;
    QStringList entries;
    void add(const QString &entry)
    {
        std::lock_guard lock(mutex);
        entries << entry;
    }
};

void pause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace

class TestBackgroundWriter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Jobs run in order; the newest rewrite of one key replaces a queued older one in its
    // place; drain waits for all.
    void runsInOrderAndKeepsOnlyTheNewestRewrite()
    {
        Log log;
        BackgroundWriter writer;
        writer.post([&] {
            pause(80);
            log.add("slow");
        });
        writer.postLatest("page", [&] { log.add("page 1"); });
        writer.post([&] { log.add("history 1"); });
        writer.postLatest("page", [&] { log.add("page 2"); });
        writer.postLatest("other", [&] { log.add("other"); });
        writer.postLatest("page", [&] { log.add("page 3"); });
        QVERIFY(writer.pending() > 0);
        writer.drain();
        QCOMPARE(writer.pending(), 0);
        QCOMPARE(log.entries, (QStringList{"slow", "page 3", "history 1", "other"}));

        // A key whose job already started is queued anew.
        writer.postLatest("page", [&] {
            pause(50);
            log.add("page 4");
        });
        pause(20);
        writer.postLatest("page", [&] { log.add("page 5"); });
        writer.drain();
        QCOMPARE(log.entries.mid(4), (QStringList{"page 4", "page 5"}));
    }

    // Ending the writer runs what is still queued: nothing handed over is lost.
    void endingRunsWhatIsQueued()
    {
        Log log;
        {
            BackgroundWriter writer;
            writer.post([&] {
                pause(50);
                log.add("first");
            });
            writer.postLatest("page", [&] { log.add("second"); });
        }
        QCOMPARE(log.entries, (QStringList{"first", "second"}));
    }

    // A replaced job is released on the spot, so a dropped text does not wait in memory.
    void replacedJobIsReleased()
    {
        BackgroundWriter writer;
        writer.post([] { pause(80); });
        auto text = std::make_shared<QString>(QStringLiteral("old"));
        std::weak_ptr<QString> watch = text;
        writer.postLatest("page", [text] { Q_UNUSED(text); });
        text.reset();
        QVERIFY(!watch.expired());
        writer.postLatest("page", [] {});
        QVERIFY(watch.expired());
        writer.drain();
    }

    // A job that waits for a pause: a burst of rewrites runs once, with the newest, after
    // the last of them; jobs handed over meanwhile do not wait for it; drain, a plain
    // rewrite of the key and the end of the writer do not wait for the pause.
    void quietJobsWaitForAPause()
    {
        Log log;
        BackgroundWriter writer;
        for (int n = 1; n <= 10; ++n) {
            writer.postWhenQuiet("history", [&log, n] { log.add(QStringLiteral("history %1").arg(n)); });
            pause(20);
        }
        writer.post([&] { log.add("record"); });
        pause(100);
        QCOMPARE(log.entries, QStringList{"record"});
        QVERIFY(writer.pending() > 0);
        pause(int(BackgroundWriter::quietPause.count()) + 300);
        QCOMPARE(log.entries, (QStringList{"record", "history 10"}));

        writer.postWhenQuiet("history", [&] { log.add("drained"); });
        writer.drain();
        QCOMPARE(log.entries.last(), "drained");

        writer.postWhenQuiet("page", [&] { log.add("page, waiting"); });
        writer.postLatest("page", [&] { log.add("page, removed"); });
        writer.drain();
        QCOMPARE(log.entries.last(), "page, removed");
        QVERIFY(!log.entries.contains("page, waiting"));

        {
            BackgroundWriter ending;
            ending.postWhenQuiet("history", [&] { log.add("at the end"); });
        }
        QCOMPARE(log.entries.last(), "at the end");
    }

    // Steady rewrites never pause, yet the file is written at the longest wait.
    void steadyRewritesStillRun()
    {
        Log log;
        BackgroundWriter writer;
        const auto start = std::chrono::steady_clock::now();
        const auto limit = BackgroundWriter::longestWait + std::chrono::milliseconds(500);
        while (std::chrono::steady_clock::now() - start < limit) {
            writer.postWhenQuiet("preview", [&] { log.add("written"); });
            pause(50);
        }
        QCOMPARE(log.entries, QStringList{"written"});
        writer.drain();
    }
};

QTEST_APPLESS_MAIN(TestBackgroundWriter)
#include "tst_backgroundwriter.moc"
