#include "platform/browserview.h"

#include "platform/localpagescheme.h"
#include "platform/pagesandbox.h"
#include "platform/textencoding.h"

#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include <utility>

namespace {

// One profile for every pane, so one handler serves the local pages of all of them.
struct SharedEngine {
    QWebEngineProfile *profile;
    LocalPageSchemeHandler *handler;
};

SharedEngine sharedEngine()
{
    static QPointer<QWebEngineProfile> profile;
    static QPointer<LocalPageSchemeHandler> handler;
    if (!profile) {
        profile = new QWebEngineProfile(qApp); // off the record: a preview keeps nothing
        handler = new LocalPageSchemeHandler(profile);
        profile->installUrlSchemeHandler(LocalPageScheme::name, handler);
        QWebEngineSettings *settings = profile->settings();
        // Pages that declare no charset decode as the editor saves by default.
        settings->setDefaultTextEncoding(QString::fromLatin1(systemCharsetName()));
        // Lets window.open reach createWindow, where it is refused and reported.
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
        sandboxProfile(profile);
    }
    return {profile, handler};
}

// A preview never opens windows: links with a target, window.open and the like are
// dropped and the pane keeps its page.
class NoWindowsPage : public QWebEnginePage {
public:
    NoWindowsPage(QWebEngineProfile *profile, BrowserView *view)
        : QWebEnginePage(profile, view)
        , m_view(view)
    {}

protected:
    QWebEnginePage *createWindow(WebWindowType) override
    {
        // Queued: the engine is in the middle of opening the window.
        QMetaObject::invokeMethod(m_view, &BrowserView::newWindowRefused, Qt::QueuedConnection);
        return nullptr;
    }

private:
    BrowserView *m_view;
};

bool sameTarget(const QUrl &a, const QUrl &b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.path(QUrl::FullyDecoded) == b.path(QUrl::FullyDecoded);
}

} // namespace

BrowserView::BrowserView(QWidget *parent)
    : QWebEngineView(parent)
    , m_handler(sharedEngine().handler)
{
    auto *noWindows = new NoWindowsPage(sharedEngine().profile, this);
    setPage(noWindows);
    refusePermissions(noWindows);
    connect(noWindows, &QWebEnginePage::loadingChanged, this, &BrowserView::onLoadingChanged);
    const auto engineFree = [this] {
        m_loading = false;
        if (m_waiting)
            showWaitingText();
    };
    connect(noWindows, &QWebEnginePage::loadFinished, this, engineFree);
    // A renderer that died mid-load reports no end of it; the next text must still show.
    connect(noWindows, &QWebEnginePage::renderProcessTerminated, this, engineFree);
    for (QWidget *w = previousInFocusChain(); w != this; w = w->previousInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && !isAncestorOf(w)) {
            m_tabStopBefore = w;
            break;
        }
    }
}

void BrowserView::setPaneName(const QString &name)
{
    setAccessibleName(name);
    for (QWidget *inner : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        inner->setAccessibleName(name);
}

bool BrowserView::event(QEvent *event)
{
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType()) {
            child->installEventFilter(this); // once: a second install moves it to the front
            if (event->type() == QEvent::ChildPolished) {
                static_cast<QWidget *>(child)->setAccessibleName(accessibleName());
                keepTabPlace(static_cast<QWidget *>(child));
            }
        }
    }
    return QWebEngineView::event(event);
}

// The engine makes the widget that holds the page's focus long after the window's other
// controls, and Qt then moves the view (whose focus it forwards) next to it, at the end of
// the Tab order. Both go back right after the stop that came before the pane when it was
// made. Qt orders only widgets that take the focus, so the view takes it for the move.
void BrowserView::keepTabPlace(QWidget *focusWidget)
{
    if (!m_tabStopBefore)
        return;
    // Setting the view's policy sets its focus proxy's too: both are put back.
    const Qt::FocusPolicy own = focusPolicy();
    const Qt::FocusPolicy inner = focusWidget->focusPolicy();
    setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(m_tabStopBefore, this);
    QWidget::setTabOrder(this, focusWidget);
    setFocusPolicy(own);
    focusWidget->setFocusPolicy(inner);
}

// The pane is one Tab stop: Tab and Shift+Tab leave it for the window's next or previous
// control instead of walking the page's links, which would trap the keyboard in it.
bool BrowserView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && modifiers == Qt::NoModifier) {
            if (event->type() == QEvent::KeyPress)
                focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            event->accept();
            return true;
        }
    }
    return QWebEngineView::eventFilter(watched, event);
}

void BrowserView::navigate(const QString &address)
{
    static const QLatin1String about("about:");
    if (address.startsWith(about, Qt::CaseInsensitive)) {
        const QString html = address.mid(about.size());
        if (html.compare(QLatin1String("blank"), Qt::CaseInsensitive) == 0)
            loadAddress(QUrl(QStringLiteral("about:blank")), address);
        else // served from memory: setHtml would stop at 2 MB; stray bytes go as themselves
            loadAddress(m_handler->addMemoryPage(
                            encodeText(html, TextEncoding::System, Unencodable::AsCharacterReference).bytes, "UTF-8"),
                        address);
        return;
    }
    m_handler->setPage(address, {});
    loadAddress(LocalPageScheme::urlForPath(address), address);
}

void BrowserView::navigateFile(const QString &path, const QByteArray &charset)
{
    m_handler->setPage(path, charset);
    loadAddress(LocalPageScheme::urlForPath(path), path);
}

void BrowserView::navigateFileContent(const QString &path, const QByteArray &content, const QByteArray &charset)
{
    m_handler->setPageContent(path, content, charset);
    loadAddress(LocalPageScheme::urlForPath(path), path);
}

void BrowserView::navigateFileText(const QString &path, const SharedText &text, TextEncoding encoding)
{
    m_handler->setPageText(path, text, encoding, charsetName(encoding));
    loadAddress(LocalPageScheme::urlForPath(path), path);
}

void BrowserView::navigateFileTextWhenFree(const QString &path, const SharedText &text, TextEncoding encoding)
{
    m_waiting = WaitingText{path, text, encoding};
    // Only a load of this same page is waited for; another page gives way at once.
    if (!m_loading || m_lastAddress != path)
        showWaitingText();
}

void BrowserView::showWaitingText()
{
    const WaitingText waiting = *std::exchange(m_waiting, std::nullopt);
    navigateFileText(waiting.path, waiting.text, waiting.encoding);
}

void BrowserView::goBack()
{
    if (history()->canGoBack())
        back();
}

void BrowserView::printPage(QPrinter *printer)
{
    print(printer);
}

void BrowserView::loadAddress(const QUrl &url, const QString &address)
{
    m_waiting.reset(); // this load shows something newer than the text that waited
    m_loading = true;
    m_lastAddress = address;
    m_lastUrl = url;
    load(url);
}

void BrowserView::onLoadingChanged(const QWebEngineLoadingInfo &info)
{
    // Only a real failure: a load cut short by the next navigation reports "stopped".
    if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus)
        return;
    if (sameTarget(info.url(), m_lastUrl)) {
        Q_EMIT navigationFailed(m_lastAddress);
        return;
    }
    // A link followed in the page, or a step back in the history.
    const QString path = LocalPageScheme::pathForUrl(info.url());
    Q_EMIT navigationFailed(path.isEmpty() ? info.url().toString() : path);
}
