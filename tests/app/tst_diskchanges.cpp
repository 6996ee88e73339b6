// The document's file changed, replaced or deleted by another program while it is open,
// and the same document open in another running copy.
#include "app/recoveryrecord.h"
#include "formsession.h"

#include <QFileInfo>

namespace {

const QString changedQuestion = QStringLiteral("ファイルが他のプログラムで変更されました。読み込み直しますか？");
const QString deletedNotice =
    QStringLiteral("ファイルが他のプログラムで削除されました。上書き保存すると、もう一度作成されます。");
const QString overwriteUnseen =
    QStringLiteral("ファイルは開いた後に他のプログラムで変更されています。上書きしますか？");
const QString unsavedQuestion = QStringLiteral("内容が変更されています。上書き保存しますか？");
const QString openElsewhere = QStringLiteral("このファイルは別の Velquin で編集中です。開きますか？");

QStringList messagesAsked(const Session &s)
{
    QStringList texts;
    for (const ScriptedInteraction::Asked &asked : s.script.askedOf(QStringLiteral("message")))
        texts << asked.text;
    return texts;
}

// As another program saves: a new file renamed over the old one.
void replaceOnDisk(const QString &path, const QByteArray &bytes)
{
    const QString fresh = path + QStringLiteral(".other");
    writeBytes(fresh, bytes);
    QFile::remove(path);
    QVERIFY(QFile::rename(fresh, path));
}

// The window started with a small page of the user's.
Form1 &startWithPage(Session &s, const QString &document)
{
    writeBytes(document, "<p>mine</p>\r\n");
    return s.start(document);
}

} // namespace

class DiskChangesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Told once a change; Yes reads the file again (after the unsaved-changes question
    // when there are edits), No keeps the editor's text, and Save then asks first.
    void changedWhileOpen_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("replaced"); // renamed over, or written in place
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("unedited, rewritten, reload") << false << false << MessageAnswer::Yes;
        QTest::newRow("edited, replaced, reload") << true << true << MessageAnswer::Yes;
        QTest::newRow("unedited, replaced, keep") << false << true << MessageAnswer::No;
        QTest::newRow("edited, rewritten, keep") << true << false << MessageAnswer::No;
    }
    void changedWhileOpen()
    {
        QFETCH(bool, edited);
        QFETCH(bool, replaced);
        QFETCH(MessageAnswer, answer);
        Session s;
        const QString document = s.path(QStringLiteral("page.htm"));
        Form1 &f = startWithPage(s, document);
        if (edited)
            QTest::keyClicks(f.Text2, QStringLiteral("x"));
        const QString before = f.Text2->text();

        s.script.answerMessage(answer);
        if (edited && answer == MessageAnswer::Yes)
            s.script.answerMessage(MessageAnswer::No); // the edits are let go
        if (replaced) {
            replaceOnDisk(document, "<p>theirs</p>\r\n");
        } else {
            QFile file(document);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("<p>theirs!</p>\r\n");
        }
        QTRY_VERIFY(!messagesAsked(s).isEmpty());
        QCOMPARE(messagesAsked(s).constFirst(), changedQuestion);
        QCOMPARE(s.script.askedOf(QStringLiteral("message")).constFirst().details, document);
        // Told once: activating the window again asks nothing more.
        f.activateWindow();
        QTest::qWait(200);
        QCOMPARE(messagesAsked(s).size(), edited && answer == MessageAnswer::Yes ? 2 : 1);
        const QByteArray theirs = fileBytes(document);
        if (answer == MessageAnswer::Yes) {
            QCOMPARE(f.Text2->text(), QString::fromLatin1(theirs.chopped(2)));
            if (edited)
                QCOMPARE(messagesAsked(s).constLast(), unsavedQuestion);
            finishCleanly(s);
            QCOMPARE(messagesAsked(s).size(), edited ? 2 : 1);
            return;
        }
        QCOMPARE(f.Text2->text(), before);
        // Save asks before it writes over the change: No writes nothing, Yes writes.
        s.script.answerMessage(MessageAnswer::No);
        f.menu.file.fileSa->trigger();
        QCOMPARE(messagesAsked(s).constLast(), overwriteUnseen);
        QCOMPARE(fileBytes(document), theirs);
        QVERIFY(f.document.hasUnsavedChanges(f.Text2->text()));
        s.script.answerMessage(MessageAnswer::Yes);
        f.menu.file.fileSa->trigger();
        QCOMPARE(messagesAsked(s).constLast(), overwriteUnseen);
        QCOMPARE(fileBytes(document), before.toLatin1() + "\r\n");
        QTest::qWait(200);
        QCOMPARE(messagesAsked(s).size(), 3);
        finishCleanly(s);
    }

    // A deleted file is told of once; Save writes it again without asking.
    void deletedWhileOpen()
    {
        Session s;
        const QString document = s.path(QStringLiteral("page.htm"));
        Form1 &f = startWithPage(s, document);
        QTest::keyClicks(f.Text2, QStringLiteral("x"));
        s.script.answerMessage(MessageAnswer::Ok);
        QVERIFY(QFile::remove(document));
        QTRY_COMPARE(messagesAsked(s), QStringList{deletedNotice});
        f.activateWindow();
        QTest::qWait(200);
        f.menu.file.fileSa->trigger();
        QCOMPARE(fileBytes(document), QByteArray("x<p>mine</p>\r\n"));
        QTest::qWait(200);
        QCOMPARE(messagesAsked(s), QStringList{deletedNotice});
        finishCleanly(s);
    }

    // Save right after another program wrote the file, before any notice of it came.
    void saveAfterAnUnseenChange_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("overwrite") << MessageAnswer::Yes;
        QTest::newRow("keep theirs") << MessageAnswer::No;
    }
    void saveAfterAnUnseenChange()
    {
        QFETCH(MessageAnswer, answer);
        Session s;
        const QString document = s.path(QStringLiteral("page.htm"));
        Form1 &f = startWithPage(s, document);
        QTest::keyClicks(f.Text2, QStringLiteral("x"));
        replaceOnDisk(document, "<p>theirs</p>\r\n");
        s.script.answerMessage(answer);
        f.menu.file.fileSa->trigger();
        QCOMPARE(messagesAsked(s), QStringList{overwriteUnseen});
        QCOMPARE(fileBytes(document),
                 answer == MessageAnswer::Yes ? QByteArray("x<p>mine</p>\r\n") : QByteArray("<p>theirs</p>\r\n"));
        QCOMPARE(f.document.hasUnsavedChanges(f.Text2->text()), answer == MessageAnswer::No);
        // The notice of the change that follows is not a second question about it.
        f.activateWindow();
        QTest::qWait(300);
        QCOMPARE(messagesAsked(s), QStringList{overwriteUnseen});
        finishCleanly(s);
    }

    // The program's own saves, one after another, are no change to tell of.
    void ownSavesAskNothing()
    {
        Session s;
        const QString document = s.path(QStringLiteral("page.htm"));
        Form1 &f = startWithPage(s, document);
        for (int n = 0; n < 3; ++n) {
            QTest::keyClicks(f.Text2, QStringLiteral("x"));
            f.menu.file.fileSa->trigger();
            QTest::qWait(100);
        }
        f.activateWindow();
        QTest::qWait(200);
        QCOMPARE(fileBytes(document), QByteArray("xxx<p>mine</p>\r\n"));
        QCOMPARE(messagesAsked(s), QStringList());
        finishCleanly(s);
    }

    // Another running copy has the page open (its lock and the name of its document, as
    // such a copy keeps them): opening it asks, and No leaves the current document.
    void openInAnotherCopy_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("open it too") << MessageAnswer::Yes;
        QTest::newRow("leave it") << MessageAnswer::No;
    }
    void openInAnotherCopy()
    {
        QFETCH(MessageAnswer, answer);
        Session s;
        const QString first = s.path(QStringLiteral("first.htm"));
        const QString shared = s.path(QStringLiteral("shared.htm"));
        writeBytes(first, "<p>first</p>\r\n");
        writeBytes(shared, "<p>shared</p>\r\n");
        Form1 &f = s.start(first);
        QTest::keyClicks(f.Text2, QStringLiteral("x"));
        RecoverySlot otherCopy(s.recoveryFolder());
        writeBytes(otherCopy.openPath(), shared.toUtf8());

        s.script.answerFile(shared);
        s.script.answerMessage(answer);
        if (answer == MessageAnswer::Yes)
            s.script.answerMessage(MessageAnswer::No); // the edits of first.htm are let go
        f.menu.file.FileOpen->trigger();
        QCOMPARE(messagesAsked(s).constFirst(), openElsewhere);
        QCOMPARE(s.script.askedOf(QStringLiteral("message")).constFirst().details, shared);
        if (answer == MessageAnswer::Yes) {
            QCOMPARE(f.document.DocumentPath, shared);
            QCOMPARE(f.Text2->text(), QStringLiteral("<p>shared</p>"));
        } else {
            QCOMPARE(messagesAsked(s).size(), 1);
            QCOMPARE(f.document.DocumentPath, first);
            QCOMPARE(f.Text2->text(), QStringLiteral("x<p>first</p>"));
        }
        // Once the other copy has ended, nothing is asked.
        otherCopy.close();
        const qsizetype asked = messagesAsked(s).size();
        s.script.answerFile(shared);
        if (answer == MessageAnswer::No)
            s.script.answerMessage(MessageAnswer::No); // the edits of first.htm are let go
        f.menu.file.FileOpen->trigger();
        QCOMPARE(messagesAsked(s).mid(asked),
                 answer == MessageAnswer::No ? QStringList{unsavedQuestion} : QStringList());
        QCOMPARE(f.document.DocumentPath, shared);
        finishCleanly(s);
    }
};

QTEST_MAIN(DiskChangesTest)
#include "tst_diskchanges.moc"
