#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

// Replacing a file's whole content so that no failure, and no kill, ever leaves it half
// written.

// How far a write goes before it counts as done.
enum class FileSync {
    Durable, // flushed to the disk before the file is replaced: survives a power cut
    Fast     // no flush: for files rewritten on every keystroke (preview, undo history)
};

// The content goes to a new file beside the target, written by `writeContent`, which is
// then renamed over the target in one step. Where no file can be made beside it (a
// folder the user may not write to) and for a file with several hard links, the file is
// rewritten in place with `wholeContent` instead, and a failed write puts the old bytes
// back; nothing from `wholeContent` leaves the file as it was. A symbolic link is
// followed and stays a link; the file keeps its permissions and, where it may, its
// owner. False on any failure.
bool replaceFileContent(const QString &path, FileSync sync, const std::function<bool(QIODevice &)> &writeContent,
                        const std::function<std::optional<QByteArray>()> &wholeContent);

// Deletes what replacements of this file, killed before they finished, left beside it.
// For the start of the program or the opening of a document, when none of it runs.
void removeStaleSaveFiles(const QString &documentPath);
