// The recovery record: what a copy that ends unsaved leaves for the next start, and how
// the next start tells the records of ended copies from those of running ones.
#include "app/recoveryrecord.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The time is fixed in UTC with milliseconds, so a round trip must keep it to the millisecond. The
// disk fields are left as a default RecoveryRecord has them unless a row sets them.
RecoveryRecord sample(const QString &path, TextEncoding encoding, LineBreaks breaks, FinalBreak finalBreak,
                      const QString &text)
{
    RecoveryRecord record;
    record.documentPath = path;
    record.encoding = encoding;
    record.lineBreaks = breaks;
    record.finalBreak = finalBreak;
    record.time = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89), Qt::UTC);
    record.text = text;
    return record;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed QVERIFY returns from this helper only. The calling slot carries on, but the test is
    // already marked as failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class RecoveryRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data()
    {
        // The column type is the record itself, which needs RecoveryRecord known to Qt's meta-type
        // system.
        QTest::addColumn<RecoveryRecord>("record");
        QTest::newRow("Shift_JIS page, CR LF")
            << sample(QStringLiteral("/home/u/ページ.htm"), TextEncoding::Cp932, LineBreaks::CrLf, FinalBreak::OfStyle,
                      QStringLiteral("<p>日本語</p>\r\n<p>追記</p>"));
        QTest::newRow("all-LF page") << sample(QStringLiteral("/srv/www/index.html"), TextEncoding::System,
                                               LineBreaks::Lf, FinalBreak::OfStyle,
                                               QStringLiteral("<p>a</p>\r\n<p>b</p>"));
        // This row stresses the format. The path holds a space, a newline and a percent sign. The
        // text mixes a lone CR, a lone LF and CR LF, and ends with a character outside the BMP.
        // The format flag and every disk field take non-default values.
        RecoveryRecord mixed = sample(QStringLiteral("/tmp/a b\nc%.htm"), TextEncoding::Utf16BE, LineBreaks::CrLf,
                                      FinalBreak::Cr, QStringLiteral("x\ry\nz\r\n\U0001F600"));
        mixed.formatChanged = true;
        mixed.disk = {true, 42, 1700000000123, QByteArray(32, '\x07')};
        QTest::newRow("odd path, lone breaks, changed format") << mixed;
        // An empty path and an empty text must still come back as a record, not as a failed read.
        QTest::newRow("untitled, empty text")
            << sample(QString(), TextEncoding::Windows1252, LineBreaks::CrLf, FinalBreak::Lf, QString());
    }
    void roundTrip()
    {
        QFETCH(RecoveryRecord, record);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("one.record"));
        QVERIFY(writeRecoveryRecord(path, record));
        const std::optional<RecoveryRecord> read = readRecoveryRecord(path);
        QVERIFY(read);
        QCOMPARE(read->documentPath, record.documentPath);
        QCOMPARE(read->encoding, record.encoding);
        QCOMPARE(read->lineBreaks, record.lineBreaks);
        QCOMPARE(read->finalBreak, record.finalBreak);
        QCOMPARE(read->formatChanged, record.formatChanged);
        QCOMPARE(read->disk.exists, record.disk.exists);
        QCOMPARE(read->disk.size, record.disk.size);
        QCOMPARE(read->disk.modified, record.disk.modified);
        QCOMPARE(read->disk.hash, record.disk.hash);
        QCOMPARE(read->time, record.time);
        QCOMPARE(read->text, record.text);
        // Nothing but the record is left in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("one.record")});
    }

    // A record cut anywhere, or with any byte of its text changed, is no record: the
    // next start never offers half a text as the user's.
    void damagedRecordIsNeverRead()
    {
        // The encoded bytes of one sample are the base for every damaged copy below.
        const QByteArray whole =
            encodeRecoveryRecord(sample(QStringLiteral("/d/p.htm"), TextEncoding::Cp932, LineBreaks::CrLf,
                                        FinalBreak::OfStyle, QStringLiteral("<p>日本語</p>\r\n<p>end</p>")));
        QVERIFY(decodeRecoveryRecord(whole));
        // Every proper prefix, from empty up to one byte short, must fail to decode.
        for (qsizetype length = 0; length < whole.size(); ++length)
            QVERIFY2(!decodeRecoveryRecord(whole.left(length)), qPrintable(QString::number(length)));
        // Even one extra byte after a whole record must make it fail.
        QVERIFY(!decodeRecoveryRecord(whole + "x"));
        // Each byte from the first "<p>" to the end has its 0x20 bit flipped, one at a time. For
        // ASCII that swaps case, so "p" becomes "P": the text still reads as text, yet decoding
        // must fail.
        const qsizetype textStart = whole.indexOf("<p>");
        for (qsizetype at = textStart; at < whole.size(); ++at) {
            QByteArray flipped = whole;
            flipped[at] = char(flipped[at] ^ 0x20);
            QVERIFY2(!decodeRecoveryRecord(flipped), qPrintable(QString::number(at)));
        }
    }

    // A record that saving would write back unchanged is no loss to the user.
    void matchesDisk_data()
    {
        QTest::addColumn<QByteArray>("onDisk");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<LineBreaks>("breaks");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");
        const QByteArray sjis = QByteArray::fromHex("3c703e93fa967b8cea3c2f703e") + "\r\n"; // <p>日本語</p>
        // The first row matches because encoding, breaks and text agree with the file. The next
        // two rows change only the text or only the encoding, and neither matches.
        QTest::newRow("Shift_JIS, same") << sjis << TextEncoding::Cp932 << LineBreaks::CrLf
                                         << QStringLiteral("<p>日本語</p>") << true;
        QTest::newRow("Shift_JIS, text changed")
            << sjis << TextEncoding::Cp932 << LineBreaks::CrLf << QStringLiteral("<p>日本</p>") << false;
        QTest::newRow("same text, other encoding")
            << sjis << TextEncoding::System << LineBreaks::CrLf << QStringLiteral("<p>日本語</p>") << false;
        // The record text uses CR LF inside and has no final break. With LineBreaks::Lf and
        // FinalBreak::OfStyle it is written as "a\nb\n" and matches. Keeping CrLf for the same
        // text does not match.
        QTest::newRow("LF, same") << QByteArray("a\nb\n") << TextEncoding::System << LineBreaks::Lf
                                  << QStringLiteral("a\r\nb") << true;
        QTest::newRow("LF file, CR LF record")
            << QByteArray("a\nb\n") << TextEncoding::System << LineBreaks::CrLf << QStringLiteral("a\r\nb") << false;
    }
    void matchesDisk()
    {
        QFETCH(QByteArray, onDisk);
        QFETCH(TextEncoding, encoding);
        QFETCH(LineBreaks, breaks);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("page.htm"));
        writeBytes(page, onDisk);
        const RecoveryRecord record = sample(page, encoding, breaks, FinalBreak::OfStyle, text);
        // The record names page, while the second argument is a separate file in the same folder.
        QTEST(recordMatchesDisk(record, dir.filePath(QStringLiteral("tmp.htm"))), "matches");
        // With the page gone, no row can match, whatever the record says.
        QFile::remove(page);
        QVERIFY(!recordMatchesDisk(record, dir.filePath(QStringLiteral("tmp.htm"))));
    }

    // Only records whose copy has ended are claimed; a running copy's stays where it is
    // and tells which document it has open.
    void endedAndRunningCopies()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("recovery"));
        // This slot stands for a copy that is still running. The final listing shows it holding a
        // lock, an open-document file and a record, all named by its id().
        RecoverySlot running(folder);
        QVERIFY(writeRecoveryRecord(running.recordPath(),
                                    sample(QStringLiteral("/r.htm"), TextEncoding::System, LineBreaks::CrLf,
                                           FinalBreak::OfStyle, QStringLiteral("running"))));
        writeBytes(running.openPath(), dir.filePath(QStringLiteral("open.htm")).toUtf8());
        // Ended copies: one left a record and a lock, one a record alone, one a damaged
        // record, one its open-document file.
        QVERIFY(writeRecoveryRecord(QDir(folder).filePath(QStringLiteral("older.record")),
                                    sample(QStringLiteral("/o.htm"), TextEncoding::System, LineBreaks::CrLf,
                                           FinalBreak::OfStyle, QStringLiteral("older"))));
        RecoveryRecord newer =
            sample(QString(), TextEncoding::System, LineBreaks::CrLf, FinalBreak::OfStyle, QStringLiteral("newer"));
        // The newer record is 60 seconds after the older one. By name "newer.record" sorts before
        // "older.record", so the expected order below shows claims are ordered by record time.
        newer.time = newer.time.addSecs(60);
        QVERIFY(writeRecoveryRecord(QDir(folder).filePath(QStringLiteral("newer.record")), newer));
        // Left as a killed copy leaves it: naming a process that is gone.
        writeBytes(QDir(folder).filePath(QStringLiteral("newer.lock")), "999999999\nVelquin\n\n");
        // Only a header and a path line. This torn record is neither claimed nor in the final
        // listing, and neither are newer.lock and gone.open.
        writeBytes(QDir(folder).filePath(QStringLiteral("torn.record")), "Velquin recovery 1\npath /t.htm\n");
        writeBytes(QDir(folder).filePath(QStringLiteral("gone.open")),
                   dir.filePath(QStringLiteral("open.htm")).toUtf8());

        // The running copy's open file names open.htm, so for "me" the document is open elsewhere,
        // and the "./" form of the same path counts too. Asked with running.id(), the answer is
        // false, even though gone.open names the same file, so an ended copy's open file does not
        // count.
        QVERIFY(openInAnotherCopy(folder, QStringLiteral("me"), dir.filePath(QStringLiteral("open.htm"))));
        QVERIFY(openInAnotherCopy(folder, QStringLiteral("me"), dir.filePath(QStringLiteral("./open.htm"))));
        QVERIFY(!openInAnotherCopy(folder, running.id(), dir.filePath(QStringLiteral("open.htm"))));
        QVERIFY(!openInAnotherCopy(folder, QStringLiteral("me"), dir.filePath(QStringLiteral("other.htm"))));

        // Only the two readable records of ended copies come back. The running copy's record and
        // the torn one are not among them.
        std::vector<OrphanedRecord> orphans = claimOrphanedRecords(folder, QStringLiteral("me"));
        QCOMPARE(orphans.size(), std::size_t(2));
        QCOMPARE(orphans[0].record.text, QStringLiteral("older"));
        QCOMPARE(orphans[1].record.text, QStringLiteral("newer"));
        // While this start holds them, no other start claims them.
        QCOMPARE(claimOrphanedRecords(folder, QStringLiteral("other start")).size(), std::size_t(0));
        // Keeping puts older.record back in the folder. Dropping removes newer.record for good.
        keepOrphanedRecord(orphans[0]);
        dropOrphanedRecord(orphans[1]);
        const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left, (QStringList{running.id() + QStringLiteral(".lock"), running.id() + QStringLiteral(".open"),
                                    running.id() + QStringLiteral(".record"), QStringLiteral("older.record")}));
        // Kept: offered again at the next start.
        orphans = claimOrphanedRecords(folder, QStringLiteral("me"));
        // The kept record is claimed again, by the same id as before.
        QCOMPARE(orphans.size(), std::size_t(1));
        dropOrphanedRecord(orphans[0]);
        // Closing the slot removes its lock, open-document file and record, leaving the folder
        // empty.
        running.close();
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(RecoveryRecordTest)
#include "tst_recoveryrecord.moc"
