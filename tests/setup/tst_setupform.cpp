// The installer's window as a user drives it: the folder box, OK, and the messages.
#include "dialogdriver.h"
#include "keyboardwalk.h"
#include "scriptedinteraction.h"
#include "setup/setupform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString doneText = QStringLiteral("OCXのセットアップが終わりました。");
// Byte for byte, in one piece.
const QString failureText = QString::fromUtf8(
    "OCXファイルが無いか,Systemフォルダの名前が違います。問題を解決できない場合は、Velquinと同じフォルダにあるComct232."
    "ocx、Tabctl32.ocx、Comdlg32.ocx、Richtx32.ocxをsystemフォルダに手動でコピーしてください。");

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

struct Installer {
    QTemporaryDir dir;
    QString program = dir.filePath(QStringLiteral("program"));
    QString target = dir.filePath(QStringLiteral("installed"));
    ScriptedInteraction script;
    std::unique_ptr<Setup::Form1> window;

    Installer()
    {
        writeFile(program + QStringLiteral("/Velquin"), "program v2");
        writeFile(program + QStringLiteral("/help/help.htm"), "contents v2");
        window = std::make_unique<Setup::Form1>(script.interaction(), program);
        window->show();
    }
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
    void initTestCase()
    {
        // The folder offered first is below the user's home.
        qputenv("HOME", QByteArray("/home/someone"));
    }

    void opensOnTheUsersFolder()
    {
        Installer setup;
        const Setup::Form1 &w = *setup.window;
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
        const QStringList problems = keyboardProblems(*setup.window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void successSaysSoAndEnds()
    {
        Installer setup;
        setup.script.answerMessage(MessageAnswer::Ok);
        setup.pressOk(setup.target);
        QCOMPARE(setup.script.askedOf(QStringLiteral("message")).size(), 1);
        const auto said = setup.script.askedOf(QStringLiteral("message")).first();
        QCOMPARE(said.text, doneText);
        QCOMPARE(said.buttons, MessageButtons::Ok);
        QVERIFY(!setup.window->isVisible());
        QCOMPARE(readFile(setup.target + QStringLiteral("/Velquin")), QByteArray("program v2"));
        QCOMPARE(readFile(setup.target + QStringLiteral("/help/help.htm")), QByteArray("contents v2"));
    }

    // A failure names the path under the fixed text; the window stays for another try.
    void failureExplainsAndStays()
    {
        Installer setup;
        QVERIFY(QDir(setup.program + QStringLiteral("/help")).removeRecursively());
        setup.script.answerMessage(MessageAnswer::Ok);
        setup.pressOk(setup.target);
        const auto said = setup.script.askedOf(QStringLiteral("message"));
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.first().text, failureText);
        QCOMPARE(said.first().buttons, MessageButtons::Ok);
        QVERIFY(said.first().details.startsWith(setup.program + QStringLiteral("/help\n")));
        QVERIFY(setup.window->isVisible());
        QVERIFY(!QFileInfo::exists(setup.target));

        // Mended, OK again.
        writeFile(setup.program + QStringLiteral("/help/help.htm"), "contents v2");
        setup.script.clear();
        setup.script.answerMessage(MessageAnswer::Ok);
        setup.pressOk(setup.target);
        QCOMPARE(setup.script.askedOf(QStringLiteral("message")).first().text, doneText);
    }

    // Files that differ are replaced only after a Yes; identical ones pass unasked.
    void asksBeforeReplacing_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("yes replaces") << MessageAnswer::Yes;
        QTest::newRow("no copies nothing") << MessageAnswer::No;
    }
    void asksBeforeReplacing()
    {
        QFETCH(MessageAnswer, answer);
        Installer setup;
        writeFile(setup.target + QStringLiteral("/Velquin"), "program v1");
        writeFile(setup.target + QStringLiteral("/help/help.htm"), "contents v2");
        setup.script.answerMessage(answer);
        if (answer == MessageAnswer::Yes)
            setup.script.answerMessage(MessageAnswer::Ok);
        setup.pressOk(setup.target);

        const auto said = setup.script.askedOf(QStringLiteral("message"));
        QCOMPARE(said.first().text, QStringLiteral("次のファイルは既にあります。置き換えますか？\n") + setup.target +
                                        QStringLiteral("/Velquin"));
        QCOMPARE(said.first().buttons, MessageButtons::YesNo);
        const bool replaced = answer == MessageAnswer::Yes;
        QCOMPARE(said.size(), replaced ? 2 : 1);
        QCOMPARE(readFile(setup.target + QStringLiteral("/Velquin")),
                 replaced ? QByteArray("program v2") : QByteArray("program v1"));
        QCOMPARE(setup.window->isVisible(), !replaced);
        QVERIFY(setup.script.unexpected().isEmpty());
    }
};

QTEST_MAIN(TestSetupForm)
#include "tst_setupform.moc"
