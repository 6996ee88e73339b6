#include "platform/localpagescheme.h"

#include "platform/backgroundwriter.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThreadPool>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace {

// Memory pages live under a host of their own, so a relative address in one resolves to
// nothing rather than to a file on disk.
constexpr char memoryHost[] = "memory";

QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

constexpr char resourceHost[] = "res";
constexpr int frameHostDigits = 32;

bool isFileHost(const QString &host)
{
    if (host == QLatin1String(LocalPageScheme::host) || host == QLatin1String(resourceHost))
        return true;
    static const QRegularExpression frameHost(QStringLiteral("^f[0-9a-f]{%1}$").arg(frameHostDigits));
    return frameHost.match(host).hasMatch();
}

QString runMark()
{
    static const QString mark = [] {
        QByteArray bytes(16, Qt::Uninitialized);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        return QStringLiteral("shown=") + QString::fromLatin1(bytes.toHex());
    }();
    return mark;
}

// Enough for the history of a few panes; an older memory page goes back as "not found".
constexpr int keptMemoryPages = 16;

QByteArray htmlType(const QByteArray &charset)
{
    return charset.isEmpty() ? QByteArrayLiteral("text/html") : "text/html; charset=" + charset;
}

void replyWithBytes(QWebEngineUrlRequestJob *job, const QByteArray &bytes, const QByteArray &contentType)
{
    auto *buffer = new QBuffer(job);
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    job->reply(contentType, buffer);
}

// Streams the file: a page may refer to something large (a video) that must not be read
// into memory at once.
void replyWithFile(QWebEngineUrlRequestJob *job, const QString &path, const QByteArray &contentType)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // Folders, pipes and devices are refused: opening a pipe would block, and a device
    // such as /dev/zero never ends.
    if (!info.isFile()) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    auto *file = new QFile(path, job);
    if (!file->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    job->reply(contentType.isEmpty() ? QMimeDatabase().mimeTypeForFile(info).name().toLatin1() : contentType, file);
}

} // namespace

void LocalPageScheme::registerScheme()
{
    // The engine's view is a Qt Quick widget. Drawn with OpenGL it makes the whole window
    // composite through OpenGL on every repaint, so each key typed into the editor costs
    // ten times what it costs in a window without it (and with no GPU, OpenGL is itself
    // emulated in software). Drawn in software the view is an image like any other
    // widget, and the engine needs no GPU process. A user's own choice stays.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    if (QWebEngineUrlScheme::schemeByName(name).name() == name)
        return;
    QWebEngineUrlScheme scheme(name);
    // A host part makes the addresses hierarchical, so relative references resolve.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Local like file://: remote pages cannot reach it, while its pages may show each
    // other and file:// content (pictures, style sheets, frames). Each page gets an origin
    // of its own, as a file opened in a browser does, so no script reads another page's
    // document, a local picture drawn into a canvas or a style sheet's rules.
    scheme.setFlags(QWebEngineUrlScheme::LocalAccessAllowed | QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl LocalPageScheme::urlForPath(const QString &path)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(name));
    url.setHost(QString::fromLatin1(host));
    // Decoded mode: "%", "#" and "?" in a file name are characters, not URL syntax.
    url.setPath(cleanAbsolute(path), QUrl::DecodedMode);
    return url;
}

QUrl LocalPageScheme::frameUrlForPath(const QString &path)
{
    QUrl url = urlForPath(path);
    const QByteArray digest =
        QCryptographicHash::hash(url.path(QUrl::FullyEncoded).toUtf8(), QCryptographicHash::Sha256);
    url.setHost(QLatin1Char('f') + QString::fromLatin1(digest.toHex().left(frameHostDigits)));
    return url;
}

QUrl LocalPageScheme::resourceUrlForPath(const QString &path)
{
    QUrl url = urlForPath(path);
    url.setHost(QString::fromLatin1(resourceHost));
    return url;
}

bool LocalPageScheme::isResourceUrl(const QUrl &url)
{
    return url.scheme() == QLatin1String(name) && url.host() == QLatin1String(resourceHost);
}

QUrl LocalPageScheme::markedFileUrl(const QString &path)
{
    QUrl url = QUrl::fromLocalFile(cleanAbsolute(path));
    url.setQuery(runMark());
    return url;
}

bool LocalPageScheme::isMarkedFileUrl(const QUrl &url)
{
    return url.isLocalFile() && url.query() == runMark();
}

QString LocalPageScheme::pathForUrl(const QUrl &url)
{
    if (url.scheme() != QLatin1String(name) || !isFileHost(url.host()))
        return {};
    return url.path(QUrl::FullyDecoded);
}

LocalPageSchemeHandler::LocalPageSchemeHandler(QObject *parent)
    : QWebEngineUrlSchemeHandler(parent)
    , m_latestText(std::make_shared<std::atomic<quint64>>(0))
{
    m_encoder.setMaxThreadCount(1);
}

void LocalPageSchemeHandler::setPage(const QString &path, const QByteArray &charset)
{
    m_pages.insert(cleanAbsolute(path), Page{.charset = charset, .hasContent = false});
}

void LocalPageSchemeHandler::setPageContent(const QString &path, const QByteArray &content, const QByteArray &charset)
{
    m_pages.insert(cleanAbsolute(path), Page{.charset = charset, .content = content, .hasContent = true});
}

void LocalPageSchemeHandler::setPageText(const QString &path, const SharedText &text, TextEncoding encoding,
                                         const QByteArray &charset)
{
    Page page{.charset = charset, .hasContent = true};
    page.text = text;
    page.encoding = encoding;
    page.servedFromText = true;
    page.version = ++m_pageVersions;
    m_latestText->store(page.version);
    m_pages.insert(cleanAbsolute(path), std::move(page));
}

// A long text is encoded off the window's thread, one text at a time; the job is answered
// when the bytes are there. A text that a newer one replaced before its turn is skipped:
// the navigation to the newer text has dropped its request.
void LocalPageSchemeHandler::encodeThenReply(QWebEngineUrlRequestJob *job, const QString &key)
{
    Page &page = m_pages[key];
    const quint64 version = page.version;
    QPointer<QWebEngineUrlRequestJob> waiting(job);
    QPointer<LocalPageSchemeHandler> self(this);
    m_encoder.start([self, waiting, key, version, latest = m_latestText, text = page.text, encoding = page.encoding] {
        if (latest->load() != version)
            return;
        yieldToTheWindow();
        // Characters the document's encoding cannot hold still show in the page. The
        // closing CR LF is encoded on its own, so the long text is not copied to add it.
        QByteArray bytes = encodeText(text.toString(), encoding, Unencodable::AsCharacterReference).bytes;
        bytes += encodeText(QStringLiteral("\r\n"), encoding).bytes.sliced(byteOrderMark(encoding).size());
        // The bytes go to the engine and are not kept: the page keeps the text, which the
        // editor shares, and a later request (a reload) encodes it again.
        QMetaObject::invokeMethod(self.data(), [self, waiting, key, bytes = std::move(bytes)] {
            if (!self || !waiting)
                return;
            const auto found = self->m_pages.constFind(key);
            const QByteArray charset = found != self->m_pages.cend() ? found->charset : QByteArray();
            replyWithBytes(waiting, bytes, htmlType(charset));
        });
    });
}

QUrl LocalPageSchemeHandler::addMemoryPage(const QByteArray &html, const QByteArray &charset)
{
    const quint64 number = ++m_memoryCounter;
    m_memoryPages.insert(number, Page{.charset = charset, .content = html, .hasContent = true});
    while (m_memoryPages.size() > keptMemoryPages)
        m_memoryPages.erase(m_memoryPages.begin());

    QUrl url;
    url.setScheme(QString::fromLatin1(LocalPageScheme::name));
    url.setHost(QString::fromLatin1(memoryHost));
    url.setPath(QLatin1Char('/') + QString::number(number));
    return url;
}

void LocalPageSchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QUrl url = job->requestUrl();

    if (url.host() == QLatin1String(memoryHost)) {
        bool isNumber = false;
        const quint64 number = url.path().mid(1).toULongLong(&isNumber);
        const auto page = isNumber ? m_memoryPages.constFind(number) : m_memoryPages.cend();
        if (page == m_memoryPages.cend())
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        else
            replyWithBytes(job, page->content, htmlType(page->charset));
        return;
    }

    const QString path = LocalPageScheme::pathForUrl(url);
    if (path.isEmpty()) {
        job->fail(QWebEngineUrlRequestJob::UrlInvalid);
        return;
    }
    // Only a request the engine let through as a plain (no-CORS) one gets here: the file
    // itself answers it, so what it loads counts as another origin's, as a file would.
    if (LocalPageScheme::isResourceUrl(url)) {
        job->redirect(LocalPageScheme::markedFileUrl(path));
        return;
    }
    const auto page = m_pages.find(QDir::cleanPath(path));
    if (page != m_pages.end() && page->servedFromText) {
        encodeThenReply(job, page.key());
        return;
    }
    if (page == m_pages.end())
        replyWithFile(job, path, {});
    else if (page->hasContent)
        replyWithBytes(job, page->content, htmlType(page->charset));
    else
        replyWithFile(job, path, htmlType(page->charset));
}
