/*
 * Tests the path rules behind the link chooser as plain functions: splitting a document path into
 * current and upper folder, making a relative document path absolute, picking the folder the file
 * list shows, and building the link text from the seven text boxes for each LinkRelation. Every
 * rule takes a PathStyle, so Windows and POSIX rules both run on any host. Data flows from
 * absoluteDocumentPath through chooserFoldersOf into linkRowFor, whose LinkRow gives the link,
 * which boxes are enabled, whether and where the file list is shown, and which box takes focus.
 * linkRow_data turns each case into one row per style, with identical box texts.
 */
#include "wizards/linkpathrules.h"

#include <QTest>

// These enums are QTest column types, which they can only be once declared as metatypes.
Q_DECLARE_METATYPE(PathStyle)
Q_DECLARE_METATYPE(LinkRelation)

namespace {

// One-letter aliases keep the long row lines short; W rows follow drive-letter and backslash
// rules, P rows slash-only rules.
constexpr auto W = PathStyle::Windows;
constexpr auto P = PathStyle::Posix;

// Copies at most linkBoxCount texts; extra texts are ignored, and boxes past the end of the list
// keep what a default LinkBoxes holds.
LinkBoxes boxesOf(const QStringList &texts)
{
    LinkBoxes boxes;
    for (int i = 0; i < linkBoxCount && i < texts.size(); ++i)
        boxes[i] = texts.at(i);
    return boxes;
}

// "1100000": which of Text1 to Text7 are enabled.
QString enabledMask(const LinkRow &row)
{
    // One character per entry of boxEnabled, in box order, so the mask always has one digit per
    // box.
    QString mask;
    for (bool enabled : row.boxEnabled)
        mask += enabled ? QLatin1Char('1') : QLatin1Char('0');
    return mask;
}

} // namespace

class TestLinkPathRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void folders_data();
    void folders();
    void relativeDocumentPath_data();
    void relativeDocumentPath();
    void listFolderAndJoin_data();
    void listFolderAndJoin();
    void linkRow_data();
    void linkRow();
    void namesAreUsedAsTyped_data();
    void namesAreUsedAsTyped();
    void fileBox();
};

void TestLinkPathRules::folders_data()
{
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("current");
    // An empty expected upper folder also means hasUpper must be false, which folders() checks
    // from the same column.
    QTest::addColumn<QString>("upper"); // empty: none
    QTest::addColumn<bool>("root");

    QTest::newRow("windows two deep") << W << "C:\\web\\site\\index.htm"
                                      << "C:\\web\\site"
                                      << "C:\\web" << false;
    // One deep, the upper folder is the drive root and keeps its backslash as "C:\", while a
    // document directly in the root gives the current folder "C:" without one.
    QTest::newRow("windows one deep: the upper folder keeps its backslash") << W << "C:\\web\\index.htm"
                                                                            << "C:\\web"
                                                                            << "C:\\" << false;
    // A document in the drive root has no upper folder, and its current folder counts as a root.
    QTest::newRow("windows drive root") << W << "C:\\index.htm"
                                        << "C:"
                                        << "" << true;
    QTest::newRow("windows untitled in the program folder") << W << "C:\\Program Files\\velquin\\tmp.htm"
                                                            << "C:\\Program Files\\velquin"
                                                            << "C:\\Program Files" << false;
    // Forward slashes separate folders in Windows style too, and the result keeps them as typed.
    QTest::newRow("windows forward slashes") << W << "C:/web/site/a.htm"
                                             << "C:/web/site"
                                             << "C:/web" << false;
    // A share path strips like any other: the upper folder of \\server\share is \\server.
    QTest::newRow("windows network share") << W << "\\\\server\\share\\a.htm"
                                           << "\\\\server\\share"
                                           << "\\\\server" << false;

    QTest::newRow("posix two deep") << P << "/web/site/index.htm"
                                    << "/web/site"
                                    << "/web" << false;
    QTest::newRow("posix one deep: the upper folder is the root") << P << "/web/index.htm"
                                                                  << "/web"
                                                                  << "/" << false;
    // Unlike Windows style, the POSIX root keeps its separator and is "/" itself.
    QTest::newRow("posix root") << P << "/index.htm"
                                << "/"
                                << "" << true;
    QTest::newRow("posix untitled in the program folder") << P << "/opt/velquin/tmp.htm"
                                                          << "/opt/velquin"
                                                          << "/opt" << false;
    // In POSIX style only "/" splits, so a\b\c.htm is one name and the current folder is /web.
    QTest::newRow("posix backslash is part of a name") << P << "/web/a\\b\\c.htm"
                                                       << "/web"
                                                       << "/" << false;
    // A colon marks no drive in POSIX style, so "/c:" is an ordinary folder below the root.
    QTest::newRow("posix colon is part of a name") << P << "/c:/a.htm"
                                                   << "/c:"
                                                   << "/" << false;

    // Nothing to strip: no folder, and no upper folder, but no endless loop either.
    QTest::newRow("windows no separator") << W << "index.htm"
                                          << ""
                                          << "" << false;
    // Without a separator both folders come out empty and the current folder is no root.
    QTest::newRow("posix no separator") << P << "index.htm"
                                        << ""
                                        << "" << false;
    QTest::newRow("windows empty") << W << ""
                                   << ""
                                   << "" << false;
}

void TestLinkPathRules::folders()
{
    QFETCH(PathStyle, style);
    QFETCH(QString, document);
    QFETCH(QString, current);
    QFETCH(QString, upper);
    QFETCH(bool, root);

    // One call's result is checked in every field and in both display lines.
    const ChooserFolders folders = chooserFoldersOf(document, style);
    QCOMPARE(folders.current, current);
    QCOMPARE(folders.upper, upper);
    QCOMPARE(folders.hasUpper, !upper.isEmpty());
    QCOMPARE(isRootFolder(folders.current, style), root);
    // The current line is a fixed label and the folder; the upper line puts a fixed word in place
    // of the folder when there is none.
    QCOMPARE(currentFolderLine(folders), QStringLiteral("現在ディレクトリ=") + current);
    QCOMPARE(upperFolderLine(folders),
             QStringLiteral("上層ディレクトリ=") + (upper.isEmpty() ? QStringLiteral("なし") : upper));
}

void TestLinkPathRules::relativeDocumentPath_data()
{
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("working");
    QTest::addColumn<QString>("absolute");
    QTest::addColumn<QString>("current");

    QTest::newRow("windows bare name") << W << "index.htm"
                                       << "C:\\work"
                                       << "C:\\work\\index.htm"
                                       << "C:\\work";
    // A working folder that already ends in a backslash gets no second one, giving C:\index.htm,
    // whose current folder is then "C:".
    QTest::newRow("windows bare name in a drive root") << W << "index.htm"
                                                       << "C:\\"
                                                       << "C:\\index.htm"
                                                       << "C:";
    QTest::newRow("windows relative folder") << W << "web\\index.htm"
                                             << "C:\\work"
                                             << "C:\\work\\web\\index.htm"
                                             << "C:\\work\\web";
    // A path with a drive or a share prefix counts as absolute and ignores the working folder.
    QTest::newRow("windows absolute stays") << W << "D:\\web\\a.htm"
                                            << "C:\\work"
                                            << "D:\\web\\a.htm"
                                            << "D:\\web";
    QTest::newRow("windows share stays") << W << "\\\\s\\x\\a.htm"
                                         << "C:\\work"
                                         << "\\\\s\\x\\a.htm"
                                         << "\\\\s\\x";
    // An empty document still gets the separator, so stripping after the last separator gives the
    // working folder itself as current.
    QTest::newRow("windows empty") << W << ""
                                   << "C:\\work"
                                   << "C:\\work\\"
                                   << "C:\\work";

    QTest::newRow("posix bare name") << P << "index.htm"
                                     << "/home/u"
                                     << "/home/u/index.htm"
                                     << "/home/u";
    // With "/" as the working folder the result starts with a single slash, not two.
    QTest::newRow("posix bare name in the root") << P << "index.htm"
                                                 << "/"
                                                 << "/index.htm"
                                                 << "/";
    QTest::newRow("posix relative folder") << P << "web/index.htm"
                                           << "/home/u"
                                           << "/home/u/web/index.htm"
                                           << "/home/u/web";
    QTest::newRow("posix absolute stays") << P << "/srv/a.htm"
                                          << "/home/u"
                                          << "/srv/a.htm"
                                          << "/srv";
    QTest::newRow("posix empty") << P << ""
                                 << "/home/u"
                                 << "/home/u/"
                                 << "/home/u";
}

void TestLinkPathRules::relativeDocumentPath()
{
    QFETCH(PathStyle, style);
    QFETCH(QString, document);
    QFETCH(QString, working);
    QFETCH(QString, absolute);
    QFETCH(QString, current);

    // The absolute path is checked alone first, then fed into chooserFoldersOf, as the chooser
    // does.
    QCOMPARE(absoluteDocumentPath(document, working, style), absolute);
    QCOMPARE(chooserFoldersOf(absolute, style).current, current);
}

void TestLinkPathRules::listFolderAndJoin_data()
{
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("joined"); // listed folder joined with "a.gif"

    // A bare drive is listed as its root C:\, so the join adds no backslash of its own.
    QTest::newRow("windows bare drive shows its root") << W << "C:"
                                                       << "C:\\"
                                                       << "C:\\a.gif";
    QTest::newRow("windows drive root") << W << "C:\\"
                                        << "C:\\"
                                        << "C:\\a.gif";
    QTest::newRow("windows folder") << W << "C:\\web"
                                    << "C:\\web"
                                    << "C:\\web\\a.gif";
    // "abc" has the length of "C:\" but ends in no separator, so it is no root and the join adds
    // one.
    QTest::newRow("windows three-character folder that is no root") << W << "abc"
                                                                    << "abc"
                                                                    << "abc\\a.gif";
    QTest::newRow("posix root") << P << "/"
                                << "/"
                                << "/a.gif";
    QTest::newRow("posix folder") << P << "/web"
                                  << "/web"
                                  << "/web/a.gif";
    QTest::newRow("posix three-character folder") << P << "/ab"
                                                  << "/ab"
                                                  << "/ab/a.gif";
}

void TestLinkPathRules::listFolderAndJoin()
{
    QFETCH(PathStyle, style);
    QFETCH(QString, folder);
    QFETCH(QString, listed);
    QFETCH(QString, joined);

    // joinFolder adds a separator only where the listed folder does not already end in one.
    QCOMPARE(listFolderOf(folder, style), listed);
    QCOMPARE(joinFolder(listed, QStringLiteral("a.gif"), style), joined);
}

void TestLinkPathRules::linkRow_data()
{
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<QString>("document");
    QTest::addColumn<LinkRelation>("relation");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("enabled");
    // An empty expected folder stands for listEnabled being false; the folder is then not
    // compared.
    QTest::addColumn<QString>("listFolder"); // empty: the list is disabled
    QTest::addColumn<int>("focusBox");

    // Every box holds text, so a row that read a box of another relation would show it.
    const QStringList all{"t1.htm", "t2", "t3.htm", "t4.htm", "t5", "t6.gif", "//host/t7.htm"};
    // Copies all and replaces one box; for example, with(4, "img") leaves every box as in all
    // except box 4.
    auto with = [&](int box, const QString &text) {
        QStringList boxes = all;
        boxes[box] = text;
        return boxes;
    };

    // One case makes a row for each style; only the document path and the listed folder differ
    // between the two.
    struct Case {
        const char *name;
        QString windowsDocument;
        QString posixDocument;
        LinkRelation relation;
        QStringList boxes;
        QString link;
        QString enabled;
        QString windowsList;
        QString posixList;
        int focusBox;
    };
    const QString site = QStringLiteral("C:\\web\\site\\index.htm");
    const QString psite = QStringLiteral("/web/site/index.htm");
    const QString web = QStringLiteral("C:\\web\\index.htm");
    const QString pweb = QStringLiteral("/web/index.htm");
    const QString root = QStringLiteral("C:\\index.htm");
    const QString proot = QStringLiteral("/index.htm");
    // Links always join with forward slashes, even in Windows style. Lower folder joins boxes 1
    // and 2 as "t2/t3.htm", upper folder prefixes box 3 with "../", sibling folder joins boxes 4
    // and 5 after "../", and absolute prefixes box 6 with "http:". An empty folder box leaves its
    // slashes in place and turns off the list, and a root has no upper folder to list.
    const Case cases[] = {
        {"same folder", site, psite, LinkRelation::SameFolder, all, "t1.htm", "1000000", "C:\\web\\site", "/web/site",
         -1},
        {"same folder in a root lists the root", root, proot, LinkRelation::SameFolder, all, "t1.htm", "1000000",
         "C:\\", "/", -1},
        {"lower folder", site, psite, LinkRelation::LowerFolder, all, "t2/t3.htm", "0110000", "C:\\web\\site\\t2",
         "/web/site/t2", -1},
        {"lower folder from a root", root, proot, LinkRelation::LowerFolder, all, "t2/t3.htm", "0110000", "C:\\t2",
         "/t2", -1},
        {"lower folder empty: leading slash, list disabled", site, psite, LinkRelation::LowerFolder,
         with(1, "").replaceInStrings("t3.htm", "a.htm"), "/a.htm", "0110000", "", "", -1},
        {"lower folder with no file name", site, psite, LinkRelation::LowerFolder, with(2, ""), "t2/", "0110000",
         "C:\\web\\site\\t2", "/web/site/t2", -1},
        {"upper folder", site, psite, LinkRelation::UpperFolder, all, "../t4.htm", "0001000", "C:\\web", "/web", -1},
        {"upper folder is the drive root", web, pweb, LinkRelation::UpperFolder, all, "../t4.htm", "0001000", "C:\\",
         "/", -1},
        {"upper folder of a root: none to list", root, proot, LinkRelation::UpperFolder, all, "../t4.htm", "0001000",
         "", "", -1},
        {"sibling folder", site, psite, LinkRelation::SiblingFolder, with(4, "img").replaceInStrings("t6.gif", "b.gif"),
         "../img/b.gif", "0000110", "C:\\web\\img", "/web/img", -1},
        {"sibling folder under the drive root: no doubled backslash", web, pweb, LinkRelation::SiblingFolder,
         with(4, "img"), "../img/t6.gif", "0000110", "C:\\img", "/img", -1},
        {"sibling folder empty: two slashes, list disabled", site, psite, LinkRelation::SiblingFolder,
         with(4, "").replaceInStrings("t6.gif", "b.gif"), "..//b.gif", "0000110", "", "", -1},
        {"sibling folder of a root: none to list", root, proot, LinkRelation::SiblingFolder, all, "../t5/t6.gif",
         "0000110", "", "", -1},
        {"absolute address", site, psite, LinkRelation::Absolute, all, "http://host/t7.htm", "0000001", "", "", 6},
        {"absolute address empty: the bare scheme", site, psite, LinkRelation::Absolute, with(6, ""),
         "http:", "0000001", "", "", 6},
    };
    // Each case yields two rows, tagged "windows …" and "posix …", so a failure names its style.
    for (const Case &c : cases) {
        QTest::addRow("windows %s", c.name)
            << W << c.windowsDocument << c.relation << c.boxes << c.link << c.enabled << c.windowsList << c.focusBox;
        QTest::addRow("posix %s", c.name)
            << P << c.posixDocument << c.relation << c.boxes << c.link << c.enabled << c.posixList << c.focusBox;
    }
}

void TestLinkPathRules::linkRow()
{
    QFETCH(PathStyle, style);
    QFETCH(QString, document);
    QFETCH(LinkRelation, relation);
    QFETCH(QStringList, boxes);
    QFETCH(QString, link);
    QFETCH(QString, enabled);
    QFETCH(QString, listFolder);
    QFETCH(int, focusBox);

    // The folders come from the document in the row's style, just as the chooser derives them
    // before building a row.
    const LinkRow row = linkRowFor(relation, boxesOf(boxes), chooserFoldersOf(document, style), style);
    QCOMPARE(row.link, link);
    QCOMPARE(enabledMask(row), enabled);
    QCOMPARE(row.listEnabled, !listFolder.isEmpty());
    // The listed folder is compared only when the list is enabled, since a disabled list shows
    // nothing.
    if (row.listEnabled)
        QCOMPARE(row.listFolder, listFolder);
    // Only the absolute relation moves focus, to box 6; every other relation gives -1.
    QCOMPARE(row.focusBox, focusBox);
}

void TestLinkPathRules::namesAreUsedAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("spaces around") << QStringLiteral("  a b.htm ");
    QTest::newRow("japanese") << QStringLiteral("日本語のページ.htm");
    QTest::newRow("markup and ampersand") << QStringLiteral("<a href=\"x\">&amp;");
    QTest::newRow("backslashes stay") << QStringLiteral("img\\a.gif");
    QTest::newRow("query and fragment") << QStringLiteral("a.htm?x=1#top");
}

void TestLinkPathRules::namesAreUsedAsTyped()
{
    QFETCH(QString, name);
    // Every box gets the same name, so each relation's link shows exactly how it places that name.
    const ChooserFolders folders = chooserFoldersOf(QStringLiteral("/web/site/index.htm"), P);
    LinkBoxes boxes;
    boxes.fill(name);
    // The name is used unchanged: no trimming of spaces, no escaping of markup or ampersands, and
    // no turning of backslashes into slashes.
    QCOMPARE(linkRowFor(LinkRelation::SameFolder, boxes, folders, P).link, name);
    QCOMPARE(linkRowFor(LinkRelation::LowerFolder, boxes, folders, P).link, name + "/" + name);
    QCOMPARE(linkRowFor(LinkRelation::UpperFolder, boxes, folders, P).link, "../" + name);
    QCOMPARE(linkRowFor(LinkRelation::SiblingFolder, boxes, folders, P).link, "../" + name + "/" + name);
    // An absolute link is "http:" followed directly by box 6, with no slashes added.
    QCOMPARE(linkRowFor(LinkRelation::Absolute, boxes, folders, P).link, "http:" + name);
}

void TestLinkPathRules::fileBox()
{
    // fileBoxOf gives the box holding the file name for each relation: 0, 2, 3, 5, and 6, where
    // box 6 holds the whole address.
    QCOMPARE(fileBoxOf(LinkRelation::SameFolder), 0);
    QCOMPARE(fileBoxOf(LinkRelation::LowerFolder), 2);
    QCOMPARE(fileBoxOf(LinkRelation::UpperFolder), 3);
    QCOMPARE(fileBoxOf(LinkRelation::SiblingFolder), 5);
    QCOMPARE(fileBoxOf(LinkRelation::Absolute), 6);
    QCOMPARE(initialLinkText(), QStringLiteral("default/default.gif"));
}

// QTEST_APPLESS_MAIN builds no application object, since these rules are plain string functions.
QTEST_APPLESS_MAIN(TestLinkPathRules)

#include "tst_linkpathrules.moc"
