// The help viewer and the about box as the Help menu opens them: one window each, the
// help pages from the program folder, and the about box's clicks and drop.
#include "dialogdriver.h"
#include "formsession.h"
#include "info/frmabout.h"
#include "info/helpfrm.h"
#include "pagescript.h"
#include "platform/browserview.h"
#include "platform/localpagescheme.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QWebEngineHistory>

#include <memory>
#include <optional>

namespace {

// Milliseconds allowed for each page load, script evaluation and wait in this file.
constexpr int loadTimeout = 15000;

// Evaluates document.title in the page and waits up to loadTimeout for the result.
QString pageTitle(BrowserView &view)
{
    return evalJs(view, QStringLiteral("document.title"), loadTimeout).toString();
}

// The centre of the element with id "next" in the view's coordinates. Any result other than two
// numbers gives QPoint(), the view's top-left corner.
QPoint linkCentre(BrowserView &view)
{
    const QVariantList xy =
        evalJs(view,
               QStringLiteral("(function(){ var r = document.getElementById('next')"
                              ".getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()"),
               loadTimeout)
            .toList();
    return xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt()) : QPoint();
}

bool loads(BrowserView &view, const std::function<void()> &navigate)
{
    // The spy is created before navigate runs, so a load that finishes at once is still caught.
    QSignalSpy finished(&view, &QWebEngineView::loadFinished);
    navigate();
    // True only when a load finishes within the timeout and the last load reported success.
    return finished.wait(loadTimeout) && finished.last().at(0).toBool();
}

// Only visible windows count, so a window that has been closed is no longer listed.
template <class Window>
QList<Window *> openWindows()
{
    QList<Window *> found;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(w); window && window->isVisible())
            found << window;
    }
    return found;
}

// help.htm links to files.htm through the element with id "next". The two titles tell the pages
// apart.
void writePages(const Session &s)
{
    QDir().mkpath(s.program(QStringLiteral("help")));
    writeBytes(s.program(QStringLiteral("help/help.htm")),
               "<meta charset=\"UTF-8\"><title>目次</title><a id=\"next\" href=\"files.htm\">ファイル</a>");
    writeBytes(s.program(QStringLiteral("help/files.htm")), "<meta charset=\"UTF-8\"><title>ファイル</title>");
}

// A click as the about box reacts to it.
void clickLabel(QLabel *label)
{
    QTest::mouseClick(label, Qt::LeftButton);
}

} // namespace

class HelpWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void helpShowsThePagesOnce();
    void missingHelpSaysSoAndCloses();
    void aboutBoxReactsAsDesigned();
};

// F1 opens the contents page. Back (Command2) does nothing while there is no history, and after a
// clicked link it returns to the contents. Command1 returns to the contents from any page.
void HelpWindowsTest::helpShowsThePagesOnce()
{
    Session s;
    writePages(s);
    Form1 &f = s.start();
    QVERIFY(f.menu.help.mokuji->isEnabled());
    QCOMPARE(f.menu.help.mokuji->shortcut(), QKeySequence(Qt::Key_F1));
    f.menu.help.mokuji->trigger();
    QCOMPARE(openWindows<helpfrm>().size(), 1);
    helpfrm *help = openWindows<helpfrm>().first();
    QCOMPARE(help->windowTitle(), QStringLiteral("HELP"));
    QCOMPARE(child<QPushButton>(*help, "Command1")->text(), QStringLiteral("目次"));
    QCOMPARE(child<QPushButton>(*help, "Command2")->text(), QStringLiteral("戻る"));
    QVERIFY(QTest::qWaitFor([&] { return pageTitle(*help->WebBrowser1) == QStringLiteral("目次"); }, loadTimeout));
    QVERIFY(help->Command1->x() < help->Command2->x());
    QVERIFY(help->WebBrowser1->y() >= help->Command1->geometry().bottom());

    // Nothing to go back to yet: nothing happens, nothing is said.
    QTest::mouseClick(help->Command2, Qt::LeftButton);
    QCOMPARE(pageTitle(*help->WebBrowser1), QStringLiteral("目次"));

    // A link clicked as a user clicks it, so the history keeps the step.
    QVERIFY(loads(*help->WebBrowser1, [&] {
        // Sent to the view's focus proxy at the link's centre, like a real mouse click.
        QTest::mouseClick(help->WebBrowser1->focusProxy(), Qt::LeftButton, Qt::NoModifier,
                          linkCentre(*help->WebBrowser1));
    }));
    QCOMPARE(pageTitle(*help->WebBrowser1), QStringLiteral("ファイル"));
    QTest::mouseClick(help->Command2, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(pageTitle(*help->WebBrowser1), QStringLiteral("目次"), loadTimeout);
    QVERIFY(
        loads(*help->WebBrowser1, [&] { help->WebBrowser1->navigate(s.program(QStringLiteral("help/files.htm"))); }));
    QVERIFY(loads(*help->WebBrowser1, [&] { QTest::mouseClick(help->Command1, Qt::LeftButton); }));
    QCOMPARE(pageTitle(*help->WebBrowser1), QStringLiteral("目次"));

    // Asked again: the same window. Closed: the next one is new.
    f.menu.help.mokuji->trigger();
    // Triggering the menu again must not open a second window.
    QCOMPARE(openWindows<helpfrm>(), QList<helpfrm *>{help});
    help->close();
    QTRY_VERIFY(openWindows<helpfrm>().isEmpty());
    f.menu.help.mokuji->trigger();
    QCOMPARE(openWindows<helpfrm>().size(), 1);
    QVERIFY(s.script.unexpected().isEmpty());
    finishCleanly(s);
}

// No help pages are written here, so the viewer reports the missing file with an Ok-only message
// and closes.
void HelpWindowsTest::missingHelpSaysSoAndCloses()
{
    Session s;
    Form1 &f = s.start();
    s.script.answerMessage(MessageAnswer::Ok);
    f.menu.help.mokuji->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!s.script.askedOf(QStringLiteral("message")).isEmpty(), loadTimeout);
    const auto said = s.script.askedOf(QStringLiteral("message")).first();
    QCOMPARE(said.text, QStringLiteral("ヘルプファイルがありません"));
    QCOMPARE(said.buttons, MessageButtons::Ok);
    QTRY_VERIFY(openWindows<helpfrm>().isEmpty());
    finishCleanly(s);
}

// Each label of the about box reacts in its own way: to clicks, to a drag and drop, or by closing
// the box.
void HelpWindowsTest::aboutBoxReactsAsDesigned()
{
    Session s;
    Form1 &f = s.start();
    f.menu.help.version->trigger();
    QCOMPARE(openWindows<frmAbout>().size(), 1);
    frmAbout *about = openWindows<frmAbout>().first();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(about->windowTitle(), QStringLiteral("バージョン情報"));
    QCOMPARE(about->lblTitle->text(), QStringLiteral("Velquin"));
    QCOMPARE(about->Label1->text(), QStringLiteral("Velquin"));
    // 40 twips come to 3 pixels here. At the same rate, the 100-twip steps below come to 7 pixels.
    QCOMPARE(about->lblTitle->pos() - about->Label1->pos(), QPoint(3, 3)); // 40 twips
    QCOMPARE(about->lblVersion->text(), QStringLiteral("Ver. 4.5.2"));
    QCOMPARE(about->Label2->text(), QStringLiteral("OK"));
    QCOMPARE(about->Image1->size(), QSize(32, 32));
    f.menu.help.version->trigger();
    QCOMPARE(openWindows<frmAbout>(), QList<frmAbout *>{about});

    // The contact line: white after odd clicks, blue after even ones.
    const auto background = [about] { return about->Label4->palette().color(QPalette::Window); };
    // Odd click counts give white and even ones blue: 1 white, 2 blue, 3 white, 4 blue.
    for (int clicks = 1; clicks <= 4; ++clicks) {
        clickLabel(about->Label4);
        QCOMPARE(background(), clicks % 2 ? QColor(255, 255, 255) : QColor(0, 0, 255));
    }

    // The author line: ten steps of 100 twips up and left, off the screen if need be.
    about->move(0, 0);
    const QPoint before = about->pos();
    clickLabel(about->Label3);
    // Waited for, since the move may take more than one pass of the event loop.
    QTRY_COMPARE(about->pos(), before - QPoint(70, 70));

    // The logo dropped on "OK": it edges 100 twips to the left, once it can.
    const int okLeft = about->Label2->x();
    QMimeData logo;
    logo.setData(QStringLiteral("application/x-velquin-about-logo"), QByteArray());
    // Only data in the about box's own format is accepted on "OK"; the plain-text drop below
    // leaves "OK" where it is.
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &logo, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(about->Label2, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &logo, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(about->Label2, &drop);
    QCOMPARE(about->Label2->x(), okLeft - 7);
    QMimeData other;
    other.setText(QStringLiteral("text"));
    QDropEvent stranger(QPointF(5, 5), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(about->Label2, &stranger);
    QCOMPARE(about->Label2->x(), okLeft - 7);

    // "OK" slides the box away and closes it, however the window manager places it.
    clickLabel(about->Label2);
    QTRY_VERIFY(openWindows<frmAbout>().isEmpty());
    f.menu.help.version->trigger();
    QCOMPARE(openWindows<frmAbout>().size(), 1);
    QVERIFY(openWindows<frmAbout>().first() != nullptr);
    finishCleanly(s);
}

int main(int argc, char *argv[])
{
    LocalPageScheme::registerScheme();
    QApplication app(argc, argv);
    HelpWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_helpwindows.moc"
