// The help pages as the help viewer gets them: text it can decode, nothing that runs or
// opens windows, and no link that leads nowhere. And where the viewer looks for them.
#include "helphtml.h"
#include "info/helppage.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QTest>
#include <QUrl>

using namespace helphtml;

namespace {

// Collects the value of every id attribute among the tags tagsOf finds. A repeated id counts once
// here, so the page test keeps its own list when it looks for duplicates.
QSet<QString> idsOf(const QString &html)
{
    QSet<QString> ids;
    for (const Tag &tag : tagsOf(html)) {
        if (tag.attributes.contains(QStringLiteral("id")))
            ids.insert(tag.attributes.value(QStringLiteral("id")));
    }
    return ids;
}

// Reads a help file by its name from helpFolder and decodes it as UTF-8. everyFileIsUtf8 is the
// check that the bytes decode without error.
QString pageText(const QString &name)
{
    return QString::fromUtf8(readBytes(QDir(helpFolder()).filePath(name)));
}

} // namespace

class HelpPagesTest : public QObject {
    Q_OBJECT

private slots:
    void folderHoldsTheStartPage()
    {
        // The folder path is printed on failure, so a wrong helpFolder result is visible at once.
        QVERIFY2(QFileInfo(QDir(helpFolder()).filePath(QStringLiteral("help.htm"))).isFile(), qPrintable(helpFolder()));
    }

    void everyFileIsUtf8()
    {
        const QStringList files = QDir(helpFolder()).entryList(QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString &name : files) {
            // A new decoder for each file, so an error from one file cannot carry into the next;
            // hasError is read after the whole file has gone through it.
            QStringDecoder utf8(QStringDecoder::Utf8);
            const QString decoded = utf8(readBytes(QDir(helpFolder()).filePath(name)));
            Q_UNUSED(decoded);
            QVERIFY2(!utf8.hasError(), qPrintable(name));
        }
    }

    void page_data()
    {
        QTest::addColumn<QString>("name");
        // One data row per page, tagged with its name, so each page passes or fails on its own.
        for (const QString &name : pageNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    // Links are relative and land on a file of the folder; a fragment names an id of the
    // page it points into.
    void page()
    {
        QFETCH(QString, name);
        const QString html = pageText(name);
        // Accepts quoted or bare utf-8 in any case, with an optional self-closing slash.
        static const QRegularExpression charset(QStringLiteral("<meta\\s+charset=\"?utf-8\"?\\s*/?>"),
                                                QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(charset.match(html).hasMatch(), "no <meta charset=\"UTF-8\">");
        QVERIFY(!html.contains(QLatin1String("<script"), Qt::CaseInsensitive));
        QVERIFY(!html.contains(QLatin1String("target="), Qt::CaseInsensitive));

        const QList<Tag> tags = tagsOf(html);
        QStringList ids;
        for (const Tag &tag : tags) {
            if (tag.attributes.contains(QStringLiteral("id")))
                ids << tag.attributes.value(QStringLiteral("id"));
        }
        // The set is smaller than the list when any id repeats: ids a, b, a give a set of 2
        // against a list of 3.
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());

        const QDir folder(helpFolder());
        for (const Tag &tag : tags) {
            for (const QString &attribute : {QStringLiteral("href"), QStringLiteral("src")}) {
                if (!tag.attributes.contains(attribute))
                    continue;
                const QString link = tag.attributes.value(attribute);
                const QUrl url(link);
                // Empty links, links with a scheme or host, and paths from the root all fail here.
                QVERIFY2(!link.isEmpty() && url.isRelative() && !link.startsWith(u'/'),
                         qPrintable(QStringLiteral("not a relative link: ") + link));
                // Decoding turns "a%20b.htm" into "a b.htm", the file name on disk. An empty path,
                // as in "#top", points back into this page.
                const QString path = QUrl::fromPercentEncoding(url.path().toUtf8());
                const QString target = path.isEmpty() ? name : QDir::cleanPath(path);
                QVERIFY2(QFileInfo(folder.filePath(target)).isFile(), qPrintable(QStringLiteral("no file: ") + link));
                if (!url.hasFragment())
                    continue;
                // A fragment into this page reuses the ids gathered above; any other page is read
                // and parsed for its ids.
                const QSet<QString> targetIds =
                    target == name ? QSet<QString>(ids.begin(), ids.end()) : idsOf(pageText(target));
                QVERIFY2(targetIds.contains(url.fragment(QUrl::FullyDecoded)),
                         qPrintable(QStringLiteral("no such id: ") + link));
            }
        }
    }

    void contentsLinksEveryPage()
    {
        // Only the path of each a href is kept, so "page.htm#x" still counts as a link to
        // page.htm; an a without href gives an empty path.
        QSet<QString> linked;
        for (const Tag &tag : tagsOf(pageText(QStringLiteral("help.htm")))) {
            if (tag.name == QLatin1String("a"))
                linked.insert(QUrl(tag.attributes.value(QStringLiteral("href"))).path());
        }
        for (const QString &name : pageNames()) {
            // The contents page does not have to link to itself.
            if (name != QLatin1String("help.htm"))
                QVERIFY2(linked.contains(name), qPrintable(name));
        }
    }

    void helpPagePath_data()
    {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<PathStyle>("style");
        QTest::addColumn<QString>("page");
        // Each row gives the program folder, its separator style and the expected start page. The
        // root rows check that no separator is doubled: "/" gives "/help/help.htm", not
        // "//help/help.htm".
        QTest::newRow("posix folder") << "/opt/velquin" << PathStyle::Posix << "/opt/velquin/help/help.htm";
        QTest::newRow("posix root") << "/" << PathStyle::Posix << "/help/help.htm";
        QTest::newRow("drive root") << "C:\\" << PathStyle::Windows << "C:\\help\\help.htm";
        QTest::newRow("windows folder") << "C:\\prog" << PathStyle::Windows << "C:\\prog\\help\\help.htm";
    }

    void helpPagePath()
    {
        QFETCH(QString, programFolder);
        QFETCH(PathStyle, style);
        QFETCH(QString, page);
        QCOMPARE(::helpPagePath(programFolder, style), page);
    }
};

// No GUI application is created, because none of these checks needs widgets.
QTEST_GUILESS_MAIN(HelpPagesTest)
#include "tst_helppages.moc"
