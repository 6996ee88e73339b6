#include "platform/pagesandbox.h"

#include "platform/localpagescheme.h"

#include <QWebEngineDownloadRequest>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace {

using Info = QWebEngineUrlRequestInfo;

bool isPageScheme(const QUrl &url)
{
    return url.scheme() == QLatin1String(LocalPageScheme::name);
}

// What a browser asks for by itself to show a page from disk: the document, its frames,
// pictures, style sheets, scripts, fonts and media. What a script asks for (fetch,
// XMLHttpRequest, workers, beacons, reports) would hand it the bytes.
bool browserAsksForIt(Info::ResourceType type)
{
    switch (type) {
    case Info::ResourceTypeMainFrame:
    case Info::ResourceTypeSubFrame:
    case Info::ResourceTypeObject:
    case Info::ResourceTypeStylesheet:
    case Info::ResourceTypeScript:
    case Info::ResourceTypeImage:
    case Info::ResourceTypeFontResource:
    case Info::ResourceTypeSubResource:
    case Info::ResourceTypeMedia:
    case Info::ResourceTypeFavicon:
    case Info::ResourceTypePrefetch:
        return true;
    default:
        return false;
    }
}

// Every request for a local address passes here before it reaches the disk, so that a
// page's script never gets the bytes of a file, as in a browser showing a file:
// - script requests (fetch, XMLHttpRequest, workers) for local addresses are refused;
// - a page from the web cannot ask for local addresses at all;
// - every document in a frame gets an address whose host is made from its path, so it is
//   an origin of its own and no other page reads its document;
// - pictures, style sheets, scripts and media go by way of a host that no page has (a
//   CORS request, which would let a script read the answer, is refused there as
//   cross-origin) on to the file itself, which the engine then treats as another
//   origin's: a canvas it is drawn into is tainted, a style sheet's rules and a script's
//   errors stay hidden. Fonts, which a script cannot read, go to the file at once.
class LocalReadFilter : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl url = info.requestUrl();
        if (!url.isLocalFile() && !isPageScheme(url))
            return; // the web, as in a browser
        const Info::ResourceType type = info.resourceType();
        const QUrl from = info.initiator();
        const bool fromWeb = from.isValid() && !from.isEmpty() && !isPageScheme(from) && !from.isLocalFile();
        if (!browserAsksForIt(type) || fromWeb) {
            info.block(true);
            return;
        }
        if (LocalPageScheme::isMarkedFileUrl(url) || LocalPageScheme::isResourceUrl(url))
            return;
        const QString path = url.isLocalFile() ? url.toLocalFile() : LocalPageScheme::pathForUrl(url);
        if (path.isEmpty())
            return; // a page given as text has no folder: nothing local to reach
        const QUrl routed = route(type, url, path);
        if (routed != url)
            info.redirect(routed);
    }

private:
    static QUrl route(Info::ResourceType type, const QUrl &url, const QString &path)
    {
        switch (type) {
        case Info::ResourceTypeMainFrame: // the program's own navigation, or a link
            return url.isLocalFile() ? LocalPageScheme::urlForPath(path) : url;
        case Info::ResourceTypeSubFrame:
        case Info::ResourceTypeObject:
            return LocalPageScheme::frameUrlForPath(path);
        case Info::ResourceTypeFontResource:
            return LocalPageScheme::markedFileUrl(path);
        default:
            return LocalPageScheme::resourceUrlForPath(path);
        }
    }
};

} // namespace

void sandboxProfile(QWebEngineProfile *profile)
{
    QWebEngineSettings *settings = profile->settings();
    // Off: it would grant local pages universal access, so that a script reads any
    // file:// address. The pages' own scheme is no "local" one, so remote pictures and
    // style sheets load without it; it reaches files through the request filter below.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    profile->setUrlRequestInterceptor(new LocalReadFilter(profile));
    // A page never writes a file: a download it starts, by script or by a link, is dropped.
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile,
                     [](QWebEngineDownloadRequest *download) { download->cancel(); });
}

void refusePermissions(QWebEnginePage *page)
{
    QObject::connect(page, &QWebEnginePage::featurePermissionRequested, page,
                     [page](const QUrl &origin, QWebEnginePage::Feature feature) {
                         page->setFeaturePermission(origin, feature, QWebEnginePage::PermissionDeniedByUser);
                     });
    QObject::connect(page, &QWebEnginePage::fileSystemAccessRequested, page,
                     [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
    QObject::connect(page, &QWebEnginePage::registerProtocolHandlerRequested, page,
                     [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
}
