#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include <sys/types.h>

class QTemporaryDir;

// The user the fault driver runs as, and the driver that user can run. Root ignores
// file permissions, so the permission faults need an unprivileged user: "nobody"
// through setpriv when the test runs as root, or the test's own user when that one is
// unprivileged already.
struct ChildUser {
    bool switched = false; // through setpriv; otherwise the test's own user
    uid_t uid = 0;
    gid_t gid = 0;
    QString driver;

    static ChildUser self(const QString &driver);
    // An unprivileged user that can run the driver, or nothing and why not. Where a
    // switched user cannot reach the driver in the build folder, a copy of it goes
    // into copyFolder.
    static std::optional<ChildUser> unprivileged(const QString &driver, QTemporaryDir &copyFolder, QString &whyNot);

    // The command that runs the driver with these arguments as this user.
    QStringList command(const QStringList &arguments) const;
};
