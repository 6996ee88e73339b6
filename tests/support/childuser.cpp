/*
 * Finds a way to run a test driver as a user whom file permissions bind, so tests expecting denied
 * access mean something. A non-root user is used as is, after probing that a read-only file really
 * refuses writes. As root, it switches to nobody through setpriv, checks the switch by running
 * true, and if nobody cannot run the driver where it is, runs a copy placed in a folder opened to
 * others. command builds the argument list, direct or wrapped in setpriv, and runAs reuses it with
 * another program in the driver's place.
 */
#include "childuser.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <pwd.h>
#include <unistd.h>

namespace {

// Looked up on PATH at each call; empty when setpriv is not installed.
QString setprivPath()
{
    return QStandardPaths::findExecutable(QStringLiteral("setpriv"));
}

// True when this process cannot write a read-only file, as an unprivileged user can't.
bool permissionsBind()
{
    QTemporaryDir dir;
    const QString probe = dir.filePath(QStringLiteral("probe"));
    QFile file(probe);
    // A temporary folder or first open that fails returns false, which unprivileged treats as not
    // bound.
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly))
        return false;
    file.close();
    QFile::setPermissions(probe, QFileDevice::ReadOwner);
    // Reopening for writing after dropping to owner-read only succeeds only for a process that
    // overrides permissions, such as root.
    return !file.open(QIODevice::WriteOnly);
}

// Runs the command as the user; empty when it succeeded, else what went wrong.
QString runAs(const ChildUser &user, const QString &program, const QStringList &arguments)
{
    // A copy with only driver swapped keeps the user's setpriv wrapping.
    ChildUser as = user;
    as.driver = program;
    const QStringList command = as.command(arguments);
    QProcess process;
    process.start(command.first(), command.mid(1));
    // Ten seconds; a timeout, crash or nonzero exit counts as failure.
    if (process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return QString();
    const QString error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    // Standard error when there is any, else the exit code.
    return error.isEmpty() ? QStringLiteral("exit code %1").arg(process.exitCode()) : error;
}

bool copyExecutable(const QString &from, const QString &to)
{
    // Mode 0755, so nobody may read and run the copy.
    return QFile::copy(from, to) &&
           QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

} // namespace

ChildUser ChildUser::self(const QString &driver)
{
    ChildUser user;
    // Effective ids; switched stays false, so command runs the driver directly.
    user.uid = ::geteuid();
    user.gid = ::getegid();
    user.driver = driver;
    return user;
}

std::optional<ChildUser> ChildUser::unprivileged(const QString &driver, QTemporaryDir &copyFolder, QString &whyNot)
{
    if (::geteuid() != 0) {
        if (permissionsBind())
            return self(driver);
        whyNot = QStringLiteral("this user is not root but still writes read-only files");
        return std::nullopt;
    }
    const passwd *nobody = ::getpwnam("nobody");
    if (!nobody) {
        whyNot = QStringLiteral("running as root and there is no user \"nobody\" to switch to");
        return std::nullopt;
    }
    if (setprivPath().isEmpty()) {
        whyNot = QStringLiteral("running as root and setpriv (util-linux) is not installed");
        return std::nullopt;
    }
    ChildUser user;
    user.switched = true;
    user.uid = nobody->pw_uid;
    user.gid = nobody->pw_gid;
    user.driver = driver;
    // A container may refuse the switch.
    whyNot = runAs(user, QStringLiteral("true"), {});
    if (!whyNot.isEmpty()) {
        whyNot = QStringLiteral("running as root, and setpriv cannot switch to nobody: ") + whyNot;
        return std::nullopt;
    }
    // A build folder under a private home is out of nobody's reach; the driver links
    // its own code statically, so a copy runs as well.
    const auto reachable = [&user] { return runAs(user, QStringLiteral("test"), {QStringLiteral("-x"), user.driver}); };
    if (reachable().isEmpty())
        return user;
    // Others may read and enter the copy folder; the group gets nothing.
    const auto everyoneMay =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    // The copy lives in the caller's folder and lasts as long as that folder.
    user.driver = copyFolder.filePath(QFileInfo(driver).fileName());
    if (copyFolder.isValid() && QFile::setPermissions(copyFolder.path(), everyoneMay) &&
        copyExecutable(driver, user.driver)) {
        whyNot = reachable();
        if (whyNot.isEmpty())
            return user;
    }
    // When the copy was made, whyNot here is its reachability error.
    whyNot = QStringLiteral("running as root, and nobody can run %1 or a copy of it in %2: %3")
                 .arg(driver, copyFolder.path(), whyNot);
    return std::nullopt;
}

QStringList ChildUser::command(const QStringList &arguments) const
{
    if (!switched)
        return QStringList{driver} + arguments;
    // --reuid and --regid set real and effective ids, --clear-groups drops root's supplementary
    // groups, and -- keeps the driver's arguments out of setpriv's option parsing.
    return QStringList{setprivPath(),
                       QStringLiteral("--reuid=%1").arg(uid),
                       QStringLiteral("--regid=%1").arg(gid),
                       QStringLiteral("--clear-groups"),
                       QStringLiteral("--"),
                       driver} +
           arguments;
}
