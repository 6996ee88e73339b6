#pragma once

#include "app/diskstamp.h"
#include "platform/textencoding.h"
#include "platform/textfile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QLockFile;

// What a running copy keeps of its unsaved text, so that the next start can offer it
// back when the copy ended without saving (a crash, a kill, a power cut).
struct RecoveryRecord {
    QString documentPath; // empty: the untitled document
    TextEncoding encoding = TextEncoding::System;
    LineBreaks lineBreaks = LineBreaks::CrLf;
    FinalBreak finalBreak = FinalBreak::OfStyle;
    bool formatChanged = false;
    DiskStamp disk; // the file as the copy last read or saved it
    QDateTime time; // when the text was taken, UTC
    QString text;   // the editor's text, exactly
};

// The record as its file holds it: a few UTF-8 header lines, then the text in UTF-8,
// whose length and hash the header gives.
QByteArray encodeRecoveryRecord(const RecoveryRecord &record);
// Nothing for anything but a whole record: a cut or damaged file is never taken for one.
std::optional<RecoveryRecord> decodeRecoveryRecord(const QByteArray &bytes);

// Written as a new file renamed over the old: a kill leaves the old record or the new.
bool writeRecoveryRecord(const QString &path, const RecoveryRecord &record);
std::optional<RecoveryRecord> readRecoveryRecord(const QString &path);

// Whether saving the record's text would write what the file holds already (for the
// untitled document: whether the text is the start text of `untitledPath`).
bool recordMatchesDisk(const RecoveryRecord &record, const QString &untitledPath);

// The folder of every copy's records: AppLocalDataLocation + "/recovery".
QString recoveryFolder();

// One running copy's files in the recovery folder, named by an id of its own:
// "<id>.lock" is held while the copy runs, "<id>.open" names its document and
// "<id>.record" holds its unsaved text. A copy whose lock is free has ended.
class RecoverySlot {
public:
    explicit RecoverySlot(QString folder);
    ~RecoverySlot();
    RecoverySlot(const RecoverySlot &) = delete;
    RecoverySlot &operator=(const RecoverySlot &) = delete;

    const QString &folder() const { return m_folder; }
    const QString &id() const { return m_id; }
    QString recordPath() const;
    QString openPath() const;
    // A normal end: the copy's files go, the lock last.
    void close();

private:
    QString m_folder;
    QString m_id;
    std::unique_ptr<QLockFile> m_lock;
};

// The record of a copy that has ended, held (its lock taken) while it is offered so that
// no other start offers it at the same time.
struct OrphanedRecord {
    QString path;
    RecoveryRecord record;
    std::shared_ptr<QLockFile> lock;
};

// The records of ended copies in the folder, oldest first; what else such a copy left
// (its open-document file, damaged records, half-written ones) is removed.
std::vector<OrphanedRecord> claimOrphanedRecords(const QString &folder, const QString &ownId);
// Done with: the record is deleted, or kept for the next start; the lock is let go.
void dropOrphanedRecord(OrphanedRecord &orphan);
void keepOrphanedRecord(OrphanedRecord &orphan);

// Whether another running copy has this document open.
bool openInAnotherCopy(const QString &folder, const QString &ownId, const QString &documentPath);
// The same path for every copy: links and "." followed where the file exists.
QString comparablePath(const QString &path);
