#include "ordinaryuser.h"
#include "loopbackwebserver.h"
#include "pagescript.h"
#include "platform/browserview.h"
#include "platform/localpagescheme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Milliseconds that a load, a script result or an awaited signal may take before the test fails.
constexpr int loadTimeout = 15000;

// Truncates and writes the whole file. A failed QVERIFY2 or QCOMPARE returns only from this
// helper, so the calling test keeps running with the failure recorded.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The result of a script run in the shown page.
QVariant evalJs(BrowserView &view, const QString &script)
{
    // Forwards to the three-argument evalJs, with loadTimeout as its wait.
    return ::evalJs(view, script, loadTimeout);
}

QString textOf(BrowserView &view, const QString &id)
{
    // A missing element gives the text "<no element>", so a failed comparison shows a readable
    // value. The id is pasted into the script as it is, so it must not contain a single quote.
    return evalJs(view, QStringLiteral("(function(){ var e = document.getElementById('%1');"
                                       " return e ? e.textContent : '<no element>'; })()")
                            .arg(id))
        .toString();
}

// Starts a navigation and waits for its page to finish loading.
bool loads(BrowserView &view, const std::function<void()> &navigate)
{
    // The spy exists before navigate runs, so a load that finishes at once is still caught. Only
    // the ok flag of the newest loadFinished decides the result.
    QSignalSpy finished(&view, &QWebEngineView::loadFinished);
    navigate();
    return finished.wait(loadTimeout) && finished.last().at(0).toBool();
}

// A shown pane, as in the program: the engine does not lay out hidden views.
struct Pane {
    BrowserView view;
    Pane()
    {
        // The fixed 640×480 size is what paneShowsThePagesPixels relies on when it samples the
        // centre at (320, 240).
        view.resize(640, 480);
        view.show();
    }
};

// A page with a relative picture, style sheet and frame; "x" in bold shows it is read as
// HTML. No <html> tag, so sniffing the content would take it for plain text. The frame is
// an origin of its own: it tells the page what it shows.
const QByteArray pageWithResources = "<link rel=\"stylesheet\" href=\"style.css\">"
                                     "<b>x</b><img id=\"pic\" src=\"pic.png\"><p id=\"styled\">s</p>"
                                     "<script>window.frameSays = '';"
                                     "addEventListener('message', function (e) { frameSays = e.data; });</script>"
                                     "<iframe id=\"frame\" src=\"sub/frame.htm\"></iframe>";

} // namespace

// Each test builds its own Pane; only the files under m_pages are shared between tests.
class TestBrowserView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void urlRoundTrip_data();
    void urlRoundTrip();
    void pathForUrlIgnoresOtherAddresses();

    void relativeAddresses_data();
    void relativeAddresses();
    void remoteResources_data();
    void remoteResources();
    void charset_data();
    void charset();
    void textServedInItsEncoding_data();
    void textServedInItsEncoding();
    void showsTheCurrentBytesOnEachNavigation();
    void panesShowTheirOwnPagesAtOnce();
    void aboutBlankIsAnEmptyPage();
    void paneShowsThePagesPixels();
    void typingWaitsForTheEngine();
    void aboutPageLargerThanSetHtmlAllows();

    void newWindowsAreRefused_data();
    void newWindowsAreRefused();
    void failedNavigation_data();
    void failedNavigation();
    void navigationCutShortIsNoFailure();
    void goBack();
    void printsToPdf();

private:
    QString inPages(const QString &name) const { return m_pages + QLatin1Char('/') + name; }

    QTemporaryDir m_root;
    // Holds #, ?, %, $, spaces, brackets, a backslash and non-ASCII text, which a URL would
    // otherwise read as fragment, query, escape or separator, so every address built from it goes
    // through urlForPath's escaping.
    QString m_pages; // a folder whose name needs escaping in a URL
};

void TestBrowserView::initTestCase()
{
    QVERIFY(m_root.isValid());
    // m_root removes the whole tree when the test object is destroyed.
    m_pages = m_root.filePath(QStringLiteral("a #?%$ 日本 [x] \\ b"));
    QVERIFY(QDir().mkpath(m_pages + QStringLiteral("/sub")));

    // A 3×2 picture; tests read its naturalWidth of 3 to tell that it loaded.
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(inPages(QStringLiteral("pic.png")), "PNG"));
    writeFile(inPages(QStringLiteral("style.css")), "#styled { color: rgb(1, 2, 3); }");
    writeFile(
        inPages(QStringLiteral("sub/frame.htm")),
        "<p id=\"f\">frame</p><script>parent.postMessage(document.getElementById('f').textContent, '*');</script>");
    // The name ends in ".tmp" like a preview file, so neither its extension nor its content marks
    // it as HTML; the bold "x" shows the view serves it as HTML anyway.
    writeFile(inPages(QStringLiteral("page.htm$.tmp")), pageWithResources);
    writeFile(inPages(QStringLiteral("other.htm")), "<p id=\"t\">other</p>");
}

void TestBrowserView::urlRoundTrip_data()
{
    QTest::addColumn<QString>("path");
    // Each path holds characters that URL parsing treats specially or that look like escapes;
    // "%20" in a file name must come back as literal text, not as a space.
    QTest::newRow("preview file") << QStringLiteral("/home/u/a.htm$.tmp");
    QTest::newRow("spaces") << QStringLiteral("/home/u/my pages/a b.htm");
    QTest::newRow("hash") << QStringLiteral("/tmp/#1/a#b.htm");
    QTest::newRow("question mark") << QStringLiteral("/tmp/q?/a?x=1.htm");
    QTest::newRow("percent") << QStringLiteral("/tmp/100%/a%2.htm");
    QTest::newRow("percent escape look-alike") << QStringLiteral("/tmp/a%20b%E3%81%82.htm");
    QTest::newRow("dollar") << QStringLiteral("/tmp/$HOME/a$.tmp");
    QTest::newRow("japanese") << QStringLiteral("/home/ユーザー/日本語 ファイル.htm");
    QTest::newRow("punctuation") << QStringLiteral("/tmp/a;b&c=d+e~f'g\"h[i]{j}|k^l`m@n!o,p.htm");
    QTest::newRow("backslash") << QStringLiteral("/tmp/a\\b/c.htm");
}

void TestBrowserView::urlRoundTrip()
{
    QFETCH(QString, path);
    const QUrl url = LocalPageScheme::urlForPath(path);
    QVERIFY(url.isValid());
    // The custom scheme with host "local" is what pathForUrl later accepts; every special
    // character must land in the encoded path, never in a query or fragment.
    QCOMPARE(url.scheme(), QStringLiteral("vqfile"));
    QCOMPARE(url.host(), QStringLiteral("local"));
    QVERIFY(!url.hasQuery());
    QVERIFY(!url.hasFragment());
    QCOMPARE(LocalPageScheme::pathForUrl(url), path);
    // The engine hands the address back as encoded text.
    QCOMPARE(LocalPageScheme::pathForUrl(QUrl(QString::fromLatin1(url.toEncoded()))), path);
    // A relative reference in the page lands next to the file.
    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
    // resolved replaces the last path segment, so for "/tmp/#1/a#b.htm" the reference pic.png
    // becomes "/tmp/#1/pic.png".
    QCOMPARE(LocalPageScheme::pathForUrl(url.resolved(QUrl(QStringLiteral("pic.png")))),
             folder + QStringLiteral("/pic.png"));
}

void TestBrowserView::pathForUrlIgnoresOtherAddresses()
{
    // Only vqfile addresses on host local map back to a path; a file: address, another host and
    // about: all give an empty string.
    QCOMPARE(LocalPageScheme::pathForUrl(QUrl(QStringLiteral("file:///etc/hosts"))), QString());
    QCOMPARE(LocalPageScheme::pathForUrl(QUrl(QStringLiteral("vqfile://elsewhere/etc/hosts"))), QString());
    QCOMPARE(LocalPageScheme::pathForUrl(QUrl(QStringLiteral("about:blank"))), QString());
}

void TestBrowserView::relativeAddresses_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("resolves");
    // The first two routes must resolve the picture, sheet and frame against the page's folder. An
    // about: page has no folder, so they stay unloaded while its HTML still renders.
    QTest::newRow("file ending in .tmp") << QStringLiteral("file") << true;
    QTest::newRow("bytes at a file's address") << QStringLiteral("content") << true;
    QTest::newRow("about: text") << QStringLiteral("about") << false;
}

void TestBrowserView::relativeAddresses()
{
    QFETCH(QString, route);
    QFETCH(bool, resolves);

    Pane pane;
    QSignalSpy failed(&pane.view, &BrowserView::navigationFailed);
    QString address;
    QVERIFY(loads(pane.view, [&] {
        if (route == QLatin1String("file")) {
            address = inPages(QStringLiteral("page.htm$.tmp"));
            pane.view.navigate(address);
        } else if (route == QLatin1String("content")) {
            // No such file: the bytes stand in for a preview file that could not be written.
            address = inPages(QStringLiteral("unwritten.htm$.tmp"));
            // Serves the bytes at the address of a file that does not exist, so relative links
            // resolve next to it.
            pane.view.navigateFileContent(address, pageWithResources, "UTF-8");
        } else {
            // The whole page follows "about:", so the address itself carries the HTML.
            address = QStringLiteral("about:") + QString::fromUtf8(pageWithResources);
            pane.view.navigate(address);
        }
    }));
    // lastAddress returns the address as passed, a plain path or the about: text, not the engine's
    // URL.
    QCOMPARE(pane.view.lastAddress(), address);

    if (resolves) // the frame's message comes once it has loaded
        QTRY_COMPARE_WITH_TIMEOUT(evalJs(pane.view, QStringLiteral("frameSays")).toString(), QStringLiteral("frame"),
                                  loadTimeout);
    // The script returns an object that evalJs gives back as a map. naturalWidth is 0 for a
    // picture that did not load, and frameSays stays empty when no message came from the frame.
    const QVariantMap seen = evalJs(pane.view, QStringLiteral(R"((function() {
        var b = document.querySelector('b');
        return { bold: b ? b.textContent : '',
                 pic: document.getElementById('pic').naturalWidth,
                 css: getComputedStyle(document.getElementById('styled')).color,
                 frame: frameSays };
    })())"))
                                 .toMap();

    QCOMPARE(seen.value(QStringLiteral("bold")).toString(), QStringLiteral("x"));
    QCOMPARE(seen.value(QStringLiteral("pic")).toInt(), resolves ? 3 : 0);
    // Without the sheet the computed colour is the default, so only whether it equals rgb(1, 2, 3)
    // is compared.
    QCOMPARE(seen.value(QStringLiteral("css")).toString() == QLatin1String("rgb(1, 2, 3)"), resolves);
    QCOMPARE(seen.value(QStringLiteral("frame")).toString(), resolves ? QStringLiteral("frame") : QString());
    // A picture that does not load is no failed navigation.
    QCOMPARE(failed.count(), 0);
}

// A local page uses pictures and style sheets from the web as a browser shows them.
void TestBrowserView::remoteResources_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("preview file") << QStringLiteral("file");
    QTest::newRow("bytes at a file's address") << QStringLiteral("content");
}

void TestBrowserView::remoteResources()
{
    QFETCH(QString, route);
    // A server on the loopback address; the checks below expect its picture to be 5 pixels wide
    // and its sheet to colour the paragraph rgb(4, 5, 6).
    LoopbackWebServer server;
    QVERIFY(server.listening());
    const QByteArray page = "<link rel=\"stylesheet\" href=\"" + server.url(QStringLiteral("style.css")).toUtf8() +
                            "\"><img id=\"pic\" src=\"" + server.url(QStringLiteral("pic.png")).toUtf8() +
                            "\"><p id=\"remote\">r</p>";
    const QString address = inPages(QStringLiteral("remote.htm$.tmp"));
    Pane pane;
    QVERIFY(loads(pane.view, [&] {
        if (route == QLatin1String("file")) {
            // The file is written inside the navigation callback, just before navigate, so it
            // exists when the view reads it.
            writeFile(address, page);
            pane.view.navigate(address);
        } else {
            // A different name with no file behind it, so only the bytes passed here can be shown.
            pane.view.navigateFileContent(inPages(QStringLiteral("unwritten-remote.htm$.tmp")), page, "UTF-8");
        }
    }));
    QCOMPARE(evalJs(pane.view, QStringLiteral("document.getElementById('pic').naturalWidth")).toInt(), 5);
    QCOMPARE(evalJs(pane.view, QStringLiteral("getComputedStyle(document.getElementById('remote')).color")).toString(),
             QStringLiteral("rgb(4, 5, 6)"));
}

void TestBrowserView::charset_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<bool>("fromMemory");

    // Each row's bytes must read back as the same three characters, whatever encoding they are in.
    const QByteArray sjis = "\x82\xa0\x8a\xbf\x8e\x9a"; // あ漢字
    const QByteArray eucJp = "\xa4\xa2\xb4\xc1\xbb\xfa";
    const QByteArray utf8 = QStringLiteral("あ漢字").toUtf8();
    QTest::newRow("Shift_JIS") << QByteArray() << sjis << QByteArray("Shift_JIS") << false;
    QTest::newRow("EUC-JP") << QByteArray() << eucJp << QByteArray("EUC-JP") << false;
    QTest::newRow("UTF-8 declared") << QByteArray() << utf8 << QByteArray("UTF-8") << false;
    // No charset is passed, so the view's default must still read these UTF-8 bytes correctly.
    QTest::newRow("none declared: default encoding") << QByteArray() << utf8 << QByteArray() << false;
    // The charset given to the view wins over a meta tag in the page that says otherwise.
    QTest::newRow("charset beats the page's own meta")
        << QByteArray("<meta charset=\"UTF-8\">") << sjis << QByteArray("Shift_JIS") << false;
    QTest::newRow("Shift_JIS bytes from memory") << QByteArray() << sjis << QByteArray("Shift_JIS") << true;
    QTest::newRow("none declared from memory") << QByteArray() << utf8 << QByteArray() << true;
}

void TestBrowserView::charset()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, charset);
    QFETCH(bool, fromMemory);

    const QByteArray page = "<html><head>" + head + "</head><body><p id=\"t\">" + text + "</p></body></html>";
    // The file name comes from the data tag, so each row writes its own file, for example
    // "EUC-JP.tmp".
    const QString path = inPages(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".tmp"));
    Pane pane;
    // The rows from memory pass the bytes with navigateFileContent and write no file, so path
    // names a file that does not exist.
    if (fromMemory) {
        QVERIFY(loads(pane.view, [&] { pane.view.navigateFileContent(path, page, charset); }));
    } else {
        writeFile(path, page);
        QVERIFY(loads(pane.view, [&] { pane.view.navigateFile(path, charset); }));
    }
    QCOMPARE(pane.view.lastAddress(), path);
    QCOMPARE(textOf(pane.view, QStringLiteral("t")), QStringLiteral("あ漢字"));
}

// The editor's text served at the preview file's address reads as the file written in
// the document's encoding would, whatever that encoding; the newest text wins.
void TestBrowserView::textServedInItsEncoding_data()
{
    QTest::addColumn<int>("encoding");
    QTest::newRow("UTF-8") << int(TextEncoding::System);
    QTest::newRow("UTF-8 with BOM") << int(TextEncoding::Utf8WithBom);
    QTest::newRow("UTF-16LE") << int(TextEncoding::Utf16LE);
    QTest::newRow("UTF-16BE") << int(TextEncoding::Utf16BE);
    QTest::newRow("Shift_JIS") << int(TextEncoding::Cp932);
    QTest::newRow("EUC-JP") << int(TextEncoding::EucJp);
    QTest::newRow("Windows-1252, with a character it lacks") << int(TextEncoding::Windows1252);
}

void TestBrowserView::textServedInItsEncoding()
{
    QFETCH(int, encoding);
    const auto in = TextEncoding(encoding);
    // Windows-1252 has no 漢, so that row includes it; the comparison below expects it to read back
    // unchanged.
    const QString text = in == TextEncoding::Windows1252 ? QStringLiteral("café 漢") : QStringLiteral("あ漢字 café");
    const QString path = inPages(QStringLiteral("served.htm$.tmp"));
    Pane pane;
    // The first load serves "old" at the same address; showing "old" after the second load would
    // mean a stale response was reused.
    QVERIFY(loads(pane.view, [&] { pane.view.navigateFileText(path, QStringLiteral("<p id=\"t\">old</p>"), in); }));
    QVERIFY(loads(pane.view, [&] {
        pane.view.navigateFileText(path, QStringLiteral("<p id=\"t\">") + text + QStringLiteral("</p>"), in);
    }));
    QCOMPARE(pane.view.lastAddress(), path);
    QCOMPARE(textOf(pane.view, QStringLiteral("t")), text);
    // navigateFileText serves the text from memory, so no file appears at the path.
    QVERIFY(!QFile::exists(path)); // nothing was written
}

void TestBrowserView::showsTheCurrentBytesOnEachNavigation()
{
    // The preview rewrites one file and shows it again at the same address.
    const QString path = inPages(QStringLiteral("again.htm$.tmp"));
    Pane pane;
    writeFile(path, "<p id=\"t\">one</p>");
    QVERIFY(loads(pane.view, [&] { pane.view.navigate(path); }));
    QCOMPARE(textOf(pane.view, QStringLiteral("t")), QStringLiteral("one"));

    writeFile(path, "<p id=\"t\">two</p>");
    // Same path and same address: the second load must read the file again and not reuse what was
    // served the first time.
    QVERIFY(loads(pane.view, [&] { pane.view.navigate(path); }));
    QCOMPARE(textOf(pane.view, QStringLiteral("t")), QStringLiteral("two"));

    // An empty charset means none is declared.
    QVERIFY(loads(pane.view, [&] { pane.view.navigateFileContent(path, "<p id=\"t\">memory</p>", {}); }));
    QCOMPARE(textOf(pane.view, QStringLiteral("t")), QStringLiteral("memory"));

    // Navigating to the file again drops the bytes given before.
    QVERIFY(loads(pane.view, [&] { pane.view.navigate(path); }));
    // The file on disk still holds "two", so navigating to the file again shows that and not the
    // bytes from memory.
    QCOMPARE(textOf(pane.view, QStringLiteral("t")), QStringLiteral("two"));
}

void TestBrowserView::panesShowTheirOwnPagesAtOnce()
{
    const QString sjisPath = inPages(QStringLiteral("pane1.tmp"));
    // These bytes read as あ only when Shift_JIS is used.
    writeFile(sjisPath, "<p id=\"t\">\x82\xa0</p>");
    Pane first;
    Pane second;
    QVERIFY(loads(first.view, [&] { first.view.navigateFile(sjisPath, "Shift_JIS"); }));
    QVERIFY(loads(second.view, [&] { second.view.navigate(inPages(QStringLiteral("page.htm$.tmp"))); }));
    QCOMPARE(evalJs(second.view, QStringLiteral("document.getElementById('pic').naturalWidth")).toInt(), 3);
    // The reload comes after the second pane has loaded a different page, and must still use
    // Shift_JIS, so the charset is held per pane.
    QVERIFY(loads(first.view, [&] { first.view.page()->triggerAction(QWebEnginePage::Reload); }));
    QCOMPARE(textOf(first.view, QStringLiteral("t")), QStringLiteral("あ"));
}

// The pane is drawn in software: what the page paints reaches the screen.
void TestBrowserView::paneShowsThePagesPixels()
{
    Pane pane;
    QVERIFY(loads(pane.view, [&] { pane.view.navigate(QStringLiteral("about:<body style=\"background:#00ff00\">")); }));
    // Samples the centre of the pane and retries for up to 10 s, because painting can come after
    // loadFinished.
    QTRY_COMPARE_WITH_TIMEOUT(pane.view.grab().toImage().pixelColor(320, 240), QColor(0, 255, 0), 10000);
    // A second colour shows the pane repaints rather than keeping the first page's pixels.
    QVERIFY(loads(pane.view, [&] { pane.view.navigate(QStringLiteral("about:<body style=\"background:#0000ff\">")); }));
    QTRY_COMPARE_WITH_TIMEOUT(pane.view.grab().toImage().pixelColor(320, 240), QColor(0, 0, 255), 10000);
}

// Texts handed over faster than the engine loads them: one load at a time, the ones
// typed meanwhile only replace the waiting text, and the newest is what shows at the end.
void TestBrowserView::typingWaitsForTheEngine()
{
    Pane pane;
    const QString path = inPages(QStringLiteral("typed.htm$.tmp"));
    QVERIFY(loads(pane.view, [&] {
        pane.view.navigateFileText(path, QStringLiteral("<p id=\"t\">0</p>"), TextEncoding::System);
    }));
    QSignalSpy started(&pane.view, &QWebEngineView::loadStarted);
    QSignalSpy finished(&pane.view, &QWebEngineView::loadFinished);
    constexpr int keys = 40;
    // No events are processed between these calls, so no load can finish while the forty texts are
    // handed over.
    for (int i = 1; i <= keys; ++i)
        pane.view.navigateFileTextWhenFree(path, QStringLiteral("<p id=\"t\">%1</p>").arg(i), TextEncoding::System);
    QTRY_COMPARE_WITH_TIMEOUT(textOf(pane.view, QStringLiteral("t")), QString::number(keys), 15000);
    // One load may be running while the newest text waits, so at most two loads may start for all
    // forty texts.
    QVERIFY2(started.size() <= 2, qPrintable(QString::number(started.size())));
    // Every load that started also finished; none was left hanging.
    QCOMPARE(finished.size(), started.size());
}

void TestBrowserView::aboutBlankIsAnEmptyPage()
{
    Pane pane;
    QVERIFY(loads(pane.view, [&] { pane.view.navigate(inPages(QStringLiteral("other.htm"))); }));
    // about:blank must give an empty page, unlike other about: addresses, whose text after
    // "about:" is shown as HTML.
    QVERIFY(loads(pane.view, [&] { pane.view.navigate(QStringLiteral("about:blank")); }));
    QCOMPARE(pane.view.url(), QUrl(QStringLiteral("about:blank")));
    QCOMPARE(pane.view.lastAddress(), QStringLiteral("about:blank"));
    QCOMPARE(evalJs(pane.view, QStringLiteral("document.body ? document.body.innerHTML : ''")).toString(), QString());
}

void TestBrowserView::aboutPageLargerThanSetHtmlAllows()
{
    // 3 MiB of text is more than QWebEngineView::setHtml accepts; the paragraph after it proves
    // the whole address reached the page.
    const QString address = QStringLiteral("about:<html><body><div>") + QString(3 * 1024 * 1024, QLatin1Char('x')) +
                            QStringLiteral("</div><p id=\"t\">終わり</p></body></html>");
    Pane pane;
    QVERIFY(loads(pane.view, [&] { pane.view.navigate(address); }));
    QCOMPARE(textOf(pane.view, QStringLiteral("t")), QStringLiteral("終わり"));
    QCOMPARE(pane.view.lastAddress(), address);
}

void TestBrowserView::newWindowsAreRefused_data()
{
    QTest::addColumn<QString>("script");
    // Both rows ask for a new window: one from a link with target=_blank, one from script.
    QTest::newRow("link with target=_blank") << QStringLiteral("document.getElementById('a').click()");
    QTest::newRow("window.open") << QStringLiteral("window.open('other.htm')");
}

void TestBrowserView::newWindowsAreRefused()
{
    QFETCH(QString, script);
    const QString path = inPages(QStringLiteral("opener.htm$.tmp"));
    writeFile(path, "<p id=\"t\">opener</p><a id=\"a\" href=\"other.htm\" target=\"_blank\">other</a>");

    Pane pane;
    QVERIFY(loads(pane.view, [&] { pane.view.navigate(path); }));
    const QUrl shown = pane.view.url();
    // Top-level widgets are counted before the script runs, so a window it opened would raise the
    // count.
    const qsizetype windows = QApplication::topLevelWidgets().size();

    QSignalSpy refused(&pane.view, &BrowserView::newWindowRefused);
    QSignalSpy started(&pane.view, &QWebEngineView::loadStarted);
    evalJs(pane.view, script);
    // The count should settle at one refusal per request for a window.
    QTRY_COMPARE_WITH_TIMEOUT(refused.count(), 1, loadTimeout);
    // Neither a new window nor the link followed in this one.
    QVERIFY(!started.wait(500));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    QCOMPARE(pane.view.url(), shown);
    QCOMPARE(textOf(pane.view, QStringLiteral("t")), QStringLiteral("opener"));
}

void TestBrowserView::failedNavigation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    // Each row makes navigation fail in a different way; the kind decides the setup below.
    QTest::newRow("missing file") << QStringLiteral("missing.htm") << QStringLiteral("missing");
    QTest::newRow("unreadable file") << QStringLiteral("locked.htm") << QStringLiteral("unreadable");
    QTest::newRow("folder") << QStringLiteral("sub") << QStringLiteral("folder");
    // Opening a pipe with no writer would hang the program.
    QTest::newRow("named pipe") << QStringLiteral("pipe.htm") << QStringLiteral("pipe");
}

void TestBrowserView::failedNavigation()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    const QString path = inPages(name);
    if (kind == QLatin1String("unreadable")) {
        RUN_AS_ORDINARY_USER();
        writeFile(path, "<p>locked</p>");
        // Empty permissions take reading away from owner, group and others.
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        QFile probe(path);
        // If the account running the test can still open the file, this row cannot test an
        // unreadable file, so it fails here.
        QVERIFY2(!probe.open(QIODevice::ReadOnly), "an ordinary user reads a file without permissions");
    } else if (kind == QLatin1String("pipe")) {
        // A named pipe with mode 0600; with no writer, a plain open for reading would block.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    }

    Pane pane;
    QSignalSpy failed(&pane.view, &BrowserView::navigationFailed);
    QSignalSpy finished(&pane.view, &QWebEngineView::loadFinished);
    pane.view.navigate(path);
    // navigationFailed must come, and loadFinished too, so a failed navigation still ends its
    // load.
    QVERIFY(failed.wait(loadTimeout));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), loadTimeout);
    QCOMPARE(failed.count(), 1);
    // The signal carries the path exactly as it was passed to navigate.
    QCOMPARE(failed.first().at(0).toString(), path);
    // lastAddress keeps the address even when its navigation failed.
    QCOMPARE(pane.view.lastAddress(), path);
}

void TestBrowserView::navigationCutShortIsNoFailure()
{
    Pane pane;
    QSignalSpy failed(&pane.view, &BrowserView::navigationFailed);
    QSignalSpy started(&pane.view, &QWebEngineView::loadStarted);
    // The first page is still coming in when the next navigation starts.
    pane.view.navigate(QStringLiteral("about:<p>") + QString(8 * 1024 * 1024, QLatin1Char('x')));
    QVERIFY(started.wait(loadTimeout));
    pane.view.navigate(inPages(QStringLiteral("other.htm")));
    QTRY_COMPARE_WITH_TIMEOUT(textOf(pane.view, QStringLiteral("t")), QStringLiteral("other"), loadTimeout);
    QCOMPARE(failed.count(), 0);
}

void TestBrowserView::goBack()
{
    Pane pane;
    QSignalSpy started(&pane.view, &QWebEngineView::loadStarted);
    pane.view.goBack(); // nothing to go back to
    // No loadStarted within 300 ms shows that goBack did nothing.
    QVERIFY(!started.wait(300));

    const QString first = inPages(QStringLiteral("page.htm$.tmp"));
    QVERIFY(loads(pane.view, [&] { pane.view.navigate(first); }));
    started.clear();
    pane.view.goBack(); // still nothing before the first page
    QVERIFY(!started.wait(300));
    // The view still shows the vqfile address of the first page.
    QCOMPARE(pane.view.url(), LocalPageScheme::urlForPath(first));

    QVERIFY(loads(pane.view, [&] { pane.view.navigate(QStringLiteral("about:<p id=\"t\">second</p>")); }));
    // Going back from the about: page reloads the first page through the scheme; its bold "x"
    // shows its content is back.
    QVERIFY(loads(pane.view, [&] { pane.view.goBack(); }));
    QCOMPARE(pane.view.url(), LocalPageScheme::urlForPath(first));
    QCOMPARE(evalJs(pane.view, QStringLiteral("document.querySelector('b').textContent")).toString(),
             QStringLiteral("x"));
}

void TestBrowserView::printsToPdf()
{
    Pane pane;
    QVERIFY(loads(pane.view, [&] { pane.view.navigate(inPages(QStringLiteral("page.htm$.tmp"))); }));

    const QString pdf = m_root.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The boolean argument of printFinished tells whether printing succeeded.
    QSignalSpy finished(&pane.view, &QWebEngineView::printFinished);
    pane.view.printPage(&printer);
    // Allows up to 30 s for the page to print.
    QVERIFY(finished.wait(30000));
    QVERIFY(finished.first().at(0).toBool());

    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.size() > 0);
    // A PDF file starts with the bytes "%PDF-".
    QVERIFY(file.read(5) == "%PDF-");
}

int main(int argc, char *argv[])
{
    LocalPageScheme::registerScheme(); // the engine takes schemes only before it starts
    QApplication app(argc, argv);
    // The test object is created only after the application exists, because a Pane needs
    // QApplication for its widgets.
    TestBrowserView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browserview.moc"
