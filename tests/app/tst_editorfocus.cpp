// Typing reaches the editor: after start-up, after opening a document, after every page
// load in the preview (a page that focuses a field of its own among them) and after Undo,
// the keys a user types land in the text, with the focus as the program left it.
#include "formsession.h"
#include "pagescript.h"
#include "platform/browserview.h"
#include "platform/localpagescheme.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

namespace {

constexpr int loadTimeout = 15000;

// Keys typed into the window as the window system delivers them: to whatever has the
// focus.
void typeIntoWindow(Form1 &form, const QString &text)
{
    QWindow *window = form.windowHandle();
    for (const QChar c : text)
        QTest::keyClick(window, Qt::Key(c.toUpper().unicode()), Qt::NoModifier, 0);
}

void shortcut(Form1 &form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

// Runs an action that loads a page into the preview and waits until the engine has shown it.
bool loadsPage(Form1 &form, const std::function<void()> &action)
{
    QSignalSpy finished(form.WebBrowser1, &QWebEngineView::loadFinished);
    action();
    if (!finished.wait(loadTimeout))
        return false;
    QTest::qWait(200); // a page's own focus() runs after its load
    return true;
}

Form1 &startShown(Session &s, const std::optional<QString> &commandLine = std::nullopt)
{
    Form1 &form = s.start(commandLine);
    form.activateWindow();
    QTest::qWaitForWindowActive(&form);
    QTest::qWait(300);
    return form;
}

const QByteArray focusingPage = "<p>page</p><input id=\"auto\" autofocus>"
                                "<input id=\"late\"><script>setTimeout(function () {"
                                " document.getElementById('late').focus(); }, 50);</script>\r\n";

} // namespace

class TestEditorFocus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typingAfterStartUp_data();
    void typingAfterStartUp();
    void typingAfterEachRefresh_data();
    void typingAfterEachRefresh();
    void clickIntoThePreviewStillFocusesIt();
    void tabGoesEditorPreviewButton();
    void anotherCopyComesUpMinimised();
};

void TestEditorFocus::typingAfterStartUp_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::newRow("untitled") << false;
    QTest::newRow("a page that focuses its own fields") << true;
}

void TestEditorFocus::typingAfterStartUp()
{
    QFETCH(bool, withFile);
    Session s;
    const QString page = s.path(QStringLiteral("page.htm"));
    writeBytes(page, focusingPage);
    Form1 &form = startShown(s, withFile ? std::optional<QString>(page) : std::nullopt);
    QVERIFY(QTest::qWaitFor([&] { return !form.WebBrowser1->page()->isLoading(); }, loadTimeout));
    QTest::qWait(300);
    const QString before = form.Text2->text();
    typeIntoWindow(form, QStringLiteral("abc"));
    QCOMPARE(form.Text2->text(), QStringLiteral("abc") + before);
    finishCleanly(s);
}

void TestEditorFocus::typingAfterEachRefresh_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("F4") << QStringLiteral("F4");
    QTest::newRow("real-time refresh") << QStringLiteral("realtime");
    QTest::newRow("Open") << QStringLiteral("open");
    QTest::newRow("New") << QStringLiteral("new");
    QTest::newRow("Undo") << QStringLiteral("undo");
}

void TestEditorFocus::typingAfterEachRefresh()
{
    QFETCH(QString, action);
    Session s;
    const QString page = s.path(QStringLiteral("page.htm"));
    writeBytes(page, focusingPage);
    Form1 &form = startShown(s);
    QVERIFY(QTest::qWaitFor([&] { return !form.WebBrowser1->page()->isLoading(); }, loadTimeout));
    form.Text2->setText(QString::fromLatin1(focusingPage.trimmed()));

    if (action == QLatin1String("F4")) {
        QVERIFY(loadsPage(form, [&] { shortcut(form, Qt::Key_F4); }));
    } else if (action == QLatin1String("realtime")) {
        form.findChild<QCheckBox *>(QStringLiteral("Check1"))->click();
        QVERIFY(loadsPage(form, [&] { typeIntoWindow(form, QStringLiteral("z")); }));
    } else if (action == QLatin1String("open")) {
        s.script.answerMessage(MessageAnswer::No); // the unsaved-changes question
        s.script.answerFile(page);
        QVERIFY(loadsPage(form, [&] { shortcut(form, Qt::Key_O, Qt::ControlModifier); }));
    } else if (action == QLatin1String("new")) {
        s.script.answerMessage(MessageAnswer::No);
        QVERIFY(loadsPage(form, [&] { shortcut(form, Qt::Key_N, Qt::ControlModifier); }));
    } else {
        form.findChild<QCheckBox *>(QStringLiteral("Check1"))->click();
        typeIntoWindow(form, QStringLiteral("q"));
        QVERIFY(loadsPage(form, [&] { shortcut(form, Qt::Key_Z, Qt::ControlModifier); }));
    }
    const QString before = form.Text2->text();
    const int caret = form.Text2->selStart();
    typeIntoWindow(form, QStringLiteral("xy"));
    QCOMPARE(form.Text2->text(), QString(before).insert(caret, QStringLiteral("xy")));
    finishCleanly(s);
}

void TestEditorFocus::clickIntoThePreviewStillFocusesIt()
{
    Session s;
    Form1 &form = startShown(s);
    QVERIFY(loadsPage(form, [&] { form.WebBrowser1->navigate(QStringLiteral("about:<input id=\"f\" autofocus>")); }));
    QWidget *pageWidget = form.WebBrowser1->focusProxy() ? form.WebBrowser1->focusProxy() : form.WebBrowser1;
    QTest::mouseClick(pageWidget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 12));
    QTRY_VERIFY_WITH_TIMEOUT(form.WebBrowser1->isAncestorOf(QApplication::focusWidget()) ||
                                 QApplication::focusWidget() == form.WebBrowser1,
                             loadTimeout);
    const QString before = form.Text2->text();
    typeIntoWindow(form, QStringLiteral("k"));
    QTRY_COMPARE_WITH_TIMEOUT(
        evalJs(*form.WebBrowser1, QStringLiteral("document.getElementById('f').value")).toString(), QStringLiteral("k"),
        loadTimeout);
    QCOMPARE(form.Text2->text(), before);
    finishCleanly(s);
}

// Reading order: the editor on the left, the preview on the right, the display button
// under the preview. The engine makes its focus widget late, after the button exists.
void TestEditorFocus::tabGoesEditorPreviewButton()
{
    Session s;
    Form1 &form = startShown(s);
    QVERIFY(loadsPage(form, [&] { shortcut(form, Qt::Key_F4); }));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form.Text2));
    const auto inPreview = [&] {
        QWidget *w = QApplication::focusWidget();
        return w == form.WebBrowser1 || form.WebBrowser1->isAncestorOf(w);
    };
    shortcut(form, Qt::Key_Tab, Qt::ControlModifier); // the editor types Tab itself
    QTRY_VERIFY(inPreview());
    shortcut(form, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form.Command7));
    shortcut(form, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(inPreview());
    shortcut(form, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form.Text2));
    finishCleanly(s);
}

// A window minimised before it is on the screen comes up normal under window managers:
// the copy is shown first, then minimised.
void TestEditorFocus::anotherCopyComesUpMinimised()
{
    Session s;
    s.startMinimized = true;
    bool shownNormal = false;
    s.onProgress = [&](Form1 &form, const QString &) {
        shownNormal = shownNormal || (form.isVisible() && !form.isMinimized());
    };
    Form1 &form = s.start();
    QVERIFY(shownNormal);
    QVERIFY(form.isMinimized());
    QVERIFY(form.isVisible());
    finishCleanly(s);
}

int main(int argc, char *argv[])
{
    LocalPageScheme::registerScheme();
    QApplication app(argc, argv);
    TestEditorFocus test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_editorfocus.moc"
