#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Copying the editor into a folder it can run from: the program and its help pages,
// taken from the installer's own folder. All or nothing: every entry is copied beside
// its target first and renamed into place only when all copies succeeded.

// The entries, in order, each appended to a folder path as it stands.
const QStringList &setupEntries(); // "/Velquin", "/help"

struct SetupFailure {
    QString path;   // what could not be read, made or replaced
    QString reason; // the system's words
};

struct SetupPlan {
    QString sourceFolder;
    QString destination;               // as typed
    bool sameFolder = false;           // the installer's own folder: nothing to copy
    QStringList replaced;              // targets that exist and differ: the user is asked first
    QStringList unchanged;             // targets already identical to their sources
    std::optional<SetupFailure> error; // the copy cannot start
};

// Looks at what a copy into the typed folder would do, without writing anything. An
// empty or relative text, or a missing source entry, is an error.
SetupPlan planSetup(const QString &sourceFolder, const QString &typedDestination);

// Carries the plan out: creates the destination folder when missing, copies what
// differs under temporary names, then renames into place. On failure every temporary is
// removed and every target is as it was.
std::optional<SetupFailure> carryOutSetup(const SetupPlan &plan);

// The per-user folder offered first.
QString defaultSetupFolder();
