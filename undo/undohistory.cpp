#include "undo/undohistory.h"

#include "platform/backgroundwriter.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdio>
#include <utility>

namespace {

// Moves a history file one position back, replacing what still lies there. The steps
// run oldest first, so that is always an older entry that drops off anyway. A rename
// that refused to replace would, behind one file that cannot be removed, stop every
// entry from moving, and writing position 0 would then overwrite the newest one.
// A directory in the way is never replaced by a file.
bool moveBack(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Moves the record of a file that was renamed from one position to another.
void recordMove(UndoHistory &history, int from, int to)
{
    history.fileHasText[to] = std::exchange(history.fileHasText[from], false);
    history.held[to] = std::exchange(history.held[from], nullptr);
}

// The snapshot leaves the history: an unwritten text is not written any more, and its
// memory goes at once.
void drop(const std::shared_ptr<HeldSnapshot> &snapshot)
{
    if (!snapshot)
        return;
    std::lock_guard lock(snapshot->mutex);
    snapshot->dropped = true;
    snapshot->text = QString();
}

void dropAll(UndoHistory &history)
{
    for (std::shared_ptr<HeldSnapshot> &snapshot : history.held) {
        drop(snapshot);
        snapshot.reset();
    }
}

// Writes the held text to its file unless it was dropped or written meanwhile; once on
// disk the text is no longer kept. The text becomes bytes here, on the writer.
void writeHeld(const QString &path, const std::shared_ptr<HeldSnapshot> &snapshot)
{
    SharedText text;
    {
        std::lock_guard lock(snapshot->mutex);
        if (snapshot->dropped || snapshot->written)
            return;
        text = snapshot->text;
    }
    if (!writeHistoryText(path, text.toString()))
        return;
    std::lock_guard lock(snapshot->mutex);
    snapshot->written = true;
    snapshot->text = SharedText();
}

using Positions = std::array<std::shared_ptr<HeldSnapshot>, 4>;

void setOnDisk(UndoHistory::FilePositions &onDisk, const Positions &positions)
{
    std::lock_guard lock(onDisk.mutex);
    onDisk.held = positions;
}

// Runs the file work in order behind what is queued, or at once without a writer.
// Afterwards the files hold the positions as the history has them now.
void runFileWork(UndoHistory &history, std::function<void()> work)
{
    auto finished = [work = std::move(work), onDisk = history.onDisk, positions = history.held] {
        work();
        setOnDisk(*onDisk, positions);
    };
    if (history.writer)
        history.writer->post(std::move(finished));
    else
        finished();
}

// Writes every snapshot not on disk yet to the position the renames have moved it to.
void writePending(const std::shared_ptr<UndoHistory::FilePositions> &onDisk, const std::array<QString, 4> &files)
{
    Positions positions;
    {
        std::lock_guard lock(onDisk->mutex);
        positions = onDisk->held;
    }
    for (std::size_t position = 0; position < positions.size(); ++position)
        if (positions[position])
            writeHeld(files[position], positions[position]);
}

std::array<QString, 4> historyFiles(const UndoHistory &history)
{
    std::array<QString, 4> files;
    for (int position = 0; position < 4; ++position)
        files[std::size_t(position)] = history.filePath(position);
    return files;
}

// A burst of snapshots is written once the typing pauses, the newest four only; until
// then (and for good when a write fails) they are held, sharing the editor's text.
void writeWhenQuiet(UndoHistory &history)
{
    auto work = [onDisk = history.onDisk, files = historyFiles(history)] { writePending(onDisk, files); };
    if (history.writer)
        history.writer->postWhenQuiet(history.filePath(0), std::move(work));
    else
        work();
}

// Every queued write and rename of the history files has happened.
void settle(const UndoHistory &history)
{
    if (history.writer)
        history.writer->drain();
}

// What position's file holds, or will hold once its write is done.
SharedText entryText(const UndoHistory &history, int position)
{
    if (const std::shared_ptr<HeldSnapshot> &snapshot = history.held[std::size_t(position)]) {
        std::lock_guard lock(snapshot->mutex);
        if (!snapshot->written)
            return snapshot->text;
    }
    return SharedText(readHistoryText(history.filePath(position)));
}

// An entry whose write failed: it has no file to remove or rename, yet it is an entry.
bool heldInMemoryOnly(const UndoHistory &history, int position)
{
    const std::shared_ptr<HeldSnapshot> &snapshot = history.held[std::size_t(position)];
    return snapshot && !snapshot->written && !QFileInfo::exists(history.filePath(position));
}

} // namespace

bool writeHistoryText(const QString &path, const QString &text)
{
    // UTF-8 holds every character; a lone surrogate, the one thing it cannot, is kept
    // as a character reference rather than failing the whole snapshot.
    return WriteTextFile(path, text, TextEncoding::System, Unencodable::AsCharacterReference, FileSync::Fast);
}

QString readHistoryText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {};
    if (bytes.endsWith("\r\n"))
        bytes.chop(2);
    // A text may itself start with U+FEFF; it is a character here, not a byte-order mark.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString UndoHistory::filePath(int position) const
{
    // Without a folder the names would land in the working directory.
    if (historyFolder.isEmpty())
        return {};
    return QDir(historyFolder).filePath(QStringLiteral("modo%1.tmp").arg(position));
}

void UndoHistory::TakeSnapshot(const SharedText &text)
{
    if (!SuppressSnapshot && mode == UndoMode::Files && !historyFolder.isEmpty()) {
        // The record moves at once; the files follow in the same order, now or on the
        // writer: the renames with every snapshot, the writes once typing pauses. A text
        // whose write fails stays held, so Undo still has it.
        drop(held[3]);
        for (int to = 3; to > 0; --to) {
            fileHasText[std::size_t(to)] = fileHasText[std::size_t(to - 1)];
            held[std::size_t(to)] = std::move(held[std::size_t(to - 1)]);
        }
        held[0] = std::make_shared<HeldSnapshot>(text);
        fileHasText[0] = !text.isEmpty();
        runFileWork(*this, [files = historyFiles(*this)] {
            QFile::remove(files[3]);
            // A snapshot not written yet has no file, so its rename fails and leaves the
            // name free; the pending write puts it where it now belongs.
            for (int to = 3; to > 0; --to)
                moveBack(files[std::size_t(to - 1)], files[std::size_t(to)]);
        });
        writeWhenQuiet(*this);
    } else if (!SuppressSnapshot && mode == UndoMode::Memory) {
        auto &entries = MemoryUndoBuffer;
        entries[3] = std::move(entries[2]);
        entries[2] = std::move(entries[1]);
        entries[1] = std::move(entries[0]);
        entries[0] = text;
    }
    SuppressSnapshot = false;
}

void UndoHistory::recordStartText(const QString &text)
{
    if (historyFolder.isEmpty())
        return;
    drop(held[0]);
    auto snapshot = std::make_shared<HeldSnapshot>(SharedText(text));
    held[0] = snapshot;
    fileHasText[0] = !text.isEmpty();
    runFileWork(*this, [file = filePath(0), snapshot] { writeHeld(file, snapshot); });
}

SharedText UndoHistory::Undo(const QString &currentText)
{
    SuppressSnapshot = true;
    RedoText = currentText;
    if (mode == UndoMode::Files) {
        settle(*this);
        // The writer is idle now: the file work below is done here, and recorded so.
        struct RecordOnDisk {
            UndoHistory &history;
            ~RecordOnDisk() { setOnDisk(*history.onDisk, history.held); }
        } recordOnDisk{*this};
        const SharedText restored = entryText(*this, 1);
        // Each step frees the name the next one moves into; QFile::rename never replaces,
        // so after a failed step nothing can land on a newer entry.
        if (!QFile::remove(filePath(1)) && !heldInMemoryOnly(*this, 1))
            return restored;
        fileHasText[1] = false;
        drop(held[1]);
        held[1].reset();
        for (int to = 1; to < 3; ++to) {
            if (!QFile::rename(filePath(to + 1), filePath(to)) && !heldInMemoryOnly(*this, to + 1))
                break;
            recordMove(*this, to + 1, to);
        }
        return restored;
    }
    auto &entries = MemoryUndoBuffer;
    SharedText restored = std::move(entries[1]);
    entries[1] = std::move(entries[2]);
    entries[2] = std::move(entries[3]);
    entries[3] = SharedText();
    return restored;
}

void UndoHistory::Redo(const std::function<void(const QString &)> &setEditorText)
{
    // The snapshot the restored text takes goes with the rest of the history.
    setEditorText(std::exchange(RedoText, QString()));
    dropAll(*this);
    if (!historyFolder.isEmpty()) {
        runFileWork(*this, [files = historyFiles(*this)] {
            for (const QString &file : files)
                QFile::remove(file);
        });
    }
    fileHasText.fill(false);
    MemoryUndoBuffer.fill(SharedText());
}

namespace {

bool recordsHistory(UndoMode mode)
{
    return mode == UndoMode::Files || mode == UndoMode::Memory;
}

} // namespace

void UndoHistory::setMode(UndoMode to, const QString &currentText)
{
    const UndoMode from = std::exchange(mode, to);
    if (from == to || (!recordsHistory(from) && !recordsHistory(to)))
        return;
    if (!recordsHistory(to)) {
        deleteFiles();
        MemoryUndoBuffer.fill(SharedText());
        RedoText.clear();
        return;
    }
    std::array<SharedText, 4> entries{};
    settle(*this);
    if (!recordsHistory(from)) {
        entries[0] = currentText;
    } else if (from == UndoMode::Files) {
        for (int position = 0; position < 4; ++position)
            entries[std::size_t(position)] = entryText(*this, position);
    } else {
        entries = MemoryUndoBuffer;
    }
    deleteFiles();
    MemoryUndoBuffer.fill(SharedText());
    if (to == UndoMode::Memory) {
        MemoryUndoBuffer = entries;
        return;
    }
    // A gap would end Undo early, so the entries close up from position 0.
    int position = 0;
    for (const SharedText &entry : entries) {
        if (entry.isEmpty() || historyFolder.isEmpty())
            continue;
        auto snapshot = std::make_shared<HeldSnapshot>(entry);
        held[std::size_t(position)] = snapshot;
        fileHasText[std::size_t(position)] = true;
        runFileWork(*this, [file = filePath(position), snapshot] { writeHeld(file, snapshot); });
        ++position;
    }
}

bool UndoHistory::canUndo() const
{
    if (mode == UndoMode::Files) {
        settle(*this);
        return !historyFolder.isEmpty() && !entryText(*this, 1).isEmpty();
    }
    if (mode == UndoMode::Memory)
        return !MemoryUndoBuffer[1].isEmpty();
    return false;
}

bool UndoHistory::canUndoAsRecorded() const
{
    if (mode == UndoMode::Files)
        return fileHasText[1];
    return canUndo();
}

bool UndoHistory::canRedo() const
{
    return recordsHistory(mode) && !RedoText.isEmpty();
}

void UndoHistory::deleteFiles()
{
    // Dropped first: snapshots waiting for a pause are not written only to be removed.
    dropAll(*this);
    settle(*this);
    fileHasText.fill(false);
    setOnDisk(*onDisk, held);
    if (historyFolder.isEmpty())
        return;
    for (int position = 3; position >= 0; --position)
        QFile::remove(filePath(position));
}

QString chooseHistoryFolder(const QString &programFolder)
{
    if (!programFolder.isEmpty()) {
        QTemporaryFile probe(QDir(programFolder).filePath(QStringLiteral(".velquin-probe-XXXXXX")));
        if (probe.open())
            return programFolder;
    }
    // The cache is the place for files nobody needs after the program ends.
    const QString own =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/velquin/history");
    QDir().mkpath(own);
    return own;
}

HistoryFolderClaim::HistoryFolderClaim() = default;
HistoryFolderClaim::HistoryFolderClaim(HistoryFolderClaim &&) noexcept = default;
HistoryFolderClaim &HistoryFolderClaim::operator=(HistoryFolderClaim &&) noexcept = default;
HistoryFolderClaim::~HistoryFolderClaim() = default;

HistoryFolderClaim claimHistoryFolder(const QString &programFolder)
{
    HistoryFolderClaim claim;
    const QString shared = chooseHistoryFolder(programFolder);
    auto lock = std::make_unique<QLockFile>(QDir(shared).filePath(QStringLiteral("modo.lock")));
    // A copy may run for days: only a lock whose process is gone counts as stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        claim.path = shared;
        claim.lock = std::move(lock);
        // Whatever lies there belongs to a copy that ended without cleaning up.
        UndoHistory leftover;
        leftover.historyFolder = shared;
        leftover.deleteFiles();
        for (int position = 0; position < 4; ++position)
            removeStaleSaveFiles(leftover.filePath(position));
        return claim;
    }
    claim.ownFolder =
        std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("velquin-history-XXXXXX")));
    if (claim.ownFolder->isValid())
        claim.path = claim.ownFolder->path();
    return claim;
}
