/*
 * Drives the main window's menus end to end through a Session: each test starts a window, queues
 * scripted answers for the file, message and print dialogs in the order they will be asked,
 * triggers menu actions or keys, and then checks the editor text, the bytes on disk, the window
 * title, the preview file and the recent-file list. Answers must be queued before the action that
 * asks for them. Every test ends with a successful s.close() and copies s.script.unexpected() into
 * m_unexpected, which cleanup() checks after each test, so any dialog the script did not expect
 * fails that test.
 */
#include "app/storedsettings.h"
#include "formsession.h"
#include "platform/browserview.h"
#include "platform/localpagescheme.h"
#include "platform/sourceeditor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>

namespace {

// The question asked before an action throws away edits; tests compare it with the text of the
// message that was asked.
const QString overwriteQuestion = QStringLiteral("内容が変更されています。上書き保存しますか？");

// UTF-8 but for one Latin-1 byte.
const QByteArray strayPage =
    "<p>\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x9A\xE3\x83\xBC\xE3\x82\xB8</p>\n"
    "<p>Caf\xE9</p>\n";

// Reads the text of each action in f.documents->fileSaikin, in list order, so it can be compared
// with RecentFiles or checked for how ampersands are shown.
QStringList recentCaptions(const Form1 &f)
{
    QStringList captions;
    for (const QAction *a : f.documents->fileSaikin)
        captions << a->text();
    return captions;
}

// Runs the external pdftotext tool in layout mode, writing to standard output ("-"), and waits at
// most 20 seconds. If the process does not finish in that time, a marker string comes back
// instead, so the later contains() checks fail and print that marker.
QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(20000))
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Builds the callback handed to a scripted print answer. It points the printer at a PDF file on
// the given path, so the printed output can be read back rather than going to a device.
std::function<void(QPrinter &)> toPdf(const QString &path)
{
    return [path](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    };
}

} // namespace

class DocumentsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after every test function. The list is filled only after s.close()
    // succeeds, and any entry fails the test with all the unexpected interactions joined one per
    // line.
    void cleanup() { QVERIFY2(m_unexpected.isEmpty(), qPrintable(m_unexpected.join(QLatin1Char('\n')))); }

    // Each row names an action by its objectName and gives the caption, the shortcut text and
    // whether the action is enabled in a freshly started window. An empty shortcut means the
    // action has none. A name with "(n)" is one item of a grouped submenu.
    void menuBarIsComplete_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("enabled");
        // The row tag is the object name. The caption is read as UTF-8 because it holds Japanese
        // text; the name and the shortcut are plain ASCII.
        const auto row = [](const char *name, const char *caption, const char *shortcut, bool enabled) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption)
                                << QString::fromLatin1(shortcut) << enabled;
        };
        row("FileNew", "新規作成(&N)", "Ctrl+N", true);
        row("FileOpen", "開く(&O)", "Ctrl+O", true);
        row("fileSa", "上書き保存(&S)", "Ctrl+S", true);
        row("FileName", "名前をつけて保存(&A)", "", true);
        row("FileEncoding", "文字コード(&E)", "", true);
        row("FileEncoding(2)", "UTF-16 LE (BOM付き)", "", true);
        row("FileEncoding(6)", "Windows-1252 (西欧)", "", true);
        row("FileLineBreaks", "改行コード(&L)", "", true);
        row("FileLineBreaks(0)", "CR LF (Windows)", "", true);
        row("FileLineBreaks(1)", "LF (UNIX)", "", true);
        row("FileReopen", "文字コードを指定して開き直す(&R)", "", true);
        row("FileReopen(3)", "UTF-16 BE (BOM付き)", "", true);
        row("PrintText", "編集画面を印刷(&H)", "", true);
        row("PrintBrowse", "確認画面を印刷(&K)", "", true);
        row("FileShell", "もう一つ起動(&M)", "", true);
        row("FileEnd", "終了(&X)", "", true);
        // Undo and redo are expected to be disabled in a fresh window, where nothing has been
        // typed yet.
        row("Modosu", "元に戻す(&U)", "Ctrl+Z", false);
        row("ModoYarinao", "やり直す(&R)", "", false);
        // Offered only while something is selected; nothing is right after the start.
        row("Cut", "切り取り(&T)", "Ctrl+X", false);
        row("Copy", "コピー(&C)", "Ctrl+C", false);
        row("Cutadd", "追加切り抜き(&W)", "Shift+F7", false);
        row("Copyadd", "追加コピー(&A)", "Ctrl+F8", false);
        row("Paste", "貼り付け(&P)", "", true);
        row("PasteRTF", "RTF形式で貼り付け(&R)", "", true);
        row("FilePaste", "ファイルから貼り付け(&F)", "", true);
        row("FilePasteRTF", "ファイルから貼り付け(RTF)(&E)", "", true);
        row("del", "削除(&D)", "Del", true);
        row("chanBr", "改行→<BR>(&B)", "", true);
        row("SelWhole", "すべて選択(&S)", "Ctrl+A", true);
        row("SelAll", "現在位置より下をすべて選択(&G)", "", true);
        row("jumpNext", "次のタグへ(&N)", "F5", true);
        row("jumpBefore", "前のタグへ(&B)", "F6", true);
        row("focustoText", "テキストにフォーカス(&F)", "F2", true);
        row("mmKaku", "確認", "F4", true);
        row("mmOption", "オプション(&O)", "", true);
        row("kensaku", "検索(&F)", "Ctrl+F", true);
        // Find next is expected to be disabled in a fresh window, where no search has been run.
        row("nextkensaku", "次を検索(&P)", "F3", false);
        row("tikan", "置換(&R)", "Ctrl+R", true);
        row("SelHome", "ファイルの先頭(&H)", "Ctrl+H", true);
        row("SelEnd", "ファイルの最後(&E)", "Ctrl+E", true);
        row("hyIroin(1)", "青(&L)", "", true);
        row("hjSoin(3)", "装飾のクリアー(&C)", "", true);
        row("TagColor", "タグに色をつける(&T)", "", true);
        row("tlHyou", "表ウィザード(&T)", "", true);
        row("tlImap", "イメージマップ(&I)", "", true);
        row("tlGrad", "グラデーション文字(&G)", "", true);
        row("mokuji", "目次(&P)", "F1", true);
        row("version", "バージョン情報(&A)", "", true);
    }
    // Finds the action among every QAction below the menu bar, whatever menu holds it, and
    // compares its caption, its shortcut (through toString, so no shortcut gives "") and its
    // enabled state.
    void menuBarIsComplete()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, enabled);
        Session s;
        Form1 &f = s.start();
        QAction *action = nullptr;
        // If two actions share a name, the last one found is checked; if none matches, the
        // QVERIFY2 below fails and prints the name.
        for (QAction *a : f.menuBar()->findChildren<QAction *>()) {
            if (a->objectName() == name)
                action = a;
        }
        QVERIFY2(action, qPrintable(name));
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut().toString(), shortcut);
        QCOMPARE(action->isEnabled(), enabled);
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

    // Only the top-level entries are listed: menuBar()->actions() gives the menus in the order
    // they appear on the bar.
    void topMenusInOrder()
    {
        Session s;
        Form1 &f = s.start();
        QStringList captions;
        for (QAction *a : f.menuBar()->actions())
            captions << a->text();
        QCOMPARE(captions,
                 (QStringList{QStringLiteral("ファイル(&F)"), QStringLiteral("編集(&E)"), QStringLiteral("検索(&S)"),
                              QStringLiteral("マーカー(&V)"), QStringLiteral("タグ(&T)"), QStringLiteral("ツール(&O)"),
                              QStringLiteral("ヘルプ(&?)")}));
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

    // The start text comes from tmp.htm in the program folder. After an edit, New asks the
    // unsaved-changes question, and No discards the edit and loads that start text.
    void newAsksAndReloadsTheStartText()
    {
        Session s;
        writeBytes(s.program(QStringLiteral("tmp.htm")), "<html>\r\n");
        const QString document = s.path(QStringLiteral("a.htm"));
        writeBytes(document, "a\r\n");
        Form1 &f = s.start(document);
        QTest::keyClicks(f.Text2, QStringLiteral("x"));
        s.script.answerMessage(MessageAnswer::No);
        f.menu.file.FileNew->trigger();
        QCOMPARE(s.script.asked().constLast().text, overwriteQuestion);
        // The start text shows without its final CR LF, in the same way opened files drop their
        // last line break.
        QCOMPARE(f.Text2->text(), QStringLiteral("<html>"));
        QCOMPARE(f.windowTitle(), QStringLiteral("無題-Velquin"));
        // The preview file is the path with "$.tmp" appended. For an untitled page it sits beside
        // tmp.htm, and none is written beside the document that was closed.
        QCOMPARE(f.document.PreviewFile(), s.program(QStringLiteral("tmp.htm$.tmp")));
        QVERIFY(!writtenExists(*s.form, document + QStringLiteral("$.tmp")));
        QCOMPARE(fileBytes(document), QByteArray("a\r\n"));
        // Starting a new page adds nothing to the recent list.
        QVERIFY(f.documents->RecentFiles.isEmpty());
        // The text is now the unchanged start text, so the asked count stays at 1.
        f.menu.file.FileNew->trigger(); // unchanged: nothing asked
        QCOMPARE(s.script.asked().size(), 1);
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

    // The file dialog comes first and the unsaved-changes question second. Cancel at the question
    // keeps the first document and its edit ("x" typed before "one").
    void openAsksAfterTheDialog()
    {
        Session s;
        const QString first = s.path(QStringLiteral("first.htm"));
        const QString second = s.path(QStringLiteral("second.htm"));
        writeBytes(first, "one\r\n");
        writeBytes(second, "two\ntwo\n");
        Form1 &f = s.start(first);
        QTest::keyClicks(f.Text2, QStringLiteral("x"));

        s.script.answerFile(second);
        s.script.answerMessage(MessageAnswer::Cancel);
        f.menu.file.FileOpen->trigger();
        // The order of interactions is part of the behaviour: index 0 is the file dialog and index
        // 1 the question.
        QCOMPARE(s.script.asked()[0].kind, QStringLiteral("file"));
        QCOMPARE(s.script.asked()[1].kind, QStringLiteral("message"));
        QCOMPARE(f.Text2->text(), QStringLiteral("xone"));
        QCOMPARE(f.document.DocumentPath, first);

        s.script.answerFile(second);
        s.script.answerMessage(MessageAnswer::No);
        f.menu.file.FileOpen->trigger();
        // A file whose breaks are all line feeds reads as lines, like any other.
        QCOMPARE(f.Text2->text(), QStringLiteral("two\r\ntwo"));
        QCOMPARE(f.windowTitle(), QStringLiteral("second.htm-Velquin"));
        QCOMPARE(f.document.PreviewFile(), second + QStringLiteral("$.tmp"));
        // After an open, the browser is pointed at the new document's preview file.
        QCOMPARE(f.WebBrowser1->lastAddress(), f.document.PreviewFile());
        QCOMPARE(f.documents->RecentFiles, QStringList{second});
        // Index 2 is the second round's file dialog (the first round took indexes 0 and 1). It
        // shows the open filter and starts on the file chosen last time.
        QCOMPARE(s.script.asked()[2].text, openFilterText());
        QCOMPARE(s.script.asked()[2].fileState.fileName, second); // carried from the last dialog
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

    // A file with no final break reads as it is, and Save adds CR LF. Opening the same file again
    // afterwards asks nothing, because the saved text counts as unchanged.
    void saveThenReopenAsksNothing()
    {
        Session s;
        const QString document = s.path(QStringLiteral("page.htm"));
        writeBytes(document, "no final break");
        Form1 &f = s.start(document);
        QCOMPARE(f.Text2->text(), QStringLiteral("no final break"));
        f.menu.file.fileSa->trigger();
        QCOMPARE(fileBytes(document), QByteArray("no final break\r\n"));
        s.script.answerFile(document);
        f.menu.file.FileOpen->trigger();
        QCOMPARE(s.script.askedOf(QStringLiteral("message")).size(), 0);
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

    // Choosing an encoding or line breaks is a change to save; Save then writes the text,
    // untouched, in the choice.
    void formatMenusChooseWhatSaveWrites_data()
    {
        // The columns are the file's bytes, the menu to use ("encoding" or "breaks"), the item
        // index in that menu, and the bytes that Save is expected to write.
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("item");
        QTest::addColumn<QByteArray>("saved");
        const QByteArray cafe("<p>caf\xC3\xA9</p>\r\n"); // UTF-8
        const QByteArray nihon("<p>\xE6\x97\xA5</p>\r\n");
        QTest::newRow("UTF-8 (BOM付き)") << cafe << "encoding" << 1 << "\xEF\xBB\xBF" + cafe;
        // The length is given because the bytes contain NULs: 2 BOM bytes plus 13 characters of 2
        // bytes each makes 28. Without the length, the array would stop at the first NUL.
        QTest::newRow("UTF-16 LE (BOM付き)")
            << cafe << "encoding" << 2 << QByteArray("\xFF\xFE<\0p\0>\0c\0a\0f\0\xE9\0<\0/\0p\0>\0\r\0\n\0", 28);
        QTest::newRow("UTF-16 BE (BOM付き)")
            << cafe << "encoding" << 3 << QByteArray("\xFE\xFF\0<\0p\0>\0c\0a\0f\0\xE9\0<\0/\0p\0>\0\r\0\n", 28);
        // The row names show the encoding item order: 0 UTF-8, 1 UTF-8 with BOM, 2 UTF-16 LE, 3
        // UTF-16 BE, 4 Shift_JIS, 5 EUC-JP, 6 Windows-1252.
        QTest::newRow("Shift_JIS") << nihon << "encoding" << 4 << QByteArray("<p>\x93\xFA</p>\r\n");
        QTest::newRow("EUC-JP") << nihon << "encoding" << 5 << QByteArray("<p>\xC6\xFC</p>\r\n");
        QTest::newRow("Windows-1252 (西欧)") << cafe << "encoding" << 6 << QByteArray("<p>caf\xE9</p>\r\n");
        // The file is read as Shift_JIS, and item 0 writes the same text back in UTF-8.
        QTest::newRow("UTF-8 from Shift_JIS")
            << QByteArray("<p>\x82\xA0</p>\r\n") << "encoding" << 0 << QByteArray("<p>\xE3\x81\x82</p>\r\n");
        // Line-break item 0 is CR LF and item 1 is LF; each row converts the file's breaks to the
        // other style.
        QTest::newRow("LF (UNIX)") << QByteArray("a\r\nb\r\n") << "breaks" << 1 << QByteArray("a\nb\n");
        QTest::newRow("CR LF (Windows)") << QByteArray("a\nb\n") << "breaks" << 0 << QByteArray("a\r\nb\r\n");
    }

    void formatMenusChooseWhatSaveWrites()
    {
        QFETCH(QByteArray, original);
        QFETCH(QString, menu);
        QFETCH(int, item);
        QFETCH(QByteArray, saved);
        Session s;
        const QString document = s.path(QStringLiteral("page.htm"));
        writeBytes(document, original);
        Form1 &f = s.start(document);
        const QString text = f.Text2->text();
        // Both groups are copied into a QList so that one index works for either menu. Binding the
        // temporary to a const reference keeps it alive for the rest of the test.
        const auto &items =
            menu == u"encoding"
                ? QList<QAction *>(f.menu.file.encodingItems.begin(), f.menu.file.encodingItems.end())
                : QList<QAction *>(f.menu.file.lineBreakItems.begin(), f.menu.file.lineBreakItems.end());
        // The item must not already be checked; otherwise triggering it would not be a change.
        QVERIFY(!items[item]->isChecked());
        items[item]->trigger();
        // The test emits aboutToShow, as opening the File menu would, before it reads the check
        // marks. Exactly one item must then be checked.
        Q_EMIT f.menu.file.mmFile->aboutToShow();
        for (qsizetype i = 0; i < items.size(); ++i)
            QCOMPARE(items[i]->isChecked(), i == item);
        // Choosing an item changes neither the text in the editor nor the file on disk; only the
        // later Save writes the choice.
        QCOMPARE(f.Text2->text(), text);
        QCOMPARE(fileBytes(document), original);

        // Unsaved: Cancel at the question keeps the choice, and Yes writes it.
        s.script.answerMessage(MessageAnswer::Cancel);
        // New is used only to find out whether the choice counts as unsaved. Exactly one question
        // is asked, and Cancel leaves the same document open.
        f.menu.file.FileNew->trigger();
        QCOMPARE(s.script.askedOf(QStringLiteral("message")).size(), 1);
        QCOMPARE(f.document.DocumentPath, document);
        f.menu.file.fileSa->trigger();
        QCOMPARE(fileBytes(document), saved);
        QCOMPARE(items[item]->isChecked(), true);
        // Save has written the choice, so closing asks no question.
        QVERIFY(s.close()); // saved: nothing more asked
        m_unexpected = s.script.unexpected();
    }

    // A page read in the wrong encoding is read again in the one the user names; bytes
    // that do not read in it leave everything as it was.
    void reopenInAnEncoding()
    {
        Session s;
        const QString document = s.path(QStringLiteral("cafe.htm"));
        const QByteArray bytes("<p>caf\xE9s</p>\r\n"); // Windows-1252, and valid CP932 too
        writeBytes(document, bytes);
        Form1 &f = s.start(document);
        // Detection picks Cp932 for these bytes, even though they are Windows-1252.
        QCOMPARE(f.document.encoding, TextEncoding::Cp932);
        QTest::keyClicks(f.Text2, QStringLiteral("x"));

        // Two answers are queued in order: No to the unsaved-changes question, then Ok to the
        // notice that the bytes do not read as UTF-8.
        s.script.answerMessage(MessageAnswer::No); // drop the edit
        s.script.answerMessage(MessageAnswer::Ok);
        f.menu.file.reopenItems[0]->trigger(); // UTF-8
        auto messages = s.script.askedOf(QStringLiteral("message"));
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0].text, overwriteQuestion);
        QVERIFY2(messages[1].text.contains(QStringLiteral("UTF-8")), qPrintable(messages[1].text));
        QVERIFY2(messages[1].text.contains(document), qPrintable(messages[1].text));
        // After the failed reopen, the encoding stays Cp932 and the preview file is still there.
        QCOMPARE(f.document.encoding, TextEncoding::Cp932);
        QVERIFY(writtenExists(f, f.document.PreviewFile()));

        s.script.answerMessage(MessageAnswer::No); // the edit is still there
        f.menu.file.reopenItems[6]->trigger();     // Windows-1252
        // Only the unsaved-changes question is added, which makes three messages; the Windows-1252
        // reopen succeeds without a notice.
        QCOMPARE(s.script.askedOf(QStringLiteral("message")).size(), 3);
        QCOMPARE(f.Text2->text(), QStringLiteral("<p>cafés</p>"));
        QCOMPARE(f.document.encoding, TextEncoding::Windows1252);
        // A reopened page is titled with its full path, while Open titles it with the file name
        // alone.
        QCOMPARE(f.windowTitle(), document + QStringLiteral("-Velquin"));
        Q_EMIT f.menu.file.mmFile->aboutToShow();
        QVERIFY(f.menu.file.encodingItems[6]->isChecked());
        // The preview holds the very bytes of the file, so it is written in the reopened encoding.
        QCOMPARE(writtenBytes(f, f.document.PreviewFile()), bytes);
        f.menu.file.fileSa->trigger();
        // Save writes the text back in Windows-1252, giving the original bytes unchanged.
        QCOMPARE(fileBytes(document), bytes);
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

    // A UTF-8 page with one Latin-1 byte opens as UTF-8: Japanese typed and pasted into it
    // saves with Ctrl+S without a question, the byte still there, as the preview has it.
    // Stray bytes are written only in UTF-8: saved in another encoding, the question says
    // so, and Yes writes the page as UTF-8 with every byte as it was.
    void strayByteSurvivesEditing()
    {
        Session s;
        const QString document = s.path(QStringLiteral("stray.htm"));
        writeBytes(document, strayPage);
        Form1 &f = s.start(document);
        // The keys below are sent to the window handle, so the window must be active for them to
        // reach the focused editor.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // Detection reads the page with TextEncoding::System, and the preview keeps the stray byte
        // as it is.
        QCOMPARE(f.document.encoding, TextEncoding::System);
        QVERIFY(writtenBytes(f, f.document.PreviewFile()).contains("<p>Caf\xE9</p>"));

        QWindow *window = f.windowHandle();
        // Ctrl+Home moves to the start of the text. A key event carrying text with Key_unknown
        // stands for typed input, and Ctrl+V then pastes the clipboard right after it.
        QTest::keyClick(window, Qt::Key_Home, Qt::ControlModifier);
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QStringLiteral("新"), Qt::NoModifier);
        QApplication::clipboard()->setText(QStringLiteral("しい"));
        QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        // Saving with Ctrl+S asks no question, because the encoding was not changed.
        QCOMPARE(s.script.askedOf(QStringLiteral("message")).size(), 0);
        const QByteArray saved = "\xE6\x96\xB0\xE3\x81\x97\xE3\x81\x84" + strayPage; // 新しい first
        QCOMPARE(fileBytes(document), saved);
        QTest::keyClick(window, Qt::Key_F4); // 確認
        const QByteArray preview = writtenBytes(f, f.document.PreviewFile());
        // Twelve bytes are the 9 bytes of the new text plus "<p>". The preview must start with
        // them and still hold the stray byte.
        QVERIFY2(preview.startsWith(saved.first(12)) && preview.contains("<p>Caf\xE9</p>"), preview.constData());

        // After Shift_JIS is chosen, the first Save asks and No writes nothing. The second Save
        // asks again and Yes writes. The file ends up as the same UTF-8 bytes, and the encoding
        // falls back to System.
        f.menu.file.encodingItems[4]->trigger(); // Shift_JIS
        s.script.answerMessage(MessageAnswer::No);
        f.menu.file.fileSa->trigger();
        s.script.answerMessage(MessageAnswer::Yes);
        f.menu.file.fileSa->trigger();
        const auto messages = s.script.askedOf(QStringLiteral("message"));
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages[0].text.contains(QStringLiteral("Shift_JIS で書けないバイト")), qPrintable(messages[0].text));
        QCOMPARE(fileBytes(document), saved);
        QCOMPARE(f.document.encoding, TextEncoding::System);
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

    // Whatever the start text is written in, a new page is UTF-8 with CR LF.
    void newDocumentsAreUtf8WithCrLf()
    {
        Session s;
        // The start text here is not UTF-8 and uses LF breaks. The check marks show UTF-8 and CR
        // LF, and saving converts both.
        writeBytes(s.program(QStringLiteral("tmp.htm")), "<p>\x82\xA0</p>\n<p>b</p>\n");
        Form1 &f = s.start();
        Q_EMIT f.menu.file.mmFile->aboutToShow();
        QVERIFY(f.menu.file.encodingItems[0]->isChecked());
        QVERIFY(f.menu.file.lineBreakItems[0]->isChecked());
        const QString saved = s.path(QStringLiteral("new.htm"));
        // The page is untitled, so Save goes through the file dialog, which is answered with the
        // new path.
        s.script.answerFile(saved);
        f.menu.file.fileSa->trigger();
        QCOMPARE(fileBytes(saved), QByteArray("<p>\xE3\x81\x82</p>\r\n<p>b</p>\r\n"));
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

    // Six files are opened in turn. The list keeps the five newest, most recent first, so f1 drops
    // off.
    void recentFiles()
    {
        Session s;
        Form1 &f = s.start();
        QStringList paths;
        for (int i = 1; i <= 6; ++i) {
            paths << s.path(QStringLiteral("f%1.htm").arg(i));
            writeBytes(paths.constLast(), QByteArray::number(i));
            s.script.answerFile(paths.constLast());
            f.menu.file.FileOpen->trigger();
        }
        const QStringList newestFive{paths[5], paths[4], paths[3], paths[2], paths[1]};
        QCOMPARE(f.documents->RecentFiles, newestFive);
        QCOMPARE(recentCaptions(f), newestFive);
        QCOMPARE(f.documents->RecentCount, qint16(5));
        // Under the separator, before the separator of the next group.
        const QList<QAction *> items = f.menu.file.mmFile->actions();
        // fileSaikin0 is the separator above the list. The five entries follow it in list order,
        // and recentEnd comes at offset 6.
        const qsizetype separator = items.indexOf(f.menu.file.fileSaikin0);
        QCOMPARE(items.mid(separator + 1, 5), f.documents->fileSaikin);
        QCOMPARE(items.at(separator + 6), f.menu.file.recentEnd);

        // The third entry moves to the top, titled with its full path.
        f.documents->fileSaikin[2]->trigger();
        QCOMPARE(f.document.DocumentPath, paths[3]);
        QCOMPARE(f.windowTitle(), paths[3] + QStringLiteral("-Velquin"));
        QCOMPARE(f.documents->RecentFiles, (QStringList{paths[3], paths[5], paths[4], paths[2], paths[1]}));

        // A file gone from disk opens empty under its path and stays listed.
        QFile::remove(paths[5]);
        f.documents->fileSaikin[1]->trigger();
        QCOMPARE(f.Text2->text(), QString());
        QCOMPARE(f.windowTitle(), paths[5] + QStringLiteral("-Velquin"));
        QCOMPARE(f.documents->RecentFiles.constFirst(), paths[5]);
        QVERIFY(s.close());
        // After close, the list read back from the settings file equals the list in memory.
        QCOMPARE(readRecentFiles(SettingsStore(s.settingsFile)), f.documents->RecentFiles);
        m_unexpected = s.script.unexpected();
    }

    void recentPathsShowAmpersandsAsText()
    {
        Session s;
        {
            // The store is scoped so that it goes out of scope before the session starts the
            // window that reads it.
            SettingsStore store(s.settingsFile);
            StoredSettings stored;
            stored.recentFiles = {QStringLiteral("/w/R&D/a&b.htm"), QStringLiteral("/w/A.htm"),
                                  QStringLiteral("/w/a.htm")};
            writeStoredSettings(store, stored);
        }
        Form1 &f = s.start();
        // In a menu caption a single & marks a mnemonic, so each one is doubled to be shown as
        // text. The stored path keeps single ampersands. Paths that differ only in case are both
        // kept.
        QCOMPARE(recentCaptions(f), (QStringList{QStringLiteral("/w/R&&D/a&&b.htm"), QStringLiteral("/w/A.htm"),
                                                 QStringLiteral("/w/a.htm")}));
        QVERIFY(s.close());
        QCOMPARE(readRecentFiles(SettingsStore(s.settingsFile)).constFirst(), QStringLiteral("/w/R&D/a&b.htm"));
        m_unexpected = s.script.unexpected();
    }

    void noStoredEntriesShowOnlyTheSeparator()
    {
        Session s;
        {
            SettingsStore store(s.settingsFile);
            // The count is "0" although entry "1" is present. No entries are built, and recentEnd
            // follows the separator directly.
            store.writeText(QStringLiteral("manu"), QStringLiteral("icount"), QStringLiteral("0"));
            store.writeText(QStringLiteral("manu"), QStringLiteral("1"), QStringLiteral("/x.htm"));
        }
        Form1 &f = s.start();
        QVERIFY(f.documents->fileSaikin.isEmpty());
        const QList<QAction *> items = f.menu.file.mmFile->actions();
        QCOMPARE(items.at(items.indexOf(f.menu.file.fileSaikin0) + 1), f.menu.file.recentEnd);
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

    void pasteFromFile()
    {
        Session s;
        const QString part = s.path(QStringLiteral("part.txt"));
        writeBytes(part, "<li>one\r\n<li>two\r\n");
        Form1 &f = s.start();
        f.Text2->setText(QStringLiteral("<ul></ul>"));
        // The caret is put just after "<ul>". The file's text goes in there without its final CR
        // LF, and the caret ends after it: 4 + 16 characters ("<li>one\r\n<li>two").
        f.Text2->setSelStart(4);
        s.script.answerFile(part, 0);
        f.menu.edit.FilePaste->trigger();
        QCOMPARE(f.Text2->text(), QStringLiteral("<ul><li>one\r\n<li>two</ul>"));
        QCOMPARE(f.Text2->selStart(), 4 + 16);
        // The text filter comes first in the paste dialog, while the open dialog lists HTML first.
        QCOMPARE(s.script.asked().constLast().text,
                 QStringLiteral("テキストファイル|*.txt|HTMLファイル|*.htm;*.html|すべてのファイル|*.*"));
        // No file chosen means the dialog was cancelled, and the text stays as it was.
        s.script.answerFile(std::nullopt); // cancelled: nothing changes
        f.menu.edit.FilePaste->trigger();
        QCOMPARE(f.Text2->text(), QStringLiteral("<ul><li>one\r\n<li>two</ul>"));
        // The text was edited, so closing asks the unsaved-changes question; No lets the edit go.
        s.script.answerMessage(MessageAnswer::No);
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

    void pasteFromRtfFileKeepsFormatting()
    {
        Session s;
        const QString rtf = s.path(QStringLiteral("a.rtf"));
        writeBytes(rtf,
                   "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}plain \\b bold\\b0  \\cf1 red\\par\r\nnext}\r\n");
        Form1 &f = s.start();
        s.script.answerFile(rtf);
        f.menu.edit.FilePasteRTF->trigger();
        QCOMPARE(f.Text2->text(), QStringLiteral("plain bold red\r\nnext"));
        QCOMPARE(
            s.script.asked().constLast().text,
            QStringLiteral("RTFファイル|*.rtf|テキストファイル|*.txt|HTMLファイル|*.htm;*.html|すべてのファイル|*.*"));
        QTextCursor cursor(f.Text2->document());
        // In "plain bold red\r\nnext", "bold" takes positions 6 to 9 and "red" 11 to 13. A
        // cursor's charFormat is that of the character before it, so positions 8, 13 and 3 fall in
        // "bold", "red" and "plain".
        cursor.setPosition(8); // inside "bold"
        QVERIFY(cursor.charFormat().font().bold());
        cursor.setPosition(13); // inside "red"
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(255, 0, 0));
        cursor.setPosition(3);
        QVERIFY(!cursor.charFormat().font().bold());
        s.script.answerMessage(MessageAnswer::No);
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

    void anotherCopyStartsMinimisedWithoutArguments()
    {
        Session s;
        const QString record = s.path(QStringLiteral("record"));
        const QString program = s.path(QStringLiteral("fake-velquin"));
        writeBytes(program,
                   QStringLiteral("#!/bin/sh\necho \"$# $VELQUIN_START_MINIMIZED\" > '%1'\n").arg(record).toUtf8());
        // The script needs the execute bit before the menu can start it.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Form1 &f = s.start();
        f.documents->executablePath = program;
        f.menu.file.FileShell->trigger();
        // The copy is started without waiting for it, so the record is polled until it appears.
        QTRY_COMPARE(fileBytes(record), QByteArray("0 1\n"));

        // A path that does not exist cannot be started; a message naming that path is shown, and
        // the Ok answer closes it.
        f.documents->executablePath = s.path(QStringLiteral("missing"));
        s.script.answerMessage(MessageAnswer::Ok);
        f.menu.file.FileShell->trigger();
        QCOMPARE(s.script.asked().constLast().text,
                 QStringLiteral("Velquin をもう一つ起動できませんでした。\n") + s.path(QStringLiteral("missing")));
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

    void printTheEditingScreen()
    {
        Session s;
        Form1 &f = s.start();
        f.Text2->setText(QStringLiteral("alpha\r\nselected words\r\nomega"));
        // "alpha\r\n" is 7 characters, so a start of 7 with a length of 14 selects exactly
        // "selected words".
        f.Text2->setSelStart(7);
        f.Text2->setSelLength(14);
        const QString pdf = s.path(QStringLiteral("selection.pdf"));
        s.script.answerPrint(true, toPdf(pdf));
        f.menu.file.PrintText->trigger();
        QVERIFY(s.script.asked().constLast().selectionOffered);
        const QString printed = pdfText(pdf);
        QVERIFY2(printed.contains(QStringLiteral("selected words")), qPrintable(printed));
        QVERIFY(!printed.contains(QStringLiteral("alpha")));
        QVERIFY(!printed.contains(QStringLiteral("omega")));

        // Nothing selected: no Selection choice, and the whole text is printed.
        f.Text2->setSelStart(0);
        const QString whole = s.path(QStringLiteral("whole.pdf"));
        s.script.answerPrint(true, toPdf(whole));
        f.menu.file.PrintText->trigger();
        QVERIFY(!s.script.asked().constLast().selectionOffered);
        QVERIFY(pdfText(whole).contains(QStringLiteral("omega")));

        // A cancelled dialog prints nothing.
        const QString cancelled = s.path(QStringLiteral("cancelled.pdf"));
        // Cancelling the print dialog writes no PDF, even though a callback was queued.
        s.script.answerPrint(false, toPdf(cancelled));
        f.menu.file.PrintText->trigger();
        QVERIFY(!QFile::exists(cancelled));
        s.script.answerMessage(MessageAnswer::No);
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

    void printThePreviewPage()
    {
        Session s;
        const QString document = s.path(QStringLiteral("p.htm"));
        writeBytes(document, "<p>preview page text</p>\r\n");
        Form1 &f = s.start(document);
        // Printing waits for the first page load, for up to 20 seconds. Printing is asynchronous,
        // so printFinished is awaited before the file is read.
        QSignalSpy loaded(f.WebBrowser1, &QWebEngineView::loadFinished);
        QVERIFY(loaded.wait(20000));
        const QString pdf = s.path(QStringLiteral("preview.pdf"));
        QSignalSpy printed(f.WebBrowser1, &QWebEngineView::printFinished);
        s.script.answerPrint(true, toPdf(pdf));
        f.menu.file.PrintBrowse->trigger();
        QVERIFY(printed.wait(20000));
        // The engine prints the page as pictures, so there is no text to read back.
        const QByteArray bytes = fileBytes(pdf);
        QVERIFY(bytes.startsWith("%PDF-"));
        // Only the PDF header and a size above 1000 bytes are checked, since the text cannot be
        // read back.
        QVERIFY(bytes.size() > 1000);
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

    void focusToTheText()
    {
        Session s;
        Form1 &f = s.start();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.Check1->setFocus();
        // F2 is sent while the check box has focus. The focus change may be delivered later, so it
        // is polled.
        QTest::keyClick(f.Check1, Qt::Key_F2);
        QTRY_VERIFY(f.Text2->hasFocus());
        QVERIFY(s.close());
        m_unexpected = s.script.unexpected();
    }

private:
    // Pairs of a caption and its patterns, separated by "|". It is compared with the text the open
    // dialog was given.
    static QString openFilterText()
    {
        return QStringLiteral("HTMLファイル|*.htm;*.html|テキストファイル|*.txt|すべてのファイル|*.*");
    }
    // Unexpected interactions of the current test, filled after close and checked by cleanup().
    QStringList m_unexpected;
};

// A hand-written main lets the page scheme be registered before the QApplication is built;
// QTEST_MAIN would build the application first.
int main(int argc, char *argv[])
{
    LocalPageScheme::registerScheme();
    QApplication app(argc, argv);
    DocumentsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_documents.moc"
