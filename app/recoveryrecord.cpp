/*
 * Serialises a recovery record as a magic line and "key value" header lines, ending with a "text"
 * line that gives the UTF-8 text's byte length and SHA-256, followed by the text itself. Decoding
 * rejects input whose magic, fields, length or hash do not check out. A RecoverySlot gives each
 * running copy an id made of the pid and random hex, with .lock, .record and .open files in the
 * recovery folder. claimOrphanedRecords takes the locks of copies that have ended, and
 * openInAnotherCopy reads live copies' .open files.
 */
#include "app/recoveryrecord.h"

#include "platform/filereplace.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <array>
#include <utility>

namespace {

const QByteArray magic = QByteArrayLiteral("Velquin recovery 1");

// Names, not enum numbers: a record outlives the build that wrote it.
const std::array<std::pair<TextEncoding, QByteArray>, 7> encodingNames{{
    {TextEncoding::System, "utf-8"},
    {TextEncoding::Utf8WithBom, "utf-8-bom"},
    {TextEncoding::Cp932, "shift_jis"},
    {TextEncoding::EucJp, "euc-jp"},
    {TextEncoding::Utf16LE, "utf-16le"},
    {TextEncoding::Utf16BE, "utf-16be"},
    {TextEncoding::Windows1252, "windows-1252"},
}};
// encodeRecoveryRecord writes these names and decodeRecoveryRecord looks them up; a name missing
// from the table makes decoding fail.
const std::array<std::pair<FinalBreak, QByteArray>, 3> finalBreakNames{{
    {FinalBreak::OfStyle, "style"},
    {FinalBreak::Cr, "cr"},
    {FinalBreak::Lf, "lf"},
}};

template <typename Enum, std::size_t N>
QByteArray nameOf(const std::array<std::pair<Enum, QByteArray>, N> &names, Enum value)
{
    for (const auto &[v, name] : names) {
        if (v == value)
            return name;
    }
    // A value not in the table falls back to the first entry's name, so an unlisted encoding is
    // written as "utf-8".
    return names[0].second;
}

template <typename Enum, std::size_t N>
std::optional<Enum> valueNamed(const std::array<std::pair<Enum, QByteArray>, N> &names, const QByteArray &name)
{
    for (const auto &[v, n] : names) {
        if (n == name)
            return v;
    }
    // An unknown name gives nullopt, which decodeRecoveryRecord treats as a broken record.
    return std::nullopt;
}

QByteArray textHash(const QByteArray &bytes)
{
    // The hash is hex, so it fits on a header line and compares byte for byte with the stored
    // field.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Splits "key value" header lines off the front; the text starts after the "text" line.
struct Header {
    QList<std::pair<QByteArray, QByteArray>> fields;
    // A textStart of -1 means no "text" line was found.
    qsizetype textStart = -1;
};

Header readHeader(const QByteArray &bytes)
{
    Header header;
    qsizetype at = 0;
    for (;;) {
        const qsizetype end = bytes.indexOf('\n', at);
        // When the input ends before a "text" line, the header is incomplete, and an empty Header
        // with textStart -1 comes back.
        if (end < 0)
            return {};
        const QByteArray line = bytes.mid(at, end - at);
        at = end + 1;
        const qsizetype space = line.indexOf(' ');
        // A line is split at its first space only, so a value may itself contain spaces, as the
        // disk field's does. A line without a space becomes a key with an empty value.
        header.fields.append({space < 0 ? line : line.left(space), space < 0 ? QByteArray() : line.mid(space + 1)});
        if (header.fields.constLast().first == "text") {
            header.textStart = at;
            return header;
        }
    }
}

QByteArray field(const Header &header, const QByteArray &key)
{
    for (const auto &[k, value] : header.fields) {
        // The first matching key wins. A missing key gives an empty value, which fails every check
        // that needs that field.
        if (k == key)
            return value;
    }
    return QByteArray();
}

} // namespace

QByteArray encodeRecoveryRecord(const RecoveryRecord &record)
{
    const QByteArray text = record.text.toUtf8();
    QByteArray bytes = magic + '\n';
    // The path is percent-encoded with "/" left as it is, so spaces and line breaks in it cannot
    // break the header line.
    bytes += "path " + QUrl::toPercentEncoding(record.documentPath, "/") + '\n';
    bytes += "encoding " + nameOf(encodingNames, record.encoding) + '\n';
    // Every line-break style other than Lf is written as "crlf".
    bytes += QByteArray("breaks ") + (record.lineBreaks == LineBreaks::Lf ? "lf" : "crlf") + '\n';
    bytes += "final " + nameOf(finalBreakNames, record.finalBreak) + '\n';
    bytes += QByteArray("format-changed ") + (record.formatChanged ? "1" : "0") + '\n';
    bytes += "time " + record.time.toUTC().toString(Qt::ISODateWithMs).toLatin1() + '\n';
    // The disk field is the existence flag, the size, the modified value, and the hash in hex, or
    // "-" when there is none; for example, "disk 0 0 0 -".
    bytes += QByteArray("disk ") + (record.disk.exists ? "1 " : "0 ") + QByteArray::number(record.disk.size) + ' ' +
             QByteArray::number(record.disk.modified) + ' ' +
             (record.disk.hash.isEmpty() ? "-" : record.disk.hash.toHex()) + '\n';
    // The length counts UTF-8 bytes, not characters.
    bytes += "text " + QByteArray::number(text.size()) + ' ' + textHash(text) + '\n';
    return bytes + text;
}

std::optional<RecoveryRecord> decodeRecoveryRecord(const QByteArray &bytes)
{
    if (!bytes.startsWith(magic + '\n'))
        return std::nullopt;
    const Header header = readHeader(bytes);
    if (header.textStart < 0)
        return std::nullopt;
    // The text is whole when its length and its hash are the header's.
    const QList<QByteArray> textField = field(header, "text").split(' ');
    bool lengthRead = false;
    const qsizetype length = textField.value(0).toLongLong(&lengthRead);
    const QByteArray text = bytes.mid(header.textStart);
    // A truncated file has fewer bytes than the stated length, and one with extra bytes appended
    // has more; either is rejected, as is a hash mismatch.
    if (textField.size() != 2 || !lengthRead || text.size() != length || textHash(text) != textField[1])
        return std::nullopt;

    RecoveryRecord record;
    // A missing path field decodes as an empty path, meaning the untitled document.
    record.documentPath = QUrl::fromPercentEncoding(field(header, "path"));
    const std::optional<TextEncoding> encoding = valueNamed(encodingNames, field(header, "encoding"));
    const std::optional<FinalBreak> finalBreak = valueNamed(finalBreakNames, field(header, "final"));
    const QByteArray breaks = field(header, "breaks");
    record.time = QDateTime::fromString(QString::fromLatin1(field(header, "time")), Qt::ISODateWithMs);
    const QList<QByteArray> disk = field(header, "disk").split(' ');
    // The disk field must have exactly four parts, and the time must parse, or the whole record is
    // rejected.
    if (!encoding || !finalBreak || (breaks != "lf" && breaks != "crlf") || !record.time.isValid() || disk.size() != 4)
        return std::nullopt;
    record.encoding = *encoding;
    record.finalBreak = *finalBreak;
    record.lineBreaks = breaks == "lf" ? LineBreaks::Lf : LineBreaks::CrLf;
    // Any value other than "1" reads as false.
    record.formatChanged = field(header, "format-changed") == "1";
    record.disk.exists = disk[0] == "1";
    record.disk.size = disk[1].toLongLong();
    record.disk.modified = disk[2].toLongLong();
    if (disk[3] != "-")
        record.disk.hash = QByteArray::fromHex(disk[3]);
    record.text = QString::fromUtf8(text);
    return record;
}

bool writeRecoveryRecord(const QString &path, const RecoveryRecord &record)
{
    const QByteArray bytes = encodeRecoveryRecord(record);
    // Durable: a power cut is one of the ends it is kept for.
    return replaceFileContent(
        path, FileSync::Durable, [&bytes](QIODevice &out) { return out.write(bytes) == bytes.size(); },
        [&bytes]() -> std::optional<QByteArray> { return bytes; });
}

std::optional<RecoveryRecord> readRecoveryRecord(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decodeRecoveryRecord(file.readAll());
}

bool recordMatchesDisk(const RecoveryRecord &record, const QString &untitledPath)
{
    // An untitled record matches when its format is unchanged and the untitled file's text equals
    // its own.
    if (record.documentPath.isEmpty())
        return !record.formatChanged && readTextFileContent(untitledPath).text == record.text;
    QFile file(record.documentPath);
    // A file that cannot be opened does not count as a match, so its record is still offered.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const EncodedText saved =
        textFileBytes(record.text, record.encoding, Unencodable::Refuse, record.lineBreaks, record.finalBreak);
    return saved.ok && saved.bytes == file.readAll();
}

QString recoveryFolder()
{
    // The recovery folder sits in the per-user application data location.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recovery");
}

namespace {

QString slotFile(const QString &folder, const QString &id, const char *suffix)
{
    // A slot file's name is the copy's id plus the suffix, such as "<id>.lock".
    return QDir(folder).filePath(id + QLatin1String(suffix));
}

std::unique_ptr<QLockFile> lockOf(const QString &folder, const QString &id)
{
    auto lock = std::make_unique<QLockFile>(slotFile(folder, id, ".lock"));
    // A copy may run for days: only a lock whose process is gone counts as free.
    lock->setStaleLockTime(0);
    return lock;
}

// Every id with a file in the folder, but this copy's own.
QStringList otherIds(const QString &folder, const QString &ownId)
{
    QStringList ids;
    const QStringList names = QDir(folder).entryList(
        {QStringLiteral("*.lock"), QStringLiteral("*.open"), QStringLiteral("*.record")}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        // The id is the text before the first dot, so a copy's three files yield one id.
        const QString id = name.section(QLatin1Char('.'), 0, 0);
        if (!id.isEmpty() && id != ownId && !ids.contains(id))
            ids << id;
    }
    return ids;
}

} // namespace

RecoverySlot::RecoverySlot(QString folder)
    : m_folder(std::move(folder))
{
    QDir().mkpath(m_folder);
    // The id is the pid and eight zero-padded hex digits; the random part keeps a reused pid from
    // meeting an old slot.
    m_id = QStringLiteral("%1-%2")
               .arg(QCoreApplication::applicationPid())
               .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    m_lock = lockOf(m_folder, m_id);
    // Without the lock the copy still works; its record is then offered by any start.
    m_lock->tryLock(0);
}

RecoverySlot::~RecoverySlot() = default;

QString RecoverySlot::recordPath() const
{
    return slotFile(m_folder, m_id, ".record");
}

QString RecoverySlot::openPath() const
{
    return slotFile(m_folder, m_id, ".open");
}

void RecoverySlot::close()
{
    QFile::remove(recordPath());
    QFile::remove(openPath());
    // The files are removed before the lock is released, so no other start claims this slot while
    // its files remain.
    m_lock->unlock();
}

std::vector<OrphanedRecord> claimOrphanedRecords(const QString &folder, const QString &ownId)
{
    std::vector<OrphanedRecord> orphans;
    for (const QString &id : otherIds(folder, ownId)) {
        std::shared_ptr<QLockFile> lock = lockOf(folder, id);
        if (!lock->tryLock(0))
            continue; // still running, or being offered by another start
        const QString record = slotFile(folder, id, ".record");
        // A claimed copy is no longer running, so its .open file is removed at once.
        QFile::remove(slotFile(folder, id, ".open"));
        removeStaleSaveFiles(record);
        if (std::optional<RecoveryRecord> read = readRecoveryRecord(record)) {
            // The lock moves into the orphan and stays held until dropOrphanedRecord or
            // keepOrphanedRecord releases it.
            orphans.push_back({record, std::move(*read), std::move(lock)});
            continue;
        }
        // An unreadable or rejected record is deleted, and its lock is released right away.
        QFile::remove(record);
        lock->unlock();
    }
    std::sort(orphans.begin(), orphans.end(),
              [](const OrphanedRecord &a, const OrphanedRecord &b) { return a.record.time < b.record.time; });
    return orphans;
}

void dropOrphanedRecord(OrphanedRecord &orphan)
{
    QFile::remove(orphan.path);
    orphan.lock->unlock();
}

void keepOrphanedRecord(OrphanedRecord &orphan)
{
    orphan.lock->unlock();
}

QString comparablePath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist; the cleaned absolute path still
    // lets such paths compare.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool openInAnotherCopy(const QString &folder, const QString &ownId, const QString &documentPath)
{
    const QString wanted = comparablePath(documentPath);
    for (const QString &id : otherIds(folder, ownId)) {
        QFile open(slotFile(folder, id, ".open"));
        // An unreadable .open file, or one naming another document, is skipped.
        if (!open.open(QIODevice::ReadOnly) || comparablePath(QString::fromUtf8(open.readAll())) != wanted)
            continue;
        // An ended copy's file does not count; its lock is let go at once.
        if (!lockOf(folder, id)->tryLock(0))
            return true;
    }
    return false;
}
