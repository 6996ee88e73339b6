#pragma once

#include "app/documentcommands.h"

#include <QFileSystemWatcher>
#include <QObject>

#include <functional>

// Notices when another program changes, replaces or deletes the document's file, from
// the file system's notices and again whenever the window becomes active, and says so
// once a change. The program's own saves take a new stamp first and never count.
class DiskWatch : public QObject {
public:
    DiskWatch(DocumentCommands &commands, DocumentWindow window, std::function<bool()> edited);

    // A document came in or was saved: its file is watched from now on.
    void follow();
    void check();
    // The current state of the file was told of elsewhere.
    void told();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchDocument();
    bool watched() const;

    DocumentCommands &m_commands;
    DocumentWindow m_window;
    std::function<bool()> m_edited;
    QFileSystemWatcher m_watcher;
    DiskStamp m_reported; // the change told about last
    bool m_hasReported = false;
    bool m_asking = false;
};
