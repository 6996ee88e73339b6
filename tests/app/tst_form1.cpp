/*
 * Tests the main editor window, Form1, through a Session that starts it with a temporary program
 * folder and a scripted Interaction. Each test starts the form, either untitled or with a document
 * path as on the command line. It then works through the form's widgets, menu actions and keys,
 * queuing the answers to the messages and file dialogs it expects in the order they will be asked.
 * Afterwards it checks the document file, the preview file beside it, the undo snapshots
 * (modo0.tmp and on) and the settings file. Each test ends by copying the script's unexpected()
 * list into m_unexpected, which cleanup checks.
 */
#include "app/form1.h"
#include "app/frmsplash.h"
#include "app/settingsstore.h"
#include "app/storedsettings.h"
#include "formsession.h"
#include "platform/browserview.h"
#include "platform/localpagescheme.h"
#include "platform/productidentity.h"
#include "platform/sourceeditor.h"
#include "platform/textfile.h"
#include "scriptedinteraction.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QTest>
#include <functional>

#include <memory>

class Form1Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs this after every test function. It fails when the list the last test copied from
    // its script is not empty, so a test that skips that final copy goes unchecked.
    void cleanup()
    {
        // Every test scripts all the answers it expects.
        QVERIFY2(m_unexpected.isEmpty(), qPrintable(m_unexpected.join(QLatin1Char('\n'))));
    }

    // With no document given, the form takes tmp.htm in the program folder as an untitled
    // document. An empty editor is written out as a lone CR LF, both to the preview file (document
    // path plus "$.tmp") and to the first undo snapshot.
    void untitledStartUp()
    {
        Session s;
        Form1 &f = s.start();
        // The start-up messages in the order they are shown, followed by an empty one.
        QCOMPARE(s.progress,
                 (QStringList{QStringLiteral("フォームの読み込み中"), QStringLiteral("最近使ったﾌｧｲﾙの読み取り中"),
                              QStringLiteral("ｶｽﾀﾏｲｽﾞﾀｸﾞの読み取り中"), QStringLiteral("ﾀｸﾞの定義中"),
                              QStringLiteral("空のﾌｧｲﾙを作成中"), QString()}));
        QCOMPARE(f.windowTitle(), QStringLiteral("無題-Velquin"));
        QCOMPARE(f.Text2->text(), QString());
        QCOMPARE(f.document.DocumentPath, s.program(QStringLiteral("tmp.htm")));
        QCOMPARE(f.document.PreviewFile(), s.program(QStringLiteral("tmp.htm$.tmp")));
        QCOMPARE(writtenBytes(f, f.document.PreviewFile()), QByteArray("\r\n"));
        QCOMPARE(writtenBytes(*s.form, s.program(QStringLiteral("modo0.tmp"))), QByteArray("\r\n"));
        QCOMPARE(f.WebBrowser1->lastAddress(), f.document.PreviewFile());
        QCOMPARE(f.History.mode, UndoMode::Files);
        QCOMPARE(f.CustomTags.single, QStringLiteral("<hr>"));
        QVERIFY(!f.RealTimePreview);
        QVERIFY(!f.Check1->isChecked());
        QVERIFY(!f.Check2->isChecked());
        QCOMPARE(f.HScroll1->value(), 12);
        QCOMPARE(versionCaption(), QStringLiteral("Ver. 4.5.2"));
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

    // An existing tmp.htm is loaded as the untitled start text. The editor holds it without its
    // final CR LF, while the snapshot holds the file's bytes unchanged.
    void untitledStartReadsTmpHtm()
    {
        Session s;
        writeBytes(s.program(QStringLiteral("tmp.htm")), "<html>\r\n<body>\r\n");
        Form1 &f = s.start();
        QCOMPARE(f.Text2->text(), QStringLiteral("<html>\r\n<body>"));
        QCOMPARE(writtenBytes(*s.form, s.program(QStringLiteral("modo0.tmp"))), QByteArray("<html>\r\n<body>\r\n"));
        // Nothing typed: closing asks nothing and the start text is never written.
        QVERIFY(s.close());
        // Closing without edits leaves tmp.htm byte for byte as the test wrote it.
        QCOMPARE(fileBytes(s.program(QStringLiteral("tmp.htm"))), QByteArray("<html>\r\n<body>\r\n"));
        m_unexpected = s.script.unexpected();
    }

    // In the missing-file row the path still becomes the document; only the text is empty.
    void commandLineStartUp_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("text");
        QTest::newRow("html file") << QByteArray("<b>x</b>\r\n") << true << QStringLiteral("<b>x</b>");
        QTest::newRow("missing file") << QByteArray() << false << QString();
        QTest::newRow("empty file") << QByteArray() << true << QString();
        // Not empty: any bytes without NUL are text in some encoding (a file with NUL is
        // refused, see notTextIsRefused).
        QTest::newRow("Latin-1 file") << QByteArray("<p>caf\xe9</p>\r\n") << true << QStringLiteral("<p>café</p>");
    }
    // A document given at start-up becomes the document even when it does not exist, and closing
    // removes both the snapshot and the preview file.
    void commandLineStartUp()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QFETCH(QString, text);
        Session s;
        const QString document = s.path(QStringLiteral("a page.htm"));
        if (exists)
            writeBytes(document, content);
        Form1 &f = s.start(document);
        // The fifth message, where an untitled start shows its empty-file message instead.
        QCOMPARE(s.progress.at(4), QStringLiteral("ｺﾏﾝﾄﾞﾌｧｲﾙの読み取り中"));
        QCOMPARE(f.windowTitle(), document + QStringLiteral("-Velquin"));
        QCOMPARE(f.document.DocumentPath, document);
        QCOMPARE(f.document.PreviewFile(), document + QStringLiteral("$.tmp"));
        QCOMPARE(f.Text2->text(), text);
        QCOMPARE(f.WebBrowser1->lastAddress(), f.document.PreviewFile());
        QVERIFY(writtenExists(f, f.document.PreviewFile()));
        // Loading the document took the first snapshot.
        QCOMPARE(writtenBytes(*s.form, s.program(QStringLiteral("modo0.tmp"))), text.toUtf8() + "\r\n");
        QVERIFY(s.close());
        QVERIFY(!writtenExists(*s.form, s.program(QStringLiteral("modo0.tmp"))));
        QVERIFY(!writtenExists(*s.form, document + QStringLiteral("$.tmp")));
        // The file is left as it was.
        if (exists)
            QCOMPARE(fileBytes(document), content);
        m_unexpected = s.script.unexpected();
    }

    // Answers are queued before close() is called, since the question comes from inside it. Cancel
    // keeps the window, the preview file, the snapshots and an unwritten settings file; No then
    // removes them and writes the settings.
    void closingAfterTypingAsks()
    {
        Session s;
        Form1 &f = s.start();
        // Written by the test, so that the later loop can prove closing removes snapshots beyond
        // the first.
        writeBytes(s.program(QStringLiteral("modo1.tmp")), "old\r\n");
        QTest::keyClicks(f.Text2, QStringLiteral("abc"));
        s.script.answerMessage(MessageAnswer::Cancel);
        QVERIFY(!s.close());
        const auto asked = s.script.askedOf(QStringLiteral("message"));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].title, QStringLiteral("保存する?"));
        QCOMPARE(asked[0].text, QStringLiteral("内容が変更されています。保存しますか？"));
        QCOMPARE(asked[0].buttons, MessageButtons::YesNoCancel);
        // Cancel leaves everything as it was.
        QVERIFY(f.isVisible());
        QVERIFY(writtenExists(f, f.document.PreviewFile()));
        QVERIFY(writtenExists(*s.form, s.program(QStringLiteral("modo1.tmp"))));
        QVERIFY(!QFile::exists(s.settingsFile));

        s.script.answerMessage(MessageAnswer::No);
        QVERIFY(s.close());
        QVERIFY(!writtenExists(f, f.document.PreviewFile()));
        for (const char *name : {"modo0.tmp", "modo1.tmp", "modo2.tmp", "modo3.tmp"})
            QVERIFY(!writtenExists(*s.form, s.program(QString::fromLatin1(name))));
        QVERIFY(QFile::exists(s.settingsFile));
        m_unexpected = s.script.unexpected();
    }

    // Nothing is typed here; the single question at close is caused by the file changing on disk.
    // Answering No leaves the new content on disk.
    void fileChangedOnDiskAsks()
    {
        Session s;
        const QString document = s.path(QStringLiteral("a.htm"));
        writeBytes(document, "one\r\n");
        s.start(document);
        writeBytes(document, "two\r\n");
        s.script.answerMessage(MessageAnswer::No);
        QVERIFY(s.close());
        QCOMPARE(s.script.askedOf(QStringLiteral("message")).size(), 1);
        QCOMPARE(fileBytes(document), QByteArray("two\r\n"));
        m_unexpected = s.script.unexpected();
    }

    // Caret after the three characters of "one". Return and the typed text give "one\r\ntwo". Yes
    // then saves straight to the named path without a file dialog, and the saved bytes end in CR
    // LF though the original had none.
    void yesSavesANamedDocument()
    {
        Session s;
        const QString document = s.path(QStringLiteral("a.htm"));
        writeBytes(document, "one");
        Form1 &f = s.start(document);
        f.Text2->setSelStart(3);
        QTest::keyClick(f.Text2, Qt::Key_Return);
        QTest::keyClicks(f.Text2, QStringLiteral("two"));
        s.script.answerMessage(MessageAnswer::Yes);
        QVERIFY(s.close());
        QCOMPARE(fileBytes(document), QByteArray("one\r\ntwo\r\n"));
        QCOMPARE(s.script.askedOf(QStringLiteral("file")).size(), 0);
        m_unexpected = s.script.unexpected();
    }

    // The queued answers are used in order: Yes to the save question, a cancelled Save As, then
    // the save question again, answered with Cancel, so the close is refused and the text is kept.
    void cancelledSaveAsAsksAgain()
    {
        Session s;
        Form1 &f = s.start();
        QTest::keyClicks(f.Text2, QStringLiteral("work"));
        s.script.answerMessage(MessageAnswer::Yes);
        s.script.answerFile(std::nullopt); // Save As cancelled
        s.script.answerMessage(MessageAnswer::Cancel);
        QVERIFY(!s.close());
        QCOMPARE(f.Text2->text(), QStringLiteral("work"));

        // Second attempt: Yes and a chosen path, so the close goes through and that file holds the
        // text; two file dialogs are asked in total.
        const QString saved = s.path(QStringLiteral("saved.htm"));
        s.script.answerMessage(MessageAnswer::Yes);
        s.script.answerFile(saved);
        QVERIFY(s.close());
        QCOMPARE(fileBytes(saved), QByteArray("work\r\n"));
        const auto files = s.script.askedOf(QStringLiteral("file"));
        QCOMPARE(files.size(), 2);
        QCOMPARE(files[0].fileMode, FileDialogMode::Save);
        // Pairs of filter name and pattern separated by bars; the form passes this string to the
        // file dialog.
        QCOMPARE(files[0].text,
                 QStringLiteral("HTMLファイル|*.htm;*.html|テキストファイル|*.txt|すべてのファイル|*.*"));
        // The untitled start text is never written.
        QVERIFY(!QFile::exists(s.program(QStringLiteral("tmp.htm"))));
        m_unexpected = s.script.unexpected();
    }

    // The document's folder is a plain file, so the save after Yes fails. The failure message (Ok
    // only, with the path after a line break) is followed by the save question again, which No
    // ends: three messages in all.
    void failedSaveIsReportedAndAskedAgain()
    {
        Session s;
        // A folder that is a file cannot hold the document, whoever runs the test.
        writeBytes(s.path(QStringLiteral("blocker")), "x");
        const QString document = s.path(QStringLiteral("blocker/a.htm"));
        Form1 &f = s.start(document);
        QTest::keyClicks(f.Text2, QStringLiteral("text"));
        s.script.answerMessage(MessageAnswer::Yes);
        s.script.answerMessage(MessageAnswer::Ok); // the failure message
        s.script.answerMessage(MessageAnswer::No); // asked again
        QVERIFY(s.close());
        const auto messages = s.script.askedOf(QStringLiteral("message"));
        QCOMPARE(messages.size(), 3);
        QCOMPARE(messages[1].text, QStringLiteral("ファイルに保存できませんでした。\n") + document);
        QCOMPARE(messages[1].buttons, MessageButtons::Ok);
        QCOMPARE(messages[2].title, QStringLiteral("保存する?"));
        m_unexpected = s.script.unexpected();
    }

    // The second argument to answerFile is the chosen filter index. It is kept in CommonDialog1
    // together with the name, and the name is used exactly as chosen, with no extension added.
    void saveAsRenamesTheDocument()
    {
        Session s;
        Form1 &f = s.start();
        QTest::keyClicks(f.Text2, QStringLiteral("<p>"));
        const QString oldPreview = f.document.PreviewFile();
        const QString chosen = s.path(QStringLiteral("page"));
        s.script.answerFile(chosen, 2);
        f.menu.file.FileName->trigger();
        QCOMPARE(fileBytes(chosen), QByteArray("<p>\r\n"));
        QCOMPARE(f.windowTitle(), QStringLiteral("page-Velquin"));
        QCOMPARE(f.document.DocumentPath, chosen);
        QCOMPARE(f.document.PreviewFile(), chosen + QStringLiteral("$.tmp"));
        QCOMPARE(writtenBytes(f, f.document.PreviewFile()), QByteArray("<p>\r\n"));
        // The untitled preview file is removed once the document takes its new name.
        QVERIFY(!QFile::exists(oldPreview));
        QCOMPARE(f.documents->RecentFiles, QStringList{chosen});
        QCOMPARE(f.documents->CommonDialog1.fileName, chosen);
        QCOMPARE(f.documents->CommonDialog1.filterIndex, 2);

        // Named now: Save writes directly, and the next dialog starts where this one ended.
        QTest::keyClicks(f.Text2, QStringLiteral("x"));
        f.menu.file.fileSa->trigger();
        QCOMPARE(fileBytes(chosen), QByteArray("<p>x\r\n"));
        QVERIFY(s.close());
        QCOMPARE(s.script.askedOf(QStringLiteral("file")).size(), 1);
        m_unexpected = s.script.unexpected();
    }

    // Check2 picks how the preview is refreshed. In the default state, setText alone refreshes
    // nothing; the address and the preview file stay as they were.
    void refreshRoutes()
    {
        Session s;
        Form1 &f = s.start();
        f.Text2->setText(QStringLiteral("<b>x</b>"));
        QCOMPARE(f.WebBrowser1->lastAddress(), f.document.PreviewFile()); // manual mode: unchanged page
        QCOMPARE(writtenBytes(f, f.document.PreviewFile()), QByteArray("\r\n"));

        // With Check2 on, a refresh (Command7 or mmKaku) shows the text itself as an "about:"
        // address without writing any file. Empty text gives about:blank.
        f.Check2->click();
        QTest::mouseClick(f.Command7, Qt::LeftButton);
        QCOMPARE(f.WebBrowser1->lastAddress(), QStringLiteral("about:<b>x</b>"));
        QCOMPARE(writtenBytes(f, f.document.PreviewFile()), QByteArray("\r\n")); // no file on the address route
        f.Text2->setText(QString());
        f.menu.edit.mmKaku->trigger();
        QCOMPARE(f.WebBrowser1->lastAddress(), QStringLiteral("about:blank"));

        // Clicking Check2 again returns to the file route: the refresh writes the text plus CR LF
        // and loads the preview file.
        f.Check2->click();
        f.Text2->setText(QStringLiteral("<i>y</i>"));
        f.menu.edit.mmKaku->trigger();
        QCOMPARE(f.WebBrowser1->lastAddress(), f.document.PreviewFile());
        QCOMPARE(writtenBytes(f, f.document.PreviewFile()), QByteArray("<i>y</i>\r\n"));
        // The text was changed, so closing asks; No discards.
        s.script.answerMessage(MessageAnswer::No);
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

    // Check1 toggles RealTimePreview. While it is on, each key writes the preview file; once it is
    // off, the "c" never reaches the file.
    void realTimePreviewFollowsClicks()
    {
        Session s;
        Form1 &f = s.start();
        QTest::mouseClick(f.Check1, Qt::LeftButton);
        QVERIFY(f.RealTimePreview);
        QTest::keyClicks(f.Text2, QStringLiteral("ab"));
        QCOMPARE(writtenBytes(f, f.document.PreviewFile()), QByteArray("ab\r\n"));
        QTest::mouseClick(f.Check1, Qt::LeftButton);
        QVERIFY(!f.RealTimePreview);
        QTest::keyClicks(f.Text2, QStringLiteral("c"));
        QCOMPARE(writtenBytes(f, f.document.PreviewFile()), QByteArray("ab\r\n"));
        s.script.answerMessage(MessageAnswer::No);
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

    // The page never depends on the preview file: when it cannot be written, every
    // refresh still shows the text, served at the file's address, and nothing is said.
    void unwritablePreviewFile()
    {
        // The document lies in a folder that is a file, so the preview file next to it can never
        // be written.
        Session s;
        writeBytes(s.path(QStringLiteral("blocker")), "x");
        const QString document = s.path(QStringLiteral("blocker/a.htm"));
        Form1 &f = s.start(document);
        QCOMPARE(f.WebBrowser1->lastAddress(), f.document.PreviewFile());
        f.Text2->setText(QStringLiteral("<b>z</b>"));
        // The window is made active and the editor focused before the key presses are sent.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.Text2->setFocus();
        // Two refresh routes, tried in turn: the F4 key, and switching on the real-time preview
        // and then typing.
        for (const auto &refresh : QList<std::function<void()>>{[&] { QTest::keyClick(f.Text2, Qt::Key_F4); },
                                                                [&] {
                                                                    f.Check1->click();
                                                                    QTest::keyClicks(f.Text2, QStringLiteral("q"));
                                                                }}) {
            // The browser is sent elsewhere first, so the comparison after each refresh proves
            // that the refresh itself went back to the preview address.
            f.WebBrowser1->navigate(QStringLiteral("about:blank"));
            refresh();
            QCOMPARE(f.WebBrowser1->lastAddress(), f.document.PreviewFile());
        }
        QVERIFY(!writtenExists(f, f.document.PreviewFile()));
        s.script.answerMessage(MessageAnswer::No);
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

    // A document opens in its own encoding and line breaks, and Save writes back the
    // bytes it was read from.
    void documentsRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // False where the preview's CR LF breaks differ from the file's.
        QTest::addColumn<bool>("previewAlike"); // the preview file, always CR LF, holds the same bytes
        const QString japanese = QStringLiteral("<p>あい日本</p>");
        QTest::newRow("Shift_JIS") << QByteArray("<p>\x82\xa0\x82\xa2\x93\xfa\x96\x7b</p>\r\n") << japanese << true;
        QTest::newRow("EUC-JP") << QByteArray("<p>\xa4\xa2\xa4\xa4\xc6\xfc\xcb\xdc</p>\r\n") << japanese << true;
        QTest::newRow("UTF-8 with BOM") << (QByteArray("\xef\xbb\xbf") + japanese.toUtf8() + "\r\n") << japanese
                                        << true;
        // A two-byte byte-order mark and then six UTF-16 units (12 bytes) taken straight from the
        // literal's memory; the expected text drops the final break.
        QTest::newRow("UTF-16LE") << (QByteArray("\xff\xfe") +
                                      QByteArray(reinterpret_cast<const char *>(u"<p>é\r\n"), 12))
                                  << QStringLiteral("<p>é") << true;
        // The length 14 is needed because the literal holds NULs: the two mark bytes plus six
        // big-endian units of two bytes each.
        QTest::newRow("UTF-16BE") << QByteArray("\xfe\xff\0<\0p\0>\0\xe9\0\r\0\n", 14) << QStringLiteral("<p>é")
                                  << true;
        // The expected text maps byte 80 to the euro sign and keeps byte 81 as U+0081.
        QTest::newRow("Windows-1252") << QByteArray("<p>caf\xe9 \x80 \x81</p>\r\n")
                                      << QStringLiteral("<p>café € \u0081</p>") << true;
        // The editor shows LF breaks as CR LF, so the preview differs from the file; Save still
        // writes LF.
        QTest::newRow("LF line breaks") << QByteArray("<p>a</p>\n<p>b</p>\n") << QStringLiteral("<p>a</p>\r\n<p>b</p>")
                                        << false;
        // Mixed breaks stay as they are, the last one included.
        QTest::newRow("mixed, final LF") << QByteArray("a\r\nb\n") << QStringLiteral("a\r\nb") << false;
        QTest::newRow("mixed, lone CR") << QByteArray("<p>a</p>\n<p>b</p>\r\n<p>c</p>\r<p>d</p>\n")
                                        << QStringLiteral("<p>a</p>\n<p>b</p>\r\n<p>c</p>\r<p>d</p>") << false;
        // A trailing lone CR is dropped from the text like any final break, yet comes back on
        // Save.
        QTest::newRow("final lone CR") << QByteArray("a\r\nb\r") << QStringLiteral("a\r\nb") << false;
    }

    // Saving straight after opening must give back the exact bytes, so the encoding and the break
    // style of each line are kept from the read.
    void documentsRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, previewAlike);
        Session s;
        const QString document = s.path(QStringLiteral("j.htm"));
        writeBytes(document, bytes);
        Form1 &f = s.start(document);
        // Compared against the row's "text" column.
        QTEST(f.Text2->text(), "text");
        if (previewAlike)
            QCOMPARE(writtenBytes(f, f.document.PreviewFile()), bytes);
        f.menu.file.fileSa->trigger();
        QCOMPARE(fileBytes(document), bytes);
        QVERIFY(s.close()); // nothing asked: the file holds the text
        m_unexpected = s.script.unexpected();
    }

    // Typing changes only the bytes it touches: the lone breaks elsewhere stay.
    void editKeepsTheOtherBreaks()
    {
        Session s;
        const QString document = s.path(QStringLiteral("mixed.htm"));
        writeBytes(document, "<p>a</p>\n<p>b</p>\r\n<p>c</p>\r<p>d</p>\n");
        Form1 &f = s.start(document);
        f.Text2->setFocus();
        f.Text2->setSelStart(int(f.Text2->text().indexOf(QLatin1Char('c'))));
        QTest::keyClicks(f.Text2, QStringLiteral("x"));
        QTest::keyClick(f.Text2, Qt::Key_Return);
        f.menu.file.fileSa->trigger();
        QCOMPARE(fileBytes(document), QByteArray("<p>a</p>\n<p>b</p>\r\n<p>x\r\nc</p>\r<p>d</p>\n"));
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

    // A file that is not text is refused by name, and the document open stays as it is.
    void notTextIsRefused_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("open") << QStringLiteral("open");
        QTest::newRow("recent file") << QStringLiteral("recent");
        QTest::newRow("command line") << QStringLiteral("command line");
        QTest::newRow("paste from file") << QStringLiteral("paste");
    }

    void notTextIsRefused()
    {
        QFETCH(QString, route);
        Session s;
        const QString picture = s.path(QStringLiteral("picture.htm"));
        // The length is given because the bytes contain NULs, and a plain const char * would stop
        // at the first one.
        writeBytes(picture, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        const QString document = s.path(QStringLiteral("page.htm"));
        writeBytes(document, "<p>page</p>\r\n");
        // Refused on the command line, the start falls back to the untitled document. The Ok
        // answer is queued before start(), because the message comes during start-up.
        if (route == u"command line") {
            s.script.answerMessage(MessageAnswer::Ok);
            Form1 &f = s.start(picture);
            QCOMPARE(f.windowTitle(), QStringLiteral("無題-Velquin"));
            QCOMPARE(f.document.DocumentPath, s.program(QStringLiteral("tmp.htm")));
        } else {
            Form1 &f = s.start(document);
            // Typing first makes the text "x<p>page</p>", so the comparison below shows that the
            // refusal touched neither the edited text nor the document path.
            QTest::keyClicks(f.Text2, QStringLiteral("x"));
            s.script.answerMessage(MessageAnswer::Ok);
            if (route == u"open") {
                s.script.answerFile(picture);
                f.menu.file.FileOpen->trigger();
            } else if (route == u"recent") {
                // One recent entry, opened with index 1, so the index starts at 1.
                f.documents->RecentFiles = {picture};
                f.documents->fileSaikin.clear();
                f.documents->openRecentFile(1);
            } else {
                s.script.answerFile(picture);
                f.menu.edit.FilePaste->trigger();
            }
            QCOMPARE(f.Text2->text(), QStringLiteral("x<p>page</p>"));
            QCOMPARE(f.document.DocumentPath, document);
            QVERIFY(writtenExists(f, f.document.PreviewFile()));
            s.script.answerMessage(MessageAnswer::No); // the question at exit
        }
        const auto messages = s.script.askedOf(QStringLiteral("message"));
        QVERIFY(!messages.isEmpty());
        QVERIFY2(messages[0].text.contains(picture), qPrintable(messages[0].text));
        QCOMPARE(messages[0].buttons, MessageButtons::Ok);
        QVERIFY(s.close());
        QCOMPARE(fileBytes(picture), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        m_unexpected = s.script.unexpected();
    }

    // Keys arriving while the real-time preview refreshes all reach the saved file, the
    // preview file and the undo history.
    void burstOfKeysWithRealTimePreview()
    {
        Session s;
        const QString document = s.path(QStringLiteral("big.htm"));
        QByteArray page;
        // The loop stops as soon as the page reaches 1024 * 1024 bytes.
        for (int n = 0; page.size() < 1024 * 1024; ++n)
            page += "<p>line " + QByteArray::number(n) + "</p>\r\n";
        writeBytes(document, page);
        Form1 &f = s.start(document);
        QTest::mouseClick(f.Check1, Qt::LeftButton);
        QVERIFY(f.RealTimePreview);
        f.Text2->setFocus();
        f.Text2->setSelStart(int(f.Text2->text().size()));
        const QString burst =
            QStringLiteral("<p>typed quickly, one key after another, without waiting</p>").repeated(2);
        for (QChar c : burst)
            QCoreApplication::postEvent(f.Text2,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c)));
        // The editor holds the page without its final CR LF (chopped(2)), with the burst appended
        // at the caret placed at the end.
        const QString expected = QString::fromUtf8(page.chopped(2)) + burst;
        // Waits up to 30 seconds until the editor's length matches, because the posted keys are
        // handled only as the event loop runs.
        QTRY_COMPARE_WITH_TIMEOUT(f.Text2->text().size(), expected.size(), 30000);
        QCoreApplication::processEvents();
        QVERIFY(f.Text2->text() == expected);
        f.menu.file.fileSa->trigger();
        QVERIFY(fileBytes(document) == expected.toUtf8() + "\r\n");
        QVERIFY(writtenBytes(f, f.document.PreviewFile()) == expected.toUtf8() + "\r\n");
        QVERIFY(writtenBytes(*s.form, s.program(QStringLiteral("modo0.tmp"))) == expected.toUtf8() + "\r\n");
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

    // The file is read as Shift_JIS, and the inserted character has no code there. Each Save asks
    // with Yes and No: No writes nothing, so the original bytes stay; Yes writes the text as
    // UTF-8.
    void unencodableCharactersAreNotLostSilently()
    {
        Session s;
        const QString document = s.path(QStringLiteral("j.htm"));
        const QByteArray original("\x82\xa0\r\n");
        writeBytes(document, original);
        Form1 &f = s.start(document);
        f.Text2->setSelStart(1);
        f.Text2->setSelText(QStringLiteral("😀"));
        s.script.answerMessage(MessageAnswer::No);
        f.menu.file.fileSa->trigger();
        QCOMPARE(fileBytes(document), original);
        s.script.answerMessage(MessageAnswer::Yes);
        f.menu.file.fileSa->trigger();
        QCOMPARE(fileBytes(document), QStringLiteral("あ😀\r\n").toUtf8());
        const auto messages = s.script.askedOf(QStringLiteral("message"));
        QCOMPARE(messages.size(), 2);
        QVERIFY(messages[0].text.contains(QStringLiteral("Shift_JIS")));
        QCOMPARE(messages[0].buttons, MessageButtons::YesNo);
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

    // The stored settings come back from a run unchanged: also a custom text longer than
    // a line edit holds by default, and also when the window is closed while start-up is
    // still under way (the program then ends once it is over).
    void settingsSurviveARun_data()
    {
        // An empty value closes after start-up has finished.
        QTest::addColumn<QString>("closedAt"); // the start-up message the close comes at; "" after start-up
        QTest::newRow("closed after start-up") << QString();
        QTest::newRow("closed while reading recent files") << QStringLiteral("最近使ったﾌｧｲﾙの読み取り中");
        QTest::newRow("closed while defining tags") << QStringLiteral("ﾀｸﾞの定義中");
    }

    // The settings are written before the form starts. Each row closes the form at a different
    // point and then reads the file again to find the same recent files, tags and undo mode.
    void settingsSurviveARun()
    {
        QFETCH(QString, closedAt);
        Session s;
        StoredSettings stored;
        stored.recentFiles = {QStringLiteral("/w/a&b.htm"), QStringLiteral("/w/b.htm")};
        stored.customTags.pair1Open = QStringLiteral("<div class=\"x\">");
        stored.customTags.pair0Close = QStringLiteral("</p>").repeated(10000);
        stored.undoMode = UndoMode::Memory;
        {
            SettingsStore store(s.settingsFile);
            writeStoredSettings(store, stored);
        }
        bool ended = false;
        if (!closedAt.isEmpty()) {
            // Called for every start-up message. At the chosen one, close() is refused, and
            // programEnded is expected once start-up has run to its end.
            s.onProgress = [&](Form1 &form, const QString &message) {
                if (message == closedAt) {
                    QObject::connect(&form, &Form1::programEnded, [&] { ended = true; });
                    QVERIFY(!form.close()); // not yet: start-up goes on first
                }
            };
        }
        Form1 &f = s.start();
        if (closedAt.isEmpty()) {
            QCOMPARE(f.documents->RecentCount, qint16(2));
            QCOMPARE(f.documents->RecentFiles, stored.recentFiles);
            QCOMPARE(f.CustomTags.pair1Open, stored.customTags.pair1Open);
            // The closing tag is 10000 copies of "</p>", 40000 characters, which is more than the
            // 32767 a QLineEdit accepts by default; the whole text must still be shown.
            QCOMPARE(f.Palette.Text3[0]->text(), stored.customTags.pair0Close);
            QCOMPARE(f.History.mode, UndoMode::Memory);
            QVERIFY(s.close());
        } else {
            QVERIFY(ended);
            QVERIFY(!f.isVisible());
            // The session's store is reset before the settings file is opened again below.
            s.store.reset();
        }
        SettingsStore again(s.settingsFile);
        QCOMPARE(readRecentFiles(again), stored.recentFiles);
        QCOMPARE(readCustomTagTexts(again).pair1Open, stored.customTags.pair1Open);
        QCOMPARE(readCustomTagTexts(again).pair0Close, stored.customTags.pair0Close);
        QCOMPARE(readUndoMode(again), UndoMode::Memory);
        m_unexpected = s.script.unexpected();
    }

    // Raising HScroll1 from its start value moves the preview pane right, leaving the editor wider
    // than the preview. Command7 is kept aligned with the preview's left edge.
    void dividerLaysOutAndPassesFocus()
    {
        Session s;
        Form1 &f = s.start();
        f.resize(800, 600);
        QApplication::processEvents();
        const int previewLeft = f.WebBrowser1->x();
        f.HScroll1->setValue(20);
        QVERIFY(f.WebBrowser1->x() > previewLeft);
        QVERIFY(f.Text2->width() > f.WebBrowser1->width());
        QCOMPARE(f.Command7->x(), f.WebBrowser1->x());
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));

        // A click on the divider where it shows, between the panes, and Tab onto it,
        // both end with the focus in the editor.
        f.Check2->setFocus();
        // Halfway between the editor's right edge and the preview's left edge, 20 pixels below the
        // editor's top; childAt confirms that the divider is what is found there.
        const QPoint gap((f.Text2->geometry().right() + f.WebBrowser1->x()) / 2, f.Text2->y() + 20);
        QCOMPARE(f.centralWidget()->childAt(gap), f.HScroll1);
        QTest::mouseClick(f.HScroll1, Qt::LeftButton, {}, f.HScroll1->mapFrom(f.centralWidget(), gap));
        QTRY_VERIFY(f.Text2->hasFocus());
        f.Check2->setFocus();
        // The tab order goes from Check2 straight to the divider, which then hands the focus on to
        // the editor.
        QVERIFY(f.Check2->nextInFocusChain() == f.HScroll1);
        QTest::keyClick(f.Check2, Qt::Key_Tab);
        QTRY_VERIFY(f.Text2->hasFocus());
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

private:
    // Filled by each test from its script as its last step and checked by cleanup().
    QStringList m_unexpected;
};

int main(int argc, char *argv[])
{
    // Registered before the QApplication is constructed.
    LocalPageScheme::registerScheme();
    QApplication app(argc, argv);
    Form1Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_form1.moc"
