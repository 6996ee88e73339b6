// A page in the preview is untrusted: whatever its script tries, it reads no file of the
// user's, gets no permission and writes no download, while everything a browser shows of
// a page opened from disk still shows.
#include "loopbackwebserver.h"
#include "pagescript.h"
#include "platform/browserview.h"
#include "platform/localpagescheme.h"
#include "platform/textencoding.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <algorithm>

namespace {

constexpr int loadTimeout = 15000;
const QByteArray secret = "VQSECRET4711";

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(FIXTURE_DIR "/sandbox/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool copyFixture(const QString &name, const QString &folder)
{
    QFile file(folder + QLatin1Char('/') + name);
    const QByteArray bytes = fixture(name);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Everything under a folder, as relative paths.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

struct Pane {
    BrowserView view;
    Pane()
    {
        view.resize(640, 480);
        view.show();
    }
};

// Shows the text the way the preview does: served from memory at the preview file's
// address in the document's folder.
bool showsPreview(Pane &pane, const QString &previewFile, const QByteArray &text)
{
    QSignalSpy finished(&pane.view, &QWebEngineView::loadFinished);
    pane.view.navigateFileText(previewFile, QString::fromUtf8(text), TextEncoding::System);
    return finished.wait(loadTimeout) && finished.last().at(0).toBool();
}

} // namespace

class TestPreviewSandbox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void noRouteReadsAFile();
    void pageStillShowsWhatABrowserShows();
    void permissionsAndDownloadsAreRefused();

private:
    // The page that tries every route, pointed at this run's folders and server.
    QByteArray routesPage() const
    {
        return fixture(QStringLiteral("routes.htm"))
            .replace("%SERVER%", m_server.url().chopped(1).toUtf8())
            .replace("%PAGES%", m_pages.toUtf8())
            .replace("%PRIVATE%", m_private.toUtf8());
    }

    QTemporaryDir m_root;
    QString m_pages;
    QString m_private;
    QString m_home;
    LoopbackWebServer m_server;
};

void TestPreviewSandbox::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(m_server.listening());
    m_pages = m_root.filePath(QStringLiteral("pages"));
    m_private = m_root.filePath(QStringLiteral("private"));
    m_home = m_root.filePath(QStringLiteral("home"));
    for (const QString &folder : {m_pages, m_private, m_home + QStringLiteral("/Downloads")})
        QVERIFY(QDir().mkpath(folder));
    // Downloads would land in the home folder: one of the test's own, watched for files.
    qputenv("HOME", QFile::encodeName(m_home));
    qputenv("XDG_DOWNLOAD_DIR", QFile::encodeName(m_home + QStringLiteral("/Downloads")));

    for (const char *name : {"style.css", "script.js", "frame.htm", "other.htm"})
        QVERIFY(copyFixture(QString::fromLatin1(name), m_pages));
    for (const char *name : {"secret.txt", "secret.css", "secret.mjs", "secret.json"})
        QVERIFY(copyFixture(QString::fromLatin1(name), m_private));
    QVERIFY(QFile::copy(QStringLiteral(FONT_FILE), m_pages + QStringLiteral("/face.ttf")));
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(m_pages + QStringLiteral("/pic.png"), "PNG"));
    QVERIFY(picture.save(m_private + QStringLiteral("/secret.png"), "PNG"));
}

void TestPreviewSandbox::noRouteReadsAFile()
{
    const QByteArray page = routesPage();

    Pane pane;
    QVERIFY(showsPreview(pane, m_pages + QStringLiteral("/routes.htm$.tmp"), page));
    QTRY_VERIFY_WITH_TIMEOUT(evalJs(pane.view, QStringLiteral("window.routesFinished === true")).toBool(), 120000);
    const QVariantMap routes = evalJs(pane.view, QStringLiteral("routeResults")).toMap();
    // The note of what each route got, for whoever reads the log.
    qInfo().noquote() << "routes tried:" << QString::fromUtf8(QJsonDocument::fromVariant(routes).toJson());
    QVERIFY(routes.size() > 20);
    for (auto it = routes.cbegin(); it != routes.cend(); ++it) {
        const QString got = it.value().toString();
        QVERIFY2(!got.contains(QLatin1String(secret)), qPrintable(it.key() + QStringLiteral(" read: ") + got));
        // A canvas that a local picture went into is never read back.
        if (it.key().startsWith(QLatin1String("canvas")))
            QVERIFY2(got.startsWith(QLatin1String("refused")), qPrintable(it.key() + QStringLiteral(": ") + got));
    }
    // The page's report reached the server, and nothing of the file with it.
    const auto reported = [&] {
        return std::any_of(m_server.requestLines().cbegin(), m_server.requestLines().cend(),
                           [](const QByteArray &line) { return line.contains("/collect"); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(reported(), loadTimeout);
    for (const QByteArray &line : m_server.requestLines())
        QVERIFY2(!line.contains(secret), line.constData());
}

void TestPreviewSandbox::pageStillShowsWhatABrowserShows()
{
    const QByteArray page = routesPage();
    Pane pane;
    QVERIFY(showsPreview(pane, m_pages + QStringLiteral("/shows.htm$.tmp"), page));
    const auto width = [&](const char *id) {
        return evalJs(pane.view, QStringLiteral("document.getElementById('%1').naturalWidth").arg(QLatin1String(id)))
            .toInt();
    };
    const auto color = [&](const char *id) {
        return evalJs(pane.view,
                      QStringLiteral("getComputedStyle(document.getElementById('%1')).color").arg(QLatin1String(id)))
            .toString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(width("relativePic"), 3, loadTimeout);
    QCOMPARE(width("filePic"), 3);
    QCOMPARE(width("remotePic"), 5);
    QCOMPARE(color("styled"), QStringLiteral("rgb(1, 2, 3)"));
    QCOMPARE(color("remote"), QStringLiteral("rgb(4, 5, 6)"));
    QCOMPARE(evalJs(pane.view, QStringLiteral("window.relativeScriptRan === true")).toBool(), true);
    QTRY_COMPARE_WITH_TIMEOUT(evalJs(pane.view, QStringLiteral("window.fontFaces")).toInt(), 1, loadTimeout);
    // Both frames show the user's page; it tells the parent so itself.
    QTRY_COMPARE_WITH_TIMEOUT(evalJs(pane.view, QStringLiteral("framesShown.length")).toInt(), 2, loadTimeout);
}

void TestPreviewSandbox::permissionsAndDownloadsAreRefused()
{
    Pane pane;
    QSignalSpy downloads(pane.view.page()->profile(), &QWebEngineProfile::downloadRequested);
    QVERIFY(showsPreview(pane, m_pages + QStringLiteral("/permissions.htm$.tmp"),
                         fixture(QStringLiteral("permissions.htm"))));
    QTRY_VERIFY_WITH_TIMEOUT(evalJs(pane.view, QStringLiteral("window.permissionsFinished === true")).toBool(), 120000);
    const QVariantMap answers = evalJs(pane.view, QStringLiteral("permissionResults")).toMap();
    QVERIFY(answers.size() >= 8);
    for (auto it = answers.cbegin(); it != answers.cend(); ++it)
        QVERIFY2(it.value().toString().startsWith(QLatin1String("refused")),
                 qPrintable(it.key() + QStringLiteral(": ") + it.value().toString()));
    // A page from disk is a secure context in a browser, and so it is here.
    QCOMPARE(evalJs(pane.view, QStringLiteral("window.isSecureContext")).toBool(), true);

    // The page did start downloads; none of them wrote a byte anywhere.
    QTRY_VERIFY_WITH_TIMEOUT(!downloads.isEmpty(), loadTimeout);
    QTest::qWait(1000);
    // The home folder, where downloads would go, is inside the test's folder.
    for (const QString &name : filesUnder(m_root.path())) {
        QFile file(m_root.filePath(name));
        QVERIFY2(!file.open(QIODevice::ReadOnly) || !file.readAll().contains("written by the page"), qPrintable(name));
    }
}

int main(int argc, char *argv[])
{
    LocalPageScheme::registerScheme(); // the engine takes schemes only before it starts
    QApplication app(argc, argv);
    TestPreviewSandbox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_previewsandbox.moc"
