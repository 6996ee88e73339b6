#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Copying the editor into a folder it can run from: the program and its help pages,
// taken from the installer's own folder, file by file. A file in the target folder that
// the installer does not ship is never touched. All or nothing: every file that changes
// is copied beside its target first and renamed into place only when all copies
// succeeded.

// The entries, in order, each appended to a folder path as it stands; a folder entry
// ships every file below it.
const QStringList &setupEntries(); // "/Velquin", "/help"

struct SetupFailure {
    QString path;   // what could not be read, made or replaced
    QString reason; // in Japanese
};

struct SetupPlan {
    QString sourceFolder;
    QString destination;     // as typed
    bool sameFolder = false; // the installer's own folder: nothing to copy
    // The shipped files, each relative to the destination:
    QStringList added;                 // not there yet
    QStringList replaced;              // there with other bytes or permissions: the user is asked first
    QStringList unchanged;             // already identical
    std::optional<SetupFailure> error; // the copy cannot start
};

// Looks at what a copy into the typed folder would do, without writing anything. An
// empty or relative text, or a missing source entry, is an error.
SetupPlan planSetup(const QString &sourceFolder, const QString &typedDestination);

// The steps that write, in the order a file passes through them.
enum class DiskStep { MakeFolder, ReadSource, WriteCopy, SetAside, PlaceFile };

// Asked before each step with the path the user knows it by (the folder, the source
// file, or the target file); an error number other than 0 fails the step as the system
// would. It lets a test fail any step.
using DiskFault = std::function<int(DiskStep step, const QString &path)>;

// Carries the plan out: creates the missing folders, copies the added and replaced
// files under temporary names beside their targets, then renames them into place. On
// failure every temporary and every folder it made is removed and every target is as it
// was.
std::optional<SetupFailure> carryOutSetup(const SetupPlan &plan, const DiskFault &fault = {});

// The per-user folder offered first.
QString defaultSetupFolder();
