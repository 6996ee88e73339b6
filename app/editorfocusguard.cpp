/*
 * Installs an application-wide event filter that gives the focus back to the editor when the
 * preview takes it on its own. A mouse press inside the preview, or focus arriving there by mouse,
 * Tab, Backtab or shortcut, marks the preview as chosen. Focus landing elsewhere in the same
 * window clears that mark. Any other focus arrival in the preview, while unmarked, queues a call
 * that refocuses the editor; the filter never consumes an event.
 */
#include "app/editorfocusguard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

namespace {

class EditorFocusGuard : public QObject {
public:
    // Parented to the preview, the guard is deleted along with it, so the bare new in
    // keepTypingInEditor needs no other owner.
    EditorFocusGuard(QWidget *preview, QWidget *editor)
        : QObject(preview)
        , m_preview(preview)
        , m_editor(editor)
    {
        // The engine gives the page's widget the focus itself, and that widget is made
        // anew for each renderer: only the application sees every one of them.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::FocusIn && type != QEvent::MouseButtonPress)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !m_preview || !m_editor)
            return false;
        const bool inPreview = widget == m_preview || m_preview->isAncestorOf(widget);
        if (type == QEvent::MouseButtonPress) {
            if (inPreview)
                m_userChosePreview = true;
            return false;
        }
        if (!inPreview) {
            // Focus moving into another window, such as a dialog, leaves the mark as it was.
            if (widget->window() == m_preview->window())
                m_userChosePreview = false;
            return false;
        }
        switch (static_cast<QFocusEvent *>(event)->reason()) {
        case Qt::MouseFocusReason:
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            m_userChosePreview = true;
            return false;
        default:
            break;
        }
        // Queued so the refocus runs after the engine's own focus change; the weak pointer skips
        // the call if the editor is gone by then.
        if (!m_userChosePreview) {
            // After the engine is done handing the focus over.
            QMetaObject::invokeMethod(
                this,
                [editor = m_editor] {
                    if (editor)
                        editor->setFocus(Qt::OtherFocusReason);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<QWidget> m_preview;
    QPointer<QWidget> m_editor;
    bool m_userChosePreview = false;
};

} // namespace

void keepTypingInEditor(QWidget *preview, QWidget *editor)
{
    new EditorFocusGuard(preview, editor);
}
