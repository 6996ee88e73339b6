/*
 * Thin wrappers over the POSIX calls the installer needs, each turning a failure into the error
 * number instead of a message. copyFile() opens both ends, copies in 64 KiB reads, gives the copy
 * the source's permission bits, syncs it, and unlinks the partial file on any error.
 */
#include "setup/setupdisk.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Loops until every byte is out: a short write continues where it stopped and an interrupted one
// is retried.
bool writeAll(int fd, const char *bytes, ssize_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= written;
    }
    return true;
}

} // namespace

int makeFolder(const QString &path)
{
    // 0777 is narrowed by the process umask.
    return ::mkdir(native(path).constData(), 0777) == 0 ? 0 : errno;
}

DiskResult copyFile(const QString &from, const QString &to)
{
    const int in = ::open(native(from).constData(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (in < 0 || ::fstat(in, &status) != 0) {
        const DiskResult failed{errno, true};
        if (in >= 0)
            ::close(in);
        return failed;
    }
    // O_EXCL makes the create fail on anything already at the name, a link included; 0600 keeps
    // the copy owner-only until fchmod() sets the source's bits.
    const int out = ::open(native(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        const DiskResult failed{errno, false};
        ::close(in);
        return failed;
    }
    DiskResult result;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result = {errno, true};
            break;
        }
        if (got == 0)
            break;
        if (!writeAll(out, buffer, got)) {
            result = {errno != 0 ? errno : ENOSPC, false};
            break;
        }
    }
    // The bits are set after the umask has had its say, so the program stays executable.
    // A full disk may only show when the file is flushed, so close counts too.
    if (result.error == 0 && (::fchmod(out, status.st_mode & 07777) != 0 || ::fsync(out) != 0))
        result = {errno, false};
    if (::close(out) != 0 && result.error == 0)
        result = {errno, false};
    ::close(in);
    // A failed copy leaves nothing at `to`, so the caller has nothing to remove.
    if (result.error != 0)
        ::unlink(native(to).constData());
    return result;
}

int renameEntry(const QString &from, const QString &to)
{
    return std::rename(native(from).constData(), native(to).constData()) == 0 ? 0 : errno;
}

void removeFile(const QString &path)
{
    ::unlink(native(path).constData());
}

void removeEmptyFolder(const QString &path)
{
    ::rmdir(native(path).constData());
}
