// Only the exact words "--version" and "--help" keep the window from opening; anything
// else is a document's name, as it always was.
#include "app/commandline.h"

#include <QTest>

// Table-driven check that startRequest asks for version or help only when the whole argument list
// is that exact word.
class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answersOnlyTheWholeWords_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<StartRequest>("request");
        QTest::newRow("nothing") << QStringList{} << StartRequest::Window;
        QTest::newRow("version") << QStringList{"--version"} << StartRequest::Version;
        QTest::newRow("help") << QStringList{"--help"} << StartRequest::Help;
        QTest::newRow("a document") << QStringList{"/home/someone/a.htm"} << StartRequest::Window;
        // An extra argument, wrong case, a short form or a trailing space each fall back to
        // opening the window, so the match is exact, case-sensitive and untrimmed.
        QTest::newRow("version and more") << QStringList{"--version", "a.htm"} << StartRequest::Window;
        QTest::newRow("a name that ends so") << QStringList{"my", "--help"} << StartRequest::Window;
        QTest::newRow("other case") << QStringList{"--Version"} << StartRequest::Window;
        QTest::newRow("short form") << QStringList{"-h"} << StartRequest::Window;
        QTest::newRow("with a space") << QStringList{"--help "} << StartRequest::Window;
    }
    void answersOnlyTheWholeWords()
    {
        QFETCH(QStringList, arguments);
        QFETCH(StartRequest, request);
        // The lists hold only the arguments, with no program name in front.
        QCOMPARE(startRequest(arguments), request);
    }
};

// Runs without an application object, since the test only calls startRequest.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
