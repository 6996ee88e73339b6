/*
 * Checks the text file module: joining lines, turning text into bytes in several encodings,
 * reading files back with their encoding and line breaks found, and saving through WriteTextFile
 * in durable or fast mode. Each test slot has a data function or shared row helper that builds
 * rows, fetches them with QFETCH, works in a fresh temporary folder, and then compares raw bytes,
 * folder entries, permissions or inode numbers. The helpers in the anonymous namespace read and
 * write bytes directly, so the checks never rely on the code under test. Unix-only tests fork
 * children that run as nobody or are killed mid-save, and use a file size limit to make a write
 * fail partway.
 */
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#ifdef Q_OS_UNIX
#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

// Registering these enums lets them sit in QTest data columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(FileSync)
Q_DECLARE_METATYPE(LineBreaks)
Q_DECLARE_METATYPE(ReadOutcome)
Q_DECLARE_METATYPE(FinalBreak)

char *toString(TextEncoding encoding)
{
    // QTest calls these toString overloads to print values when a QCOMPARE fails, and frees the
    // result with delete[], so each one returns a qstrdup copy.
    return qstrdup(qPrintable(encodingDisplayName(encoding)));
}

char *toString(LineBreaks lineBreaks)
{
    // Any value other than Lf prints as CR LF.
    return qstrdup(lineBreaks == LineBreaks::Lf ? "LF" : "CR LF");
}

char *toString(ReadOutcome outcome)
{
    switch (outcome) {
    case ReadOutcome::Read:
        return qstrdup("Read");
    case ReadOutcome::Unreadable:
        return qstrdup("Unreadable");
    case ReadOutcome::NotText:
        return qstrdup("NotText");
    }
    // This is reached only for a value outside the three named outcomes.
    return qstrdup("?");
}

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file, so callers compare
// against full expected contents.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // WriteOnly truncates any old content, and the result is true only when every byte was
    // written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList entriesOf(const QString &folder)
{
    // Hidden and system entries are listed so that leftover save files whose names start with a
    // dot show up, while . and .. are left out; the list is sorted by name, which the ordered
    // lists the tests expect depend on.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Every write test runs with and without the flush to disk.
constexpr std::pair<FileSync, const char *> syncs[] = {{FileSync::Durable, "durable"}, {FileSync::Fast, "fast"}};

// Adds one row per sync mode, named after it.
void addSyncRows()
{
    QTest::addColumn<FileSync>("sync");
    // The loop walks the syncs table, which holds durable first, then fast.
    for (const auto &[sync, name] : syncs)
        QTest::newRow(name) << sync;
}

// A file known by a second name is rewritten in place rather than replaced.
constexpr std::pair<bool, const char *> places[] = {{false, "replaced"}, {true, "in place"}};

// Adds the cross product of sync modes and places, four rows named like "durable, in place".
void addSyncAndPlaceRows()
{
    QTest::addColumn<FileSync>("sync");
    QTest::addColumn<bool>("inPlace");
    for (const auto &[sync, syncName] : syncs) {
        for (const auto &[inPlace, placeName] : places)
            QTest::addRow("%s, %s", syncName, placeName) << sync << inPlace;
    }
}

// The names a folder should hold once a page is written there, the second name included.
QStringList pageEntries(bool inPlace)
{
    // Both names are in sorted order, to match entriesOf.
    return inPlace ? QStringList{"other-name.htm", "page.htm"} : QStringList{"page.htm"};
}

// Makes a hard link named other-name.htm beside the file, so both names share one inode; link()
// fails if that name already exists.
bool addSecondName(const QString &path)
{
    return ::link(QFile::encodeName(path).constData(),
                  QFile::encodeName(QFileInfo(path).absolutePath() + "/other-name.htm").constData()) == 0;
}

// Gives the bytes of a single line break in the encoding. encodeText puts a byte-order mark in
// front for encodings that have one, so that length is cut off: for UTF-16LE and CR LF this leaves
// the 4 bytes CR, 0, LF, 0.
QByteArray lineBreakIn(TextEncoding encoding, LineBreaks lineBreaks)
{
    const QString lineBreak = lineBreaks == LineBreaks::Lf ? QStringLiteral("\n") : QStringLiteral("\r\n");
    return encodeText(lineBreak, encoding).bytes.sliced(byteOrderMark(encoding).size());
}

// Root may write anywhere, so what an ordinary user meets is seen from a child that
// runs as nobody. Gives the work's answer, or nothing when root cannot be given up.
std::optional<bool> asOrdinaryUser(const std::function<bool()> &work)
{
    // A process that is not root already meets ordinary permissions, so the work runs right here.
    if (geteuid() != 0)
        return work();
    // Without a nobody account no unprivileged identity is known, so the caller is told to skip.
    const passwd *nobody = getpwnam("nobody");
    if (!nobody)
        return std::nullopt;
    // The ids are read before fork so the child needs no lookup.
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    // A failed fork also gives nothing rather than a false answer.
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    // The child ends with _exit, so it never returns into the test framework or runs its exit
    // handlers.
    if (child == 0) {
        // Supplementary groups and the group are dropped before the user id, because a process
        // that has given up root can no longer change them. Exit code 2 marks a failure to give up
        // root.
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
            _exit(2);
        // The answer of the work travels back as exit status 0 for true and 1 for false.
        _exit(work() ? 0 : 1);
    }
    // The child is always reaped here.
    int status = 0;
    // A child killed by a signal, or one that exited with 2, gives no answer instead of a wrong
    // one.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 2)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

// Returns the permission bits of a path, including the setuid, setgid and sticky bits.
mode_t modeOf(const QString &path)
{
    struct stat info {};
    // When stat fails the result is mode_t(-1), which never matches a real mode in a comparison.
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(-1);
}

} // namespace

// Each slot is a Qt Test case; a slot ending in _data fills the rows that the slot of the same
// name runs once each.
class TestTextFile : public QObject {
    Q_OBJECT

private slots:
    void joinLines_data();
    void joinLines();
    void writeThenRead_data();
    void writeThenRead();
    void readFailures_data();
    void readFailures();
    void bytesSurviveReadAndWrite_data();
    void bytesSurviveReadAndWrite();
    void fixturesSurviveReadAndWrite_data();
    void fixturesSurviveReadAndWrite();
    void strayBytesSurviveReadAndWrite();
    // Slots whose rows are only the sync modes, or sync mode and place, build them with the shared
    // helpers inline.
    void unencodableText_data() { addSyncAndPlaceRows(); }
    void unencodableText();
    void writeIntoUnusableFolder_data();
    void writeIntoUnusableFolder();
    void writeInReadOnlyFolder_data();
    void writeInReadOnlyFolder();
    void failedWriteKeepsOldFile_data() { addSyncAndPlaceRows(); }
    void failedWriteKeepsOldFile();
    void hardLinkedFileStaysOneFile_data() { addSyncRows(); }
    void hardLinkedFileStaysOneFile();
    void killedWriteLeavesOldOrNewFile_data() { addSyncRows(); }
    void killedWriteLeavesOldOrNewFile();
    void staleSaveFilesRemoved_data();
    void staleSaveFilesRemoved();
    void replacingKeepsPermissions_data() { addSyncAndPlaceRows(); }
    void replacingKeepsPermissions();
    void newFileGetsDefaultPermissions_data() { addSyncRows(); }
    void newFileGetsDefaultPermissions();
    void replacingFollowsLink_data() { addSyncRows(); }
    void replacingFollowsLink();
};

// Only the break after the last line goes; lone CRs and LFs stay where they are.
void TestTextFile::joinLines_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("joined");
    QTest::addColumn<FinalBreak>("finalBreak");
    // The rows are built from Latin-1 literals, so the CR and LF bytes become the same characters
    // in the QString.
    const auto row = [](const char *name, const char *raw, const char *joined, FinalBreak finalBreak) {
        QTest::newRow(name) << QString::fromLatin1(raw) << QString::fromLatin1(joined) << finalBreak;
    };
    // "a\r\nb\r\n" loses only its last CR LF and reports OfStyle, meaning the final break matched
    // the CR LF style.
    row("crlf lines", "a\r\nb\r\n", "a\r\nb", FinalBreak::OfStyle);
    row("lone cr", "a\rb", "a\rb", FinalBreak::OfStyle);
    row("final lf", "a\nb\n", "a\nb", FinalBreak::Lf);
    row("two empty lines", "\r\n\r\n", "\r\n", FinalBreak::OfStyle);
    row("one empty line", "\r\n", "", FinalBreak::OfStyle);
    row("no break", "a", "a", FinalBreak::OfStyle);
    // A lone CR at the very end is taken off and reported as Cr, so a later save can put it back.
    row("final lone cr", "a\r", "a", FinalBreak::Cr);
    row("empty", "", "", FinalBreak::OfStyle);
    row("two lone crs", "a\r\rb", "a\r\rb", FinalBreak::OfStyle);
    // Only the final CR LF goes; the lone CR before it stays part of the text.
    row("lone cr before final crlf", "a\r\r\n", "a\r", FinalBreak::OfStyle);
    row("crlf before final lone cr", "a\r\n\r", "a\r\n", FinalBreak::Cr);
    row("lf then cr", "a\n\rb", "a\n\rb", FinalBreak::OfStyle);
    row("mixed", "a\rb\r\nc\nd\r", "a\rb\r\nc\nd", FinalBreak::Cr);
    // Of three lone CRs only the last counts as the final break.
    row("only lone crs", "\r\r\r", "\r\r", FinalBreak::Cr);
}

void TestTextFile::joinLines()
{
    QFETCH(QString, raw);
    // Starting at Cr means that rows expecting OfStyle or Lf show that the function really sets
    // the out-parameter.
    FinalBreak finalBreak = FinalBreak::Cr;
    // QTEST compares the result with the "joined" column of the current row.
    QTEST(joinLinesWithCrLf(raw, &finalBreak), "joined");
    QTEST(finalBreak, "finalBreak");
}

void TestTextFile::writeThenRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<LineBreaks>("lineBreaks");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<FileSync>("sync");

    const auto crlf = LineBreaks::CrLf;
    const auto lf = LineBreaks::Lf;
    // The page holds a CR LF between its lines but none at the end, so every expected byte string
    // ends with the one break that a write adds.
    const QString page = QStringLiteral("<p>日本語</p>\r\n<p>b</p>");
    // This is 'a' followed by 102,400 surrogate pairs, so the high surrogates sit at the odd
    // indices 1, 3, 5 and so on.
    const QString pairs = QLatin1Char('a') + QStringLiteral("😀").repeated(100 * 1024);
    for (const auto &[sync, syncName] : syncs) {
        // The lambda names each row with both the case and the sync mode and hands back the row so
        // its columns can be streamed.
        const auto row = [&](const char *name) -> QTestData & { return QTest::addRow("%s, %s", name, syncName); };
        row("system") << page << TextEncoding::System << crlf
                      << QByteArray("<p>\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E</p>\r\n<p>b</p>\r\n") << sync;
        row("utf-8 with bom") << page << TextEncoding::Utf8WithBom << crlf
                              << QByteArray("\xEF\xBB\xBF<p>\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E</p>\r\n<p>b</p>\r\n")
                              << sync;
        row("cp932") << page << TextEncoding::Cp932 << crlf
                     << QByteArray("<p>\x93\xFA\x96\x7B\x8C\xEA</p>\r\n<p>b</p>\r\n") << sync;
        row("euc-jp") << page << TextEncoding::EucJp << crlf
                      << QByteArray("<p>\xC6\xFC\xCB\xDC\xB8\xEC</p>\r\n<p>b</p>\r\n") << sync;
        // The 14 bytes are the 2-byte mark, 2 for the ideograph, 4 for CR LF, 2 for b and 4 for
        // the added final CR LF.
        row("utf-16le") << QStringLiteral("日\r\nb") << TextEncoding::Utf16LE << crlf
                        << QByteArray("\xFF\xFE\xE5\x65\r\0\n\0b\0\r\0\n\0", 14) << sync;
        // With LF breaks the byte order is big-endian: the 2-byte mark, 2 for the ideograph, 2 for
        // LF, 2 for b and 2 for the final LF, which makes 10.
        row("utf-16be, lf") << QStringLiteral("日\r\nb") << TextEncoding::Utf16BE << lf
                            << QByteArray("\xFE\xFF\x65\xE5\0\n\0b\0\n", 10) << sync;
        // With LF breaks set, the CR LF in the text is written as LF.
        row("windows-1252") << QStringLiteral("<p>café €</p>\r\n<p>b</p>") << TextEncoding::Windows1252 << crlf
                            << QByteArray("<p>caf\xE9 \x80</p>\r\n<p>b</p>\r\n") << sync;
        row("lf") << page << TextEncoding::System << lf
                  << QByteArray("<p>\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E</p>\n<p>b</p>\n") << sync;
        // An empty last line: the written file ends in two breaks, and reading takes one off.
        row("empty last line") << QStringLiteral("a\r\n") << TextEncoding::System << crlf << QByteArray("a\r\n\r\n")
                               << sync;
        row("empty last line, lf") << QStringLiteral("a\r\n") << TextEncoding::System << lf << QByteArray("a\n\n")
                                   << sync;
        // Empty text is still written as a file holding a single line break.
        row("empty text") << QString() << TextEncoding::System << crlf << QByteArray("\r\n") << sync;
        row("empty text, lf") << QString() << TextEncoding::System << lf << QByteArray("\n") << sync;

        // Large pages are written in pieces: one byte-order mark, and with a high
        // surrogate or a CR at every odd index no piece boundary can split a pair.
        row("large with bom") << pairs << TextEncoding::Utf8WithBom << crlf
                              << QByteArray("\xEF\xBB\xBF") + pairs.toUtf8() + "\r\n"
                              << sync;
        row("large utf-16le") << pairs << TextEncoding::Utf16LE << crlf
                              << QByteArray("\xFF\xFE") + QStringEncoder(QStringConverter::Utf16LE).encode(pairs) +
                                     QByteArray("\r\0\n\0", 4)
                              << sync;
        // These rows are well over the piece size seen in unencodableText, so they write several
        // pieces.
        row("large cp932") << QStringLiteral("a日本").repeated(100 * 1024) << TextEncoding::Cp932 << crlf
                           << QByteArray("a\x93\xFA\x96\x7B").repeated(100 * 1024) + "\r\n"
                           << sync;
        // The 102,400 CR LFs in the text each become one LF, and the final break adds one more,
        // giving 102,401 LF bytes after the 'a'.
        row("large lf") << QLatin1Char('a') + QStringLiteral("\r\n").repeated(100 * 1024) << TextEncoding::System << lf
                        << "a" + QByteArray(100 * 1024 + 1, '\n') << sync;
    }
}

void TestTextFile::writeThenRead()
{
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    QFETCH(LineBreaks, lineBreaks);
    QFETCH(QByteArray, bytes);
    QFETCH(FileSync, sync);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("page.htm");
    // The old file is longer than every expected result, so a write that kept its tail would fail
    // the byte comparison.
    QVERIFY(writeBytes(path, "old content that is longer than the new one\r\n"));

    QVERIFY(WriteTextFile(path, text, encoding, Unencodable::Refuse, sync, lineBreaks));
    QCOMPARE(readBytes(path), bytes);
    // textFileBytes must give exactly the bytes that WriteTextFile puts on disk.
    QCOMPARE(textFileBytes(text, encoding, Unencodable::Refuse, lineBreaks).bytes, bytes);
    const TextFileContent content = readTextFileContent(path);
    QCOMPARE(content.outcome, ReadOutcome::Read);
    QCOMPARE(content.text, text);
    // The empty-text rows write nothing but a break, so their encoding is left unchecked.
    if (!text.isEmpty())
        QCOMPARE(content.encoding, encoding);
    QCOMPARE(content.lineBreaks, lineBreaks);
    QCOMPARE(ReadTextFile(path), text);
    // After the save nothing may remain beside the page, so no temporary file is left.
    QCOMPARE(entriesOf(dir.path()), QStringList{"page.htm"});
}

void TestTextFile::readFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ReadOutcome>("outcome");
    // Each row names one of the files set up in readFailures together with the outcome expected
    // when reading it.
    QTest::newRow("missing") << "missing.htm" << ReadOutcome::Unreadable;
    QTest::newRow("empty") << "empty.htm" << ReadOutcome::Read;
    QTest::newRow("directory") << "folder" << ReadOutcome::Unreadable;
    QTest::newRow("binary") << "image.png" << ReadOutcome::NotText;
    QTest::newRow("text then nul") << "nul.htm" << ReadOutcome::NotText;
    QTest::newRow("utf-16 nul character") << "nul-utf16.htm" << ReadOutcome::NotText;
#ifdef Q_OS_UNIX
    // Opening a pipe with no writer would wait for ever.
    QTest::newRow("fifo") << "pipe.htm" << ReadOutcome::Unreadable;
#endif
}

void TestTextFile::readFailures()
{
    QFETCH(QString, name);
    QFETCH(ReadOutcome, outcome);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeBytes(dir.filePath("empty.htm"), QByteArray()));
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    // These bytes hold NULs, which the test expects to mark the file as not text.
    QVERIFY(writeBytes(dir.filePath("image.png"), QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\xFF\xD8\xFF", 19)));
    // Readable text followed by one NUL byte, 11 bytes in all.
    QVERIFY(writeBytes(dir.filePath("nul.htm"), QByteArray("<p>a</p>\r\n\0", 11)));
    // The literal is split in two because a hex escape takes every hex digit after it, and 'a' is
    // a hex digit. The six bytes are a byte-order mark, 'a', and a NUL character in two bytes.
    QVERIFY(writeBytes(dir.filePath("nul-utf16.htm"), QByteArray("\xFF\xFE"
                                                                 "a\0\0\0",
                                                                 6)));
#ifdef Q_OS_UNIX
    // A FIFO with no writer; reading must report it unreadable instead of blocking on the open.
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("pipe.htm")).constData(), 0600), 0);
#endif

    const TextFileContent content = readTextFileContent(dir.filePath(name));
    QCOMPARE(content.outcome, outcome);
    // Every row, the readable empty file included, must leave text empty and encoding and breaks
    // at System and CR LF.
    QCOMPARE(content.text, QString());
    QCOMPARE(content.encoding, TextEncoding::System);
    QCOMPARE(content.lineBreaks, LineBreaks::CrLf);
    // The plain ReadTextFile call must give an empty string in every row as well.
    QCOMPARE(ReadTextFile(dir.filePath(name)), QString());
}

// Files as other editors leave them: reading remembers the encoding, and writing
// with it gives back the same bytes.
void TestTextFile::bytesSurviveReadAndWrite_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");

    // FIXTURE_DIR has to expand to a string literal for this concatenation, and a missing fixture
    // reads as empty, which the QVERIFY below catches.
    const QByteArray cp932 = readBytes(QStringLiteral(FIXTURE_DIR "/page-cp932.htm"));
    const QByteArray eucJp = readBytes(QStringLiteral(FIXTURE_DIR "/page-eucjp.htm"));
    QVERIFY(!cp932.isEmpty() && !eucJp.isEmpty());
    QTest::newRow("cp932 fixture") << cp932 << TextEncoding::Cp932;
    QTest::newRow("euc-jp fixture") << eucJp << TextEncoding::EucJp;
    QTest::newRow("utf-8 with bom") << QByteArray("\xEF\xBB\xBF<title>\xE6\x97\xA5</title>\r\n<p>a</p>\r\n")
                                    << TextEncoding::Utf8WithBom;
    // UTF-8 without a byte-order mark reads as the System encoding.
    QTest::newRow("utf-8") << QByteArray("<title>\xE6\x97\xA5</title>\r\n<p>a</p>\r\n") << TextEncoding::System;
}

void TestTextFile::bytesSurviveReadAndWrite()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString original = dir.filePath("original.htm");
    const QString copy = dir.filePath("copy.htm");
    QVERIFY(writeBytes(original, bytes));

    const TextFileContent content = readTextFileContent(original);
    // Reading must find the encoding, strip any byte-order mark and drop the final break; the
    // write then puts both back, so the bytes match.
    QCOMPARE(content.encoding, encoding);
    QVERIFY(content.text.contains(QStringLiteral("日")));
    QVERIFY(!content.text.startsWith(QChar(0xFEFF)));
    QVERIFY(!content.text.endsWith(QLatin1Char('\n')));
    // The options left out take their default values here.
    QVERIFY(WriteTextFile(copy, content.text, content.encoding));
    QCOMPARE(readBytes(copy), bytes);
}

// Each file in the fixture folder is named <encoding>.<line breaks>[.<what>].htm; "-open"
// marks a file whose last line has no break, "mixed-cr" and "mixed-lf" a mixed file
// that ends in a lone CR or LF. Every file comes back as it was, plus the final break a
// write adds where there was none; read and written twice, the same the second time.
void TestTextFile::fixturesSurviveReadAndWrite_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<LineBreaks>("lineBreaks");
    // With kept set, the bytes written once must equal the original, or the original plus one
    // break when endsOpen is set.
    QTest::addColumn<bool>("kept");     // breaks all CR LF or all LF: the bytes survive
    QTest::addColumn<bool>("endsOpen"); // no break after the last line

    const QHash<QString, TextEncoding> encodings{{"utf-8", TextEncoding::System},
                                                 {"utf-8-bom", TextEncoding::Utf8WithBom},
                                                 {"utf-16le", TextEncoding::Utf16LE},
                                                 {"utf-16be", TextEncoding::Utf16BE},
                                                 {"cp932", TextEncoding::Cp932},
                                                 {"euc-jp", TextEncoding::EucJp},
                                                 {"windows-1252", TextEncoding::Windows1252}};
    struct Breaks {
        LineBreaks lineBreaks;
        bool kept;
        bool endsOpen;
    };
    // The suffixes with no single break style, such as none, empty, cr and the mixed ones, are
    // expected to read as CR LF.
    const QHash<QString, Breaks> breaks{
        {"crlf", {LineBreaks::CrLf, true, false}},     {"crlf-open", {LineBreaks::CrLf, true, true}},
        {"lf", {LineBreaks::Lf, true, false}},         {"lf-open", {LineBreaks::Lf, true, true}},
        {"none", {LineBreaks::CrLf, true, true}},      {"empty", {LineBreaks::CrLf, true, true}},
        {"cr", {LineBreaks::CrLf, true, false}},       {"mixed", {LineBreaks::CrLf, true, false}},
        {"mixed-cr", {LineBreaks::CrLf, true, false}}, {"mixed-lf", {LineBreaks::CrLf, true, false}}};

    const QDir folder(QStringLiteral(FIXTURE_DIR "/roundtrip"));
    const QStringList fixtures = folder.entryList({"*.htm"}, QDir::Files);
    // The minimum count keeps an empty or wrong fixture folder from passing with no rows.
    QVERIFY(fixtures.size() >= 20);
    for (const QString &name : fixtures) {
        const QStringList parts = name.split(QLatin1Char('.'));
        // A name like "utf-16le.crlf-open.htm" splits into three parts: encoding, breaks and the
        // htm suffix.
        if (parts.size() < 3 || !encodings.contains(parts[0]) || !breaks.contains(parts[1]))
            QFAIL(qPrintable("fixture name not understood: " + name));
        const Breaks &b = breaks[parts[1]];
        QTest::newRow(qPrintable(name)) << folder.filePath(name) << encodings[parts[0]] << b.lineBreaks << b.kept
                                        << b.endsOpen;
    }
}

void TestTextFile::fixturesSurviveReadAndWrite()
{
    QFETCH(QString, fixture);
    QFETCH(TextEncoding, encoding);
    QFETCH(LineBreaks, lineBreaks);
    QFETCH(bool, kept);
    QFETCH(bool, endsOpen);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray original = readBytes(fixture);
    // The final break found on reading is handed back to the write, so a file ending in a lone CR
    // or LF ends the same way again.
    const auto readAndWrite = [&](const QString &from, const QString &to) {
        const TextFileContent content = readTextFileContent(from);
        QCOMPARE(content.outcome, ReadOutcome::Read);
        QCOMPARE(content.encoding, encoding);
        QCOMPARE(content.lineBreaks, lineBreaks);
        QVERIFY(!content.text.startsWith(QChar(0xFEFF)));
        QVERIFY(WriteTextFile(to, content.text, content.encoding, Unencodable::Refuse, FileSync::Fast,
                              content.lineBreaks, content.finalBreak));
    };
    readAndWrite(fixture, dir.filePath("once.htm"));
    // A failed QCOMPARE or QVERIFY inside the lambda returns only from the lambda, so the test
    // checks for failure itself before going on.
    if (QTest::currentTestFailed())
        return;
    readAndWrite(dir.filePath("once.htm"), dir.filePath("twice.htm"));
    if (QTest::currentTestFailed())
        return;

    const QByteArray once = readBytes(dir.filePath("once.htm"));
    if (kept)
        QCOMPARE(once, endsOpen ? original + lineBreakIn(encoding, lineBreaks) : original);
    else
        QVERIFY(once != original);
    // The second pass must change nothing, so reading and writing is stable after one round.
    QCOMPARE(readBytes(dir.filePath("twice.htm")), once);
}

// Bytes that belong to no UTF-8 sequence, put at random places between the characters
// of the UTF-8 fixtures: a few beside the fixture's Japanese keep the page UTF-8, each
// byte one stray-byte character, and every file saves back byte for byte.
void TestTextFile::strayBytesSurviveReadAndWrite()
{
    const QDir folder(QStringLiteral(FIXTURE_DIR "/roundtrip"));
    // The fixed seed makes every run insert the same bytes at the same places, so any failure can
    // be reproduced.
    QRandomGenerator random(25);
    int tried = 0;
    for (const QString &name : folder.entryList({"utf-8*.htm"}, QDir::Files)) {
        const QByteArray original = readBytes(folder.filePath(name));
        const TextFileContent clean = readTextFromBytes(original);
        // The stray bytes go before ASCII characters, where they join no sequence.
        QList<qsizetype> places;
        // In the byte-order-mark fixtures the 3 mark bytes are skipped, so no stray byte goes in
        // front of the mark.
        for (qsizetype i = name.startsWith("utf-8-bom") ? 3 : 0; i < original.size(); ++i) {
            if (uchar(original[i]) < 0x80)
                places.append(i);
        }
        // This counts the non-ASCII characters in the clean text, and leaving out low surrogates
        // counts each surrogate pair once.
        const qsizetype sequences =
            clean.text.size() - std::count_if(clean.text.begin(), clean.text.end(),
                                              [](QChar c) { return c.unicode() < 0x80 || c.isLowSurrogate(); });
        // A file with no ASCII byte, or with fewer than 3 non-ASCII characters, is skipped.
        if (places.isEmpty() || sequences < 3)
            continue;
        for (int round = 0; round < 40; ++round) {
            QByteArray bytes = original;
            // bounded(n) returns 0 to n-1, so there are between 1 and 4 strays, at most a third of
            // the sequences: with 7 sequences the bound is 2, giving 1 or 2 strays.
            const qsizetype strays = 1 + random.bounded(qMin<qsizetype>(sequences / 3, 4));
            QList<qsizetype> at;
            // The positions drawn are all different, so no two strays end up side by side at one
            // spot.
            while (at.size() < strays) {
                const qsizetype place = places[random.bounded(places.size())];
                if (!at.contains(place))
                    at.append(place);
            }
            // Inserting at the highest offset first keeps the lower offsets pointing at the same
            // original bytes.
            std::sort(at.rbegin(), at.rend());
            for (const qsizetype i : at)
                bytes.insert(i, char(0x80 + random.bounded(0x80)));

            const TextFileContent content = readTextFromBytes(bytes);
            // The file name and a hex dump of the bytes go into failure messages, so a failing
            // case can be rebuilt.
            const QByteArray context = (name + " with " + bytes.toHex(' ')).toUtf8();
            QVERIFY2(content.outcome == ReadOutcome::Read, context.constData());
            QCOMPARE(content.encoding, clean.encoding);
            QCOMPARE(content.lineBreaks, clean.lineBreaks);
            // Each stray byte must come back as exactly one character in U+DC80 to U+DCFF.
            QCOMPARE(std::count_if(content.text.begin(), content.text.end(),
                                   [](QChar c) { return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF; }),
                     strays);
            const auto save = [](const TextFileContent &c) {
                return textFileBytes(c.text, c.encoding, Unencodable::Refuse, c.lineBreaks, c.finalBreak);
            };
            // The final break a save adds to a file without one, and nothing else.
            const QByteArray cleanSaved = save(clean).bytes;
            QVERIFY(cleanSaved.startsWith(original));
            const EncodedText saved = save(content);
            QVERIFY(saved.ok);
            // The file with strays must save as its own bytes followed by that same added ending.
            QVERIFY2(saved.bytes == bytes + cleanSaved.sliced(original.size()), context.constData());
            ++tried;
        }
    }
    // Each qualifying fixture gives 40 rounds, so at least five UTF-8 fixtures have to qualify.
    QVERIFY(tried >= 200);
}

void TestTextFile::unencodableText()
{
    QFETCH(FileSync, sync);
    QFETCH(bool, inPlace);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("page.htm");
    // The test expects this old content to survive every refused write unchanged.
    const QByteArray old = "\x93\xFA\r\n";
    QVERIFY(writeBytes(path, old));
    // In the in-place rows a second name is added, so writes rewrite the file itself instead of
    // replacing it.
    QVERIFY(!inPlace || addSecondName(path));

    // The last one fails only after the first pieces of a large page are written.
    for (const QString &text :
         {QStringLiteral("a😀"), QStringLiteral("aㇰ"), QString(300 * 1024, QLatin1Char('a')) + "ㇰ"}) {
        // With Refuse, each text here is expected to make the Cp932 write fail.
        QVERIFY(!WriteTextFile(path, text, TextEncoding::Cp932, Unencodable::Refuse, sync));
        // A refused write must leave the old bytes and no extra file, whether it replaced the file
        // or rewrote it in place.
        QCOMPARE(readBytes(path), old);
        QCOMPARE(entriesOf(dir.path()), pageEntries(inPlace));
    }

    // AsCharacterReference writes the character as the decimal reference of its code point,
    // U+1F600 as 128512, and the save still adds a final CR LF.
    QVERIFY(WriteTextFile(path, QStringLiteral("a😀"), TextEncoding::Cp932, Unencodable::AsCharacterReference, sync));
    QCOMPARE(readBytes(path), QByteArray("a&#128512;\r\n"));
}

void TestTextFile::writeIntoUnusableFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<FileSync>("sync");
    for (const auto &[sync, syncName] : syncs) {
        QTest::addRow("missing folder, %s", syncName) << "missing" << sync;
        // Here the folder part of the path is a regular file, so no file can be made inside it.
        QTest::addRow("file as folder, %s", syncName) << "plain.txt" << sync;
    }
}

void TestTextFile::writeIntoUnusableFolder()
{
    QFETCH(QString, folder);
    QFETCH(FileSync, sync);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeBytes(dir.filePath("plain.txt"), "x"));
    const QStringList before = entriesOf(dir.path());

    QVERIFY(!WriteTextFile(dir.filePath(folder) + "/page.htm", QStringLiteral("new"), TextEncoding::System,
                           Unencodable::Refuse, sync));
    // A failed write must create nothing in the parent folder and leave the plain file alone.
    QCOMPARE(entriesOf(dir.path()), before);
    QCOMPARE(readBytes(dir.filePath("plain.txt")), QByteArray("x"));
}

// No file can be made beside a page in a folder the user may not write to, and in a
// sticky folder only the owner may replace the page: a page the user may write is
// rewritten in place, and nothing else is written.
void TestTextFile::writeInReadOnlyFolder_data()
{
    QTest::addColumn<FileSync>("sync");
    QTest::addColumn<mode_t>("folderMode");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<mode_t>("mode");
    QTest::addColumn<bool>("written");
    for (const auto &[sync, syncName] : syncs) {
        // Folder 0555 lets nobody enter but not add files; only a page that is itself writable can
        // be changed, and that is done in place.
        QTest::addRow("writable file, %s", syncName) << sync << mode_t(0555) << true << mode_t(0666) << true;
        QTest::addRow("read-only file, %s", syncName) << sync << mode_t(0555) << true << mode_t(0444) << false;
        QTest::addRow("no file, %s", syncName) << sync << mode_t(0555) << false << mode_t(0) << false;
        // Mode 01777 is the sticky bit plus full access, with the page owned by the user who
        // created it, not by nobody.
        QTest::addRow("sticky folder, %s", syncName) << sync << mode_t(01777) << true << mode_t(0666) << true;
    }
}

void TestTextFile::writeInReadOnlyFolder()
{
    QFETCH(FileSync, sync);
    QFETCH(mode_t, folderMode);
    QFETCH(bool, exists);
    QFETCH(mode_t, mode);
    QFETCH(bool, written);

    // Under /tmp and open to all, so that nobody can reach it.
    QTemporaryDir dir(QStringLiteral("/tmp/velquin-test-XXXXXX"));
    QVERIFY(dir.isValid());
    // QTemporaryDir makes its folder private, so it is opened to 0755 for the child running as
    // nobody to reach what is inside.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    const QString locked = dir.filePath("locked");
    const QString path = locked + "/page.htm";
    QVERIFY(QDir(dir.path()).mkdir("locked"));
    if (exists) {
        QVERIFY(writeBytes(path, "old\r\n"));
        // The page's mode is set while the folder can still be written.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode) == 0);
    }
    QVERIFY(::chmod(QFile::encodeName(locked).constData(), folderMode) == 0);
    // The guard is declared after dir, so it runs first and unlocks the folder before
    // QTemporaryDir removes it.
    const auto unlock = qScopeGuard([&] { ::chmod(QFile::encodeName(locked).constData(), 0755); });

    const std::optional<bool> result = asOrdinaryUser(
        [&] { return WriteTextFile(path, QStringLiteral("new"), TextEncoding::System, Unencodable::Refuse, sync); });
    // Being root without a way to drop to nobody would make every write succeed, so the test is
    // skipped.
    if (!result)
        QSKIP("running as root, and cannot run a child as the user nobody to see what a user meets");
    QCOMPARE(*result, written);
    // A refused write keeps the old bytes; a page that never existed reads as empty.
    QCOMPARE(readBytes(path), written ? QByteArray("new\r\n") : exists ? QByteArray("old\r\n") : QByteArray());
    // Neither outcome may leave a temporary file in the locked folder.
    QCOMPARE(entriesOf(locked), exists ? QStringList{"page.htm"} : QStringList());
    if (exists)
        QCOMPARE(modeOf(path), mode);
}

// The disk filling up mid-write, made to happen with a file size limit.
void TestTextFile::failedWriteKeepsOldFile()
{
#ifndef Q_OS_UNIX
    QSKIP("needs a file size limit");
#else
    QFETCH(FileSync, sync);
    QFETCH(bool, inPlace);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("page.htm");
    const QByteArray old = "<p>old</p>\r\n";
    QVERIFY(writeBytes(path, old));
    QVERIFY(!inPlace || addSecondName(path));

    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing the test
    // process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // A soft limit of 64 KiB is far below the 1 MiB text, so the write is cut off partway.
    limited.rlim_cur = 64 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool written =
        WriteTextFile(path, QString(1024 * 1024, QLatin1Char('x')), TextEncoding::System, Unencodable::Refuse, sync);
    // The limit and the handler are restored before any check, so a failing QVERIFY cannot leave
    // them in place for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!written);
    QCOMPARE(readBytes(path), old);
    // No partial temporary file may remain, and in the in-place rows the second name must still be
    // there.
    QCOMPARE(entriesOf(dir.path()), pageEntries(inPlace));
#endif
}

// Replacing through a new file, or rewriting in place, must not leave the page with
// other permissions.
void TestTextFile::replacingKeepsPermissions()
{
    QFETCH(FileSync, sync);
    QFETCH(bool, inPlace);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("page.htm");
    QVERIFY(writeBytes(path, "old\r\n"));
    // Owner read and write plus group read, the same as mode 0640.
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path, permissions));
    QVERIFY(!inPlace || addSecondName(path));

    QVERIFY(WriteTextFile(path, QStringLiteral("new"), TextEncoding::System, Unencodable::Refuse, sync));
    // The User flags describe the running user, not the owner, so they are masked out before
    // comparing.
    QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), permissions);
    QCOMPARE(readBytes(path), QByteArray("new\r\n"));
}

// A new file is created as any program creates one: read and write for all, less the umask.
void TestTextFile::newFileGetsDefaultPermissions()
{
#ifndef Q_OS_UNIX
    QSKIP("needs the umask");
#else
    QFETCH(FileSync, sync);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("page.htm");
    // With umask 0027, a file created with mode 0666 ends as 0666 & ~0027 = 0640, which is checked
    // below.
    const mode_t mask = umask(0027);
    // The guard puts the old umask back however the test ends.
    const auto restore = qScopeGuard([&] { umask(mask); });

    QVERIFY(WriteTextFile(path, QStringLiteral("new"), TextEncoding::System, Unencodable::Refuse, sync));
    struct stat info {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
    // No temporary file may remain beside the new page.
    QCOMPARE(entriesOf(dir.path()), QStringList{"page.htm"});
#endif
}

// Replacing the link with a plain file would cut the page off from where it really lives.
void TestTextFile::replacingFollowsLink()
{
    QFETCH(FileSync, sync);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("real"));
    const QString real = dir.filePath("real/page.htm");
    const QString link = dir.filePath("link.htm");
    QVERIFY(writeBytes(real, "old\r\n"));
    // This creates a symbolic link in the top folder that points at the real page in real/.
    QVERIFY(QFile::link(real, link));

    QVERIFY(WriteTextFile(link, QStringLiteral("new"), TextEncoding::System, Unencodable::Refuse, sync));
    // The link must still be a link after the save, and the new text must land in the real file.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readBytes(real), QByteArray("new\r\n"));
    QCOMPARE(entriesOf(dir.path()), (QStringList{"link.htm", "real"}));
    // No save file may be left beside the real page.
    QCOMPARE(entriesOf(dir.filePath("real")), QStringList{"page.htm"});
}

// Replacing a file with several names would leave the others with the old text.
void TestTextFile::hardLinkedFileStaysOneFile()
{
    QFETCH(FileSync, sync);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("page.htm");
    QVERIFY(writeBytes(path, "old\r\n"));
    QVERIFY(addSecondName(path));
    // The inode is recorded so the check below can prove the same file was rewritten, not swapped
    // for a new one.
    struct stat before {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &before), 0);

    QVERIFY(WriteTextFile(path, QStringLiteral("new"), TextEncoding::System, Unencodable::Refuse, sync));
    QCOMPARE(readBytes(path), QByteArray("new\r\n"));
    QCOMPARE(readBytes(dir.filePath("other-name.htm")), QByteArray("new\r\n"));
    struct stat after {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    // Both names must still point at this inode.
    QCOMPARE(after.st_nlink, nlink_t(2));
    QCOMPARE(entriesOf(dir.path()), pageEntries(true));
}

// A child saves two large texts in turn and is killed at random moments: the page is
// always one of them whole, and nothing is left beside it once stale files are removed.
void TestTextFile::killedWriteLeavesOldOrNewFile()
{
    QFETCH(FileSync, sync);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("page.htm");
    // The two texts differ in length, so a whole copy of either is easy to tell from any partial
    // file.
    const QString texts[] = {QStringLiteral("<p>一つ目</p>\r\n").repeated(100 * 1024),
                             QStringLiteral("<p>二つ目の文</p>\r\n").repeated(80 * 1024)};
    // The expected bytes of each whole text come from the same encoder the saves use.
    const QByteArray bytes[] = {textFileBytes(texts[0], TextEncoding::System).bytes,
                                textFileBytes(texts[1], TextEncoding::System).bytes};
    // The page starts out holding the first text, so a kill before any save finishes still leaves
    // a whole file.
    QVERIFY(WriteTextFile(path, texts[0], TextEncoding::System, Unencodable::Refuse, sync));

    int leftBehind = 0;
    for (int round = 0; round < 10; ++round) {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // PR_SET_PDEATHSIG is Linux-specific: the child receives SIGKILL when its parent dies.
            // The loop starts at k = 1, so its first save writes the second text.
            prctl(PR_SET_PDEATHSIG, SIGKILL); // no saving on for ever should the test die
            for (int k = 1;; ++k)
                WriteTextFile(path, texts[k % 2], TextEncoding::System, Unencodable::Refuse, sync);
        }
        // The kill lands 5 to 64 ms into the child's saving, a different moment each round.
        QTest::qSleep(5 + QRandomGenerator::global()->bounded(60));
        QCOMPARE(kill(child, SIGKILL), 0);
        QCOMPARE(waitpid(child, nullptr, 0), child);

        const QByteArray left = readBytes(path);
        QVERIFY2(left == bytes[0] || left == bytes[1],
                 qPrintable(QStringLiteral("round %1 left %2 bytes").arg(round).arg(left.size())));
        // Entries beyond the page itself are temporary files left by the killed save.
        leftBehind += int(entriesOf(dir.path()).size()) - 1;
        // Removing stale save files must leave only the page, so the next round starts clean.
        removeStaleSaveFiles(path);
        QCOMPARE(entriesOf(dir.path()), QStringList{"page.htm"});
    }
    // The count of leftover files is only logged and does not affect the result.
    qDebug("%d temporary files left by 10 kills", leftBehind);
}

// Only the leftovers of this document's saves go, whether it is opened by its own
// name or through a link in another folder.
void TestTextFile::staleSaveFilesRemoved_data()
{
    QTest::addColumn<QString>("opened");
    // Each row gives the path, relative to the temporary folder, through which the document is
    // opened.
    QTest::newRow("document") << "real/page.htm";
    QTest::newRow("link to it") << "link.htm";
}

void TestTextFile::staleSaveFilesRemoved()
{
    QFETCH(QString, opened);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("real"));
    const QString real = dir.filePath("real");
    // The link is made before real/page.htm exists and points at it once the files below are
    // written.
    QVERIFY(QFile::link(real + "/page.htm", dir.filePath("link.htm")));
    // The stale names below are a dot, the page name and a six-character tag suffix. Each kept
    // name breaks the pattern in one way: another page name, a five-character tag, an extra
    // suffix, a different tag, or no leading dot.
    const QStringList kept{".other.htm.velquin-a1b2c3",
                           ".page.htm.velquin-a1b2c",
                           ".page.htm.velquin-a1b2c3.bak",
                           ".page.htm.x1b2c3",
                           "page.htm",
                           "page.htm.velquin-a1b2c3"};
    // Both stale names must go, so the tag's six characters are not tied to one set of letters.
    const QStringList stale{".page.htm.velquin-a1b2c3", ".page.htm.velquin-zzzzzz"};
    for (const QString &name : kept + stale)
        QVERIFY(writeBytes(real + '/' + name, "x"));

    // The files must be removed from the folder of the real page even when the path given is the
    // link in the parent folder.
    removeStaleSaveFiles(dir.filePath(opened));
    QCOMPARE(entriesOf(real), kept);
    QCOMPARE(entriesOf(dir.path()), (QStringList{"link.htm", "real"}));
}

// QTEST_GUILESS_MAIN runs every slot with only a QCoreApplication. The moc output is included
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
