#include "setup/setupcopy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Files below a folder, by their path relative to it, sorted.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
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

bool sameEntry(const QString &source, const QString &target)
{
    const QFileInfo s(source);
    const QFileInfo t(target);
    if (s.isDir() != t.isDir())
        return false;
    if (!s.isDir())
        return sameBytes(source, target) && s.permissions() == t.permissions();
    const QStringList files = filesBelow(source);
    if (files != filesBelow(target))
        return false;
    for (const QString &file : files) {
        if (!sameBytes(QDir(source).filePath(file), QDir(target).filePath(file)))
            return false;
    }
    return true;
}

// A name beside the target that nothing uses yet.
QString besideName(const QString &target, const char *purpose)
{
    const QFileInfo info(target);
    QString name;
    do {
        name = info.dir().filePath(QStringLiteral(".%1.velquin-%2-%3")
                                       .arg(info.fileName(), QLatin1String(purpose))
                                       .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    } while (QFileInfo::exists(name));
    return name;
}

bool removeEntry(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

std::optional<SetupFailure> copyEntry(const QString &source, const QString &target)
{
    if (!QFileInfo(source).isDir()) {
        QFile from(source);
        // QFile::copy keeps the permissions, so the program stays executable.
        if (!from.copy(target))
            return SetupFailure{target, from.errorString()};
        return std::nullopt;
    }
    if (!QDir().mkdir(target))
        return SetupFailure{target, systemReason()};
    QDirIterator it(source, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = QDir(target).filePath(QDir(source).relativeFilePath(from));
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(to))
                return SetupFailure{to, systemReason()};
            continue;
        }
        QFile file(from);
        if (!file.copy(to))
            return SetupFailure{to, file.errorString()};
    }
    return std::nullopt;
}

bool renameEntry(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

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
        const QString source = sourceFolder + entry;
        if (!QFileInfo::exists(source)) {
            plan.error = SetupFailure{source, QString::fromLocal8Bit(std::strerror(ENOENT))};
            return plan;
        }
    }
    const QString canonicalSource = QFileInfo(sourceFolder).canonicalFilePath();
    if (!canonicalSource.isEmpty() && QFileInfo(typedDestination).canonicalFilePath() == canonicalSource) {
        plan.sameFolder = true;
        return plan;
    }
    for (const QString &entry : setupEntries()) {
        const QString target = typedDestination + entry;
        if (!QFileInfo::exists(target))
            continue;
        if (sameEntry(sourceFolder + entry, target))
            plan.unchanged << target;
        else
            plan.replaced << target;
    }
    return plan;
}

std::optional<SetupFailure> carryOutSetup(const SetupPlan &plan)
{
    if (plan.error)
        return plan.error;
    if (plan.sameFolder)
        return std::nullopt;
    if (!QDir().mkpath(plan.destination))
        return SetupFailure{plan.destination, systemReason()};

    struct Step {
        QString target;
        QString copy;   // the new entry beside the target
        QString backup; // the old entry while the new one moves in; empty when none
        bool placed = false;
    };
    QList<Step> steps;
    const auto undo = [&steps] {
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            if (step->placed) {
                renameEntry(step->target, step->copy);
                if (!step->backup.isEmpty())
                    renameEntry(step->backup, step->target);
            }
            removeEntry(step->copy);
        }
    };

    for (const QString &entry : setupEntries()) {
        const QString target = plan.destination + entry;
        if (plan.unchanged.contains(target))
            continue;
        Step step{target, besideName(target, "new"), {}};
        steps << step;
        if (const std::optional<SetupFailure> failed = copyEntry(plan.sourceFolder + entry, step.copy)) {
            undo();
            return failed;
        }
    }
    for (Step &step : steps) {
        // A folder cannot be renamed over a full one, so the old entry steps aside first.
        if (QFileInfo::exists(step.target) || QFileInfo(step.target).isSymLink()) {
            step.backup = besideName(step.target, "old");
            if (!renameEntry(step.target, step.backup)) {
                const SetupFailure failed{step.target, systemReason()};
                step.backup.clear();
                undo();
                return failed;
            }
        }
        if (!renameEntry(step.copy, step.target)) {
            const SetupFailure failed{step.target, systemReason()};
            if (!step.backup.isEmpty())
                renameEntry(step.backup, step.target);
            step.backup.clear();
            undo();
            return failed;
        }
        step.placed = true;
    }
    for (const Step &step : steps) {
        if (!step.backup.isEmpty())
            removeEntry(step.backup);
    }
    return std::nullopt;
}
