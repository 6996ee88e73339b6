/*
 * Records whether a file exists, its size, its modification time and a SHA-256 hash, so a later
 * look can tell whether another program changed it. statFile gathers the cheap facts and stampFile
 * adds the hash. fileStillMatches hashes only when the size agrees but the time moved.
 */
#include "app/diskstamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

DiskStamp statFile(const QString &path)
{
    const QFileInfo info(path);
    DiskStamp stamp;
    stamp.exists = info.isFile();
    if (stamp.exists) {
        stamp.size = info.size();
        stamp.modified = info.lastModified().toMSecsSinceEpoch();
    }
    return stamp;
}

} // namespace

DiskStamp stampFile(const QString &path)
{
    DiskStamp stamp = statFile(path);
    if (!stamp.exists)
        return stamp;
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // When the file cannot be opened or read, the hash stays empty, and sameContent then never
    // reports a match for this stamp.
    if (file.open(QIODevice::ReadOnly) && hash.addData(&file))
        stamp.hash = hash.result();
    return stamp;
}

bool sameContent(const DiskStamp &a, const DiskStamp &b)
{
    if (a.exists != b.exists)
        return false;
    // Two stamps of a missing file count as the same content.
    return !a.exists || (a.size == b.size && !a.hash.isEmpty() && a.hash == b.hash);
}

bool fileStillMatches(const QString &path, const DiskStamp &known)
{
    const DiskStamp now = statFile(path);
    if (now.exists != known.exists)
        return false;
    if (!now.exists)
        return true;
    if (now.size != known.size)
        return false;
    if (now.modified == known.modified)
        return true;
    // Touched, or rewritten with the same length: the content decides.
    return sameContent(stampFile(path), known);
}
