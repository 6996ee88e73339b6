#pragma once

#include "platform/sharedtext.h"
#include "platform/textencoding.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>
#include <QThreadPool>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

#include <atomic>
#include <memory>

// Local pages are served through a scheme of our own: the page asked for is always
// HTML whatever its extension (the preview file ends in ".tmp"), other files of its
// folder go out by their type, so relative addresses resolve from the page's folder.
namespace LocalPageScheme {
inline constexpr char name[] = "vqfile";
inline constexpr char host[] = "local";

// Must run before the QApplication is created. Also has the engine draw pages in
// software (see the definition), which must be chosen as early.
void registerScheme();

QUrl urlForPath(const QString &path);
// Every file shown as a page in a frame is an origin of its own, as a file opened in a
// browser is: its address has a host made from its path.
QUrl frameUrlForPath(const QString &path);
// Pictures, style sheets, scripts and media are asked for under a host that no page has,
// so a request that would let a script read them (one made in CORS mode) is refused as
// cross-origin; the others are then sent on to the file itself.
QUrl resourceUrlForPath(const QString &path);
bool isResourceUrl(const QUrl &url);
// The file:// address a resource request goes on to, marked so the request filter lets it
// through; the mark is a secret of this run, so a page cannot forge it.
QUrl markedFileUrl(const QString &path);
bool isMarkedFileUrl(const QUrl &url);
QString pathForUrl(const QUrl &url);
} // namespace LocalPageScheme

class LocalPageSchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    explicit LocalPageSchemeHandler(QObject *parent = nullptr);

    // The page at this path is served as text/html with the given charset
    // (empty: none declared, the browser's default encoding applies).
    void setPage(const QString &path, const QByteArray &charset);
    // Serve these bytes at the page's address instead of the file's content.
    void setPageContent(const QString &path, const QByteArray &content, const QByteArray &charset);
    // Serve this text at the page's address, encoded (and CR LF appended) only when the
    // page is asked for, so handing a long text over costs nothing; the bytes are not
    // kept, only the text the editor shares.
    void setPageText(const QString &path, const SharedText &text, TextEncoding encoding, const QByteArray &charset);
    // A page with no file of its own; its address has no folder to resolve against.
    QUrl addMemoryPage(const QByteArray &html, const QByteArray &charset);

    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    struct Page {
        QByteArray charset;
        QByteArray content{};
        bool hasContent = false; // serve content instead of reading the file
        SharedText text{};       // shared with the editor; encoded at each request
        TextEncoding encoding = TextEncoding::System;
        bool servedFromText = false; // serve text instead of content
        quint64 version = 0; // which hand-over the text is
    };
    void encodeThenReply(QWebEngineUrlRequestJob *job, const QString &key);
    QHash<QString, Page> m_pages;      // by cleaned absolute path
    QMap<quint64, Page> m_memoryPages; // by number; only the newest few are kept
    quint64 m_memoryCounter = 0;
    quint64 m_pageVersions = 0;
    std::shared_ptr<std::atomic<quint64>> m_latestText; // read by the encoder's thread
    QThreadPool m_encoder;
};
