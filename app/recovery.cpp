/*
 * RecoveryKeeper connects the editor to a RecoverySlot. Each change marks the text as edited and
 * starts an 800 ms single-shot timer; its timeout posts a record write to the background writer
 * under the slot's record path. Saving (settled) or letting go (discarded) removes the record, and
 * settled also publishes the open document's path for other copies. endNormally drains the writer
 * and closes the slot. At start-up, offerRecovered goes through ended copies' records in time
 * order.
 */
#include "app/recovery.h"

#include "platform/backgroundwriter.h"
#include "platform/sourceeditor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>

RecoveryKeeper::RecoveryKeeper(DocumentWindow window, const QString &folder)
    : m_window(std::move(window))
    , m_slot(folder)
{
    // Not restarted by further changes: steady typing is still written every interval,
    // a burst of it once.
    m_timer.setSingleShot(true);
    m_timer.setInterval(800);
    connect(&m_timer, &QTimer::timeout, this, [this] { writeRecord(); });
    connect(m_window.editor, &SourceEditor::changed, this, [this] {
        // The flag also gates writeRecord, so nothing is written after a save or discard until the
        // text changes again.
        m_edited = true;
        if (!m_timer.isActive())
            m_timer.start();
    });
}

void RecoveryKeeper::writeRecord()
{
    if (!m_edited)
        return;
    const Document &document = *m_window.document;
    RecoveryRecord record;
    // An untitled document leaves the path empty; recovery later reads an empty path as the
    // untitled file.
    if (!document.isUntitled(m_window.programFolder))
        record.documentPath = document.DocumentPath;
    record.encoding = document.encoding;
    record.lineBreaks = document.lineBreaks;
    record.finalBreak = document.finalBreak;
    record.formatChanged = document.formatChanged;
    record.disk = document.disk;
    // The time is kept in UTC. askToRecover shows it in local time, and it also orders the
    // orphaned records.
    record.time = QDateTime::currentDateTimeUtc();
    // Only the newest text of a run of them is written, and it becomes one string on the
    // writer, not here.
    m_window.writer->postLatest(m_slot.recordPath(), [path = m_slot.recordPath(), record,
                                                      text = m_window.editor->sharedText()]() mutable {
        record.text = text.toString();
        writeRecoveryRecord(path, record);
    });
}

void RecoveryKeeper::removeRecord()
{
    // The flag and the timer are cleared before the removal is posted, so a pending timeout cannot
    // write the record back.
    m_edited = false;
    m_timer.stop();
    // Replaces a write still queued, and follows one under way.
    m_window.writer->postLatest(m_slot.recordPath(), [path = m_slot.recordPath()] { QFile::remove(path); });
}

void RecoveryKeeper::settled()
{
    removeRecord();
    // Which document this copy has open, for the other copies' question.
    const Document &document = *m_window.document;
    // An empty name makes the writer remove the .open file, so other copies see no document open
    // here.
    const QString named =
        document.isUntitled(m_window.programFolder) ? QString() : QFileInfo(document.DocumentPath).absoluteFilePath();
    m_window.writer->postLatest(m_slot.openPath(), [path = m_slot.openPath(), named] {
        if (named.isEmpty()) {
            QFile::remove(path);
            return;
        }
        const QByteArray bytes = named.toUtf8();
        // The absolute path is written as UTF-8 with only a fast sync; openInAnotherCopy ignores
        // the file of a copy that has ended.
        replaceFileContent(
            path, FileSync::Fast, [&bytes](QIODevice &out) { return out.write(bytes) == bytes.size(); },
            [&bytes]() -> std::optional<QByteArray> { return bytes; });
    });
}

void RecoveryKeeper::discarded()
{
    removeRecord();
}

bool RecoveryKeeper::openElsewhere(const QString &path) const
{
    return openInAnotherCopy(m_slot.folder(), m_slot.id(), path);
}

void RecoveryKeeper::endNormally()
{
    m_timer.stop();
    m_edited = false;
    // The writer is drained before the slot closes, so queued work on the slot's files is done
    // before close removes them.
    m_window.writer->drain();
    m_slot.close();
}

bool RecoveryKeeper::askToRecover(const RecoveryRecord &record)
{
    const QString document =
        record.documentPath.isEmpty() ? QStringLiteral("無題") : QDir::toNativeSeparators(record.documentPath);
    const QString time =
        QLocale(QLocale::Japanese).toString(record.time.toLocalTime(), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    return askYesNo(m_window, QStringLiteral("前回、保存されずに終了した編集内容があります。復元しますか？"),
                    document + QLatin1Char('\n') + time);
}

bool RecoveryKeeper::offerRecovered(DocumentCommands &commands)
{
    std::vector<OrphanedRecord> orphans = claimOrphanedRecords(m_slot.folder(), m_slot.id());
    const QString untitledPath = untitledDocument(m_window.programFolder).DocumentPath;
    bool opened = false;
    for (OrphanedRecord &orphan : orphans) {
        // A record whose text already matches the disk, or one the user declines, is deleted and
        // its lock released. Further accepted records are only unlocked, so the next start offers
        // them again.
        if (recordMatchesDisk(orphan.record, untitledPath) || !askToRecover(orphan.record)) {
            dropOrphanedRecord(orphan);
        } else if (opened) {
            keepOrphanedRecord(orphan);
        } else {
            // Only the first accepted record is opened. The posted lambda copies the orphan
            // together with its shared lock, so the lock stays held until the old file is dropped
            // on the writer.
            commands.openRecovered(orphan.record);
            opened = true;
            // This copy's own record holds the text before the old one goes.
            writeRecord();
            m_window.writer->post([orphan]() mutable { dropOrphanedRecord(orphan); });
        }
    }
    return opened;
}
