#pragma once

struct EditMenu;
class SourceEditor;
struct UndoHistory;

// How the Edit menu reads whether there is something to undo.
enum class UndoReading {
    AsRecorded, // after a change: what this copy recorded, without reading a file
    Afresh      // as the menu opens: the files as they lie once the queued writes are done
};

// Sets every Edit menu item that is offered only at times: Undo and Redo from the
// history, Cut, Copy, the additive ones and the conversions while something is selected.
// A shortcut then always does what the menu would show.
void setEditMenuState(const EditMenu &edit, const SourceEditor &editor, const UndoHistory &history, UndoReading undo);

// Keeps it so from now on: after every change of the text and of the selection, and as
// the menu opens. Connect it after the text's change handler that takes the snapshot,
// and after the commands that enable their items.
void connectEditMenuState(const EditMenu &edit, SourceEditor &editor, const UndoHistory &history);
