// Typing never waits for the disk, yet what the files and the page show is as if every
// write had finished: a fast burst of keys on a 1 MB page, Undo straight after a burst,
// shutdown with writes still queued, and the page's scroll position across refreshes.
#include "formsession.h"
#include "pagescript.h"
#include "platform/browserview.h"
#include "platform/localpagescheme.h"
#include "platform/sourceeditor.h"
#include "undo/undohistory.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QSignalSpy>

namespace {

constexpr int loadTimeout = 20000;

// A page of about the given size: numbered paragraphs, ending in an empty marker
// paragraph that typing fills.
QByteArray pageOf(qsizetype bytes)
{
    QByteArray page = "<html><body>\r\n";
    for (int n = 0; page.size() < bytes; ++n)
        page += "<p>paragraph " + QByteArray::number(n) + " 日本語のテキスト</p>\r\n";
    return page + "<p id=\"typed\"></p>\r\n</body></html>";
}

// Opens the page with real-time preview on and the caret inside the marker paragraph.
Form1 &openTyping(Session &s, qsizetype bytes)
{
    const QString document = s.path(QStringLiteral("page.htm"));
    writeBytes(document, pageOf(bytes));
    Form1 &f = s.start(document);
    f.activateWindow();
    if (!QTest::qWaitForWindowActive(&f))
        qFatal("window not active");
    f.Check1->click();
    f.Text2->setFocus();
    f.Text2->setSelStart(int(f.Text2->text().indexOf(QStringLiteral("</p>\r\n</body>"))));
    return f;
}

// Keys posted as fast as the event queue takes them, then let run.
void burst(Form1 &f, const QString &keys)
{
    for (const QChar key : keys) {
        QApplication::postEvent(f.Text2,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(key)));
        QApplication::postEvent(f.Text2,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(key)));
    }
    QCoreApplication::processEvents();
}

QString typedInPage(BrowserView &view)
{
    return evalJs(view, QStringLiteral("(function(){ var e = document.getElementById('typed');"
                                       " return e ? e.textContent : '<no element>'; })()"))
        .toString();
}

} // namespace

class BackgroundWritesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void burstOnALargePageEndsInAgreement();
    void undoRightAfterABurst();
    void shutdownWithWritesQueuedLeavesNothing();
    void refreshKeepsTheScrollPosition();
};

// 200 keys on a 1 MB page: the editor, the page, the preview file and the newest
// history file all end with the same text.
void BackgroundWritesTest::burstOnALargePageEndsInAgreement()
{
    Session s;
    Form1 &f = openTyping(s, 1000 * 1000);
    QString keys;
    for (int n = 0; n < 200; ++n)
        keys += QChar(u'a' + n % 26);
    burst(f, keys);

    const QString text = f.Text2->text();
    QVERIFY(text.contains(QStringLiteral("<p id=\"typed\">") + keys + QStringLiteral("</p>")));
    QTRY_COMPARE_WITH_TIMEOUT(typedInPage(*f.WebBrowser1), keys, loadTimeout);
    QCOMPARE(writtenBytes(f, f.document.PreviewFile()), text.toUtf8() + "\r\n");
    QCOMPARE(writtenBytes(f, s.program(QStringLiteral("modo0.tmp"))), text.toUtf8() + "\r\n");
    finishCleanly(s);
}

void BackgroundWritesTest::undoRightAfterABurst()
{
    Session s;
    Form1 &f = openTyping(s, 200 * 1000);
    burst(f, QStringLiteral("xyz"));
    const QString typed = f.Text2->text();
    QTest::keyClick(f.Text2, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.Text2->text(), QString(typed).remove(typed.indexOf(QStringLiteral("xyz")) + 2, 1));
    QTest::keyClick(f.Text2, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.Text2->text(), QString(typed).remove(typed.indexOf(QStringLiteral("xyz")) + 1, 2));
    QVERIFY(f.menu.edit.ModoYarinao->isEnabled());
    finishCleanly(s);
}

void BackgroundWritesTest::shutdownWithWritesQueuedLeavesNothing()
{
    Session s;
    Form1 &f = openTyping(s, 1000 * 1000);
    const QString preview = f.document.PreviewFile();
    burst(f, QStringLiteral("abcdefghij"));
    finishCleanly(s);
    QVERIFY(!QFile::exists(preview));
    const QStringList left =
        QDir(s.programFolder).entryList({QStringLiteral("modo*.tmp"), QStringLiteral("*$.tmp")}, QDir::Files);
    QCOMPARE(left, QStringList());
    QVERIFY(QDir(s.dir.path())
                .entryList({QStringLiteral("*$.tmp"), QStringLiteral(".*velquin*")}, QDir::Files | QDir::Hidden)
                .isEmpty());
}

void BackgroundWritesTest::refreshKeepsTheScrollPosition()
{
    Session s;
    Form1 &f = openTyping(s, 100 * 1000);
    QSignalSpy loaded(f.WebBrowser1, &QWebEngineView::loadFinished);
    QTest::keyClick(f.Text2, Qt::Key_F4);
    QVERIFY(loaded.wait(loadTimeout));
    evalJs(*f.WebBrowser1, QStringLiteral("window.scrollTo(0, 3000)"));
    QTRY_COMPARE_WITH_TIMEOUT(evalJs(*f.WebBrowser1, QStringLiteral("window.scrollY")).toInt(), 3000, loadTimeout);

    loaded.clear();
    QTest::keyClicks(f.Text2, QStringLiteral("q"));
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), loadTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(typedInPage(*f.WebBrowser1), QStringLiteral("q"), loadTimeout);
    QCOMPARE(evalJs(*f.WebBrowser1, QStringLiteral("window.scrollY")).toInt(), 3000);
    finishCleanly(s);
}

int main(int argc, char *argv[])
{
    LocalPageScheme::registerScheme();
    QApplication app(argc, argv);
    BackgroundWritesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_backgroundwrites.moc"
