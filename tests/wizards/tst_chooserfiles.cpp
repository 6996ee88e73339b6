/*
 * Tests the chooser's file helpers without opening any dialog: the size line, the filter patterns
 * and folder listing, the preview kind chosen from a name, the text preview and the detection of a
 * page's charset. Each data-driven slot reads the rows of its _data slot through QFETCH. All slots
 * write into one temporary directory that the test object owns and keeps for the whole run, so
 * every file name must be distinct, and listing() builds its folder only on its first row. Sparse
 * files and FIFOs check that the helpers read only the start of a file and never block on a pipe.
 */
#include "ordinaryuser.h"
#include "wizards/filelisting.h"
#include "wizards/filepreview.h"
#include "wizards/sizeline.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <limits>

// Lets PreviewKind be a QTest column type, so previewKind_data can add it and previewKind can read
// it with QFETCH.
Q_DECLARE_METATYPE(PreviewKind)

namespace {

// Past what a 32-bit length can hold; sparse, so it takes no disk space.
constexpr qint64 hugeSize = 3'000'000'000LL;

// Succeeds only if the open works and every byte is written, so a short write fails the QVERIFY
// around it; Truncate makes a reused path start over.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// resize grows the file without writing data, so on a filesystem with holes the size costs no disk
// space and every byte reads back as zero.
bool makeSparse(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(size);
}

QByteArray numberedLines(int count, const QByteArray &lineEnd)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "line " + QByteArray::number(i) + lineEnd;
    return bytes;
}

// The expected preview joins its lines with "\r\n" and has no break after the last one, whatever
// line end the input used; the LF and CR rows of textPreview_data rely on this.
QString numberedPreview(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("line %1").arg(i);
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

class TestChooserFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void kilobytes_data();
    void kilobytes();
    void sizeLineOfFiles();

    void patterns();
    void listing_data();
    void listing();
    void listingFailures();

    void previewKind_data();
    void previewKind();
    void textPreview_data();
    void textPreview();
    void textPreviewStopsAfterFifteenLines();
    void textPreviewOfLongLinesIsBounded();
    void textPreviewFailures();
    void pageCharset_data();
    void pageCharset();

private:
    QString at(const QString &name) const { return m_dir.filePath(name); }

    // Created when the test object is built and removed when it is destroyed; files written by one
    // slot stay visible to every later slot and row.
    QTemporaryDir m_dir;
};

void TestChooserFiles::initTestCase()
{
    // A directory that could not be created would make every later write fail with a less clear
    // message.
    QVERIFY(m_dir.isValid());
}

void TestChooserFiles::kilobytes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");

    // The expected text divides by 1000 and shows three decimals with trailing zeros dropped; the
    // point stays even when no decimals are left, as in "0." and "12.".
    QTest::newRow("empty file") << qint64(0) << "0.";
    QTest::newRow("one byte") << qint64(1) << "0.001";
    QTest::newRow("half") << qint64(500) << "0.5";
    QTest::newRow("just under one") << qint64(999) << "0.999";
    QTest::newRow("one thousand, not 1024") << qint64(1000) << "1.";
    // 1024 bytes is not one kilobyte here: 1024 / 1000 gives 1 with 24 left over, shown as
    // "1.024".
    QTest::newRow("1024 bytes") << qint64(1024) << "1.024";
    QTest::newRow("12,000: the point stays") << qint64(12000) << "12.";
    // Commas group the whole kilobytes by three: 1234567 bytes is 1234 kilobytes and 567 bytes, so
    // "1,234.567".
    QTest::newRow("1,234,567") << qint64(1234567) << "1,234.567";
    QTest::newRow("trailing zero decimals go") << qint64(1234500) << "1,234.5";
    QTest::newRow("no group below a thousand") << qint64(999999) << "999.999";
    QTest::newRow("first group") << qint64(1000000) << "1,000.";
    QTest::newRow("2 GiB") << qint64(2147483648LL) << "2,147,483.648";
    QTest::newRow("3 GB") << hugeSize << "3,000,000.";
    // The largest qint64, 9223372036854775807, is 9223372036854775 kilobytes with 807 left over,
    // which must be formatted without overflow.
    QTest::newRow("largest length") << std::numeric_limits<qint64>::max() << "9,223,372,036,854,775.807";
}

void TestChooserFiles::kilobytes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(kilobytesText(bytes), text);
    // sizeLine places the same number between a fixed label ending in CRLF and a fixed unit
    // suffix.
    QCOMPARE(sizeLine(bytes), QStringLiteral("ﾌｧｲﾙｻｲｽﾞ＝\r\n") + text + QStringLiteral("ｷﾛﾊﾞｲﾄ"));
}

void TestChooserFiles::sizeLineOfFiles()
{
    QVERIFY(writeFile(at("twelve.bin"), QByteArray(12000, 'x')));
    QCOMPARE(sizeLineOfFile(at("twelve.bin")), QStringLiteral("ﾌｧｲﾙｻｲｽﾞ＝\r\n12.ｷﾛﾊﾞｲﾄ"));
    // The size of a sparse file comes from its length, not from the bytes stored on disk.
    QVERIFY(makeSparse(at("huge.img"), hugeSize));
    QCOMPARE(sizeLineOfFile(at("huge.img")), QStringLiteral("ﾌｧｲﾙｻｲｽﾞ＝\r\n3,000,000.ｷﾛﾊﾞｲﾄ"));
    // A file gone since it was listed, a folder, a pipe: nothing to measure.
    QCOMPARE(sizeLineOfFile(at("gone.htm")), QString());
    QCOMPARE(sizeLineOfFile(m_dir.path()), QString());
    // A FIFO counts as nothing to measure, so sizeLineOfFile gives an empty string for it, as it
    // does for a missing path and a folder.
    QVERIFY(::mkfifo(QFile::encodeName(at("size.fifo")).constData(), 0600) == 0);
    QCOMPARE(sizeLineOfFile(at("size.fifo")), QString());
}

void TestChooserFiles::patterns()
{
    // Filter index 0 is all files, 1 is pictures and 2 is pages.
    QCOMPARE(filePatternOf(0), QStringLiteral("*.*"));
    QCOMPARE(filePatternOf(1), QStringLiteral("*.jpg;*.gif;*.jpeg"));
    QCOMPARE(filePatternOf(2), QStringLiteral("*.htm;*.html"));
    // "*.*" turns into "*", so names without any extension, such as "noext" in listing(), are also
    // matched.
    QCOMPARE(nameFiltersOf(QStringLiteral("*.*")), QStringList{"*"});
    // A pattern splits at semicolons into separate filters, in the order they were written.
    QCOMPARE(nameFiltersOf(QStringLiteral("*.jpg;*.gif;*.jpeg")), (QStringList{"*.jpg", "*.gif", "*.jpeg"}));
}

void TestChooserFiles::listing_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("files");

    // Sorted without regard to case; the patterns match either case, as on the
    // system the patterns were written for.
    QTest::newRow("all files, also without extension")
        << 0 << QStringList{"A.gif", "b.htm", "c.JPG", "d.jpeg", "e.html", "f.png", "noext", "PAGE.HTM"};
    // c.JPG matches "*.jpg" because the match ignores case, while f.png matches no picture
    // pattern.
    QTest::newRow("pictures") << 1 << QStringList{"A.gif", "c.JPG", "d.jpeg"};
    QTest::newRow("pages") << 2 << QStringList{"b.htm", "e.html", "PAGE.HTM"};
}

void TestChooserFiles::listing()
{
    QFETCH(int, filter);
    QFETCH(QStringList, files);

    const QString folder = at("listing");
    // Later data rows find the folder already in place, and a second mkfifo on the same path would
    // fail.
    if (!QFileInfo::exists(folder)) {
        // The mkpath makes a folder named sub.htm; together with .hidden.htm and the pipe pipe.htm
        // it never appears in an expected list, so the listing leaves out folders, hidden files
        // and pipes.
        QVERIFY(QDir().mkpath(folder + "/sub.htm"));
        for (const char *name :
             {"b.htm", "A.gif", "c.JPG", "d.jpeg", "e.html", "f.png", "noext", "PAGE.HTM", ".hidden.htm"})
            QVERIFY(writeFile(folder + "/" + name, "x"));
        QVERIFY(::mkfifo(QFile::encodeName(folder + "/pipe.htm").constData(), 0600) == 0);
    }
    // An empty optional signals failure and an empty list signals a folder without matches, so the
    // two are checked apart.
    const std::optional<QStringList> listed = listFiles(folder, nameFiltersOf(filePatternOf(filter)));
    QVERIFY(listed);
    QCOMPARE(*listed, files);
}

void TestChooserFiles::listingFailures()
{
    const QStringList all = nameFiltersOf(filePatternOf(0));
    // A missing folder, an empty path and a plain file all give no value at all.
    QVERIFY(!listFiles(at("no such folder"), all));
    QVERIFY(!listFiles(QString(), all));
    QVERIFY(writeFile(at("plain.txt"), "x"));
    QVERIFY(!listFiles(at("plain.txt"), all));

    QVERIFY(QDir().mkpath(at("empty")));
    const std::optional<QStringList> empty = listFiles(at("empty"), all);
    QVERIFY(empty);
    // An existing empty folder gives a value holding an empty list.
    QVERIFY(empty->isEmpty());
}

void TestChooserFiles::previewKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<PreviewKind>("kind");

    // Page is chosen when the last three characters are exactly "tml" in lower case, which covers
    // .htm, .html and .shtml.
    QTest::newRow("htm") << "a.htm" << PreviewKind::Page;
    QTest::newRow("html") << "a.html" << PreviewKind::Page;
    QTest::newRow("any name ending in tml") << "a.shtml" << PreviewKind::Page;
    QTest::newRow("upper case page is text") << "PAGE.HTM" << PreviewKind::Text;
    QTest::newRow("mixed case page is text") << "a.Htm" << PreviewKind::Text;
    // Only the last three characters are compared, so "a.Html" still ends in lower-case "tml" and
    // is a page.
    QTest::newRow("only the last three count") << "a.Html" << PreviewKind::Page;
    QTest::newRow("jpg") << "a.jpg" << PreviewKind::Picture;
    QTest::newRow("jpeg") << "a.jpeg" << PreviewKind::Picture;
    QTest::newRow("gif") << "a.gif" << PreviewKind::Picture;
    QTest::newRow("bmp") << "a.bmp" << PreviewKind::Picture;
    QTest::newRow("ico") << "a.ico" << PreviewKind::Picture;
    QTest::newRow("wmf") << "a.wmf" << PreviewKind::Picture;
    // The picture check is case-sensitive as well, so "A.JPG" falls back to Text.
    QTest::newRow("upper case picture is text") << "A.JPG" << PreviewKind::Text;
    QTest::newRow("png is not in the list") << "a.png" << PreviewKind::Text;
    QTest::newRow("text") << "a.txt" << PreviewKind::Text;
    // A name of exactly three characters is its own last three, so "gif" is a picture; "ab" is too
    // short to match anything.
    QTest::newRow("name of three characters") << "gif" << PreviewKind::Picture;
    QTest::newRow("name shorter than three") << "ab" << PreviewKind::Text;
}

void TestChooserFiles::previewKind()
{
    QFETCH(QString, name);
    QFETCH(PreviewKind, kind);
    QCOMPARE(previewKindOf(name), kind);
}

void TestChooserFiles::textPreview_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("preview");

    // The preview keeps the first 15 lines; rows with 15 and 16 lines show the cut falls exactly
    // after the fifteenth.
    QTest::newRow("40 lines give the first 15") << numberedLines(40, "\r\n") << numberedPreview(15);
    QTest::newRow("exactly 15 lines") << numberedLines(15, "\r\n") << numberedPreview(15);
    QTest::newRow("16 lines") << numberedLines(16, "\r\n") << numberedPreview(15);
    QTest::newRow("three lines") << numberedLines(3, "\r\n") << numberedPreview(3);
    // A last line without a line break still counts as a line.
    QTest::newRow("last line without a break") << numberedLines(2, "\r\n") + "line 3" << numberedPreview(3);
    QTest::newRow("lines ending in LF") << numberedLines(40, "\n") << numberedPreview(15);
    QTest::newRow("lines ending in CR") << numberedLines(40, "\r") << numberedPreview(15);
    QTest::newRow("one line") << QByteArray("only") << "only";
    // Empty lines take up their own places among the 15 and keep their breaks in the preview.
    QTest::newRow("empty lines count") << QByteArray("a\r\n\r\n\r\nb\r\n") << "a\r\n\r\n\r\nb";
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("UTF-8") << QStringLiteral("日本語\r\nかな").toUtf8() << "日本語\r\nかな";
    // Each of these rows' bytes must decode to the row's expected text, so the preview recognises
    // the encoding instead of assuming UTF-8.
    QTest::newRow("Shift_JIS") << QByteArray("\x82\xa0\x8a\xbf\x8e\x9a\r\nx") << "あ漢字\r\nx";
    QTest::newRow("EUC-JP") << QByteArray("\xa4\xa2\xb4\xc1\xbb\xfa") << "あ漢字";
    // Bytes with NUL in them are taken as binary, giving an empty preview rather than garbled
    // text.
    QTest::newRow("binary with NUL bytes") << QByteArray("GIF89a\0\0\x01\x02", 10) << "";
}

void TestChooserFiles::textPreview()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, preview);
    // The data tag in the name gives every row its own file inside the shared directory.
    const QString path = at(QStringLiteral("preview-%1.txt").arg(QTest::currentDataTag()));
    QVERIFY(writeFile(path, bytes));
    QCOMPARE(textPreviewOf(path), preview);
}

void TestChooserFiles::textPreviewStopsAfterFifteenLines()
{
    // What follows the fifteenth line is never read: were it read, the bytes would not be
    // text in any encoding and the preview would come out empty.
    const QString path = at("fifteen then binary.txt");
    // Fifteen good lines are followed by bytes that are no valid text; the expected preview is
    // those fifteen lines.
    QVERIFY(writeFile(path, numberedLines(15, "\r\n") + QByteArray("\xff\xfe\0\0\x80", 5)));
    QCOMPARE(textPreviewOf(path), numberedPreview(15));

    // A sparse file of zero bytes is no text, and only its start is read.
    QVERIFY(makeSparse(at("disk.img"), hugeSize));
    // Reading all 3,000,000,000 zero bytes would take far longer than two seconds, so the time
    // limit shows both helpers stop near the start.
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(textPreviewOf(at("disk.img")), QString());
    QCOMPARE(pageCharsetOf(at("disk.img")), QByteArray());
    QVERIFY2(timer.elapsed() < 2000, "the whole file was read");
}

void TestChooserFiles::textPreviewOfLongLinesIsBounded()
{
    // One line of 3 MB: the preview holds the start of it, cut between whole characters.
    const QString path = at("one long line.txt");
    // U+3042 takes three bytes in UTF-8, so this is 3,000,000 bytes without a single line break.
    QVERIFY(writeFile(path, QString(1'000'000, QChar(0x3042)).toUtf8()));
    const QString preview = textPreviewOf(path);
    // With integer division, any bytes of a partly read last character at the byte limit are
    // dropped rather than shown as a broken character.
    QCOMPARE(preview.size(), previewByteLimit / 3);
    QCOMPARE(preview, QString(previewByteLimit / 3, QChar(0x3042)));
}

void TestChooserFiles::textPreviewFailures()
{
    // The permission case below needs a user whom file permissions bind; the probe confirms it
    // before the result is trusted.
    RUN_AS_ORDINARY_USER();
    QCOMPARE(textPreviewOf(at("missing.txt")), QString());
    QCOMPARE(textPreviewOf(m_dir.path()), QString());
    // A pipe with no writer would block a reader that opened it.
    QVERIFY(::mkfifo(QFile::encodeName(at("preview.fifo")).constData(), 0600) == 0);
    // A pipe must come back empty without being read, or the test would hang.
    QCOMPARE(textPreviewOf(at("preview.fifo")), QString());

    const QString locked = at("locked.txt");
    QVERIFY(writeFile(locked, "secret"));
    // An empty permission set removes read access for owner, group and others alike.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
    QFile probe(locked);
    // If the open worked, permissions would not apply to this user and an empty preview would
    // prove nothing.
    QVERIFY2(!probe.open(QIODevice::ReadOnly), "an ordinary user reads a file without permissions");
    QCOMPARE(textPreviewOf(locked), QString());
}

void TestChooserFiles::pageCharset_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("charset");

    // With no declaration in the page, the charset comes from the bytes alone.
    QTest::newRow("Shift_JIS") << QByteArray("<p>\x82\xa0\x8a\xbf\x8e\x9a</p>") << QByteArray("Shift_JIS");
    QTest::newRow("EUC-JP") << QByteArray("<p>\xa4\xa2\xb4\xc1\xbb\xfa</p>") << QByteArray("EUC-JP");
    // UTF-8 and plain ASCII leave it to the page's own declaration, which is also read.
    QTest::newRow("UTF-8") << QStringLiteral("<p>あ</p>").toUtf8() << QByteArray();
    QTest::newRow("ASCII") << QByteArray("<p>x</p>") << QByteArray();
    // The page's own meta declaration is what yields the result when the bytes are plain ASCII.
    QTest::newRow("ASCII with its own meta")
        << QByteArray("<meta charset=\"Shift_JIS\"><p>x</p>") << QByteArray("Shift_JIS");
}

void TestChooserFiles::pageCharset()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, charset);
    const QString path = at(QStringLiteral("page-%1.htm").arg(QTest::currentDataTag()));
    QVERIFY(writeFile(path, bytes));
    QCOMPARE(pageCharsetOf(path), charset);
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, since none of these helpers needs
// widgets.
QTEST_GUILESS_MAIN(TestChooserFiles)

#include "tst_chooserfiles.moc"
