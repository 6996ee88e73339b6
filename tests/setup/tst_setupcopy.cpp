// Copying the editor and its help pages into a folder, as the installer does it: all or
// nothing, replacing only what differs, never writing outside the typed folder.
#include "setup/setupcopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every entry below a folder, hidden ones included, with a file's bytes.
QStringList treeOf(const QString &folder)
{
    QStringList entries;
    const QDir root(folder);
    QList<QString> pending{folder};
    while (!pending.isEmpty()) {
        const QDir dir(pending.takeFirst());
        for (const QFileInfo &info :
             dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
            const QString name = root.relativeFilePath(info.filePath());
            if (info.isDir() && !info.isSymLink()) {
                entries << name + u'/';
                pending << info.filePath();
            } else {
                entries << name + u'=' + QString::fromUtf8(readFile(info.filePath()));
            }
        }
    }
    entries.sort();
    return entries;
}

// The installer's folder: the program and two help pages, one in a subfolder.
struct Source {
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("program"));

    Source()
    {
        writeFile(folder + QStringLiteral("/Velquin"), "program v2");
        QFile::setPermissions(folder + QStringLiteral("/Velquin"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        writeFile(folder + QStringLiteral("/help/help.htm"), "contents v2");
        writeFile(folder + QStringLiteral("/help/pages/files.htm"), "files v2");
        writeFile(folder + QStringLiteral("/Setup"), "installer");
    }
};

const QStringList fullCopy{QStringLiteral("Velquin=program v2"), QStringLiteral("help/"),
                           QStringLiteral("help/help.htm=contents v2"), QStringLiteral("help/pages/"),
                           QStringLiteral("help/pages/files.htm=files v2")};

} // namespace

class TestSetupCopy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void copiesIntoANewFolder()
    {
        Source source;
        const QString target = source.dir.filePath(QStringLiteral("new/deeper"));
        const SetupPlan plan = planSetup(source.folder, target);
        QVERIFY(!plan.error);
        QVERIFY(plan.replaced.isEmpty());
        QCOMPARE(carryOutSetup(plan), std::nullopt);
        QCOMPARE(treeOf(target), fullCopy);
        QVERIFY(QFileInfo(target + QStringLiteral("/Velquin")).isExecutable());
    }

    // Differing entries are named for the question; identical ones pass unasked.
    void plansWhatItWouldReplace_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("replaced");
        QTest::addColumn<QStringList>("unchanged");
        QTest::newRow("both differ") << QByteArray("program v1") << QByteArray("contents v1")
                                     << QStringList{"/Velquin", "/help"} << QStringList{};
        QTest::newRow("only the help") << QByteArray("program v2") << QByteArray("contents v1") << QStringList{"/help"}
                                       << QStringList{"/Velquin"};
        QTest::newRow("both the same") << QByteArray("program v2") << QByteArray("contents v2") << QStringList{}
                                       << QStringList{"/Velquin", "/help"};
    }
    void plansWhatItWouldReplace()
    {
        QFETCH(QByteArray, program);
        QFETCH(QByteArray, page);
        QFETCH(QStringList, replaced);
        QFETCH(QStringList, unchanged);
        Source source;
        const QString target = source.dir.filePath(QStringLiteral("installed"));
        QVERIFY(carryOutSetup(planSetup(source.folder, target)) == std::nullopt);
        writeFile(target + QStringLiteral("/Velquin"), program);
        QFile::setPermissions(target + QStringLiteral("/Velquin"),
                              QFile::permissions(source.folder + QStringLiteral("/Velquin")));
        writeFile(target + QStringLiteral("/help/help.htm"), page);

        const SetupPlan plan = planSetup(source.folder, target);
        const auto prefixed = [&](QStringList names) {
            for (QString &name : names)
                name.prepend(target);
            return names;
        };
        QCOMPARE(plan.replaced, prefixed(replaced));
        QCOMPARE(plan.unchanged, prefixed(unchanged));
        QCOMPARE(carryOutSetup(plan), std::nullopt);
        QCOMPARE(treeOf(target), fullCopy);
    }

    // Replaced by a rename, never written in place: a running copy keeps its file.
    void replacesByRenameAndDropsOldPages()
    {
        Source source;
        const QString target = source.dir.filePath(QStringLiteral("installed"));
        writeFile(target + QStringLiteral("/Velquin"), "program v1");
        writeFile(target + QStringLiteral("/help/old.htm"), "gone in v2");
        QVERIFY(::link(QFile::encodeName(target + QStringLiteral("/Velquin")).constData(),
                       QFile::encodeName(source.dir.filePath(QStringLiteral("hardlink"))).constData()) == 0);

        QCOMPARE(carryOutSetup(planSetup(source.folder, target)), std::nullopt);
        QCOMPARE(treeOf(target), fullCopy);
        QCOMPARE(readFile(source.dir.filePath(QStringLiteral("hardlink"))), QByteArray("program v1"));
    }

    // Nothing is written when the copy cannot start or fails half-way.
    void failsWithoutAnyChange_data()
    {
        QTest::addColumn<QString>("typed"); // "<target>" stands for the target folder
        QTest::addColumn<QString>("breakage");
        QTest::addColumn<QString>("failingPath"); // relative to the source's temporary folder
        QTest::newRow("empty text") << ""
                                    << ""
                                    << "";
        QTest::newRow("relative text") << "installed"
                                       << ""
                                       << "";
        QTest::newRow("help missing beside the installer") << "<target>"
                                                           << "no help"
                                                           << "program/help";
        QTest::newRow("a help page unreadable") << "<target>"
                                                << "dangling page"
                                                << "";
        QTest::newRow("folder under a file") << "<file>/sub"
                                             << ""
                                             << "";
    }
    void failsWithoutAnyChange()
    {
        QFETCH(QString, typed);
        QFETCH(QString, breakage);
        QFETCH(QString, failingPath);
        Source source;
        const QString target = source.dir.filePath(QStringLiteral("installed"));
        writeFile(target + QStringLiteral("/Velquin"), "program v1");
        writeFile(source.dir.filePath(QStringLiteral("file")), "a file");
        if (breakage == QLatin1String("no help"))
            QVERIFY(QDir(source.folder + QStringLiteral("/help")).removeRecursively());
        if (breakage == QLatin1String("dangling page"))
            QVERIFY(QFile::link(source.dir.filePath(QStringLiteral("nowhere")),
                                source.folder + QStringLiteral("/help/pages/lost.htm")));
        typed.replace(QStringLiteral("<target>"), target);
        typed.replace(QStringLiteral("<file>"), source.dir.filePath(QStringLiteral("file")));
        const QStringList before = treeOf(source.dir.path());

        const SetupPlan plan = planSetup(source.folder, typed);
        const std::optional<SetupFailure> failed = carryOutSetup(plan);
        QVERIFY(failed);
        QVERIFY(!failed->reason.isEmpty());
        if (!failingPath.isEmpty())
            QCOMPARE(failed->path, source.dir.filePath(failingPath));
        QCOMPARE(treeOf(source.dir.path()), before);
    }

    void ownFolderIsLeftAlone()
    {
        Source source;
        const QStringList before = treeOf(source.folder);
        for (const QString &typed : {source.folder, source.folder + QStringLiteral("/")}) {
            const SetupPlan plan = planSetup(source.folder, typed);
            QVERIFY(plan.sameFolder);
            QCOMPARE(carryOutSetup(plan), std::nullopt);
            QCOMPARE(treeOf(source.folder), before);
        }
    }
};

QTEST_APPLESS_MAIN(TestSetupCopy)
#include "tst_setupcopy.moc"
