/*
 * Runs the current QTest case again as the user nobody when this process runs as root, and reports
 * how that run went. ChildUser::unprivileged supplies the user and its command, copying the test
 * program into a temporary folder when nobody cannot reach the build. A temporary home that
 * everyone may write replaces HOME. The child gets the case's function and data tag as its only
 * argument, and its merged output and exit decide the result. Both temporary folders are removed
 * when the function returns, after the child has ended.
 */
#include "ordinaryuser.h"

#include "childuser.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

CaseRun runCurrentCaseAsOrdinaryUser(QString &output)
{
    // The effective user decides: any user but root already meets file permissions, so the caller
    // runs the case itself.
    if (::geteuid() != 0)
        return CaseRun::Here;
    QTemporaryDir copyFolder(QStringLiteral("/tmp/velquin-asnobody-XXXXXX"));
    // When no such user can be had, unprivileged writes its reason into output, which the caller
    // shows.
    const std::optional<ChildUser> nobody =
        ChildUser::unprivileged(QCoreApplication::applicationFilePath(), copyFolder, output);
    if (!nobody)
        return CaseRun::FailedAsNobody;
    // A home of its own that nobody may write: the engine and Qt keep their files there.
    QTemporaryDir home(QStringLiteral("/tmp/velquin-nobodyhome-XXXXXX"));
    // All nine permission bits are set; without them a folder owned by root would not be writable
    // for nobody.
    const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                          QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    if (!home.isValid() || !QFile::setPermissions(home.path(), everyone)) {
        output = QStringLiteral("no home folder for nobody");
        return CaseRun::FailedAsNobody;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    // With these removed the child cannot use the parent's folders; under the XDG base directory
    // rules the data, config and cache folders then default to places inside the new HOME.
    for (const char *name : {"XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XAUTHORITY"})
        environment.remove(QString::fromLatin1(name));

    QString testCase = QString::fromLatin1(QTest::currentTestFunction());
    // "function:tag" is QTest's command-line form for running a single data row of a function.
    if (const char *tag = QTest::currentDataTag(); tag && *tag)
        testCase += QLatin1Char(':') + QString::fromUtf8(tag);
    const QStringList command = nobody->command({testCase});
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The first entry is the program, the rest its arguments.
    child.start(command.first(), command.mid(1));
    // Waits up to 240000 ms, that is four minutes.
    const bool ended = child.waitForFinished(240000);
    output = QString::fromLocal8Bit(child.readAll());
    if (!ended) {
        // After a timeout the child is killed and waited for, so it does not outlive the temporary
        // folders.
        child.kill();
        child.waitForFinished();
        output += QStringLiteral("\n(timed out)");
        return CaseRun::FailedAsNobody;
    }
    // A crash or any non-zero exit code counts as a failure.
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 ? CaseRun::PassedAsNobody
                                                                               : CaseRun::FailedAsNobody;
}
