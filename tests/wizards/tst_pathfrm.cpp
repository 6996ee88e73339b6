/*
 * Drives the path-choosing dialog (object name PathFrm) through runChooser against a folder tree
 * that ChooserFixture builds once. The tests check how the dialog's five relation options, seven
 * name boxes, file list, filter entries, size line and previews react. Each test passes runChooser
 * a document path, a previously chosen path and a callback that operates the dialog; the returned
 * ChooserRun gives the path handed over and a list of unexpected entries, which the tests expect
 * to be empty. Widgets are found by object name. Edits and option clicks recompute the link shown
 * on Command2 and select the list's first entry again.
 */
#include "ordinaryuser.h"
#include "chooserfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using Boxes = QList<QPair<int, QString>>; // box number 1 to 7 and its text, typed in this order

QLineEdit *box(QDialog &d, int number)
{
    // Box numbers 1 to 7 map to the object names Text1 to Text7.
    return child<QLineEdit>(d, QStringLiteral("Text%1").arg(number));
}

QString enabledBoxes(QDialog &d)
{
    // The mask reads left to right from box 1: "0110000" means only boxes 2 and 3 are enabled.
    QString mask;
    for (int number = 1; number <= 7; ++number)
        mask += box(d, number)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return mask;
}

QStringList listed(QDialog &d)
{
    return itemsOf(d, QStringLiteral("File1"));
}

void select(QDialog &d, const QString &name)
{
    // Selecting an entry by name updates the size line and, when it is on, the preview.
    pick(d, QStringLiteral("File1"), name);
}

// Shows the dialog, so the list has a layout to double-click in.
void doubleClick(QDialog &d, const QString &name)
{
    // An unshown list has no item geometry, so the dialog is shown and exposed before any position
    // is computed.
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto *list = child<QListWidget>(d, "File1");
    const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
    // Exactly one exact match is required, and the failure message carries the name; a failing
    // QVERIFY returns only from this helper.
    QVERIFY2(found.size() == 1, qPrintable(name));
    // Scrolling brings the item into the viewport, so its centre is a point that can be clicked.
    list->scrollToItem(found.first());
    // A real double-click starts with a click; the view acts only on a pressed item.
    const QPoint where = list->visualItemRect(found.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, where);
}

void type(QDialog &d, const Boxes &boxes)
{
    // Texts are set in list order, so each box change reaches the dialog before the next.
    for (const auto &[number, text] : boxes)
        box(d, number)->setText(text);
}

QString sizeLineOf(const QString &kilobytes)
{
    // Builds the expected Label6 text: a fixed caption, CRLF, then the kilobyte figure and the
    // unit text.
    return QStringLiteral("ﾌｧｲﾙｻｲｽﾞ＝\r\n") + kilobytes + QStringLiteral("ｷﾛﾊﾞｲﾄ");
}

bool previewShown(QDialog &d, const QString &name)
{
    QWidget *view = d.findChild<QWidget *>(name);
    // isHidden is used rather than isVisible because most tests never show the dialog, and
    // isVisible would then be false for every child; a missing widget counts as not shown.
    return view && !view->isHidden();
}

QString shownPreviews(QDialog &d)
{
    // Names are collected in a fixed order and joined by spaces, with an empty string when none is
    // shown, so one comparison checks exactly which previews are up.
    QStringList shown;
    for (const char *name : {"PreWeb", "PreImg", "PreTxt"}) {
        if (previewShown(d, QLatin1String(name)))
            shown << QLatin1String(name);
    }
    return shown.join(QLatin1Char(' '));
}

} // namespace

class TestPathFrm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void openingState();
    void relations_data();
    void relations();
    void buttons_data();
    void buttons();
    void ampersandInAName();
    void doubleClickCopiesTheName_data();
    void doubleClickCopiesTheName();
    void filters_data();
    void filters();
    void sizeLines_data();
    void sizeLines();
    void previews_data();
    void previews();
    void previewFollowsTheRecomputation();
    void unreadableFile();
    void awkwardDocuments_data();
    void awkwardDocuments();

private:
    // Built once in initTestCase and shared by every test; unreadableFile adds a locked folder
    // under its root.
    ChooserFixture m_files;
    QString m_startFolder;
};

void TestPathFrm::initTestCase()
{
    // The fixture is built once for all tests, and the starting working folder is recorded so
    // cleanup can return to it.
    QVERIFY(m_files.build());
    m_startFolder = QDir::currentPath();
}

void TestPathFrm::cleanup()
{
    // awkwardDocuments changes the working folder to resolve relative document paths; without this
    // the change would carry into later rows and tests.
    QDir::setCurrent(m_startFolder);
}

void TestPathFrm::openingState()
{
    // The previous path "previous" must be replaced by whatever the result button hands over.
    const ChooserRun run = runChooser(m_files.document, QStringLiteral("previous"), [&](QDialog &d) {
        QCOMPARE(d.objectName(), QStringLiteral("PathFrm"));
        QCOMPARE(d.windowTitle(), QStringLiteral("パス名"));
        const QStringList options{"Option1", "Option2", "Option3", "Option4", "Option5"};
        const QStringList captions{"同じﾃﾞｨﾚｸﾄﾘ内　　  ﾌｧｲﾙ名：", "下層ﾃﾞｨﾚｸﾄﾘ内　ﾃﾞｨﾚｸﾄﾘ名：",
                                   "上層ﾃﾞｨﾚｸﾄﾘ内　　 ﾌｧｲﾙ名：", "同階層ﾃﾞｨﾚｸﾄﾘ内 ﾃﾞｨﾚｸﾄﾘ名：", "絶対パス"};
        for (int i = 0; i < options.size(); ++i) {
            auto *option = child<QRadioButton>(d, options[i]);
            QCOMPARE(option->text(), captions[i]);
            // Only Option1 starts checked, and all five options start enabled.
            QCOMPARE(option->isChecked(), i == 0);
            QVERIFY(option->isEnabled());
        }
        QCOMPARE(child<QRadioButton>(d, "Option6(0)")->text(), QStringLiteral("すべてのﾌｧｲﾙ"));
        QCOMPARE(child<QRadioButton>(d, "Option6(1)")->text(), QStringLiteral("画像ﾌｧｲﾙ"));
        QCOMPARE(child<QRadioButton>(d, "Option6(2)")->text(), QStringLiteral("HTMLﾌｧｲﾙ"));
        QVERIFY(child<QRadioButton>(d, "Option6(0)")->isChecked());
        QCOMPARE(child<QCheckBox>(d, "Check1")->text(), QStringLiteral("プレビュー"));
        QVERIFY(!child<QCheckBox>(d, "Check1")->isChecked());
        QCOMPARE(shownPreviews(d), QString());
        for (int number = 1; number <= 7; ++number)
            QCOMPARE(box(d, number)->text(), QString());
        // All seven boxes are enabled at opening; the relations test shows that an option click
        // narrows this.
        QCOMPARE(enabledBoxes(d), QStringLiteral("1111111"));
        QCOMPARE(child<QLabel>(d, "Label1")->text(), QStringLiteral("ﾌｧｲﾙ名："));
        QCOMPARE(child<QLabel>(d, "Label3")->text(), QStringLiteral("ﾌｧｲﾙ名："));
        QCOMPARE(child<QLabel>(d, "Label4")->text(),
                 QStringLiteral("ﾌｧｲﾙ一覧からﾀﾞﾌﾞﾙｸﾘｯｸすると、ﾌｧｲﾙ名に入力することが出来ます。"));
        // Label2 shows the document's folder and Label5 its parent.
        QCOMPARE(child<QLabel>(d, "Label2")->text(), QStringLiteral("現在ディレクトリ=") + m_files.site);
        QCOMPARE(child<QLabel>(d, "Label5")->text(), QStringLiteral("上層ディレクトリ=") + m_files.docs);
        // The first file's size, with nothing selected yet.
        QCOMPARE(child<QLabel>(d, "Label6")->text(), sizeLineOf("0.351"));
        auto *list = child<QListWidget>(d, "File1");
        QCOMPARE(listed(d), ChooserFixture::siteFiles());
        QVERIFY(list->isEnabled());
        // No row is current yet, even though Label6 already shows the first file's size.
        QCOMPARE(list->currentRow(), -1);
        QCOMPARE(child<QPushButton>(d, "Cancel")->text(), QStringLiteral("キャンセル"));
        // The result button opens with "default/default.gif" as its caption, and clicking it hands
        // that path over.
        QCOMPARE(child<QPushButton>(d, "Command2")->text(), QStringLiteral("default/default.gif"));
        child<QPushButton>(d, "Command2")->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    });
    // A failing QCOMPARE inside the lambda returns only from the lambda, so the test checks
    // currentTestFailed before relying on the run.
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(run.chosenPath, QStringLiteral("default/default.gif"));
    QCOMPARE(run.asked, 1);
    QCOMPARE(run.unexpected, QStringList());
}

void TestPathFrm::relations_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<Boxes>("boxes");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QStringList>("files"); // empty: the list is disabled

    const QStringList site = ChooserFixture::siteFiles();
    QTest::newRow("same folder") << "Option1" << Boxes{{1, "index.htm"}} << "index.htm"
                                 << "1000000" << site;
    // Option2 joins box 2 and box 3 with a slash and lists only that lower folder's files, with
    // box 3 as the name box.
    QTest::newRow("lower folder") << "Option2" << Boxes{{2, "img"}, {3, "b.jpg"}} << "img/b.jpg"
                                  << "0110000" << QStringList{"b.jpg"};
    // With box 2 empty the slash is still written, giving "/a.htm", and the list is disabled.
    QTest::newRow("lower folder empty: leading slash") << "Option2" << Boxes{{3, "a.htm"}} << "/a.htm"
                                                       << "0110000" << QStringList();
    // A folder that does not exist still yields a composed link but leaves the list disabled.
    QTest::newRow("lower folder that does not exist")
        << "Option2" << Boxes{{2, "nosuch"}, {3, "x.htm"}} << "nosuch/x.htm"
        << "0110000" << QStringList();
    // A folder with no files gives "empty/" with the name box blank, and the list is disabled.
    QTest::newRow("lower folder with no files") << "Option2" << Boxes{{2, "empty"}} << "empty/"
                                                << "0110000" << QStringList();
    // Option3 prefixes "../" to box 4 and lists the parent folder.
    QTest::newRow("upper folder") << "Option3" << Boxes{{4, "up.htm"}} << "../up.htm"
                                  << "0001000" << QStringList{"up.htm"};
    QTest::newRow("sibling folder") << "Option4" << Boxes{{5, "img"}, {6, "x.jpg"}} << "../img/x.jpg"
                                    << "0000110" << QStringList{"x.jpg"};
    // Option4 builds "../", then the folder, a slash and the name, so an empty folder leaves
    // "..//b.gif".
    QTest::newRow("sibling folder empty: two slashes") << "Option4" << Boxes{{6, "b.gif"}} << "..//b.gif"
                                                       << "0000110" << QStringList();
    // Option5 prefixes "http:" to box 7 as typed; with nothing typed the link is just "http:".
    QTest::newRow("absolute address") << "Option5" << Boxes{{7, "//example.com/a.htm"}} << "http://example.com/a.htm"
                                      << "0000001" << QStringList();
    QTest::newRow("absolute address empty") << "Option5" << Boxes{} << "http:"
                                            << "0000001" << QStringList();
}

void TestPathFrm::relations()
{
    QFETCH(QString, option);
    QFETCH(Boxes, boxes);
    QFETCH(QString, link);
    QFETCH(QString, enabled);
    QFETCH(QStringList, files);

    const ChooserRun run = runChooser(m_files.document, QString(), [&](QDialog &d) {
        child<QRadioButton>(d, option)->click();
        type(d, boxes);
        QCOMPARE(child<QPushButton>(d, "Command2")->text(), link);
        QCOMPARE(enabledBoxes(d), enabled);
        auto *list = child<QListWidget>(d, "File1");
        // The list is enabled exactly when it has entries.
        QCOMPARE(list->isEnabled(), !files.isEmpty());
        if (!files.isEmpty()) {
            QCOMPARE(listed(d), files);
            // After the recomputation the first entry is current.
            QCOMPARE(list->currentRow(), 0);
        }
        child<QPushButton>(d, "Command2")->click();
    });
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(run.chosenPath, link);
    QCOMPARE(run.unexpected, QStringList());
}

void TestPathFrm::buttons_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("result button") << "Command2"
                                   << "page.htm";
    QTest::newRow("cancel empties") << "Cancel"
                                    << "";
    QTest::newRow("close box keeps the previous path") << "close"
                                                       << "previous";
    QTest::newRow("escape keeps the previous path") << "escape"
                                                    << "previous";
    // Enter in a name box hands nothing over.
    QTest::newRow("enter then close box") << "enter"
                                          << "previous";
}

void TestPathFrm::buttons()
{
    QFETCH(QString, action);
    QFETCH(QString, chosen);

    const ChooserRun run = runChooser(m_files.document, QStringLiteral("previous"), [&](QDialog &d) {
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Box 1 is filled in every row, so a handed-over "page.htm" proves the result button was
        // used.
        box(d, 1)->setText(QStringLiteral("page.htm"));
        // Each branch must leave the dialog hidden, which is checked after the branches.
        if (action == QLatin1String("close")) {
            d.close();
        } else if (action == QLatin1String("escape")) {
            // Escape is sent to the line edit, and the dialog treats it as closing without handing
            // anything over.
            QTest::keyClick(box(d, 1), Qt::Key_Escape);
        } else if (action == QLatin1String("enter")) {
            box(d, 1)->setFocus();
            // Return in a name box must not close the dialog; the visibility check right after
            // catches it if it does.
            QTest::keyClick(box(d, 1), Qt::Key_Return);
            QVERIFY(d.isVisible());
            d.close();
        } else {
            child<QPushButton>(d, action)->click();
        }
        QVERIFY(!d.isVisible());
    });
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(run.chosenPath, chosen);
}

void TestPathFrm::ampersandInAName()
{
    const ChooserRun run = runChooser(m_files.document, QString(), [&](QDialog &d) {
        box(d, 1)->setText(QStringLiteral("Q&A.htm"));
        // Doubled only for display, so the caption shows the name and no mnemonic.
        QCOMPARE(child<QPushButton>(d, "Command2")->text(), QStringLiteral("Q&&A.htm"));
        child<QPushButton>(d, "Command2")->click();
    });
    QVERIFY(!QTest::currentTestFailed());
    // The path handed over keeps the single ampersand.
    QCOMPARE(run.chosenPath, QStringLiteral("Q&A.htm"));
}

void TestPathFrm::doubleClickCopiesTheName_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<Boxes>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("link");

    // The target is the name box of each option: 1, 3, 4 or 6.
    QTest::newRow("same folder") << "Option1" << Boxes{} << "photo.jpg" << 1 << "photo.jpg";
    QTest::newRow("lower folder") << "Option2" << Boxes{{2, "img"}} << "b.jpg" << 3 << "img/b.jpg";
    QTest::newRow("upper folder") << "Option3" << Boxes{} << "up.htm" << 4 << "../up.htm";
    QTest::newRow("sibling folder") << "Option4" << Boxes{{5, "img"}} << "x.jpg" << 6 << "../img/x.jpg";
}

void TestPathFrm::doubleClickCopiesTheName()
{
    QFETCH(QString, option);
    QFETCH(Boxes, folder);
    QFETCH(QString, file);
    QFETCH(int, target);
    QFETCH(QString, link);

    const ChooserRun run = runChooser(m_files.document, QString(), [&](QDialog &d) {
        child<QRadioButton>(d, option)->click();
        type(d, folder);
        // The folder is typed before the double-click, so the list already shows that folder's
        // files.
        doubleClick(d, file);
        QCOMPARE(box(d, target)->text(), file);
        QCOMPARE(child<QPushButton>(d, "Command2")->text(), link);
        // The recomputation selects the first entry again.
        QCOMPARE(child<QListWidget>(d, "File1")->currentRow(), 0);
        child<QPushButton>(d, "Command2")->click();
    });
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(run.chosenPath, link);
}

void TestPathFrm::filters_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("pictures") << 1 << QStringList{"broken.jpg", "photo.jpg"};
    // PAGE.HTM is listed with the pages despite its upper-case extension.
    QTest::newRow("pages") << 2 << QStringList{"index.htm", "PAGE.HTM"};
    QTest::newRow("all files") << 0 << ChooserFixture::siteFiles();
}

void TestPathFrm::filters()
{
    QFETCH(int, entry);
    QFETCH(QStringList, files);

    runChooser(m_files.document, QString(), [&](QDialog &d) {
        // Option6(0) is already checked at opening, and clicking a checked radio button changes
        // nothing, so a different entry is clicked first (entry 2 before entry 0, entry 0
        // otherwise) to make the second click a real change.
        child<QRadioButton>(d, QStringLiteral("Option6(%1)").arg(entry == 0 ? 2 : 0))->click();
        child<QRadioButton>(d, QStringLiteral("Option6(%1)").arg(entry))->click();
        QCOMPARE(listed(d), files);
        // The click also recomputes: the caption leaves its opening text.
        QCOMPARE(child<QPushButton>(d, "Command2")->text(), QString());
        QCOMPARE(child<QListWidget>(d, "File1")->currentRow(), 0);

        // The filter holds for the other folders too.
        child<QRadioButton>(d, "Option2")->click();
        box(d, 2)->setText(QStringLiteral("img"));
        // The pages filter finds nothing in img, so the list empties and is disabled.
        QCOMPARE(listed(d), entry == 2 ? QStringList() : QStringList{"b.jpg"});
        QCOMPARE(child<QListWidget>(d, "File1")->isEnabled(), entry != 2);
        d.close();
    });
    QVERIFY(!QTest::currentTestFailed());
}

void TestPathFrm::sizeLines_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kilobytes");

    // The kilobyte figure is bytes divided by 1000, with thousands separators and no trailing
    // zeros but with the point kept: 12,000 bytes give "12.", 3,000,000,000 give "3,000,000.", and
    // the six bytes in unreadableFile give "0.006".
    QTest::newRow("12,000 bytes") << "twelve.dat"
                                  << "12.";
    QTest::newRow("3 GB sparse file") << "big.img"
                                      << "3,000,000.";
    QTest::newRow("40 lines") << "a.txt"
                              << "0.351";
}

void TestPathFrm::sizeLines()
{
    QFETCH(QString, file);
    QFETCH(QString, kilobytes);

    runChooser(m_files.document, QString(), [&](QDialog &d) {
        select(d, file);
        QCOMPARE(child<QLabel>(d, "Label6")->text(), sizeLineOf(kilobytes));
        d.close();
    });
    QVERIFY(!QTest::currentTestFailed());
}

void TestPathFrm::previews_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("text");      // PreTxt
    QTest::addColumn<QSize>("pictureSize"); // PreImg; empty: no picture

    QStringList fifteen;
    for (int i = 1; i <= 15; ++i)
        fifteen << QStringLiteral("line %1").arg(i);
    // The text preview shows only the first 15 of the file's 40 lines, joined by \n.
    QTest::newRow("text file: first 15 of 40 lines") << "a.txt"
                                                     << "PreTxt" << fifteen.join('\n') << QSize();
    QTest::newRow("upper case page is text") << "PAGE.HTM"
                                             << "PreTxt"
                                             << "<p>upper case</p>" << QSize();
    // A single line of 12,000 characters is shown in full.
    QTest::newRow("one long line") << "twelve.dat"
                                   << "PreTxt" << QString(12000, 'x') << QSize();
    QTest::newRow("3 GB of zero bytes") << "big.img"
                                        << "PreTxt"
                                        << "" << QSize();
    QTest::newRow("jpg") << "photo.jpg"
                         << "PreImg"
                         << "" << QSize(40, 30);
    QTest::newRow("bmp") << "pic.bmp"
                         << "PreImg"
                         << "" << QSize(40, 30);
    // A file named .jpg that does not decode still gets the picture view, with an empty pixmap.
    QTest::newRow("not a picture") << "broken.jpg"
                                   << "PreImg"
                                   << "" << QSize();
}

void TestPathFrm::previews()
{
    QFETCH(QString, file);
    QFETCH(QString, shown);
    QFETCH(QString, text);
    QFETCH(QSize, pictureSize);

    const ChooserRun run = runChooser(m_files.document, QString(), [&](QDialog &d) {
        auto *preview = child<QCheckBox>(d, "Check1");
        // Nothing is selected yet, so there is nothing to preview.
        preview->click();
        QCOMPARE(shownPreviews(d), QString());

        QElapsedTimer timer;
        // select must return within 2 seconds, so the preview cannot read the whole 3 GB file.
        timer.start();
        select(d, file);
        QVERIFY2(timer.elapsed() < 2000, "the preview read too much");
        QCOMPARE(shownPreviews(d), shown);
        if (shown == QLatin1String("PreTxt"))
            QCOMPARE(child<QPlainTextEdit>(d, "PreTxt")->toPlainText(), text);
        // The pixmap is read in every row but compared only where the picture view is expected; a
        // null pixmap counts as an empty size.
        const QPixmap picture = child<QLabel>(d, "PreImg")->pixmap();
        if (shown == QLatin1String("PreImg"))
            QCOMPARE(picture.isNull() ? QSize() : picture.size(), pictureSize);

        // Turning the preview off hides every view, and turning it back on rebuilds the view from
        // the current selection.
        preview->click();
        QCOMPARE(shownPreviews(d), QString());
        preview->click(); // shows the current selection again
        QCOMPARE(shownPreviews(d), shown);
        d.close();
    });
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(run.unexpected, QStringList());
}

void TestPathFrm::previewFollowsTheRecomputation()
{
    runChooser(m_files.document, QString(), [&](QDialog &d) {
        child<QCheckBox>(d, "Check1")->click();
        select(d, "photo.jpg");
        QCOMPARE(shownPreviews(d), QStringLiteral("PreImg"));
        // Typing selects entry 0 again, and a.txt comes up as text.
        box(d, 1)->setText(QStringLiteral("a"));
        QCOMPARE(shownPreviews(d), QStringLiteral("PreTxt"));
        QVERIFY(child<QPlainTextEdit>(d, "PreTxt")->toPlainText().startsWith("line 1\nline 2\n"));
        // A disabled list leaves the last preview standing.
        child<QRadioButton>(d, "Option5")->click();
        QCOMPARE(shownPreviews(d), QStringLiteral("PreTxt"));
        d.close();
    });
    QVERIFY(!QTest::currentTestFailed());
}

void TestPathFrm::unreadableFile()
{
    RUN_AS_ORDINARY_USER();
    // The fixture root is shared, so this folder stays there for the rest of the run.
    const QString folder = m_files.root.filePath("locked");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(ChooserFixture::write(folder + "/locked.txt", "secret"));
    // Clearing every permission bit makes the file unreadable to an ordinary user.
    QVERIFY(QFile::setPermissions(folder + "/locked.txt", QFileDevice::Permissions()));
    QFile probe(folder + "/locked.txt");
    // The probe confirms the file really cannot be opened; otherwise the checks below would not
    // test the unreadable case.
    QVERIFY2(!probe.open(QIODevice::ReadOnly), "an ordinary user reads a file without permissions");

    // The dialog lists the folder of the document path, here the locked folder.
    const ChooserRun run = runChooser(folder + "/index.htm", QString(), [&](QDialog &d) {
        child<QCheckBox>(d, "Check1")->click();
        select(d, "locked.txt");
        QCOMPARE(shownPreviews(d), QStringLiteral("PreTxt"));
        // An unreadable file still gets the text view, left empty, and no unexpected entry is
        // recorded.
        QCOMPARE(child<QPlainTextEdit>(d, "PreTxt")->toPlainText(), QString());
        // The size still comes out: the six bytes of "secret" give 0.006.
        QCOMPARE(child<QLabel>(d, "Label6")->text(), sizeLineOf("0.006"));
        child<QPushButton>(d, "Cancel")->click();
    });
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(run.unexpected, QStringList());
}

void TestPathFrm::awkwardDocuments_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("workingFolder"); // relative to the fixture; empty: unchanged
    QTest::addColumn<QString>("current");       // relative to the fixture unless absolute
    QTest::addColumn<QString>("upper");         // likewise; "なし" for none
    QTest::addColumn<bool>("listEnabled");

    // "@" is replaced by the fixture root, making these document paths absolute.
    QTest::newRow("folder that does not exist") << "@/docs/gone/index.htm"
                                                << ""
                                                << "docs/gone"
                                                << "docs" << false;
    QTest::newRow("folder with no files") << "@/docs/site/empty/new.htm"
                                          << ""
                                          << "docs/site/empty"
                                          << "docs/site" << false;
    // A bare name resolves against the working folder, here docs/site.
    QTest::newRow("bare name: the working folder") << "index.htm"
                                                   << "docs/site"
                                                   << "docs/site"
                                                   << "docs" << true;
    QTest::newRow("relative path") << "site/index.htm"
                                   << "docs"
                                   << "docs/site"
                                   << "docs" << true;
    // For a document in the filesystem root, Label5 shows なし and Option3 and Option4 are disabled.
    QTest::newRow("document in the root") << "/index.htm"
                                          << ""
                                          << "/"
                                          << "なし" << true;
}

void TestPathFrm::awkwardDocuments()
{
    QFETCH(QString, document);
    QFETCH(QString, workingFolder);
    QFETCH(QString, current);
    QFETCH(QString, upper);
    QFETCH(bool, listEnabled);

    const QString root = m_files.root.path();
    document.replace(QStringLiteral("@"), root);
    if (!workingFolder.isEmpty())
        QVERIFY(QDir::setCurrent(root + "/" + workingFolder));
    auto inFixture = [&](const QString &path) { return path.startsWith('/') ? path : root + "/" + path; };
    const bool inRoot = upper == QStringLiteral("なし");
    // The real filesystem root may hold no files, so the expected list state is adjusted to the
    // machine.
    if (inRoot && QDir(QStringLiteral("/")).entryList(QDir::Files).isEmpty())
        listEnabled = false;

    const ChooserRun run = runChooser(document, QStringLiteral("previous"), [&](QDialog &d) {
        QCOMPARE(child<QLabel>(d, "Label2")->text(), QStringLiteral("現在ディレクトリ=") + inFixture(current));
        QCOMPARE(child<QLabel>(d, "Label5")->text(),
                 QStringLiteral("上層ディレクトリ=") + (inRoot ? upper : inFixture(upper)));
        QCOMPARE(child<QRadioButton>(d, "Option3")->isEnabled(), !inRoot);
        QCOMPARE(child<QRadioButton>(d, "Option4")->isEnabled(), !inRoot);
        auto *list = child<QListWidget>(d, "File1");
        QCOMPARE(list->isEnabled(), listEnabled);
        // A disabled list leaves Label6 empty.
        if (!listEnabled)
            QCOMPARE(child<QLabel>(d, "Label6")->text(), QString());
        // Still usable: the link is composed and handed over.
        box(d, 1)->setText(QStringLiteral("a.htm"));
        // Typing in box 1 leaves the list state as it was.
        QCOMPARE(list->isEnabled(), listEnabled);
        if (!inRoot) {
            // The upper folder in every row that is not in the root holds files, so switching to
            // Option3 enables the list.
            child<QRadioButton>(d, "Option3")->click();
            QVERIFY(list->isEnabled());
        }
        // Switching back to Option1 makes the handed-over link exactly the typed "a.htm".
        child<QRadioButton>(d, "Option1")->click();
        child<QPushButton>(d, "Command2")->click();
    });
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(run.chosenPath, QStringLiteral("a.htm"));
    QCOMPARE(run.asked, 1); // no message on the way
    QCOMPARE(run.unexpected, QStringList());
}

// QTEST_MAIN creates the QApplication that the dialog's widgets need.
QTEST_MAIN(TestPathFrm)

#include "tst_pathfrm.moc"
