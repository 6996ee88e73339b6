// The installer's window as a user drives it: the folder box, OK, and the messages.
#include "dialogdriver.h"
#include "keyboardwalk.h"
#include "scriptedinteraction.h"
#include "setup/setupform.h"
#include "setup/setupmessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace {

// Expected verbatim after every successful setup, including the retry in failureExplainsAndStays.
const QString doneText = QStringLiteral("OCXのセットアップが終わりました。");
// Byte for byte, in one piece.
const QString failureText = QString::fromUtf8(
    "OCXファイルが無いか,Systemフォルダの名前が違います。問題を解決できない場合は、Velquinと同じフォルダにあるComct232."
    "ocx、Tabctl32.ocx、Comdlg32.ocx、Richtx32.ocxをsystemフォルダに手動でコピーしてください。");

// Same helpers as the copy test: parent folders made first, an unreadable file read as a marker.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// One per test: a temporary folder holding the program folder and a not yet existing target, a
// scripted interaction that answers and records the window's messages, and the window itself.
struct Installer {
    QTemporaryDir dir;
    // Computed from dir, which is declared first and so already exists.
    QString program = dir.filePath(QStringLiteral("program"));
    QString target = dir.filePath(QStringLiteral("installed"));
    ScriptedInteraction script;
    // Declared after script, so members are destroyed in reverse order and the window goes first.
    std::unique_ptr<Setup::Form1> window;

    // The default fault lets every step run; a test that passes one sees each step and path and
    // picks the errno.
    explicit Installer(DiskFault fault = {})
    {
        writeFile(program + QStringLiteral("/Velquin"), "program v2");
        writeFile(program + QStringLiteral("/help/help.htm"), "contents v2");
        writeFile(program + QStringLiteral("/help/help.css"), "style v2");
        // The program folder is the window's source; showing the window lets tests check whether a
        // result hides it.
        window = std::make_unique<Setup::Form1>(script.interaction(), program, std::move(fault));
        window->show();
    }
    // Text goes straight into the box before the click, and tests check results right after it, so
    // every answer must be queued with the script beforehand.
    void pressOk(const QString &typed)
    {
        window->Text1->setText(typed);
        QTest::mouseClick(window->Command1, Qt::LeftButton);
    }
};

} // namespace

class TestSetupForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Set once before any window exists; the default folder checked in opensOnTheUsersFolder is
    // built from it.
    void initTestCase()
    {
        // The folder offered first is below the user's home.
        qputenv("HOME", QByteArray("/home/someone"));
    }

    void opensOnTheUsersFolder()
    {
        Installer setup;
        const Setup::Form1 &w = *setup.window;
        // Object names and texts are checked exactly, and the folder box must carry an accessible
        // name.
        QCOMPARE(w.objectName(), QStringLiteral("Form1"));
        QCOMPARE(w.windowTitle(), QStringLiteral("OCXセットアップ"));
        QCOMPARE(child<QLabel>(w, "Label1")->text(), QStringLiteral("Systemフォルダの名前："));
        const auto *folder = child<QLineEdit>(w, "Text1");
        QCOMPARE(folder->text(), QStringLiteral("/home/someone/.local/share/velquin"));
        QVERIFY(!folder->accessibleName().isEmpty());
        QCOMPARE(child<QPushButton>(w, "Command1")->text(), QStringLiteral("OK"));
    }

    void worksFromTheKeyboard()
    {
        Installer setup;
        // Whatever the keyboard walk finds is printed as the failure message.
        const QStringList problems = keyboardProblems(*setup.window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void successSaysSoAndEnds()
    {
        Installer setup;
        // One Ok for the done message; the target is new, so no replace question should come.
        setup.script.answerMessage(MessageAnswer::Ok);
        setup.pressOk(setup.target);
        QCOMPARE(setup.script.askedOf(QStringLiteral("message")).size(), 1);
        const auto said = setup.script.askedOf(QStringLiteral("message")).first();
        QCOMPARE(said.text, doneText);
        QCOMPARE(said.buttons, MessageButtons::Ok);
        // Success hides the window.
        QVERIFY(!setup.window->isVisible());
        QCOMPARE(readFile(setup.target + QStringLiteral("/Velquin")), QByteArray("program v2"));
        QCOMPARE(readFile(setup.target + QStringLiteral("/help/help.htm")), QByteArray("contents v2"));
    }

    // A failure names the path under the fixed text; the window stays for another try.
    void failureExplainsAndStays()
    {
        Installer setup;
        // Without help the copy fails, so the queued Ok answers the failure message.
        QVERIFY(QDir(setup.program + QStringLiteral("/help")).removeRecursively());
        setup.script.answerMessage(MessageAnswer::Ok);
        setup.pressOk(setup.target);
        const auto said = setup.script.askedOf(QStringLiteral("message"));
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.first().text, failureText);
        QCOMPARE(said.first().buttons, MessageButtons::Ok);
        // details holds the failing path, a newline and the reason for ENOENT.
        QCOMPARE(said.first().details,
                 setup.program + QStringLiteral("/help\nファイルまたはフォルダが見つかりません。"));
        QVERIFY(setup.window->isVisible());
        // Nothing was left behind: the target folder does not exist.
        QVERIFY(!QFileInfo::exists(setup.target));

        // Mended, OK again.
        writeFile(setup.program + QStringLiteral("/help/help.htm"), "contents v2");
        // clear drops recorded messages, so the first one after the retry is the new outcome.
        setup.script.clear();
        setup.script.answerMessage(MessageAnswer::Ok);
        setup.pressOk(setup.target);
        QCOMPARE(setup.script.askedOf(QStringLiteral("message")).first().text, doneText);
    }

    // Shipped files that differ are listed and replaced only after a Yes; identical ones
    // pass unasked, and the user's own files, beside the program or among the pages,
    // stay whatever the answer.
    void asksBeforeReplacing_data()
    {
        // Yes needs a second queued Ok for the done message after the replacement.
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("yes replaces") << MessageAnswer::Yes;
        QTest::newRow("no copies nothing") << MessageAnswer::No;
    }
    void asksBeforeReplacing()
    {
        QFETCH(MessageAnswer, answer);
        Installer setup;
        const QString installed = setup.target + QStringLiteral("/Velquin");
        const QString page = setup.target + QStringLiteral("/help/help.htm");
        const QString style = setup.target + QStringLiteral("/help/help.css");
        const QString notes = setup.target + QStringLiteral("/help/mynotes.htm");
        const QString own = setup.target + QStringLiteral("/todo.txt");
        writeFile(installed, "program v1");
        writeFile(page, "contents edited");
        // style matches the shipped file, so it must not be asked about.
        writeFile(style, "style v2");
        writeFile(notes, "my notes");
        writeFile(own, "my own");
        setup.script.answerMessage(answer);
        if (answer == MessageAnswer::Yes)
            setup.script.answerMessage(MessageAnswer::Ok);
        setup.pressOk(setup.target);

        const auto said = setup.script.askedOf(QStringLiteral("message"));
        // Only the two differing shipped files are listed, one per line under the header.
        QCOMPARE(said.first().text,
                 QStringLiteral("次のファイルは既にあります。置き換えますか？\nVelquin\nhelp/help.htm"));
        QCOMPARE(said.first().buttons, MessageButtons::YesNo);
        const bool replaced = answer == MessageAnswer::Yes;
        // After No only the question was shown: no copy ran, so no done or failure message
        // follows.
        QCOMPARE(said.size(), replaced ? 2 : 1);
        QCOMPARE(readFile(installed), replaced ? QByteArray("program v2") : QByteArray("program v1"));
        QCOMPARE(readFile(page), replaced ? QByteArray("contents v2") : QByteArray("contents edited"));
        QCOMPARE(readFile(style), QByteArray("style v2"));
        QCOMPARE(readFile(notes), QByteArray("my notes"));
        QCOMPARE(readFile(own), QByteArray("my own"));
        // Whatever the answer, the top level holds only these three names, so no set-aside or
        // partial files remain.
        QStringList top = QDir(setup.target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        top.sort();
        QCOMPARE(top, (QStringList{"Velquin", "help", "todo.txt"}));
        // Only a completed copy closes the window; after No it stays for another try.
        QCOMPARE(setup.window->isVisible(), !replaced);
        // Messages the script had no queued answer for would be listed here.
        QVERIFY(setup.script.unexpected().isEmpty());
    }

    // Each usual cause of a failure is told in Japanese under the failing path; anything
    // else in the system's own words.
    void failureSaysWhyInJapanese_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        // EACCES and EPERM share one text.
        QTest::newRow("permission") << EACCES << "アクセスする権限がありません。";
        QTest::newRow("not permitted") << EPERM << "アクセスする権限がありません。";
        QTest::newRow("disk full") << ENOSPC << "ディスクの空き容量が足りません。";
        QTest::newRow("read-only file system") << EROFS << "読み取り専用のファイルシステムです。";
        QTest::newRow("not found") << ENOENT << "ファイルまたはフォルダが見つかりません。";
        QTest::newRow("not a folder") << ENOTDIR << "フォルダではありません。";
        // An errno without its own text shows strerror's text, decoded in the local encoding.
        QTest::newRow("anything else") << EIO << QString::fromLocal8Bit(std::strerror(EIO));
    }
    void failureSaysWhyInJapanese()
    {
        QFETCH(int, error);
        QFETCH(QString, reason);
        QString failedAt;
        // Fires only when the copy of help.htm is written and records the path it saw, so the test
        // can check that exactly that path is named.
        Installer setup([&](DiskStep step, const QString &path) {
            if (step != DiskStep::WriteCopy || !path.endsWith(QStringLiteral("/help/help.htm")))
                return 0;
            failedAt = path;
            return error;
        });
        setup.script.answerMessage(MessageAnswer::Ok);
        setup.pressOk(setup.target);

        const auto said = setup.script.askedOf(QStringLiteral("message"));
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.first().text, failureText);
        // The fault sees the target path, not the source path.
        QCOMPARE(failedAt, setup.target + QStringLiteral("/help/help.htm"));
        QCOMPARE(said.first().details, failedAt + u'\n' + reason);
        QVERIFY(setup.window->isVisible());
        // The new target folder is gone again after the failure.
        QVERIFY(!QFileInfo::exists(setup.target));
    }
};

// Creates the application object the window needs.
QTEST_MAIN(TestSetupForm)
#include "tst_setupform.moc"
