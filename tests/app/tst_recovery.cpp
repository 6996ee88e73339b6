// The recovery record as the user meets it: kept while the text is unsaved, gone once it
// is saved or let go, and offered back at the next start after a copy ended without that.
#include "app/recoveryrecord.h"
#include "app/windowtitle.h"
#include "formsession.h"

#include <QRegularExpression>

namespace {

const QString recoveryQuestion = QStringLiteral("前回、保存されずに終了した編集内容があります。復元しますか？");

QStringList recordsIn(Session &s)
{
    s.form->waitForWrites();
    return QDir(s.recoveryFolder()).entryList({QStringLiteral("*.record")}, QDir::Files);
}

std::optional<RecoveryRecord> onlyRecord(Session &s)
{
    const QStringList records = recordsIn(s);
    if (records.size() != 1)
        return std::nullopt;
    return readRecoveryRecord(QDir(s.recoveryFolder()).filePath(records[0]));
}

// A record as a copy that was killed leaves it: no lock beside it.
void leaveRecord(Session &s, const QString &name, const QString &path, const QString &text, int minutesAgo)
{
    QDir().mkpath(s.recoveryFolder());
    RecoveryRecord record;
    record.documentPath = path;
    record.encoding = TextEncoding::Cp932;
    record.disk = stampFile(path);
    record.time = QDateTime::currentDateTimeUtc().addSecs(-60 * minutesAgo);
    record.text = text;
    QVERIFY(writeRecoveryRecord(QDir(s.recoveryFolder()).filePath(name), record));
}

} // namespace

class RecoveryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recordFollowsTheUnsavedText()
    {
        Session s;
        const QString document = s.path(QStringLiteral("page.htm"));
        writeBytes(document, "<p>a</p>\n");
        Form1 &f = s.start(document);
        QCOMPARE(recordsIn(s), QStringList());
        QTest::keyClicks(f.Text2, QStringLiteral("xy"));
        // Within a second of the change, without any save.
        QTRY_VERIFY_WITH_TIMEOUT(onlyRecord(s), 1500);
        std::optional<RecoveryRecord> record = onlyRecord(s);
        QCOMPARE(record->documentPath, document);
        QCOMPARE(record->text, QStringLiteral("xy<p>a</p>"));
        QCOMPARE(record->lineBreaks, LineBreaks::Lf);

        f.menu.file.fileSa->trigger();
        QCOMPARE(recordsIn(s), QStringList());
        QTest::keyClicks(f.Text2, QStringLiteral("z"));
        QTRY_VERIFY_WITH_TIMEOUT(onlyRecord(s), 1500);
        // Letting the changes go takes the record with them.
        s.script.answerMessage(MessageAnswer::No);
        f.menu.file.FileNew->trigger();
        QCOMPARE(recordsIn(s), QStringList());
        QTest::keyClicks(f.Text2, QStringLiteral("new"));
        QTRY_VERIFY_WITH_TIMEOUT(onlyRecord(s), 1500);
        record = onlyRecord(s);
        QCOMPARE(record->documentPath, QString()); // untitled
        QCOMPARE(record->text, QStringLiteral("new"));
        // A normal end leaves nothing of this copy behind.
        finishCleanly(s);
        QCOMPARE(QDir(s.recoveryFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(fileBytes(document), QByteArray("xy<p>a</p>\n"));
    }

    // Several records: a record the file already holds is dropped unasked, the first
    // accepted opens as unsaved changes, a further accepted one waits for the next start.
    void severalRecordsAtStart()
    {
        Session s;
        const QString page = s.path(QStringLiteral("page.htm"));
        const QString same = s.path(QStringLiteral("same.htm"));
        writeBytes(page, QByteArray::fromHex("3c703e93fa967b8cea3c2f703e") + "\r\n"); // <p>日本語</p>, Shift_JIS
        writeBytes(same, "<p>same</p>\r\n");
        leaveRecord(s, QStringLiteral("a.record"), page, QStringLiteral("<p>日本語</p>\r\n<p>追記</p>"), 5);
        leaveRecord(s, QStringLiteral("b.record"), QString(), QStringLiteral("untitled text"), 2);
        leaveRecord(s, QStringLiteral("c.record"), same, QStringLiteral("<p>same</p>"), 1);

        s.script.answerMessage(MessageAnswer::Yes);
        s.script.answerMessage(MessageAnswer::Yes);
        Form1 &f = s.start(same);
        const QList<ScriptedInteraction::Asked> asked = s.script.askedOf(QStringLiteral("message"));
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].text, recoveryQuestion);
        QVERIFY2(asked[0].details.startsWith(page + QLatin1Char('\n')), qPrintable(asked[0].details));
        QVERIFY2(asked[1].details.startsWith(QStringLiteral("無題\n")), qPrintable(asked[1].details));
        QCOMPARE(f.document.DocumentPath, page);
        QCOMPARE(f.windowTitle(), windowTitleFor(page));
        QCOMPARE(f.Text2->text(), QStringLiteral("<p>日本語</p>\r\n<p>追記</p>"));
        QVERIFY(f.document.hasUnsavedChanges(f.Text2->text()));
        QCOMPARE(recordsIn(s).filter(QRegularExpression(QStringLiteral("^[abc]\\."))),
                 QStringList{QStringLiteral("b.record")});
        f.menu.file.fileSa->trigger();
        QCOMPARE(fileBytes(page), QByteArray::fromHex("3c703e93fa967b8cea3c2f703e0d0a3c703e92c78b4c3c2f703e0d0a"));
        finishCleanly(s);

        // The next start offers the one kept.
        s.script.clear();
        s.script.answerMessage(MessageAnswer::Yes);
        Form1 &next = s.start();
        QCOMPARE(s.script.askedOf(QStringLiteral("message")).size(), 1);
        QCOMPARE(next.windowTitle(), untitledWindowTitle());
        QCOMPARE(next.Text2->text(), QStringLiteral("untitled text"));
        QVERIFY(recordsIn(s).size() == 1); // this copy's own now
        finishCleanly(s);
        QCOMPARE(QDir(s.recoveryFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_MAIN(RecoveryTest)
#include "tst_recovery.moc"
