// The real program under faults from outside: killed while saving, a disk that fills,
// files and folders it may not write, a broken settings file, a huge document and a
// second copy running beside it. Each case runs the fault driver in a folder of its own.
#include "app/recoveryrecord.h"
#include "childuser.h"
#include "driverrun.h"
#include "workspace.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <optional>

namespace {

const QString saveFailed = QStringLiteral("保存できませんでした");
const QString saveQuestion = QStringLiteral("内容が変更されています。保存しますか？");

// An ASCII page of about `size` bytes as the editor holds it: CR LF between lines and
// none after the last. Saved, it gains one final CR LF.
QByteArray pageText(const QByteArray &label, qsizetype size)
{
    QByteArray text;
    text.reserve(size + 64);
    for (int n = 0; text.size() < size; ++n)
        text += "<p>" + label + " line " + QByteArray::number(n) + "</p>\r\n";
    text.chop(2);
    return text;
}

QByteArray saved(const QByteArray &text)
{
    return text + "\r\n";
}

const QString recoveryQuestion = QStringLiteral("前回、保存されずに終了した編集内容があります。復元しますか？");

// Where the driver, with the workspace's home, keeps its recovery records.
QString recoveryFolder(const Workspace &w)
{
    return w.path(QStringLiteral("home/.local/share/velquin/recovery"));
}

QStringList records(const Workspace &w)
{
    return QDir(recoveryFolder(w)).entryList({QStringLiteral("*.record")}, QDir::Files);
}

// Which of the versions the bytes are, for a failure message.
QString versionOf(const QByteArray &bytes, const QList<QByteArray> &versions)
{
    const qsizetype at = versions.indexOf(bytes);
    return at >= 0 ? QStringLiteral("version %1").arg(at)
                   : QStringLiteral("none of the versions (%1 bytes, starts \"%2\")")
                         .arg(bytes.size())
                         .arg(QString::fromLatin1(bytes.left(40)));
}

} // namespace

class FaultsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(m_driver).isExecutable(), qPrintable(m_driver));
        m_unprivileged = ChildUser::unprivileged(m_driver, m_driverCopy, m_whyNoUnprivileged);
        if (!m_unprivileged)
            qWarning("Permission cases will be skipped: %s", qPrintable(m_whyNoUnprivileged));
    }

    // Killed at random moments while saving a 10 MB page over and over, the program
    // leaves the file as one whole version, and the next start clears what it left.
    void killedWhileSaving()
    {
        Workspace w(ChildUser::self(m_driver));
        QVERIFY(w.isValid());
        const QByteArray old = pageText("old", 10 << 20);
        const QByteArray texts[2] = {pageText("new A", 10 << 20), pageText("new B", 10 << 20)};
        const QString document = w.writeFile(QStringLiteral("docs/page.htm"), saved(old));
        const QString textA = w.writeFile(QStringLiteral("a.txt"), texts[0]);
        const QString textB = w.writeFile(QStringLiteral("b.txt"), texts[1]);
        const QList<QByteArray> versions{saved(old), saved(texts[0]), saved(texts[1])};

        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("random seed %u", seed);
        QRandomGenerator random(seed);
        qint64 saveTime = 50; // ms, corrected by what the driver reports
        qsizetype recordsSeen = 0;
        for (int round = 0; round < 8; ++round) {
            // Each round starts from what the one before left.
            const QByteArray before = fileBytes(document);
            DriverRun run(w, {QStringLiteral("--open"), document, QStringLiteral("--save-loop"), textA, textB});
            const int target = 1 + int(random.bounded(3));
            QVERIFY2(run.waitForLine(QStringLiteral("saving"), QString::number(target), 60000),
                     qPrintable(run.transcript()));
            const quint32 delay = random.bounded(quint32(saveTime + saveTime / 4));
            QThread::msleep(delay);
            run.kill();

            // Save n wrote text (n - 1) % 2. The last save done is in the file, or the one
            // under way when the kill came.
            int done = 0;
            for (const QString &line : run.values(QStringLiteral("saved"))) {
                const QStringList parts = line.split(QLatin1Char(' '));
                QCOMPARE(parts.value(1), QStringLiteral("ok"));
                done = parts.value(0).toInt();
                saveTime = qMax<qint64>(50, parts.value(2).toLongLong());
            }
            const int begun = run.values(QStringLiteral("saving")).size();
            QList<QByteArray> allowed{done == 0 ? before : versions[1 + (done - 1) % 2]};
            if (begun > done)
                allowed << versions[1 + done % 2];
            const QByteArray bytes = fileBytes(document);
            const QString outcome = QStringLiteral("round %1: killed %2 ms after save %3 began, with %4 saves done "
                                                   "and %5 begun; the file is %6")
                                        .arg(round)
                                        .arg(delay)
                                        .arg(target)
                                        .arg(done)
                                        .arg(begun)
                                        .arg(versionOf(bytes, versions));
            qInfo("%s", qPrintable(outcome));
            QVERIFY2(allowed.contains(bytes), qPrintable(outcome));
            // A record the kill left is whole: one of the texts, never a part of one.
            for (const QString &name : records(w)) {
                const std::optional<RecoveryRecord> record = readRecoveryRecord(QDir(recoveryFolder(w)).filePath(name));
                QVERIFY2(record, qPrintable(outcome + QStringLiteral("; damaged record ") + name));
                QVERIFY2(record->text.toLatin1() == texts[0] || record->text.toLatin1() == texts[1],
                         qPrintable(outcome + QStringLiteral("; record holds another text")));
            }
            recordsSeen += records(w).size();
        }
        qInfo("%lld records checked", qlonglong(recordsSeen));
        // An odd save runs with its record on disk: some round was killed in one.
        QVERIFY(recordsSeen > 0);

        // What a save killed between naming its file and renaming it leaves behind.
        w.writeFile(QStringLiteral("docs/.page.htm.velquin-k1ll3d"), "half");
        const QByteArray last = fileBytes(document);
        DriverRun restart(w, {QStringLiteral("--open"), document, QStringLiteral("--close"), QStringLiteral("no")});
        QVERIFY2(restart.finish(60000) && restart.succeeded(), qPrintable(restart.transcript()));
        QCOMPARE(restart.values(QStringLiteral("closed")), QStringList{QStringLiteral("1")});
        QCOMPARE(Workspace::entries(w.path(QStringLiteral("docs"))), QStringList{QStringLiteral("page.htm")});
        QCOMPARE(fileBytes(document), last);
        // The killed copies' history and lock went with the restart's own.
        QCOMPARE(Workspace::entries(w.programFolder()), QStringList());
    }

    // A save that stops halfway (the file-size limit, as a full disk would) keeps the old
    // file whole and the changes unsaved.
    void saveFailsHalfway_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("new file beside it") << false;
        // A read-only folder makes the save rewrite the file itself.
        QTest::newRow("file rewritten in place") << true;
    }
    void saveFailsHalfway()
    {
        QFETCH(bool, inPlace);
        const std::optional<ChildUser> user = inPlace ? m_unprivileged : ChildUser::self(m_driver);
        if (!user)
            QSKIP(qPrintable(m_whyNoUnprivileged));
        Workspace w(*user);
        QVERIFY(w.isValid());
        const QByteArray old = pageText("old", 16 << 10);
        const QString document = w.writeFile(QStringLiteral("docs/page.htm"), saved(old));
        const QString newText = w.writeFile(QStringLiteral("new.txt"), pageText("new", 512 << 10));
        if (inPlace)
            QVERIFY(QFile::setPermissions(w.path(QStringLiteral("docs")), QFile::ReadOwner | QFile::ExeOwner));

        DriverRun run(w, {QStringLiteral("--open"), document, QStringLiteral("--text"), newText,
                          QStringLiteral("--fsize-limit"), QString::number(64 << 10), QStringLiteral("--save"),
                          QStringLiteral("--close"), QStringLiteral("no")});
        QVERIFY2(run.finish(60000) && run.succeeded(), qPrintable(run.transcript()));
        QCOMPARE(run.values(QStringLiteral("save")), QStringList{QStringLiteral("failed")});
        QVERIFY2(run.showed(saveFailed), qPrintable(run.transcript()));
        QCOMPARE(fileBytes(document), saved(old));
        QVERIFY2(run.showed(saveQuestion), qPrintable(run.transcript()));
        QCOMPARE(run.values(QStringLiteral("closed")), QStringList{QStringLiteral("1")});
        QCOMPARE(Workspace::entries(w.path(QStringLiteral("docs"))), QStringList{QStringLiteral("page.htm")});
    }

    // Files and folders the program may not write, or that change under it: the text is
    // saved where it can be, and where it cannot, the user is told and nothing is lost.
    void permissions_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<bool>("onlyUnprivileged"); // root would write anyway
        QTest::newRow("read-only folder, writable file") << QStringLiteral("read-only folder") << true << true;
        QTest::newRow("read-only file") << QStringLiteral("read-only file") << false << true;
        QTest::newRow("document deleted while open") << QStringLiteral("deleted") << true << false;
        QTest::newRow("document replaced by a folder") << QStringLiteral("folder") << false << false;
    }
    void permissions()
    {
        QFETCH(QString, fault);
        QFETCH(bool, saves);
        QFETCH(bool, onlyUnprivileged);
        if (!m_unprivileged && onlyUnprivileged)
            QSKIP(qPrintable(m_whyNoUnprivileged));
        Workspace w(m_unprivileged.value_or(ChildUser::self(m_driver)));
        QVERIFY(w.isValid());
        const QByteArray old = "<p>old</p>";
        const QString document = w.writeFile(QStringLiteral("docs/page.htm"), saved(old));
        const QString replacement = w.writeFile(QStringLiteral("replacement/inside.txt"), "kept\n");
        const QString docs = w.path(QStringLiteral("docs"));
        QStringList faultSteps;
        if (fault == u"read-only folder")
            QVERIFY(QFile::setPermissions(docs, QFile::ReadOwner | QFile::ExeOwner));
        else if (fault == u"read-only file")
            QVERIFY(QFile::setPermissions(document, QFile::ReadOwner));
        else if (fault == u"deleted")
            faultSteps = QStringList{QStringLiteral("--remove"), document};
        else
            faultSteps = QStringList{QStringLiteral("--remove"), document, QStringLiteral("--rename"),
                                     QFileInfo(replacement).path(), document};

        DriverRun run(w, QStringList{QStringLiteral("--open"), document, QStringLiteral("--append"),
                                     QStringLiteral("<p>new</p>")} +
                             faultSteps +
                             QStringList{QStringLiteral("--save"), QStringLiteral("--print-text"),
                                         QStringLiteral("--close"), QStringLiteral("no")});
        QVERIFY2(run.finish(60000) && run.succeeded(), qPrintable(run.transcript()));
        const QByteArray text = old + "<p>new</p>";
        QCOMPARE(run.values(QStringLiteral("text")), QStringList{QString::fromLatin1(text)});
        QCOMPARE(run.values(QStringLiteral("closed")), QStringList{QStringLiteral("1")});
        if (saves) {
            QCOMPARE(run.values(QStringLiteral("save")), QStringList{QStringLiteral("ok")});
            QCOMPARE(fileBytes(document), saved(text));
            QVERIFY2(run.values(QStringLiteral("message")).isEmpty(), qPrintable(run.transcript()));
        } else {
            QCOMPARE(run.values(QStringLiteral("save")), QStringList{QStringLiteral("failed")});
            QVERIFY2(run.showed(QStringLiteral("ファイルに保存できませんでした。\n") + document),
                     qPrintable(run.transcript()));
            QVERIFY2(run.showed(saveQuestion), qPrintable(run.transcript()));
            if (fault == u"folder")
                QCOMPARE(Workspace::entries(document), QStringList{QStringLiteral("inside.txt")});
            else
                QCOMPARE(fileBytes(document), saved(old));
        }
        QCOMPARE(Workspace::entries(docs), QStringList{QStringLiteral("page.htm")});
    }

    // A settings file that is broken or holds nonsense: the program starts with the
    // defaults in place of what makes no sense, and closes cleanly.
    void brokenSettings_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("recentFiles"); // -1: whatever the file says
        QTest::addColumn<int>("undoMode");
        QTest::addColumn<QString>("single");
        const QString hr = QStringLiteral("<hr>");
        QByteArray noise(8192, Qt::Uninitialized);
        QRandomGenerator random(20240611);
        random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        QTest::newRow("random bytes") << noise << 0 << 1 << hr;
        QTest::newRow("below zero") << QByteArray("[manu]\nicount=-5\n1=/a.htm\n[main]\nModosuMode=-5\n") << 0 << 1
                                    << hr;
        QTest::newRow("too large") << QByteArray("[manu]\nicount=99999999999999999999\n1=/a.htm\n"
                                                 "[main]\nModosuMode=99999\n")
                                   << 0 << 1 << hr;
        QTest::newRow("words") << QByteArray("[manu]\nicount=many\n1=/a.htm\n[main]\nModosuMode=files\n4=\"<br>\"\n")
                               << 0 << 1 << QStringLiteral("<br>");
        QTest::newRow("undo mode out of range") << QByteArray("[main]\nModosuMode=7\n") << 0 << 1 << hr;
        // The count is kept however long the list it asks for, but must not stall the start.
        QTest::newRow("largest count") << QByteArray("[manu]\nicount=32767\n1=/a.htm\n") << -1 << 1 << hr;
    }
    void brokenSettings()
    {
        QFETCH(QByteArray, settings);
        QFETCH(int, recentFiles);
        Workspace w(ChildUser::self(m_driver));
        QVERIFY(w.isValid());
        w.writeFile(QFileInfo(w.settingsFile()).fileName(), settings);
        QElapsedTimer took;
        took.start();
        DriverRun run(w, {QStringLiteral("--report"), QStringLiteral("--close"), QStringLiteral("no")});
        QVERIFY2(run.finish(60000) && run.succeeded(), qPrintable(run.transcript()));
        qInfo("started and closed in %lld ms", took.elapsed());
        QCOMPARE(run.values(QStringLiteral("closed")), QStringList{QStringLiteral("1")});
        if (recentFiles >= 0)
            QCOMPARE(run.values(QStringLiteral("recent-files")), QStringList{QString::number(recentFiles)});
        QTEST(run.values(QStringLiteral("undo-mode")).value(0).toInt(), "undoMode");
        QTEST(run.values(QStringLiteral("custom-single")).value(0), "single");
        QCOMPARE(run.values(QStringLiteral("custom-open")), QStringList{QStringLiteral("<html>")});
    }

    // A 100 MB page opens (or is refused with a message) and closes within a generous
    // time, and the text is whole.
    void hugeDocument()
    {
        Workspace w(ChildUser::self(m_driver));
        QVERIFY(w.isValid());
        const QByteArray text = pageText("huge", 100 << 20);
        const QString document = w.writeFile(QStringLiteral("docs/huge.htm"), saved(text));
        QElapsedTimer took;
        took.start();
        DriverRun run(w, {QStringLiteral("--open"), document, QStringLiteral("--print-length"),
                          QStringLiteral("--close"), QStringLiteral("no")});
        QVERIFY2(run.finish(90000), qPrintable(QStringLiteral("still running after 90 s\n") + run.transcript()));
        qInfo("opened and closed in %lld ms", took.elapsed());
        QVERIFY2(run.succeeded(), qPrintable(run.transcript()));
        const QStringList messages = run.values(QStringLiteral("message"));
        if (messages.isEmpty())
            QCOMPARE(run.values(QStringLiteral("length")), QStringList{QString::number(text.size())});
        else
            QVERIFY2(messages.constFirst().contains(document), qPrintable(run.transcript()));
        QCOMPARE(run.values(QStringLiteral("closed")), QStringList{QStringLiteral("1")});
        QVERIFY(fileBytes(document) == saved(text)); // untouched
    }

    // Killed two seconds after typing, in any undo mode, the next start offers the text
    // back; accepted, the editor holds exactly what was typed and Save writes the bytes
    // the killed copy would have written, in the page's encoding and line breaks.
    void recoveredAfterKill_data()
    {
        QTest::addColumn<int>("undoMode");
        QTest::addColumn<QByteArray>("page"); // empty: the untitled document
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("saved"); // empty: not saved (Save As would ask for a name)
        // "<p>日本語</p>" in Shift_JIS, with CR LF; "<p>追記</p>" typed.
        const QByteArray sjis = QByteArray::fromHex("3c703e93fa967b8cea3c2f703e");
        const QByteArray sjisTyped = QByteArray::fromHex("3c703e92c78b4c3c2f703e");
        const QString typed = QStringLiteral("<p>追記</p>");
        const QByteArray lfPage = "<p>a</p>\n<p>b</p>\n";
        for (const auto &[mode, name] : {std::pair{0, "off"}, std::pair{1, "files"}, std::pair{2, "memory"}}) {
            QTest::addRow("Shift_JIS page, undo %s", name) << mode << sjis + "\r\n"
                                                           << typed << sjis + sjisTyped + "\r\n";
            QTest::addRow("all-LF page, undo %s", name)
                << mode << lfPage << QStringLiteral("<p>c</p>") << QByteArray("<p>a</p>\n<p>b</p><p>c</p>\n");
        }
        QTest::addRow("untitled, undo files") << 1 << QByteArray() << typed << QByteArray();
    }
    void recoveredAfterKill()
    {
        QFETCH(int, undoMode);
        QFETCH(QByteArray, page);
        QFETCH(QString, typed);
        QFETCH(QByteArray, saved);
        Workspace w(ChildUser::self(m_driver));
        QVERIFY(w.isValid());
        w.writeFile(QFileInfo(w.settingsFile()).fileName(),
                    "[main]\nModosuMode=" + QByteArray::number(undoMode) + "\n");
        const QString document = page.isEmpty() ? QString() : w.writeFile(QStringLiteral("docs/page.htm"), page);
        const QStringList open = page.isEmpty() ? QStringList() : QStringList{QStringLiteral("--open"), document};

        const QString text = killedAfterTyping(w, open, typed);
        QVERIFY(!text.isEmpty());
        QCOMPARE(records(w).size(), 1);
        if (!page.isEmpty())
            QCOMPARE(fileBytes(document), page);

        QStringList steps{QStringLiteral("--answer"), QStringLiteral("yes"), QStringLiteral("--print-text")};
        if (!saved.isEmpty())
            steps << QStringLiteral("--save");
        DriverRun again(w, steps + QStringList{QStringLiteral("--close"), QStringLiteral("no")});
        QVERIFY2(again.finish(60000) && again.succeeded(), qPrintable(again.transcript()));
        QCOMPARE(again.values(QStringLiteral("message")).value(0), recoveryQuestion);
        QCOMPARE(again.values(QStringLiteral("text")), QStringList{text});
        if (!saved.isEmpty()) {
            QCOMPARE(again.values(QStringLiteral("save")), QStringList{QStringLiteral("ok")});
            QCOMPARE(fileBytes(document), saved);
        }
        // Saved, or let go at the close: nothing is offered again.
        QCOMPARE(Workspace::entries(recoveryFolder(w)), QStringList());
    }

    // Keys typed into a long page (its text held in many pieces, some lines ending in a
    // lone LF), then Undo, Save, another key and a kill: in every undo mode the saved
    // bytes and the text offered back are exactly the edits made.
    void burstUndoSaveThenKilled_data()
    {
        QTest::addColumn<int>("undoMode");
        QTest::newRow("undo off") << 0;
        QTest::newRow("undo files") << 1;
        QTest::newRow("undo memory") << 2;
    }
    void burstUndoSaveThenKilled()
    {
        QFETCH(int, undoMode);
        Workspace w(ChildUser::self(m_driver));
        QVERIFY(w.isValid());
        w.writeFile(QFileInfo(w.settingsFile()).fileName(),
                    "[main]\nModosuMode=" + QByteArray::number(undoMode) + "\n");
        QByteArray page = pageText("日本語", 1200 << 10);
        for (const qsizetype near : {qsizetype(1000), qsizetype(650000)})
            page.remove(page.indexOf("\r\n", near), 1);
        const QString document = w.writeFile(QStringLiteral("docs/page.htm"), saved(page));

        QString expected = QString::fromUtf8(page);
        const qsizetype deep = expected.indexOf(QStringLiteral("<p>"), 700000);
        expected.insert(deep, QStringLiteral("abc\r\ndef"));
        expected.insert(10, undoMode == 0 ? QStringLiteral("XY") : QStringLiteral("X"));
        const QByteArray savedBytes = saved(expected.toUtf8());
        expected.prepend(u'Z');

        DriverRun run(w, {QStringLiteral("--open"), document, QStringLiteral("--caret"), QString::number(deep),
                          QStringLiteral("--type"), QStringLiteral("abc\ndef"), QStringLiteral("--caret"),
                          QStringLiteral("10"), QStringLiteral("--type"), QStringLiteral("XY"),
                          QStringLiteral("--undo"), QStringLiteral("--save"), QStringLiteral("--caret"),
                          QStringLiteral("0"), QStringLiteral("--type"), QStringLiteral("Z"), QStringLiteral("--pause"),
                          QStringLiteral("2000"), QStringLiteral("--print-text"), QStringLiteral("--pause"),
                          QStringLiteral("60000")});
        QVERIFY2(run.waitForLine(QStringLiteral("text"), QString(), 60000), qPrintable(run.transcript().left(4000)));
        run.kill();
        QCOMPARE(run.values(QStringLiteral("save")), QStringList{QStringLiteral("ok")});
        QVERIFY(fileBytes(document) == savedBytes);
        QVERIFY(run.values(QStringLiteral("text")).value(0) == expected);

        DriverRun again(w, {QStringLiteral("--answer"), QStringLiteral("yes"), QStringLiteral("--print-text"),
                            QStringLiteral("--close"), QStringLiteral("no")});
        QVERIFY2(again.finish(60000) && again.succeeded(), qPrintable(again.transcript().left(4000)));
        QCOMPARE(again.values(QStringLiteral("message")).value(0), recoveryQuestion);
        QVERIFY(again.values(QStringLiteral("text")).value(0) == expected);
        QVERIFY(fileBytes(document) == savedBytes);
    }

    // Answered No, the record goes and the page is as it was.
    void recoveryDeclined()
    {
        Workspace w(ChildUser::self(m_driver));
        QVERIFY(w.isValid());
        const QByteArray page = QByteArray::fromHex("3c703e93fa967b8cea3c2f703e") + "\r\n";
        const QString document = w.writeFile(QStringLiteral("docs/page.htm"), page);
        QVERIFY(!killedAfterTyping(w, {QStringLiteral("--open"), document}, QStringLiteral("<p>x</p>")).isEmpty());
        QCOMPARE(records(w).size(), 1);
        DriverRun again(w, {QStringLiteral("--open"), document, QStringLiteral("--answer"), QStringLiteral("no"),
                            QStringLiteral("--print-text"), QStringLiteral("--report"), QStringLiteral("--close"),
                            QStringLiteral("no")});
        QVERIFY2(again.waitForLine(QStringLiteral("custom-open"), QString(), 60000), qPrintable(again.transcript()));
        QCOMPARE(records(w), QStringList());
        QVERIFY2(again.finish(60000) && again.succeeded(), qPrintable(again.transcript()));
        QCOMPARE(again.values(QStringLiteral("message")), QStringList{recoveryQuestion});
        QCOMPARE(again.values(QStringLiteral("text")), QStringList{QStringLiteral("<p>日本語</p>")});
        QCOMPARE(fileBytes(document), page);
    }

    // The record of a copy that is still running is never offered, and the page that
    // copy has open is named as open elsewhere.
    void runningCopyKeepsItsRecord()
    {
        Workspace w(ChildUser::self(m_driver));
        QVERIFY(w.isValid());
        const QString document = w.writeFile(QStringLiteral("docs/page.htm"), "<p>one</p>\r\n");
        const QString other = w.writeFile(QStringLiteral("docs/other.htm"), "<p>two</p>\r\n");
        const QString typedSignal = w.path(QStringLiteral("typed"));
        const QString doneSignal = w.path(QStringLiteral("done"));
        DriverRun running(w,
                          {QStringLiteral("--open"), document, QStringLiteral("--append"), QStringLiteral("<p>x</p>"),
                           QStringLiteral("--pause"), QStringLiteral("2000"), QStringLiteral("--touch"), typedSignal,
                           QStringLiteral("--wait-file"), doneSignal, QStringLiteral("--close"), QStringLiteral("no")});
        QVERIFY2(running.waitForLine(QStringLiteral("started"), QString(), 60000), qPrintable(running.transcript()));
        QDeadlineTimer deadline(30000);
        while (!QFile::exists(typedSignal) && !deadline.hasExpired())
            QThread::msleep(20);
        QCOMPARE(records(w).size(), 1);

        DriverRun second(w, {QStringLiteral("--open"), other, QStringLiteral("--close"), QStringLiteral("no")});
        QVERIFY2(second.finish(60000) && second.succeeded(), qPrintable(second.transcript()));
        QCOMPARE(second.values(QStringLiteral("message")), QStringList());
        DriverRun third(w, {QStringLiteral("--open"), document, QStringLiteral("--answer"), QStringLiteral("no"),
                            QStringLiteral("--print-text"), QStringLiteral("--close"), QStringLiteral("no")});
        QVERIFY2(third.finish(60000) && third.succeeded(), qPrintable(third.transcript()));
        QCOMPARE(third.values(QStringLiteral("message")),
                 QStringList{QStringLiteral("このファイルは別の Velquin で編集中です。開きますか？")});
        QCOMPARE(third.values(QStringLiteral("text")), QStringList{QString()}); // the untitled document
        QCOMPARE(records(w).size(), 1);

        w.writeFile(QStringLiteral("done"), QByteArray());
        QVERIFY2(running.finish(60000) && running.succeeded(), qPrintable(running.transcript()));
        QCOMPARE(Workspace::entries(recoveryFolder(w)), QStringList());
    }

    // Two copies in one program folder edit, save and undo at the same time, step for
    // step: each keeps its own document and its own history.
    void twoCopiesAtOnce()
    {
        Workspace w(ChildUser::self(m_driver));
        QVERIFY(w.isValid());
        const QString names[2] = {QStringLiteral("one"), QStringLiteral("two")};
        QString documents[2];
        for (int i = 0; i < 2; ++i)
            documents[i] =
                w.writeFile(QStringLiteral("docs/%1.htm").arg(names[i]), "<p>" + names[i].toLatin1() + "</p>\r\n");
        // Each waits for the other after every edit, so that their histories interleave.
        const auto steps = [&](int i) {
            const auto mine = [&](const char *stage) { return w.path(QStringLiteral("%1.%2").arg(stage, names[i])); };
            const auto theirs = [&](const char *stage) {
                return w.path(QStringLiteral("%1.%2").arg(stage, names[1 - i]));
            };
            QStringList args{QStringLiteral("--open"), documents[i]};
            for (const char *stage : {"started", "first", "second"}) {
                if (qstrcmp(stage, "started") != 0)
                    args << QStringLiteral("--append") << QStringLiteral(" %1 %2").arg(QLatin1String(stage), names[i]);
                args << QStringLiteral("--touch") << mine(stage) << QStringLiteral("--wait-file") << theirs(stage);
            }
            return args + QStringList{QStringLiteral("--save"), QStringLiteral("--undo"),
                                      QStringLiteral("--print-text"), QStringLiteral("--close"), QStringLiteral("no")};
        };
        DriverRun first(w, steps(0));
        DriverRun second(w, steps(1));
        QVERIFY2(first.finish(60000) && first.succeeded(), qPrintable(first.transcript()));
        QVERIFY2(second.finish(60000) && second.succeeded(), qPrintable(second.transcript()));
        const DriverRun *runs[2] = {&first, &second};
        for (int i = 0; i < 2; ++i) {
            const QString start = QStringLiteral("<p>%1</p>").arg(names[i]);
            QCOMPARE(runs[i]->values(QStringLiteral("save")), QStringList{QStringLiteral("ok")});
            QCOMPARE(fileBytes(documents[i]),
                     (start + QStringLiteral(" first %1 second %1\r\n").arg(names[i])).toLatin1());
            QCOMPARE(runs[i]->values(QStringLiteral("text")),
                     QStringList{start + QStringLiteral(" first ") + names[i]});
            QCOMPARE(runs[i]->values(QStringLiteral("closed")), QStringList{QStringLiteral("1")});
        }
        // The copy that found the folder taken removed its own history folder.
        QCOMPARE(Workspace::entries(w.tempFolder()).filter(QStringLiteral("velquin-history")), QStringList());
        QCOMPARE(Workspace::entries(w.programFolder()), QStringList());
    }

private:
    // Runs the driver, types, lets two seconds pass and kills it; returns the editor's
    // text as it was then, empty when the driver did not get so far.
    QString killedAfterTyping(const Workspace &w, const QStringList &open, const QString &typed)
    {
        DriverRun run(w, open + QStringList{QStringLiteral("--append"), typed, QStringLiteral("--pause"),
                                            QStringLiteral("2000"), QStringLiteral("--print-text"),
                                            QStringLiteral("--pause"), QStringLiteral("60000")});
        if (!run.waitForLine(QStringLiteral("text"), QString(), 60000)) {
            qWarning("%s", qPrintable(run.transcript()));
            return QString();
        }
        run.kill();
        return run.values(QStringLiteral("text")).value(0);
    }

    const QString m_driver = QStringLiteral(VELQUIN_FAULTDRIVER);
    QTemporaryDir m_driverCopy;
    std::optional<ChildUser> m_unprivileged;
    QString m_whyNoUnprivileged;
};

QTEST_GUILESS_MAIN(FaultsTest)
#include "tst_faults.moc"
