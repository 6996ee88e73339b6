// Copying the editor and its help pages into a folder, as the installer does it: file by
// file, all or nothing, replacing only what differs and never touching a file it does
// not ship.
#include "setup/setupcopy.h"
#include "setup/setupmessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <unistd.h>

namespace {

// Creates any missing parent folders first, so a fixture can name a deep path in one call; returns
// false when the file cannot be opened or is written short.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as the marker text instead of failing, so a tree or content
// comparison shows it as a visible mismatch.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every entry below a folder, hidden ones included, with a file's bytes.
QStringList treeOf(const QString &folder)
{
    // pending works as a queue: each pass takes the first folder and appends its subfolders, so
    // the walk goes level by level until none are left.
    QStringList entries;
    const QDir root(folder);
    QList<QString> pending{folder};
    while (!pending.isEmpty()) {
        const QDir dir(pending.takeFirst());
        for (const QFileInfo &info :
             dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
            // Names are relative to the starting folder, so trees built from different temporary
            // folders compare directly.
            const QString name = root.relativeFilePath(info.filePath());
            // Only real folders are entered; a symlink is recorded like a file with whatever
            // readFile returns, so a dangling link shows as name=<missing>.
            if (info.isDir() && !info.isSymLink()) {
                // A folder is recorded as its name with a trailing slash, so an empty folder left
                // behind still changes the list.
                entries << name + u'/';
                pending << info.filePath();
            } else {
                entries << name + u'=' + QString::fromUtf8(readFile(info.filePath()));
            }
        }
    }
    // Sorting makes the result independent of visit order; QStringList::sort is case sensitive by
    // default, so "Velquin=..." sorts before "help/".
    entries.sort();
    return entries;
}

// The installer's folder: the program and two help pages, one in a subfolder.
struct Source {
    // dir is declared before folder, so the temporary folder exists when folder is computed from
    // it; test targets are siblings of folder inside it, so one treeOf of dir covers source and
    // target, and both are removed together.
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("program"));

    Source()
    {
        writeFile(folder + QStringLiteral("/Velquin"), "program v2");
        // Mode 0755 on the program; the tests check that the executable bit reaches the copy.
        QFile::setPermissions(folder + QStringLiteral("/Velquin"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        writeFile(folder + QStringLiteral("/help/help.htm"), "contents v2");
        writeFile(folder + QStringLiteral("/help/pages/files.htm"), "files v2");
        // Setup stands beside the shipped files but is absent from fullCopy, so every tree
        // comparison also checks that it is never copied.
        writeFile(folder + QStringLiteral("/Setup"), "installer");
    }
};

// Written in the order treeOf's sort produces: uppercase before lowercase, and a folder's entry
// before its contents.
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
        // Neither "new" nor "deeper" exists yet, so the copy must create more than one folder
        // level.
        const QString target = source.dir.filePath(QStringLiteral("new/deeper"));
        const SetupPlan plan = planSetup(source.folder, target);
        QVERIFY(!plan.error);
        // In a new folder all three shipped files count as added; Setup is not among them.
        QCOMPARE(plan.added, (QStringList{"Velquin", "help/help.htm", "help/pages/files.htm"}));
        QVERIFY(plan.replaced.isEmpty());
        QCOMPARE(carryOutSetup(plan), std::nullopt);
        QCOMPARE(treeOf(target), fullCopy);
        QVERIFY(QFileInfo(target + QStringLiteral("/Velquin")).isExecutable());
    }

    // Differing files are named for the question; identical ones pass unasked.
    void plansWhatItWouldReplace_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("replaced");
        // Each row rewrites the installed program's bytes and mode and help.htm's bytes after a
        // full install; replaced must list exactly the files whose bytes or mode then differ, in
        // this order.
        QTest::newRow("both differ") << QByteArray("program v1") << true << QByteArray("contents v1")
                                     << QStringList{"Velquin", "help/help.htm"};
        QTest::newRow("only a page") << QByteArray("program v2") << true << QByteArray("contents v1")
                                     << QStringList{"help/help.htm"};
        // Same bytes but mode 0600: a permission difference alone puts the program on the replace
        // list.
        QTest::newRow("program lost its x bit")
            << QByteArray("program v2") << false << QByteArray("contents v2") << QStringList{"Velquin"};
        QTest::newRow("all the same") << QByteArray("program v2") << true << QByteArray("contents v2") << QStringList{};
    }
    void plansWhatItWouldReplace()
    {
        QFETCH(QByteArray, program);
        QFETCH(bool, executable);
        QFETCH(QByteArray, page);
        QFETCH(QStringList, replaced);
        Source source;
        const QString target = source.dir.filePath(QStringLiteral("installed"));
        // A full install first means every shipped file already exists, so the plan below can add
        // nothing.
        QVERIFY(carryOutSetup(planSetup(source.folder, target)) == std::nullopt);
        const QString installedProgram = target + QStringLiteral("/Velquin");
        writeFile(installedProgram, program);
        // When executable is true the source's own mode is copied, so the program differs at most
        // in its bytes.
        QFile::setPermissions(installedProgram, executable
                                                    ? QFile::permissions(source.folder + QStringLiteral("/Velquin"))
                                                    : QFile::ReadOwner | QFile::WriteOwner);
        writeFile(target + QStringLiteral("/help/help.htm"), page);

        const SetupPlan plan = planSetup(source.folder, target);
        QCOMPARE(plan.replaced, replaced);
        QVERIFY(plan.added.isEmpty());
        // The three shipped files are split between unchanged and replaced; in "all the same" all
        // 3 are unchanged.
        QCOMPARE(plan.unchanged.size() + plan.replaced.size(), 3);
        QCOMPARE(carryOutSetup(plan), std::nullopt);
        QCOMPARE(treeOf(target), fullCopy);
        // Even the row that lost its x bit ends with the program executable again.
        QVERIFY(QFileInfo(installedProgram).isExecutable());
    }

    // Only shipped files change, each by a rename, never written in place: a running
    // copy keeps its file, and the user's own files stay as they are.
    void replacesOnlyShippedFiles()
    {
        Source source;
        const QString target = source.dir.filePath(QStringLiteral("installed"));
        writeFile(target + QStringLiteral("/Velquin"), "program v1");
        writeFile(target + QStringLiteral("/help/help.htm"), "contents edited");
        // mynotes.htm, old.htm and notes.txt are not shipped and must survive untouched; old.htm
        // survives even though version 2 has no such page.
        writeFile(target + QStringLiteral("/help/mynotes.htm"), "my notes");
        writeFile(target + QStringLiteral("/help/pages/old.htm"), "gone from v2");
        writeFile(target + QStringLiteral("/notes.txt"), "my own");
        // A second hard link to the installed program lives outside the target; writing the new
        // program into that same file would change what the link reads.
        QVERIFY(::link(QFile::encodeName(target + QStringLiteral("/Velquin")).constData(),
                       QFile::encodeName(source.dir.filePath(QStringLiteral("hardlink"))).constData()) == 0);

        const SetupPlan plan = planSetup(source.folder, target);
        QCOMPARE(plan.replaced, (QStringList{"Velquin", "help/help.htm"}));
        QCOMPARE(plan.added, QStringList{"help/pages/files.htm"});
        QCOMPARE(carryOutSetup(plan), std::nullopt);
        QStringList expected =
            fullCopy + QStringList{"help/mynotes.htm=my notes", "help/pages/old.htm=gone from v2", "notes.txt=my own"};
        expected.sort();
        QCOMPARE(treeOf(target), expected);
        // The link still reads version 1, so the installed name was pointed at a new file rather
        // than rewritten.
        QCOMPARE(readFile(source.dir.filePath(QStringLiteral("hardlink"))), QByteArray("program v1"));
    }

    // Nothing is written when the copy cannot start or fails at any step: files already
    // renamed in are taken back, copies and new folders removed.
    void failsWithoutAnyChange_data()
    {
        QTest::addColumn<QString>("typed"); // "<target>" stands for the target folder
        QTest::addColumn<QString>("breakage");
        QTest::addColumn<int>("step");            // the step made to fail, -1 for none
        QTest::addColumn<QString>("failingPath"); // relative to the source's temporary folder
        QTest::addColumn<QString>("reason");
        // The expected reasons come from setupReason itself, so the rows check which errno is
        // reported, not its wording.
        const QString notFound = setupReason(ENOENT);
        const QString denied = setupReason(EACCES);
        // Empty text fails with an empty path and the same fixed message as relative text.
        QTest::newRow("empty text") << ""
                                    << "" << -1 << ""
                                    << "絶対パスで指定してください。";
        // Relative text is reported with the typed text itself as the path, which is why
        // expectedPath keeps failingPath when it equals typed.
        QTest::newRow("relative text") << "installed"
                                       << "" << -1 << "installed"
                                       << "絶対パスで指定してください。";
        // Removing the help folder makes the copy fail with ENOENT at program/help.
        QTest::newRow("help missing beside the installer") << "<target>"
                                                           << "no help" << -1 << "program/help" << notFound;
        // A symlink to a file that does not exist gives a page that is listed but cannot be read.
        QTest::newRow("a help page unreadable") << "<target>"
                                                << "dangling page" << -1 << "program/help/pages/lost.htm" << notFound;
        // A target below a plain file fails with ENOTDIR, reported at that file.
        QTest::newRow("folder under a file") << "<file>/sub"
                                             << "" << -1 << "file" << setupReason(ENOTDIR);
        // From here on the fault injects EACCES at one step and path; the target holds an older
        // program and help page plus mynotes.htm, so the copy must make a folder, replace files
        // and add one.
        QTest::newRow("making a folder") << "<target>"
                                         << "" << int(DiskStep::MakeFolder) << "installed/help/pages" << denied;
        QTest::newRow("reading a source")
            << "<target>"
            << "" << int(DiskStep::ReadSource) << "program/help/pages/files.htm" << denied;
        QTest::newRow("writing a copy") << "<target>"
                                        << "" << int(DiskStep::WriteCopy) << "installed/help/pages/files.htm" << denied;
        // help.htm differs in the target, so it is set aside before its replacement goes in; a
        // failure there must leave the original where it was.
        QTest::newRow("setting the old file aside")
            << "<target>"
            << "" << int(DiskStep::SetAside) << "installed/help/help.htm" << denied;
        // A failure this late must take back files already renamed in and restore those set aside.
        QTest::newRow("renaming the last file in")
            << "<target>"
            << "" << int(DiskStep::PlaceFile) << "installed/help/pages/files.htm" << denied;
    }
    void failsWithoutAnyChange()
    {
        QFETCH(QString, typed);
        QFETCH(QString, breakage);
        QFETCH(int, step);
        QFETCH(QString, failingPath);
        QFETCH(QString, reason);
        Source source;
        const QString target = source.dir.filePath(QStringLiteral("installed"));
        writeFile(target + QStringLiteral("/Velquin"), "program v1");
        writeFile(target + QStringLiteral("/help/help.htm"), "contents v1");
        writeFile(target + QStringLiteral("/help/mynotes.htm"), "my notes");
        writeFile(source.dir.filePath(QStringLiteral("file")), "a file");
        if (breakage == QLatin1String("no help"))
            QVERIFY(QDir(source.folder + QStringLiteral("/help")).removeRecursively());
        if (breakage == QLatin1String("dangling page"))
            QVERIFY(QFile::link(source.dir.filePath(QStringLiteral("nowhere")),
                                source.folder + QStringLiteral("/help/pages/lost.htm")));
        // Placeholders become real paths only here, because each row gets its own temporary
        // folder.
        typed.replace(QStringLiteral("<target>"), target);
        typed.replace(QStringLiteral("<file>"), source.dir.filePath(QStringLiteral("file")));
        // Worked cases: "empty text" keeps "", "relative text" keeps "installed" because it equals
        // typed, and "folder under a file" becomes the absolute path of "file" inside the
        // temporary folder.
        const QString expectedPath = failingPath.isEmpty() || failingPath == typed
                                         ? failingPath
                                         : QDir::cleanPath(source.dir.filePath(failingPath));
        // Fires only at the row's step on the row's path; both sides are cleaned, so a doubled or
        // trailing slash does not stop the match.
        const DiskFault fault = [&](DiskStep at, const QString &path) {
            return int(at) == step && QDir::cleanPath(path) == expectedPath ? EACCES : 0;
        };
        // The snapshot covers the whole temporary folder, source, target and the plain file, so a
        // change anywhere fails the row.
        const QStringList before = treeOf(source.dir.path());

        // The plan's own error is not checked here; carryOutSetup must report it as a failure like
        // any disk step.
        const std::optional<SetupFailure> failed = carryOutSetup(planSetup(source.folder, typed), fault);
        QVERIFY(failed);
        QCOMPARE(QDir::cleanPath(failed->path), expectedPath);
        QCOMPARE(failed->reason, reason);
        QCOMPARE(treeOf(source.dir.path()), before);
    }

    void ownFolderIsLeftAlone()
    {
        Source source;
        const QStringList before = treeOf(source.folder);
        // With and without a trailing slash, the typed folder is the source itself and must be
        // recognised as such.
        for (const QString &typed : {source.folder, source.folder + QStringLiteral("/")}) {
            const SetupPlan plan = planSetup(source.folder, typed);
            QVERIFY(plan.sameFolder);
            // Copying onto itself is not an error: no failure and no change to the folder.
            QCOMPARE(carryOutSetup(plan), std::nullopt);
            QCOMPARE(treeOf(source.folder), before);
        }
    }

    // A long list of files to replace keeps the question on the screen.
    void questionShortensALongList()
    {
        QStringList files;
        // Twelve names, two more than the question lists.
        for (int n = 1; n <= 12; ++n)
            files << QStringLiteral("help/page%1.htm").arg(n);
        const QString head = QStringLiteral("次のファイルは既にあります。置き換えますか？\n");
        // Ten names are listed in full with no tail line.
        QCOMPARE(replaceQuestion(files.mid(0, 10)), head + files.mid(0, 10).join(u'\n'));
        // Twelve names give the first ten plus a last line carrying the count of the rest, 12 - 10
        // = 2.
        QCOMPARE(replaceQuestion(files), head + files.mid(0, 10).join(u'\n') + QStringLiteral("\nほか 2 個のファイル"));
    }
};

// No application object is made, since these tests use no widgets.
QTEST_APPLESS_MAIN(TestSetupCopy)
#include "tst_setupcopy.moc"
