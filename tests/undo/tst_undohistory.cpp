#include "undo/undohistory.h"

#include "platform/backgroundwriter.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Distinct texts as the editor holds them: several lines, CR LF, some Japanese.
QString T(int n)
{
    return QStringLiteral("<html>\r\n<p>第%1版の本文</p>\r\n<p>text %1</p>\r\n</html>").arg(n);
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The files mode with its writes and renames on the background writer, as the program
// runs it; a row value of the tests, never an undo mode of the program.
constexpr UndoMode filesInBackground = UndoMode(101);

// The main window's side of the history: the editor text and the change notification
// that follows every change, including the text set by Undo and Redo.
struct Editor {
    QTemporaryDir dir;
    std::unique_ptr<BackgroundWriter> writer;
    UndoHistory history;
    QString text;

    explicit Editor(UndoMode undoMode)
    {
        history.mode = undoMode == filesInBackground ? UndoMode::Files : undoMode;
        history.historyFolder = dir.path();
        if (undoMode == filesInBackground) {
            writer = std::make_unique<BackgroundWriter>();
            history.writer = writer.get();
        }
    }
    // The files as the queued work leaves them.
    void settle() const
    {
        if (writer)
            writer->drain();
    }

    void change(const QString &newText)
    {
        text = newText;
        history.TakeSnapshot(text);
    }
    void undo() { change(history.Undo(text)); }
    void redo()
    {
        history.Redo([this](const QString &restored) { change(restored); });
    }
    void fourChanges()
    {
        for (int n = 0; n < 4; ++n)
            change(T(n));
    }

    QString file(int position) const { return history.filePath(position); }
    // What each position holds in the given mode; "" is no entry.
    QStringList positions(UndoMode ofMode) const
    {
        settle();
        QStringList result;
        for (int position = 0; position < 4; ++position) {
            result << (ofMode == UndoMode::Files ? ReadTextFile(file(position))
                                                 : history.MemoryUndoBuffer[std::size_t(position)]);
        }
        return result;
    }
    QStringList positions() const { return positions(history.mode); }
    bool memoryEmpty() const
    {
        return std::all_of(history.MemoryUndoBuffer.begin(), history.MemoryUndoBuffer.end(),
                           [](const QString &entry) { return entry.isEmpty(); });
    }
};

void addModeRows()
{
    QTest::addColumn<UndoMode>("mode");
    QTest::newRow("files") << UndoMode::Files;
    QTest::newRow("files, background writer") << filesInBackground;
    QTest::newRow("memory") << UndoMode::Memory;
}

} // namespace

class TestUndoHistory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void undoAndRedo_data();
    void undoAndRedo();
    void changeAfterUndo_data() { addModeRows(); }
    void changeAfterUndo();
    void redoEmptiesHistory_data() { addModeRows(); }
    void redoEmptiesHistory();
    void undoWithNothingBefore_data() { addModeRows(); }
    void undoWithNothingBefore();
    void emptyTextIsNoEntry_data() { addModeRows(); }
    void emptyTextIsNoEntry();
    void modeOffRecordsNothing();
    void undoWithModeOffUsesMemory();
    void switchingModesKeepsBoth();
    void pendingWritesNeverShow();
    void failedWritesStayInMemory();
    void switchMovesTheHistory_data();
    void switchMovesTheHistory();
    void switchBackAndForthUndoesInOrder();
    void unreadableHistoryFile_data();
    void unreadableHistoryFile();
    void stuckFileKeepsNewestEntries();
    void deleteHistoryFilesAtShutdown();
    void historyFolder_data();
    void historyFolder();
    void recordedStateFollowsTheFiles();
    void historyKeepsTextsExactly_data();
    void historyKeepsTextsExactly();
    void eachCopyClaimsItsOwnFolder();
    void lockOfAnEndedCopyIsTakenOver();
};

void TestUndoHistory::initTestCase()
{
    // The per-user fallback folder goes under a test location, not the real cache.
    QStandardPaths::setTestModeEnabled(true);
}

// What the user sees after four changes and then some commands, in either mode.
void TestUndoHistory::undoAndRedo_data()
{
    QTest::addColumn<UndoMode>("mode");
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QStringList>("positions");
    QTest::addColumn<QString>("redoText");
    QTest::addColumn<bool>("canUndo");
    QTest::addColumn<bool>("canRedo");

    for (const auto &[mode, name] :
         {std::pair(UndoMode::Files, "files"), std::pair(filesInBackground, "files in background"),
          std::pair(UndoMode::Memory, "memory")}) {
        QTest::addRow("%s: four changes", name)
            << mode << "" << T(3) << QStringList{T(3), T(2), T(1), T(0)} << QString() << true << false;
        QTest::addRow("%s: undo", name) << mode << "u" << T(2) << QStringList{T(3), T(1), T(0), ""} << T(3) << true
                                        << true;
        QTest::addRow("%s: undo twice", name)
            << mode << "uu" << T(1) << QStringList{T(3), T(0), "", ""} << T(2) << true << true;
        QTest::addRow("%s: undo three times", name)
            << mode << "uuu" << T(0) << QStringList{T(3), "", "", ""} << T(1) << false << true;
        // Nothing more to undo: a fourth Undo empties the editor.
        QTest::addRow("%s: undo four times", name)
            << mode << "uuuu" << QString() << QStringList{T(3), "", "", ""} << T(0) << false << true;
        // Redo leaves no history at all, not even the snapshot of the text it set.
        QTest::addRow("%s: undo twice, redo", name)
            << mode << "uur" << T(2) << QStringList{"", "", "", ""} << QString() << false << false;
        QTest::addRow("%s: undo, redo", name)
            << mode << "ur" << T(3) << QStringList{"", "", "", ""} << QString() << false << false;
    }
}

void TestUndoHistory::undoAndRedo()
{
    QFETCH(UndoMode, mode);
    QFETCH(QString, commands);
    QFETCH(QString, editor);
    QFETCH(QStringList, positions);
    QFETCH(QString, redoText);
    QFETCH(bool, canUndo);
    QFETCH(bool, canRedo);

    Editor e(mode);
    QVERIFY(e.dir.isValid());
    e.fourChanges();
    for (const QChar command : commands) {
        if (command == u'u')
            e.undo();
        else
            e.redo();
    }

    QCOMPARE(e.text, editor);
    QCOMPARE(e.positions(), positions);
    QCOMPARE(e.history.RedoText, redoText);
    QCOMPARE(e.history.canUndo(), canUndo);
    QCOMPARE(e.history.canRedo(), canRedo);
    QVERIFY(!e.history.SuppressSnapshot);
    // The other mode's store is never touched.
    if (e.history.mode == UndoMode::Files)
        QVERIFY(e.memoryEmpty());
    else
        QCOMPARE(entriesOf(e.dir.path()), QStringList());
}

void TestUndoHistory::changeAfterUndo()
{
    QFETCH(UndoMode, mode);
    Editor e(mode);
    e.fourChanges();
    e.undo();
    e.change(T(4));

    // Position 0 still held the text from before the Undo, and it moves back.
    QCOMPARE(e.positions(), (QStringList{T(4), T(3), T(1), T(0)}));
    QVERIFY(e.history.canUndo());
    // A new change does not take the redo away.
    QVERIFY(e.history.canRedo());
    e.undo();
    QCOMPARE(e.text, T(3));
    QCOMPARE(e.history.RedoText, T(4));
}

void TestUndoHistory::redoEmptiesHistory()
{
    QFETCH(UndoMode, mode);
    Editor e(mode);
    e.fourChanges();
    e.undo();
    e.undo();

    e.redo();
    QCOMPARE(e.text, T(2));
    // Both stores are emptied whatever the mode, and no file is left.
    QCOMPARE(e.positions(UndoMode::Files), QStringList(4, QString()));
    QVERIFY(e.memoryEmpty());
    QCOMPARE(entriesOf(e.dir.path()), QStringList());
    QVERIFY(!e.history.canRedo());

    // Undo is back after two more changes, and reaches only the first of them.
    e.change(T(5));
    QVERIFY(!e.history.canUndo());
    e.change(T(6));
    QVERIFY(e.history.canUndo());
    QVERIFY(!e.history.canRedo());
    e.undo();
    QCOMPARE(e.text, T(5));
}

void TestUndoHistory::undoWithNothingBefore()
{
    QFETCH(UndoMode, mode);
    Editor e(mode);
    e.change(T(0));
    QVERIFY(!e.history.canUndo());

    e.undo();
    QCOMPARE(e.text, QString());
    QVERIFY(e.history.canRedo());
    e.redo();
    QCOMPARE(e.text, T(0));
}

void TestUndoHistory::emptyTextIsNoEntry()
{
    QFETCH(UndoMode, mode);
    Editor e(mode);
    e.change(T(0));
    e.change(QString());
    e.change(T(2));

    // The older text behind the empty one is not offered.
    QCOMPARE(e.positions(), (QStringList{T(2), "", T(0), ""}));
    QVERIFY(!e.history.canUndo());
    e.undo();
    QCOMPARE(e.text, QString());
    QCOMPARE(e.positions(), (QStringList{T(2), T(0), "", ""}));
}

void TestUndoHistory::modeOffRecordsNothing()
{
    Editor e(UndoMode::Off);
    e.history.SuppressSnapshot = true;
    e.change(T(0));
    QVERIFY(!e.history.SuppressSnapshot);
    e.change(T(1));
    e.change(T(2));
    QCOMPARE(entriesOf(e.dir.path()), QStringList());
    QVERIFY(e.memoryEmpty());
    QVERIFY(!e.history.canUndo());

    e.history.RedoText = T(1);
    QVERIFY(!e.history.canRedo());
}

void TestUndoHistory::undoWithModeOffUsesMemory()
{
    Editor e(UndoMode::Memory);
    e.fourChanges();
    e.history.mode = UndoMode::Off;
    e.change(T(4)); // not recorded

    e.undo();
    QCOMPARE(e.text, T(2));
    QCOMPARE(e.history.MemoryUndoBuffer, (std::array<QString, 4>{T(3), T(1), T(0), ""}));
    QCOMPARE(entriesOf(e.dir.path()), QStringList());
}

void TestUndoHistory::switchingModesKeepsBoth()
{
    Editor e(UndoMode::Files);
    e.change(T(0));
    e.change(T(1));
    e.history.mode = UndoMode::Memory;
    e.change(T(2));
    e.change(T(3));
    e.history.mode = UndoMode::Files;
    e.change(T(4));

    QCOMPARE(e.positions(UndoMode::Files), (QStringList{T(4), T(1), T(0), ""}));
    QCOMPARE(e.positions(UndoMode::Memory), (QStringList{T(3), T(2), "", ""}));
    e.undo();
    QCOMPARE(e.text, T(1));
    QCOMPARE(e.positions(UndoMode::Memory), (QStringList{T(3), T(2), "", ""}));
}

// Undo, the menu state and the files after a burst of changes whose writes are still
// queued behind a slow disk: all as if every write had finished, and only the newest
// four texts are ever written.
void TestUndoHistory::pendingWritesNeverShow()
{
    Editor e(filesInBackground);
    e.writer->post([] { std::this_thread::sleep_for(std::chrono::milliseconds(150)); });
    for (int n = 0; n < 12; ++n)
        e.change(T(n));
    QVERIFY(e.writer->pending() > 0);
    QVERIFY(e.history.canUndoAsRecorded());

    e.undo();
    QCOMPARE(e.text, T(10));
    QCOMPARE(e.positions(), (QStringList{T(11), T(9), T(8), ""}));
    e.change(T(12));
    e.undo();
    QCOMPARE(e.text, T(11));
    QVERIFY(e.history.canUndo());
    QCOMPARE(e.writer->pending(), 0);

    e.writer->post([] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); });
    e.change(T(13));
    e.history.deleteFiles();
    QCOMPARE(entriesOf(e.dir.path()), QStringList());
}

// A snapshot whose file cannot be written is still undone to, from memory.
void TestUndoHistory::failedWritesStayInMemory()
{
    Editor e(filesInBackground);
    e.change(T(0));
    e.change(T(1));
    e.settle();
    QVERIFY(QDir(e.dir.path()).removeRecursively());
    for (int n = 2; n <= 4; ++n)
        e.change(T(n));
    e.undo();
    QCOMPARE(e.text, T(3));
    e.undo();
    QCOMPARE(e.text, T(2));
    QVERIFY(!e.history.canUndo()); // T1's file went with the folder
}

void TestUndoHistory::switchMovesTheHistory_data()
{
    QTest::addColumn<UndoMode>("from");
    QTest::addColumn<UndoMode>("to");
    QTest::addColumn<QStringList>("before"); // the history in the old mode, positions 0..3
    QTest::addColumn<bool>("withRedo");
    QTest::addColumn<QStringList>("files"); // what each mode holds afterwards
    QTest::addColumn<QStringList>("memory");
    QTest::addColumn<bool>("redoKept");

    const QStringList none{"", "", "", ""};
    const QStringList four{T(3), T(2), T(1), T(0)};
    QTest::newRow("files to memory") << UndoMode::Files << UndoMode::Memory << four << true << none << four << true;
    QTest::newRow("memory to files") << UndoMode::Memory << UndoMode::Files << four << true << four << none << true;
    QTest::newRow("memory with a gap closes up in files")
        << UndoMode::Memory << UndoMode::Files << QStringList{T(3), "", T(1), ""} << false
        << QStringList{T(3), T(1), "", ""} << none << false;
    QTest::newRow("files with a gap keep their positions in memory")
        << UndoMode::Files << UndoMode::Memory << QStringList{T(3), "", T(1), ""} << false << none
        << QStringList{T(3), "", T(1), ""} << false;
    QTest::newRow("files to off") << UndoMode::Files << UndoMode::Off << four << true << none << none << false;
    QTest::newRow("memory to off") << UndoMode::Memory << UndoMode::Off << four << true << none << none << false;
    QTest::newRow("off to files starts with the text")
        << UndoMode::Off << UndoMode::Files << none << false << QStringList{T(9), "", "", ""} << none << false;
    QTest::newRow("off to memory starts with the text")
        << UndoMode::Off << UndoMode::Memory << none << false << none << QStringList{T(9), "", "", ""} << false;
    QTest::newRow("same mode touches nothing")
        << UndoMode::Files << UndoMode::Files << four << true << four << none << true;
    QTest::newRow("outside the modes counts as off")
        << UndoMode(7) << UndoMode::Memory << none << false << none << QStringList{T(9), "", "", ""} << false;
}

void TestUndoHistory::switchMovesTheHistory()
{
    QFETCH(UndoMode, from);
    QFETCH(UndoMode, to);
    QFETCH(QStringList, before);
    QFETCH(bool, withRedo);
    QFETCH(QStringList, files);
    QFETCH(QStringList, memory);
    QFETCH(bool, redoKept);

    Editor e(from);
    for (int position = 0; position < 4; ++position) {
        const QString &entry = before[position];
        if (from == UndoMode::Files && !entry.isEmpty()) {
            QVERIFY(writeHistoryText(e.file(position), entry));
            e.history.fileHasText[std::size_t(position)] = true;
        } else if (from == UndoMode::Memory) {
            e.history.MemoryUndoBuffer[std::size_t(position)] = entry;
        }
    }
    e.history.RedoText = withRedo ? T(8) : QString();

    e.history.setMode(to, T(9));

    QCOMPARE(e.positions(UndoMode::Files), files);
    QCOMPARE(e.positions(UndoMode::Memory), memory);
    QCOMPARE(e.history.RedoText, redoKept ? T(8) : QString());
    // The record the menu follows agrees with the files.
    for (int position = 0; position < 4; ++position)
        QCOMPARE(e.history.fileHasText[std::size_t(position)], !files[position].isEmpty());
    if (files == QStringList{"", "", "", ""})
        QCOMPARE(entriesOf(e.dir.path()), QStringList());
}

// Without the move, Undo after switching back would restore what the old mode kept from
// before the switch.
void TestUndoHistory::switchBackAndForthUndoesInOrder()
{
    Editor e(UndoMode::Files);
    e.change(T(0));
    e.change(T(1));
    e.history.setMode(UndoMode::Memory, e.text);
    e.change(T(2));
    e.history.setMode(UndoMode::Files, e.text);
    e.change(T(3));
    QVERIFY(e.history.canUndoAsRecorded());

    const QStringList expected{T(2), T(1), T(0)};
    for (const QString &text : expected) {
        e.undo();
        QCOMPARE(e.text, text);
    }

    e.history.setMode(UndoMode::Off, e.text);
    e.history.setMode(UndoMode::Memory, e.text);
    QVERIFY(!e.history.canUndo());
    e.change(T(4));
    e.undo();
    QCOMPARE(e.text, T(0));
}

void TestUndoHistory::unreadableHistoryFile_data()
{
    QTest::addColumn<bool>("directory");
    QTest::newRow("missing") << false;
    QTest::newRow("directory") << true;
}

void TestUndoHistory::unreadableHistoryFile()
{
    QFETCH(bool, directory);
    Editor e(UndoMode::Files);
    e.fourChanges();
    QVERIFY(QFile::remove(e.file(1)));
    if (directory) {
        QVERIFY(QDir().mkdir(e.file(1)));
        QVERIFY(writeBytes(e.file(1) + "/inside", "x"));
    }

    QVERIFY(!e.history.canUndo());
    e.undo();
    QCOMPARE(e.text, QString());
    QCOMPARE(e.history.RedoText, T(3));
    // Position 1 could not be removed, so the older files stay where they were.
    QCOMPARE(e.positions(), (QStringList{T(3), "", T(1), T(0)}));
    QCOMPARE(QFileInfo(e.file(1)).isDir(), directory);
}

// A file that can be neither removed nor replaced (here a folder in its place) must
// not make the history lose its newest texts.
void TestUndoHistory::stuckFileKeepsNewestEntries()
{
    Editor e(UndoMode::Files);
    e.fourChanges();
    QVERIFY(QFile::remove(e.file(2)));
    QVERIFY(QDir().mkdir(e.file(2)));
    QVERIFY(writeBytes(e.file(2) + "/inside", "x"));

    for (int n = 4; n <= 6; ++n) {
        e.change(T(n));
        QCOMPARE(ReadTextFile(e.file(0)), T(n));
        QCOMPARE(ReadTextFile(e.file(1)), T(n - 1));
        QCOMPARE(ReadTextFile(e.file(2)), T(n - 2));
    }
    e.undo();
    QCOMPARE(e.text, T(5));
    e.undo();
    QCOMPARE(e.text, T(4));
    QVERIFY(QFile::exists(e.file(1) + "/inside"));
}

void TestUndoHistory::deleteHistoryFilesAtShutdown()
{
    Editor e(UndoMode::Files);
    e.fourChanges();
    QVERIFY(writeBytes(e.dir.filePath("tmp.htm"), "page\r\n"));
    e.history.deleteFiles();
    QCOMPARE(entriesOf(e.dir.path()), QStringList{"tmp.htm"});
}

void TestUndoHistory::historyFolder_data()
{
    QTest::addColumn<QString>("programFolder"); // under the temporary folder
    QTest::addColumn<bool>("usable");
    QTest::newRow("writable") << "program" << true;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("regular file") << "plain.txt" << false;
    QTest::newRow("under a regular file") << "plain.txt/program" << false;
}

void TestUndoHistory::historyFolder()
{
    QFETCH(QString, programFolder);
    QFETCH(bool, usable);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("program"));
    QVERIFY(writeBytes(dir.filePath("plain.txt"), "x"));
    const QString fallback =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/velquin/history";
    QVERIFY(QDir(fallback).removeRecursively());

    const QString chosen = chooseHistoryFolder(dir.filePath(programFolder));
    QCOMPARE(chosen, usable ? dir.filePath(programFolder) : fallback);
    // Trying the folder leaves nothing behind.
    QCOMPARE(entriesOf(dir.filePath("program")), QStringList());
    QCOMPARE(QFileInfo(dir.filePath("plain.txt")).size(), 1);

    UndoHistory history;
    history.historyFolder = chosen;
    history.TakeSnapshot(T(0));
    history.TakeSnapshot(T(1));
    QVERIFY(history.canUndo());
    QCOMPARE(history.Undo(T(1)), T(0));
    history.deleteFiles();
    QCOMPARE(entriesOf(chosen), QStringList());
}

// The state the menu follows after every change agrees with what the files say, through
// changes, undos, empty texts and redo.
void TestUndoHistory::recordedStateFollowsTheFiles()
{
    Editor e(UndoMode::Files);
    const QList<std::pair<const char *, std::function<void()>>> steps = {
        {"first change", [&] { e.change(T(0)); }},
        {"second change", [&] { e.change(T(1)); }},
        {"empty text", [&] { e.change(QString()); }},
        {"after the empty text", [&] { e.change(T(2)); }},
        {"three more",
         [&] {
             e.change(T(3));
             e.change(T(4));
             e.change(T(5));
         }},
        {"undo", [&] { e.undo(); }},
        {"undo again", [&] { e.undo(); }},
        {"undo a third time", [&] { e.undo(); }},
        {"undo with nothing left", [&] { e.undo(); }},
        {"change after undo", [&] { e.change(T(6)); }},
        {"redo",
         [&] {
             e.undo();
             e.redo();
         }},
        {"change after redo", [&] { e.change(T(7)); }},
        {"second change after redo", [&] { e.change(T(8)); }},
    };
    for (const auto &[name, step] : steps) {
        step();
        QVERIFY2(e.history.canUndoAsRecorded() == e.history.canUndo(), name);
    }
    e.history.deleteFiles();
    QVERIFY(!e.history.canUndoAsRecorded());
}

// The history files are the program's own: every text comes back exactly, whatever a
// document's encoding could hold and whatever its line breaks.
void TestUndoHistory::historyKeepsTextsExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("lone CR and lone LF") << QStringLiteral("a\rb\nc\r\nd");
    QTest::newRow("final line break") << QStringLiteral("line\r\n");
    QTest::newRow("final lone CR") << QStringLiteral("line\r");
    QTest::newRow("NUL") << QString::fromUtf16(u"a\0b", 3);
    QTest::newRow("beyond Shift_JIS") << QStringLiteral("café € 😀 한국어");
    QTest::newRow("byte-order mark first") << QStringLiteral("\uFEFF<p>x</p>");
}

void TestUndoHistory::historyKeepsTextsExactly()
{
    QFETCH(QString, text);
    Editor e(UndoMode::Files);
    e.change(text);
    QCOMPARE(readHistoryText(e.file(0)), text);
    e.change(T(1));
    e.undo();
    QCOMPARE(e.text, text);
    QVERIFY(!e.history.canUndoAsRecorded());
}

void TestUndoHistory::eachCopyClaimsItsOwnFolder()
{
    QTemporaryDir program;
    QVERIFY(program.isValid());
    auto first = std::make_unique<HistoryFolderClaim>(claimHistoryFolder(program.path()));
    QCOMPARE(first->path, program.path());
    auto second = std::make_unique<HistoryFolderClaim>(claimHistoryFolder(program.path()));
    QVERIFY(!second->path.isEmpty());
    QVERIFY(second->path != first->path);

    // Each keeps its own texts.
    UndoHistory a, b;
    a.historyFolder = first->path;
    b.historyFolder = second->path;
    for (int n = 0; n < 3; ++n) {
        a.TakeSnapshot(QStringLiteral("first %1").arg(n));
        b.TakeSnapshot(QStringLiteral("second %1").arg(n));
    }
    QCOMPARE(a.Undo(QStringLiteral("first 2")), QStringLiteral("first 1"));
    QCOMPARE(b.Undo(QStringLiteral("second 2")), QStringLiteral("second 1"));

    // The first to end leaves the other's history alone; the second's folder goes with it.
    a.deleteFiles();
    first.reset();
    QCOMPARE(readHistoryText(b.filePath(0)), QStringLiteral("second 2"));
    const QString own = second->path;
    b.deleteFiles();
    second.reset();
    QVERIFY(!QFileInfo::exists(own));

    // With both gone the next copy uses the program folder again.
    QCOMPARE(claimHistoryFolder(program.path()).path, program.path());
}

void TestUndoHistory::lockOfAnEndedCopyIsTakenOver()
{
    QTemporaryDir program;
    QVERIFY(program.isValid());
    const QString lockFile = program.filePath(QStringLiteral("modo.lock"));
    QByteArray holder;
    {
        HistoryFolderClaim running = claimHistoryFolder(program.path());
        QCOMPARE(running.path, program.path());
        QFile lock(lockFile);
        QVERIFY(lock.open(QIODevice::ReadOnly));
        holder = lock.readAll();
    }
    // A copy killed without cleaning up: its lock and history stay behind, naming a
    // process that no longer runs.
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    QVERIFY(ended.waitForStarted());
    const qint64 deadPid = ended.processId();
    QVERIFY(ended.waitForFinished());
    holder = QByteArray::number(deadPid) + holder.mid(holder.indexOf('\n'));
    QVERIFY(writeBytes(lockFile, holder));
    QVERIFY(writeBytes(program.filePath(QStringLiteral("modo0.tmp")), "crashed\r\n"));
    QVERIFY(writeBytes(program.filePath(QStringLiteral("modo1.tmp")), "older\r\n"));

    HistoryFolderClaim next = claimHistoryFolder(program.path());
    QCOMPARE(next.path, program.path());
    // The dead copy's texts are not this copy's to undo to.
    UndoHistory history;
    history.historyFolder = next.path;
    QVERIFY(!history.canUndo());
    QVERIFY(!QFile::exists(program.filePath(QStringLiteral("modo0.tmp"))));
}

QTEST_GUILESS_MAIN(TestUndoHistory)
#include "tst_undohistory.moc"
