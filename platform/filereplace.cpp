#include "platform/filereplace.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Temporary files are named ".<name>.velquin-" and six random letters or digits, so a
// leftover is known for what it is. Long names are cut to leave room for the rest.
constexpr char temporaryMarker[] = ".velquin-";
constexpr qsizetype randomLength = 6;
constexpr qsizetype longestNameKept = 200;

// Where a save really goes: the end of any chain of symbolic links, so that the links
// stay links and the file they lead to gets the text.
QByteArray saveTarget(const QString &path)
{
    QFileInfo target(path);
    for (int depth = 0; target.isSymLink() && depth < 40; ++depth)
        target.setFile(target.symLinkTarget());
    return QFile::encodeName(target.absoluteFilePath());
}

struct SavePlace {
    QByteArray folder;
    QByteArray temporaryStem; // the folder, then the start of a temporary file's name
};

SavePlace savePlaceOf(const QByteArray &target)
{
    const qsizetype slash = target.lastIndexOf('/');
    SavePlace place;
    place.folder = slash > 0 ? target.left(slash) : QByteArray("/");
    place.temporaryStem =
        target.left(slash + 1) + '.' + target.sliced(slash + 1).left(longestNameKept) + temporaryMarker;
    return place;
}

QByteArray randomName(const QByteArray &stem)
{
    static constexpr char characters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QByteArray name = stem;
    // The system generator: a forked process does not repeat its parent's names.
    for (qsizetype k = 0; k < randomLength; ++k)
        name += characters[QRandomGenerator::system()->bounded(int(sizeof characters) - 1)];
    return name;
}

// The file takes over the descriptor and closes it. Unbuffered: the text already
// comes in large pieces.
bool openDescriptor(QFile &file, int fd, QIODevice::OpenMode mode)
{
    if (fd < 0)
        return false;
    if (file.open(fd, mode | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}

// An unnamed file in the folder: until it is given a name, a killed save leaves nothing
// behind. Naming it goes through /proc.
int openUnnamed(const QByteArray &folder, mode_t mode)
{
#ifdef O_TMPFILE
    static const bool procMounted = ::access("/proc/self/fd", X_OK) == 0;
    if (procMounted)
        return ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
#else
    Q_UNUSED(folder);
    Q_UNUSED(mode);
#endif
    errno = EOPNOTSUPP;
    return -1;
}

// Older kernels and some file systems know no unnamed files.
bool unnamedUnsupported(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

int openNamed(const QByteArray &stem, mode_t mode, QByteArray &name)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = randomName(stem);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool giveName(int fd, const QByteArray &stem, QByteArray &name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = randomName(stem);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    name.clear();
    return false;
}

// After a rename the folder holds the new name only once it is flushed too.
void syncFolder(const QByteArray &folder)
{
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

enum class Replaced { Done, Failed, NotAllowedHere };

bool notAllowed(int error)
{
    return error == EACCES || error == EPERM;
}

// Writes a new file beside the target and renames it over the target in one step.
// `old` is the file replaced, null when there is none. NotAllowedHere: the folder
// takes no new file, or (sticky, as /tmp) lets only the owner replace the old one.
template <typename Write>
Replaced replaceBeside(const QByteArray &target, const struct stat *old, FileSync sync, Write &&write)
{
    const SavePlace place = savePlaceOf(target);
    // Until the old file's permissions are copied, nobody else may read the new one.
    const mode_t mode = old ? 0600 : 0666;
    QByteArray name; // empty while the file is unnamed
    int fd = openUnnamed(place.folder, mode);
    if (fd < 0 && unnamedUnsupported(errno))
        fd = openNamed(place.temporaryStem, mode, name);
    if (fd < 0)
        return notAllowed(errno) ? Replaced::NotAllowedHere : Replaced::Failed;

    QFile file;
    const auto fail = [&name] {
        if (!name.isEmpty())
            ::unlink(name.constData());
        return Replaced::Failed;
    };
    if (old) {
        // Not every file system keeps owners and modes; the text matters more.
        if (old->st_uid != ::geteuid() || old->st_gid != ::getegid())
            (void)::fchown(fd, old->st_uid, old->st_gid);
        (void)::fchmod(fd, old->st_mode & 07777);
    }
    if (!openDescriptor(file, fd, QIODevice::WriteOnly) || !write(file) ||
        (sync == FileSync::Durable && ::fsync(fd) != 0))
        return fail();
    if (name.isEmpty() && !giveName(fd, place.temporaryStem, name))
        return Replaced::Failed;
    file.close();
    if (file.error() != QFileDevice::NoError)
        return fail();
    if (::rename(name.constData(), target.constData()) != 0) {
        const int error = errno;
        fail();
        return notAllowed(error) ? Replaced::NotAllowedHere : Replaced::Failed;
    }
    if (sync == FileSync::Durable)
        syncFolder(place.folder);
    return Replaced::Done;
}

// For a file whose folder takes no new file, and a file with several names that must
// stay one file. Not safe against a kill, but a failed write puts the old bytes back.
bool rewriteInPlace(const QByteArray &target, const QByteArray &bytes, FileSync sync)
{
    QFile file;
    if (!openDescriptor(file, ::open(target.constData(), O_RDWR | O_CLOEXEC), QIODevice::ReadWrite))
        return false;
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    // Overwriting before cutting to length needs no disk space for what the old bytes held.
    const auto put = [&file, sync](const QByteArray &content) {
        return file.seek(0) && file.write(content) == content.size() && file.resize(content.size()) &&
               (sync == FileSync::Fast || ::fsync(file.handle()) == 0);
    };
    if (!put(bytes)) {
        put(old);
        return false;
    }
    file.close();
    return file.error() == QFileDevice::NoError;
}

} // namespace

bool replaceFileContent(const QString &path, FileSync sync, const std::function<bool(QIODevice &)> &writeContent,
                        const std::function<std::optional<QByteArray>()> &wholeContent)
{
    const QByteArray target = saveTarget(path);
    struct stat old {};
    const bool replacing = ::stat(target.constData(), &old) == 0;
    if (replacing ? !S_ISREG(old.st_mode) || ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0
                  : errno != ENOENT)
        return false;

    if (!replacing || old.st_nlink == 1) {
        const Replaced replaced =
            replaceBeside(target, replacing ? &old : nullptr, sync, [&](QFile &file) { return writeContent(file); });
        if (replaced != Replaced::NotAllowedHere || !replacing)
            return replaced == Replaced::Done;
    }
    // The whole content first: what cannot be made must not touch the file.
    const std::optional<QByteArray> bytes = wholeContent();
    return bytes && rewriteInPlace(target, *bytes, sync);
}

void removeStaleSaveFiles(const QString &documentPath)
{
    const SavePlace place = savePlaceOf(saveTarget(documentPath));
    const QByteArray start = place.temporaryStem.sliced(place.temporaryStem.lastIndexOf('/') + 1);
    DIR *const dir = ::opendir(place.folder.constData());
    if (!dir)
        return;
    QList<QByteArray> stale;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name.size() == start.size() + randomLength && name.startsWith(start))
            stale.append(name.toByteArray());
    }
    for (const QByteArray &name : stale)
        ::unlinkat(::dirfd(dir), name.constData(), 0);
    ::closedir(dir);
}
