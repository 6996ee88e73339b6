/*
 * Plans and carries out the copy of the shipped entries into a chosen folder. planSetup() only
 * reads: it sorts each shipped file into added, replaced or unchanged by comparing bytes and
 * permission bits with the destination. carryOutSetup() hands a usable plan to an Installation,
 * which makes the missing folders, stages each changed file as a copy beside its target, and then
 * renames each into place with the old file set aside. Every step is first put to the fault hook,
 * and the first failure makes takeBack() undo what the run recorded.
 */
#include "setup/setupcopy.h"

#include "setup/setupdisk.h"
#include "setup/setupmessages.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

namespace {

SetupFailure failure(const QString &path, int error)
{
    return SetupFailure{path, setupReason(error)};
}

QString targetOf(const QString &folder, const QString &file)
{
    return folder + u'/' + file;
}

// The files an entry ships, relative to the source folder, sorted.
QStringList filesOf(const QString &sourceFolder, const QString &entry)
{
    // A file entry yields itself without its leading slash; a folder entry yields every file below
    // it, hidden ones included, relative to the source folder, e.g. source "/opt/x" with entry
    // "/help" gives "help/index.html".
    const QString path = sourceFolder + entry;
    if (!QFileInfo(path).isDir())
        return {entry.mid(1)};
    QStringList files;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(sourceFolder).relativeFilePath(it.next());
    files.sort();
    return files;
}

bool sameBytes(const QString &a, const QString &b)
{
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        if (fa.read(1 << 16) != fb.read(1 << 16))
            return false;
    }
    return true;
}

bool sameFile(const QString &source, const QString &target)
{
    // Permission bits count too, so a target with identical bytes but a different executable bit
    // is planned as replaced.
    return QFileInfo(target).isFile() && QFile::permissions(source) == QFile::permissions(target) &&
           sameBytes(source, target);
}

// A name beside the target that nothing uses yet.
QString besideName(const QString &target, const char *purpose)
{
    const QFileInfo info(target);
    QString name;
    // The name is hidden and built from the target's file name, the purpose and eight zero-padded
    // random hex digits; it is drawn again while anything sits there, even a dangling link that
    // exists() misses.
    do {
        name = info.dir().filePath(QStringLiteral(".%1.velquin-%2-%3")
                                       .arg(info.fileName(), QLatin1String(purpose))
                                       .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    } while (QFileInfo::exists(name) || QFileInfo(name).isSymLink());
    return name;
}

bool present(const QString &path)
{
    // A dangling link counts as present, since exists() follows it and would report the path free.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// One copy run: what it has made so far, so that a failure can take all of it back.
class Installation {
public:
    Installation(const SetupPlan &plan, const DiskFault &fault)
        : m_plan(plan)
        , m_fault(fault)
    {}

    std::optional<SetupFailure> run()
    {
        // Sorting fixes one order for making folders, staging and placing; the destination itself
        // is made first.
        QStringList files = m_plan.added + m_plan.replaced;
        files.sort();
        std::optional<SetupFailure> failed = makeFolder(QDir::cleanPath(m_plan.destination));
        // Each loop runs its step only while nothing has failed, so the first failure stops all
        // later work and is the one reported.
        for (const QString &file : files) {
            if (!failed)
                failed = makeFolder(QFileInfo(QDir::cleanPath(targetOf(m_plan.destination, file))).path());
        }
        for (const QString &file : files) {
            if (!failed)
                failed = stage(file);
        }
        // Nothing is renamed into place until every copy is staged, so an unreadable source or a
        // full disk fails before any target changes.
        for (File &file : m_files) {
            if (!failed)
                failed = place(file);
        }
        if (failed) {
            takeBack();
            return failed;
        }
        // Old files are deleted only once every new one is in place; until then each can still be
        // renamed back.
        for (const File &file : m_files) {
            if (!file.aside.isEmpty())
                removeFile(file.aside);
        }
        return std::nullopt;
    }

private:
    struct File {
        QString target;
        QString copy;  // the new file beside the target until it moves in
        QString aside; // the old file while the new one moves in; empty when none
        bool placed = false;
    };

    int fault(DiskStep step, const QString &path) const { return m_fault ? m_fault(step, path) : 0; }

    // The folder and every missing one above it.
    std::optional<SetupFailure> makeFolder(const QString &folder)
    {
        QStringList missing;
        QString at = folder;
        // Walks up to the nearest existing entry, listing missing folders outermost first: with
        // only "/home/u" present, "/home/u/a/b" lists "/home/u/a" then "/home/u/a/b".
        while (!present(at)) {
            missing.prepend(at);
            at = QFileInfo(at).path();
        }
        // The nearest existing ancestor must be a folder; a file there fails with ENOTDIR before
        // anything is made.
        if (!QFileInfo(at).isDir())
            return failure(at, ENOTDIR);
        for (const QString &path : missing) {
            int error = fault(DiskStep::MakeFolder, path);
            if (error == 0)
                error = ::makeFolder(path);
            if (error != 0)
                return failure(path, error);
            m_folders << path;
        }
        return std::nullopt;
    }

    std::optional<SetupFailure> stage(const QString &file)
    {
        const QString source = targetOf(m_plan.sourceFolder, file);
        const QString target = targetOf(m_plan.destination, file);
        // Both hook checks come before the copy, so a test can fail the reading or the writing
        // side without any file being made.
        if (const int error = fault(DiskStep::ReadSource, source))
            return failure(source, error);
        if (const int error = fault(DiskStep::WriteCopy, target))
            return failure(target, error);
        const QString copy = besideName(target, "new");
        // copyFile() tells which side failed, so the reported path is the source for a read error
        // and the target otherwise.
        if (const DiskResult copied = copyFile(source, copy); copied.error != 0)
            return failure(copied.atSource ? source : target, copied.error);
        m_files << File{target, copy, {}};
        return std::nullopt;
    }

    std::optional<SetupFailure> place(File &file)
    {
        // An existing target is renamed aside first, so the next rename never destroys it; aside
        // is set only once that rename succeeded.
        if (present(file.target)) {
            const QString aside = besideName(file.target, "old");
            int error = fault(DiskStep::SetAside, file.target);
            if (error == 0)
                error = renameEntry(file.target, aside);
            if (error != 0)
                return failure(file.target, error);
            file.aside = aside;
        }
        int error = fault(DiskStep::PlaceFile, file.target);
        if (error == 0)
            error = renameEntry(file.copy, file.target);
        if (error != 0)
            return failure(file.target, error);
        file.placed = true;
        return std::nullopt;
    }

    void takeBack()
    {
        // Newest first: an aside file is renamed back over the target, a placed file with nothing
        // aside is deleted, and the staged copy is removed whether or not it still exists, which
        // removeFile() tolerates.
        for (auto file = m_files.rbegin(); file != m_files.rend(); ++file) {
            if (!file->aside.isEmpty())
                renameEntry(file->aside, file->target);
            else if (file->placed)
                removeFile(file->target);
            removeFile(file->copy);
        }
        // Folders go innermost first and only when empty, so a folder that holds anything else
        // stays.
        for (auto folder = m_folders.rbegin(); folder != m_folders.rend(); ++folder)
            removeEmptyFolder(*folder);
    }

    const SetupPlan &m_plan;
    const DiskFault &m_fault;
    QList<File> m_files;
    QStringList m_folders; // made by this run, outermost first
};

} // namespace

const QStringList &setupEntries()
{
    static const QStringList entries{QStringLiteral("/Velquin"), QStringLiteral("/help")};
    return entries;
}

QString defaultSetupFolder()
{
    return QDir::homePath() + QStringLiteral("/.local/share/velquin");
}

SetupPlan planSetup(const QString &sourceFolder, const QString &typedDestination)
{
    SetupPlan plan;
    plan.sourceFolder = sourceFolder;
    plan.destination = typedDestination;
    // Relative to what the installer happens to run in is never what the user meant.
    if (typedDestination.isEmpty() || !QDir::isAbsolutePath(typedDestination)) {
        plan.error = SetupFailure{typedDestination, QStringLiteral("絶対パスで指定してください。")};
        return plan;
    }
    for (const QString &entry : setupEntries()) {
        if (!present(sourceFolder + entry)) {
            plan.error = failure(sourceFolder + entry, ENOENT);
            return plan;
        }
    }
    // canonicalFilePath() is empty for a path that does not exist, so the empty check keeps a
    // missing source from matching a missing destination.
    const QString canonicalSource = QFileInfo(sourceFolder).canonicalFilePath();
    if (!canonicalSource.isEmpty() && QFileInfo(typedDestination).canonicalFilePath() == canonicalSource) {
        plan.sameFolder = true;
        return plan;
    }
    for (const QString &entry : setupEntries()) {
        for (const QString &file : filesOf(sourceFolder, entry)) {
            const QString target = targetOf(typedDestination, file);
            if (!present(target))
                plan.added << file;
            else if (sameFile(targetOf(sourceFolder, file), target))
                plan.unchanged << file;
            else
                plan.replaced << file;
        }
    }
    return plan;
}

std::optional<SetupFailure> carryOutSetup(const SetupPlan &plan, const DiskFault &fault)
{
    // An error plan is returned as it stands and the same folder needs nothing, so neither touches
    // the disk.
    if (plan.error)
        return plan.error;
    if (plan.sameFolder)
        return std::nullopt;
    return Installation(plan, fault).run();
}
