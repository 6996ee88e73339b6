/*
 * Watches the document's file and its folder for another program's changes, and checks again
 * whenever the window becomes active. check compares the file with the document's stamp and asks
 * at most once for each distinct content. After the question it watches the paths anew, because a
 * replaced file is a new one. follow clears that memory for a newly loaded or saved document, and
 * told records a change already reported elsewhere so that check stays silent about it.
 */
#include "app/diskwatch.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMainWindow>

DiskWatch::DiskWatch(DocumentCommands &commands, DocumentWindow window, std::function<bool()> edited)
    : m_commands(commands)
    , m_window(std::move(window))
    , m_edited(std::move(edited))
{
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { check(); });
    // A file replaced by a rename or deleted shows in its folder.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { check(); });
    m_window.window->installEventFilter(this);
}

bool DiskWatch::watched() const
{
    const Document &document = *m_window.document;
    return !document.DocumentPath.isEmpty() && !document.isUntitled(m_window.programFolder);
}

void DiskWatch::watchDocument()
{
    // Every earlier path is dropped first, so switching documents never leaves the old file
    // watched.
    const QStringList old = m_watcher.files() + m_watcher.directories();
    if (!old.isEmpty())
        m_watcher.removePaths(old);
    if (!watched())
        return;
    const QFileInfo file(m_window.document->DocumentPath);
    if (file.isFile())
        m_watcher.addPath(file.absoluteFilePath());
    // The folder is watched even when the file is missing, so a file created again there is
    // noticed.
    if (file.dir().exists())
        m_watcher.addPath(file.absolutePath());
}

void DiskWatch::follow()
{
    m_hasReported = false;
    watchDocument();
}

void DiskWatch::check()
{
    // Not in the middle of another question (the encoding question of a save): the
    // window's activation when it closes checks again.
    if (m_asking || QApplication::activeModalWidget() || !watched())
        return;
    const QString path = m_window.document->DocumentPath;
    if (fileStillMatches(path, m_window.document->disk)) {
        // A match clears the memory, so a later change is asked about even if it equals an earlier
        // reported one.
        m_hasReported = false;
        return;
    }
    const DiskStamp now = stampFile(path);
    if (m_hasReported && sameContent(now, m_reported))
        return;
    m_reported = now;
    m_hasReported = true;
    // Set while the message is open, so a check raised meanwhile, by a notice or by activation,
    // returns early instead of asking twice.
    m_asking = true;
    if (!now.exists) {
        MessageRequest request;
        request.title = QStringLiteral("Velquin");
        request.text =
            QStringLiteral("ファイルが他のプログラムで削除されました。上書き保存すると、もう一度作成されます。");
        request.details = path;
        request.icon = MessageIcon::Warning;
        m_window.interaction.message(m_window.window, request);
    } else if (askYesNo(m_window, QStringLiteral("ファイルが他のプログラムで変更されました。読み込み直しますか？"),
                        path)) {
        m_commands.reload(m_edited());
    }
    m_asking = false;
    // A replaced file is a new one to watch.
    watchDocument();
}

void DiskWatch::told()
{
    m_reported = stampFile(m_window.document->DocumentPath);
    m_hasReported = true;
}

bool DiskWatch::eventFilter(QObject *watchedObject, QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && m_window.window->isActiveWindow())
        check();
    return QObject::eventFilter(watchedObject, event);
}
