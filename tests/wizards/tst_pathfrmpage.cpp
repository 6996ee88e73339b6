/*
 * Drives the path chooser through runChooser and checks that ticking Check1 previews an HTML file
 * in a browser view, and that the view is only created when the first page is selected. A text
 * file name switches the dialog to the text preview, and returning to a page brings back the same
 * view. initTestCase builds the fixture files and adds a page that declares no encoding. The
 * scripted run ends with Command2, and the test then checks the chosen path and that no unexpected
 * requests were made.
 */
#include "chooserfixture.h"
#include "platform/browserview.h"
#include "platform/localpagescheme.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>

#include <memory>
#include <optional>

namespace {

// In milliseconds. Shared by page loads, script answers and the QTRY polling below.
constexpr int loadTimeout = 15000;

QString textOfElement(BrowserView &view, const QString &id)
{
    // Held in a shared pointer because the callback keeps its own copy and may still fire after a
    // timeout has returned. An empty optional means "no answer yet", which is distinct from an
    // empty text.
    auto result = std::make_shared<std::optional<QString>>();
    view.page()->runJavaScript(
        QStringLiteral("(function(){ var e = document.getElementById('%1'); return e ? e.textContent : ''; })()")
            .arg(id),
        [result](const QVariant &value) { *result = value.toString(); });
    // qWaitFor keeps the event loop running so the asynchronous script answer can arrive. A
    // missing element yields '' from the script itself. On timeout a marker text is returned, so
    // the caller's comparison fails with a readable value.
    if (!QTest::qWaitFor([&] { return result->has_value(); }, loadTimeout))
        return QStringLiteral("<no answer from the page>");
    return **result;
}

// isHidden looks only at the widget itself, so this still works while the parent dialog's state
// changes. A missing child counts as not shown.
bool shown(QDialog &d, const char *name)
{
    QWidget *view = d.findChild<QWidget *>(QLatin1String(name));
    return view && !view->isHidden();
}

// Selects a file and, for a page, waits until the preview has loaded it.
void select(QDialog &d, const QString &name, QSignalSpy *loaded = nullptr)
{
    // A failed QVERIFY here returns only from this helper, so the caller goes on with whatever
    // item was current before.
    auto *list = child<QListWidget>(d, "File1");
    const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(name));
    list->setCurrentItem(found.first());
    if (loaded)
        QVERIFY(loaded->wait(loadTimeout));
}

} // namespace

class TestPathFrmPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pagesArePreviewedInTheBrowser();

private:
    // Supplies m_files.site for extra files and m_files.document, the path the browser is expected
    // to open.
    ChooserFixture m_files;
};

void TestPathFrmPage::initTestCase()
{
    // The site must be built before the extra page is written into it.
    QVERIFY(m_files.build());
    // Shift_JIS with no declaration of its own: the preview recognises it.
    QVERIFY(ChooserFixture::write(m_files.site + "/sjis.html", "<p id=\"t\">\x82\xa0\x8a\xbf\x8e\x9a</p>"));
}

void TestPathFrmPage::pagesArePreviewedInTheBrowser()
{
    const ChooserRun run = runChooser(m_files.document, QString(), [&](QDialog &d) {
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Check1 turns the preview on. Unticking it later hides the browser again.
        child<QCheckBox>(d, "Check1")->click();
        QVERIFY(!d.findChild<BrowserView *>("PreWeb")); // no engine until a page is shown

        // The first page preview brings the browser, so watch the view it creates.
        auto *list = child<QListWidget>(d, "File1");
        // Uses setCurrentItem instead of select(): no spy can watch the view yet, because this
        // selection is what creates it.
        list->setCurrentItem(list->findItems(QStringLiteral("index.htm"), Qt::MatchExactly).value(0));
        auto *web = d.findChild<BrowserView *>("PreWeb");
        QVERIFY(web);
        QVERIFY(shown(d, "PreWeb") && !shown(d, "PreImg") && !shown(d, "PreTxt"));
        // The address is already set even though the load may not have finished.
        QCOMPARE(web->lastAddress(), m_files.document);
        // Re-runs textOfElement until it reads "index", because the first load finishes
        // asynchronously.
        QTRY_COMPARE_WITH_TIMEOUT(textOfElement(*web, "t"), QStringLiteral("index"), loadTimeout);

        // Made after the first load has finished, so only the next loadFinished counts.
        QSignalSpy loaded(web, &QWebEngineView::loadFinished);
        select(d, "sjis.html", &loaded);
        // The page has no charset declaration, so this passes only if the preview chose the
        // encoding itself.
        QCOMPARE(textOfElement(*web, "t"), QStringLiteral("あ漢字"));

        // Upper case is no page: text, and the browser steps aside.
        select(d, "PAGE.HTM");
        // No load spy is passed: the text preview does not go through the browser.
        QVERIFY(!shown(d, "PreWeb") && shown(d, "PreTxt"));
        select(d, "index.htm");
        QVERIFY(shown(d, "PreWeb") && !shown(d, "PreTxt"));
        // Returning to a page reuses the view made earlier instead of creating a second one.
        QCOMPARE(d.findChildren<BrowserView *>().size(), 1);

        child<QCheckBox>(d, "Check1")->click();
        // The browser hides even though a page is still selected.
        QVERIFY(!shown(d, "PreWeb"));
        child<QPushButton>(d, "Command2")->click();
    });
    // A failed check inside the lambda only leaves the lambda, so the failure is picked up here.
    QVERIFY(!QTest::currentTestFailed());
    // Command2 gives the default path, not any of the files that were previewed.
    QCOMPARE(run.chosenPath, QStringLiteral("default/default.gif"));
    QCOMPARE(run.unexpected, QStringList());
}

// main is written by hand rather than with QTEST_MAIN, so that registration can come before the
// QApplication is built.
int main(int argc, char *argv[])
{
    LocalPageScheme::registerScheme(); // the engine takes schemes only before it starts
    QApplication app(argc, argv);
    TestPathFrmPage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pathfrmpage.moc"
