#pragma once

#include "platform/sharedtext.h"
#include "undo/undomode.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <mutex>

class BackgroundWriter;
class QLockFile;
class QTemporaryDir;

// A snapshot's text on its way to its history file. It stays here until the file is
// written, and for good when the write fails, so Undo never depends on a write that has
// not happened. A snapshot pushed out of the history before its turn is not written.
struct HeldSnapshot {
    explicit HeldSnapshot(SharedText t)
        : text(std::move(t))
    {}
    std::mutex mutex;
    SharedText text; // shares the editor's pieces; turned into bytes on the writer only
    bool written = false;
    bool dropped = false;
};

// Snapshots of the whole editor text. Position 0 is the text after the latest change,
// positions 1..3 the texts before it, newest first; Undo restores position 1. An empty
// text counts as no entry. The main window holds one of these.
struct UndoHistory {
    // The mode every operation reads. Assigning it changes the mode alone (the settings
    // at start-up); setMode moves the history along.
    UndoMode mode = UndoMode::Files;
    QString historyFolder;                   // empty: no history files are read or written
    std::array<SharedText, 4> MemoryUndoBuffer; // positions 0..3 in memory mode
    QString RedoText;                        // editor text just before the last Undo; empty: no redo
    bool SuppressSnapshot = false;           // the next change takes no snapshot
    // Which history files hold a text, as this copy last wrote them or has them on their
    // way; lets the menu state follow every change without reading a file per keystroke.
    std::array<bool, 4> fileHasText{};
    // The history files' writes and renames run here in order when set, and at once when
    // not. Whatever reads or removes the files waits for it first.
    BackgroundWriter *writer = nullptr;
    // The texts of the file positions that are not on disk yet (or could not be written).
    std::array<std::shared_ptr<HeldSnapshot>, 4> held{};
    // Which snapshot each file position holds as the file work done so far left it:
    // the pending writes go where the renames have put their snapshots by then.
    struct FilePositions {
        std::mutex mutex;
        std::array<std::shared_ptr<HeldSnapshot>, 4> held{};
    };
    std::shared_ptr<FilePositions> onDisk = std::make_shared<FilePositions>();

    // The options dialog's change of mode: the history moves along, so Undo after a
    // switch never jumps to a text the other mode kept from before. Files to memory reads
    // the files into the buffer and removes them; memory to files writes the buffer's
    // entries from position 0 on, without gaps, and empties it; to off empties both and
    // drops the redo text; from off the history starts anew with the current text at
    // position 0. The redo text survives a move between files and memory; the same mode
    // changes nothing.
    void setMode(UndoMode to, const QString &currentText);

    // Run after every change notification of the editor. A snapshot shares the text's
    // pieces, and the history files are written once typing pauses (or when anything
    // reads them), so a keystroke costs the same on any length of text.
    void TakeSnapshot(const SharedText &text);
    void TakeSnapshot(const QString &text) { TakeSnapshot(SharedText(text)); }

    // Writes position 0 without shifting the history: the untitled document's start text.
    void recordStartText(const QString &text);

    // Returns the text to set as the editor text; the change notification that setting it
    // raises takes no snapshot. In any mode but files the history in memory is used.
    SharedText Undo(const QString &currentText);

    // Sets the editor text back to RedoText (its change notification runs as usual), then
    // empties the history of both modes, that change's snapshot included.
    void Redo(const std::function<void(const QString &)> &setEditorText);

    // Whether the Edit menu offers the commands; each call reads the history afresh.
    bool canUndo() const;
    bool canRedo() const;
    // The same answer for Undo from what this copy recorded, without reading a file:
    // cheap enough for every change.
    bool canUndoAsRecorded() const;

    // At shutdown: removes the history files; failures are ignored.
    void deleteFiles();

    // "modoN.tmp" in the history folder, position 0..3; empty without a folder.
    QString filePath(int position) const;
};

// The history files hold the text exactly, in UTF-8, followed by one CR LF; they are the
// program's own and never depend on the document's encoding.
bool writeHistoryText(const QString &path, const QString &text);
QString readHistoryText(const QString &path);

// The program folder when a file can be created there, else a folder of the user's own
// (created when missing), so an installation the user cannot write to still has history.
QString chooseHistoryFolder(const QString &programFolder);

// The history folder of one running copy. The first copy locks the chosen folder (a lock
// left by a copy that died is taken over, with its history); a copy that finds it held
// keeps its history in a folder of its own, removed when the claim ends.
struct HistoryFolderClaim {
    QString path;
    std::unique_ptr<QLockFile> lock;          // held while this copy uses the shared folder
    std::unique_ptr<QTemporaryDir> ownFolder; // this copy's folder when the shared one is taken
    HistoryFolderClaim();
    HistoryFolderClaim(HistoryFolderClaim &&) noexcept;
    HistoryFolderClaim &operator=(HistoryFolderClaim &&) noexcept;
    ~HistoryFolderClaim();
};

HistoryFolderClaim claimHistoryFolder(const QString &programFolder);
