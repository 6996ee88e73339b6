#pragma once

#include <QByteArray>
#include <QString>

// What a document's file held when the program last read or wrote it, so that a change
// by another program is told from none.
struct DiskStamp {
    bool exists = false; // a regular file; a folder or nothing at the path counts as missing
    qint64 size = 0;
    qint64 modified = 0; // ms since the epoch
    QByteArray hash;     // of the whole content
};

// The file as it is now, its content hashed.
DiskStamp stampFile(const QString &path);

// Whether two stamps saw the same content (the time alone does not count).
bool sameContent(const DiskStamp &a, const DiskStamp &b);

// Whether the file still holds what the stamp saw. Size and time alone answer when they
// agree, so the usual check reads no content.
bool fileStillMatches(const QString &path, const DiskStamp &known);
