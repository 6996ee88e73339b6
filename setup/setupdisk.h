#pragma once

#include <QString>

// The installer's file operations, each answering 0 or the system's error number, so a
// failure can be told in the program's own words rather than the system's.

struct DiskResult {
    int error = 0;
    bool atSource = false; // the reading side failed, not the writing one
};

// One folder; its parent must exist.
int makeFolder(const QString &path);

// A new file `to` (it must not exist) with the bytes and permission bits of `from`.
DiskResult copyFile(const QString &from, const QString &to);

// Renames, replacing a file already at `to`.
int renameEntry(const QString &from, const QString &to);

// Removes a file, or an empty folder; a missing one is no failure.
void removeFile(const QString &path);
void removeEmptyFolder(const QString &path);
