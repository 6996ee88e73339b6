/*
 * Builds a private temporary folder with home, tmp, runtime and program subfolders, and hands each
 * one to the child user so a process running as that user can write there. makeFolder and
 * writeFile create paths inside it and hand over each new level through handOver. environment()
 * points HOME, TMPDIR and XDG_RUNTIME_DIR into the folder. The destructor reopens folder
 * permissions so the temporary folder can be removed.
 */
#include "workspace.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

Workspace::Workspace(const ChildUser &user)
    : m_user(user)
{
    // If the temporary folder could not be made, m_valid stays false and no subfolders are
    // created.
    if (!m_dir.isValid())
        return;
    handOver(m_dir.path());
    m_valid = true;
    // makeFolder is called before the && so all four folders are attempted, while one failure
    // keeps m_valid false.
    for (const char *folder : {"home", "tmp", "runtime", "program"})
        m_valid = !makeFolder(QString::fromLatin1(folder)).isEmpty() && m_valid;
    ::chmod(QFile::encodeName(path(QStringLiteral("runtime"))).constData(), 0700);
}

Workspace::~Workspace()
{
    // A test that runs unprivileged could not remove what lies in a read-only folder.
    QDirIterator it(m_dir.path(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        ::chmod(QFile::encodeName(it.next()).constData(), 0700);
}

QString Workspace::path(const QString &name) const
{
    return QDir::cleanPath(m_dir.filePath(name));
}

QString Workspace::makeFolder(const QString &name)
{
    const QString folder = path(name);
    if (!QDir().mkpath(folder))
        return QString();
    // Walks upward from the new folder and hands over each level until the workspace root; for
    // "a/b" it hands over root/a/b, then root/a.
    for (QString at = folder; at != m_dir.path(); at = QFileInfo(at).path())
        handOver(at);
    return folder;
}

QString Workspace::writeFile(const QString &name, const QByteArray &bytes)
{
    // For a bare file name the parent is ".", which cleans to the root itself, so nothing is
    // handed over.
    makeFolder(QFileInfo(name).path());
    const QString file = path(name);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        return QString();
    out.close();
    handOver(file);
    return file;
}

void Workspace::handOver(const QString &target) const
{
    // Ownership changes only when the child user differs from the effective user, and a failed
    // chown is ignored.
    if (m_user.uid != ::geteuid())
        (void)::chown(QFile::encodeName(target).constData(), m_user.uid, m_user.gid);
}

QStringList Workspace::entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QProcessEnvironment Workspace::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--disable-gpu --no-sandbox"));
    environment.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
    environment.insert(QStringLiteral("TMPDIR"), tempFolder());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
    // Dropping these makes the child fall back to locations under the new HOME.
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}
