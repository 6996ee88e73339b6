/*
 * Runs the fault driver as the workspace's user, with its program folder and settings file ahead
 * of the given arguments. Stdout is gathered as whole UTF-8 lines and stderr as raw bytes. Output
 * is drained only by readLines, which waitForLine, finish and kill call. So values, showed and
 * transcript see only what those calls have gathered, and values strips the "key: " prefix and
 * undoes the driver's escaping.
 */
#include "driverrun.h"

#include "workspace.h"

#include <QDeadlineTimer>

namespace {

// Turns "\n" into LF and "\r" into CR; a backslash before any other character yields that
// character, so "\\" gives one backslash, and a lone trailing backslash is kept.
QString unescaped(QStringView value)
{
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const QChar code = value[++i];
        text += code == u'n' ? QChar(u'\n') : code == u'r' ? QChar(u'\r') : code;
    }
    return text;
}

} // namespace

DriverRun::DriverRun(const Workspace &workspace, const QStringList &arguments)
{
    const QStringList command =
        workspace.user().command(QStringList{QStringLiteral("--program"), workspace.programFolder(),
                                             QStringLiteral("--settings"), workspace.settingsFile()} +
                                 arguments);
    m_process.setProcessEnvironment(workspace.environment());
    m_process.setWorkingDirectory(workspace.tempFolder());
    m_process.start(command.first(), command.mid(1));
}

DriverRun::~DriverRun()
{
    if (m_process.state() != QProcess::NotRunning)
        kill();
}

void DriverRun::readLines()
{
    m_partial += m_process.readAllStandardOutput();
    m_errors += m_process.readAllStandardError();
    qsizetype end;
    // A last line without its '\n' stays in m_partial until the newline arrives, so a half-written
    // line is never matched.
    while ((end = m_partial.indexOf('\n')) >= 0) {
        m_lines << QString::fromUtf8(m_partial.left(end));
        m_partial.remove(0, end + 1);
    }
}

bool DriverRun::waitForLine(const QString &key, const QString &valuePrefix, int timeoutMs)
{
    const QString wanted = key + QLatin1String(": ") + valuePrefix;
    const QDeadlineTimer deadline(timeoutMs);
    // seen survives each pass, so a line is checked once, since m_lines only grows.
    for (qsizetype seen = 0;;) {
        readLines();
        for (; seen < m_lines.size(); ++seen) {
            if (m_lines[seen].startsWith(wanted))
                return true;
        }
        if (m_process.state() == QProcess::NotRunning || deadline.hasExpired())
            return false;
        // Waits no longer than the time left, and never under 1 ms; after each wake the loop
        // checks new lines, the process state and the deadline again.
        m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
}

bool DriverRun::finish(int timeoutMs)
{
    // A driver that already ended skips the wait, and readLines still picks up output left in the
    // pipes.
    const bool ended = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
    if (!ended)
        kill();
    readLines();
    return ended;
}

void DriverRun::kill()
{
    m_process.kill();
    // Lets the killed process end so that its exit status and last output can be read.
    m_process.waitForFinished(10000);
    readLines();
}

bool DriverRun::succeeded() const
{
    return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit &&
           m_process.exitCode() == 0;
}

QStringList DriverRun::values(const QString &key) const
{
    const QString start = key + QLatin1String(": ");
    QStringList found;
    for (const QString &line : m_lines) {
        if (line.startsWith(start))
            found << unescaped(QStringView(line).sliced(start.size()));
    }
    return found;
}

bool DriverRun::showed(const QString &text) const
{
    for (const QString &message : values(QStringLiteral("message"))) {
        if (message.contains(text))
            return true;
    }
    return false;
}

QString DriverRun::transcript() const
{
    // The web engine talks a lot on stderr; its end is what tells of a crash.
    return QStringLiteral("exit status %1, code %2\n--- stdout\n%3\n--- stderr (end)\n%4")
        .arg(int(m_process.exitStatus()))
        .arg(m_process.exitCode())
        .arg(m_lines.join(QLatin1Char('\n')).left(4000), QString::fromLocal8Bit(m_errors.right(3000)));
}
