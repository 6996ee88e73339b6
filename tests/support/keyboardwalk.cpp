/*
 * Walks a window with real Tab and Shift+Tab presses and reports what a keyboard or screen-reader
 * user would meet, one text line per problem. keyboardProblems shows and activates the window,
 * collects its tab stops, and checks their accessible names. It then presses Tab through step,
 * which reads from a FocusLog every widget that got the focus on that press. From this forward
 * walk it checks the return to the start, repeats, missed stops and leftward moves along a row,
 * then presses Shift+Tab and compares that walk with the forward one reversed. The FocusLog
 * filters the events of the whole application, and only while the walk lasts.
 */
#include "keyboardwalk.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <memory>

namespace {

// A widget without an object name is named by its class, and a null pointer by "(nothing)", so
// every problem line names something.
QString nameOf(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("(nothing)");
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QString spokenName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    // Trimmed, so a name made only of spaces counts as no name.
    return accessible ? accessible->text(QAccessible::Name).trimmed() : QString();
}

// Enabled, shown and reachable with Tab; a widget that hands its focus to another counts
// as that other one. Of a group of option buttons only the chosen one is a stop: the arrow
// keys move within the group.
QList<QWidget *> tabStops(QWidget &window)
{
    QList<QWidget *> stops;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        // Widgets of other top-level windows, widgets whose focus goes to a proxy, and hidden or
        // disabled ones are left out. isVisibleTo also leaves out a widget hidden through one of
        // its parents. The focus policy is tested for its TabFocus bit, which StrongFocus and
        // WheelFocus also carry.
        if (widget->window() != &window || widget->focusProxy() || !widget->isEnabled() ||
            !widget->isVisibleTo(&window) || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        const auto *option = qobject_cast<QRadioButton *>(widget);
        if (option && !option->isChecked())
            continue;
        stops << widget;
    }
    return stops;
}

bool typesTab(const QWidget *widget)
{
    // A read-only text box, or one set to move the focus on Tab, does not type Tab.
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->tabChangesFocus() && !plain->isReadOnly();
    if (const auto *rich = qobject_cast<const QTextEdit *>(widget))
        return !rich->tabChangesFocus() && !rich->isReadOnly();
    return false;
}

// Each widget of the window that gets the focus, in order, however briefly it keeps it.
class FocusLog : public QObject {
public:
    explicit FocusLog(QWidget &window)
        : m_window(window)
    {
        // Filtering at the application rather than on the window sees the focus arriving at any
        // inner widget, such as a browser engine's focus holder.
        qApp->installEventFilter(this);
    }
    ~FocusLog() override { qApp->removeEventFilter(this); }
    // Taking empties the log, so each press returns only the widgets it reached.
    QList<QWidget *> take() { return std::exchange(m_seen, {}); }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && object->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(object);
            if (widget->window() == &m_window)
                m_seen << widget;
        }
        // Returns false, so the focus event still reaches the widget.
        return false;
    }

private:
    QWidget &m_window;
    QList<QWidget *> m_seen;
};

QRect placeOf(const QWidget *widget, const QWidget &window)
{
    // Mapping into the window's coordinates lets widgets with different parents be compared in the
    // row check.
    return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
}

// One press of the key (Tab or Backtab) to the focused control, as the window system
// delivers it; where that control types Tab and the window is no dialog, Ctrl is held.
// Returns the controls that got the focus on the way.
QList<QWidget *> step(QWidget &window, FocusLog &log, Qt::Key key, QStringList &problems)
{
    // With nothing focused no key can be sent; the empty result is reported by the caller as Tab
    // not leaving the control.
    QWidget *from = QApplication::focusWidget();
    if (!from)
        return {};
    Qt::KeyboardModifiers modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    const bool dialog = qobject_cast<QDialog *>(&window) != nullptr;
    // Ctrl is added even in a dialog, after the problem is recorded, so the walk can still go on
    // past the text box.
    if (typesTab(from)) {
        if (dialog)
            problems << QStringLiteral("%1: Tab is typed into %2").arg(nameOf(&window), nameOf(from));
        modifiers |= Qt::ControlModifier;
    }
    QTest::keyClick(from, key, modifiers);
    // Processing events here delivers the focus changes this press caused before the log is read.
    QCoreApplication::processEvents();
    return log.take();
}

} // namespace

QStringList keyboardProblems(QWidget &window)
{
    QStringList problems;
    window.show();
    window.activateWindow();
    // An inactive window cannot take key presses, so this one problem is returned alone.
    if (!QTest::qWaitForWindowActive(&window))
        return {QStringLiteral("%1: never became active").arg(nameOf(&window))};

    const QList<QWidget *> stops = tabStops(window);
    QSet<QString> inputNames;
    for (QWidget *widget : stops) {
        const QString name = spokenName(widget);
        // A nameless widget is reported and then kept out of the duplicate check.
        if (name.isEmpty()) {
            problems << QStringLiteral("%1: %2 has no spoken name").arg(nameOf(&window), nameOf(widget));
            continue;
        }
        // Buttons need a name but may share one, as their captions tell them apart.
        if (qobject_cast<QAbstractButton *>(widget))
            continue;
        if (inputNames.contains(name))
            problems << QStringLiteral("%1: %2 shares its name \"%3\"").arg(nameOf(&window), nameOf(widget), name);
        // The name is inserted after the check, so the second and every later widget with the same
        // name is reported.
        inputNames.insert(name);
    }

    const auto focusInside = [&window] {
        return QApplication::focusWidget() && QApplication::focusWidget()->window() == &window;
    };
    // Waits up to 1000 ms for the focus to land inside the window; the start is read afterwards.
    QTest::qWaitFor(focusInside, 1000);
    QWidget *start = QApplication::focusWidget();
    if (!focusInside())
        return problems << QStringLiteral("%1: nothing has the focus when it opens").arg(nameOf(&window));

    FocusLog log(window);
    // Twice the stops plus four bounds the walk: with 5 stops, at most 14 presses. That is enough
    // to go round once with room to spare, and it ends a walk that never comes back.
    const int most = 2 * int(stops.size()) + 4;
    QList<QWidget *> forward;
    for (int press = 0; press < most; ++press) {
        const QList<QWidget *> reached = step(window, log, Qt::Key_Tab, problems);
        // An empty list means no widget of the window got the focus on this press: the focus
        // stayed where it was or left the window.
        if (reached.isEmpty()) {
            problems << QStringLiteral("%1: Tab does not leave %2")
                            .arg(nameOf(&window), nameOf(QApplication::focusWidget()));
            break;
        }
        // One press may reach several widgets, all logged in order.
        forward << reached;
        // Stopping at the start makes the start the last entry of forward when Tab comes back.
        if (QApplication::focusWidget() == start)
            break;
    }
    if (QApplication::focusWidget() != start)
        problems << QStringLiteral("%1: Tab never comes back to %2").arg(nameOf(&window), nameOf(start));

    QSet<QWidget *> once;
    for (QWidget *widget : forward) {
        // The start may appear twice, since the walk both begins and ends there.
        if (once.contains(widget) && widget != start)
            problems << QStringLiteral("%1: Tab visits %2 twice").arg(nameOf(&window), nameOf(widget));
        once.insert(widget);
    }
    for (QWidget *widget : stops) {
        if (!once.contains(widget))
            problems << QStringLiteral("%1: Tab never reaches %2").arg(nameOf(&window), nameOf(widget));
    }
    // Along one row (tops level with each other) Tab goes left to right.
    for (qsizetype i = 1; i < forward.size(); ++i) {
        const QRect a = placeOf(forward.at(i - 1), window);
        const QRect b = placeOf(forward.at(i), window);
        const int level = std::min(a.height(), b.height()) / 2;
        // Tops within half the smaller height count as one row. Example: a with top 10 and height
        // 20, b with top 14 and height 20: the level is 10 and |10 - 14| = 4, so they share a row;
        // if b's right edge is 40 and a's left edge is 100, Tab went back left.
        if (std::abs(a.top() - b.top()) <= level && b.right() < a.left())
            problems << QStringLiteral("%1: Tab goes back left from %2 to %3")
                            .arg(nameOf(&window), nameOf(forward.at(i - 1)), nameOf(forward.at(i)));
    }

    // Shift+Tab: the same controls, the other way round.
    QList<QWidget *> backward;
    // At most as many presses as the forward walk reached; the loop stops once the start is
    // reached.
    for (qsizetype press = 0; press < forward.size() && !backward.contains(start); ++press)
        backward << step(window, log, Qt::Key_Backtab, problems);
    // The forward walk without its last entry (the start), reversed, then the start. Example:
    // forward C, D, S gives D, C, S.
    QList<QWidget *> expected(forward.rbegin() + 1, forward.rend());
    expected << start;
    if (backward != expected) {
        QStringList names;
        for (QWidget *widget : backward)
            names << nameOf(widget);
        // The order Shift+Tab actually took is printed, so it can be compared by eye with Tab's.
        problems << QStringLiteral("%1: Shift+Tab goes %2").arg(nameOf(&window), names.join(u' '));
    }
    return problems;
}
