#pragma once

#include "platform/sharedtext.h"
#include "platform/textencoding.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWebEngineView>

#include <optional>

class QPrinter;
class QWebEngineLoadingInfo;
class LocalPageSchemeHandler;

// The preview browser: shows a local file as HTML whatever its extension, "about:"
// followed by HTML text as a page of its own, and "about:blank". New windows are refused.
class BrowserView : public QWebEngineView {
    Q_OBJECT
public:
    explicit BrowserView(QWidget *parent = nullptr);

    // An address as text: a local file path, "about:" + HTML, or "about:blank".
    void navigate(const QString &address);
    // A local file shown as HTML decoded with this charset.
    void navigateFile(const QString &path, const QByteArray &charset);
    // These bytes shown at the file's address, so relative addresses still resolve from
    // its folder (used when the file itself could not be written).
    void navigateFileContent(const QString &path, const QByteArray &content, const QByteArray &charset);
    // This text shown at the file's address, encoded in the file's encoding with CR LF
    // appended, as the file would hold it; nothing is read from or written to the disk.
    void navigateFileText(const QString &path, const SharedText &text, TextEncoding encoding);
    void navigateFileText(const QString &path, const QString &text, TextEncoding encoding)
    {
        navigateFileText(path, SharedText(text), encoding);
    }
    // The same, at the engine's pace: while a load of this page runs, the text waits for
    // it to end, replacing any text that waited before it. Typing never queues a load per
    // key.
    void navigateFileTextWhenFree(const QString &path, const SharedText &text, TextEncoding encoding);
    void navigateFileTextWhenFree(const QString &path, const QString &text, TextEncoding encoding)
    {
        navigateFileTextWhenFree(path, SharedText(text), encoding);
    }

    void goBack();
    void printPage(QPrinter *printer);

    // The name a screen reader says for the pane, given to the engine's inner widget too
    // (the one that takes the focus; it is made anew for each renderer).
    void setPaneName(const QString &name);

    // The address last asked for, as given.
    QString lastAddress() const { return m_lastAddress; }

Q_SIGNALS:
    void navigationFailed(const QString &address);
    void newWindowRefused();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepTabPlace(QWidget *focusWidget);
    void loadAddress(const QUrl &url, const QString &address);
    void onLoadingChanged(const QWebEngineLoadingInfo &info);
    void showWaitingText();

    LocalPageSchemeHandler *m_handler;
    // The Tab stop before the pane when it was made: the engine's focus widget comes
    // much later and goes right after it, keeping the pane where it was created.
    QPointer<QWidget> m_tabStopBefore;
    QString m_lastAddress;
    QUrl m_lastUrl; // what m_lastAddress was turned into, to recognise its failure
    bool m_loading = false;
    struct WaitingText {
        QString path;
        SharedText text;
        TextEncoding encoding;
    };
    std::optional<WaitingText> m_waiting; // the newest text typed while a load ran
};
