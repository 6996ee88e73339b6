#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include <sys/types.h>

class QTemporaryDir;

// The user a child program (the fault driver, a test program run again) runs as, and the
// copy of it that user can run. Root ignores file permissions, so what an ordinary user
// meets needs an unprivileged user: "nobody" through setpriv when the test runs as root,
// or the test's own user when that one is unprivileged already.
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
