#pragma once

#include "childuser.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A folder of the driver's own, owned by the user it runs as: a home, a temp folder,
// a program folder and a settings file, and whatever documents a test puts in it. The
// driver sees nothing of the machine's own settings or history.
class Workspace {
public:
    explicit Workspace(const ChildUser &user);
    ~Workspace();
    Workspace(const Workspace &) = delete;
    Workspace &operator=(const Workspace &) = delete;

    bool isValid() const { return m_valid; }
    const ChildUser &user() const { return m_user; }

    QString path(const QString &name) const;
    QString programFolder() const { return path(QStringLiteral("program")); }
    QString settingsFile() const { return path(QStringLiteral("velquin.ini")); }
    QString tempFolder() const { return path(QStringLiteral("tmp")); }

    // Writes the file (and the folders above it) as the driver's user will own it;
    // returns its path.
    QString writeFile(const QString &name, const QByteArray &bytes);
    QString makeFolder(const QString &name);
    // Hands a file or folder the test made to the driver's user.
    void handOver(const QString &path) const;

    // Every name in the folder, hidden ones too, sorted.
    static QStringList entries(const QString &folder);

    QProcessEnvironment environment() const;

private:
    ChildUser m_user;
    QTemporaryDir m_dir;
    bool m_valid = false;
};

// A file's whole contents, or "<missing>".
QByteArray fileBytes(const QString &path);
