/*
 * Keeps the Edit menu's enabled states in step with the editor and the undo history.
 * setEditMenuState works them out once, and connectEditMenuState runs it again on every text
 * change, selection change and menu opening.
 */
#include "editing/editmenustate.h"

#include "editing/editmenu.h"
#include "platform/sourceeditor.h"
#include "undo/undohistory.h"

#include <QAction>
#include <QMenu>

void setEditMenuState(const EditMenu &edit, const SourceEditor &editor, const UndoHistory &history, UndoReading undo)
{
    // Only the menu-opening path passes Afresh and asks canUndo; every other caller asks
    // canUndoAsRecorded.
    edit.Modosu->setEnabled(undo == UndoReading::Afresh ? history.canUndo() : history.canUndoAsRecorded());
    edit.ModoYarinao->setEnabled(history.canRedo());
    const bool selected = editor.selLength() > 0;
    for (QAction *action : {edit.Cut, edit.Copy, edit.Cutadd, edit.Copyadd, edit.chan->menuAction()})
        action->setEnabled(selected);
}

void connectEditMenuState(const EditMenu &edit, SourceEditor &editor, const UndoHistory &history)
{
    const auto set = [edit, editor = &editor, history = &history](UndoReading undo) {
        setEditMenuState(edit, *editor, *history, undo);
    };
    const auto follow = [set] { set(UndoReading::AsRecorded); };
    // Called once here so the items are right before any signal arrives.
    follow();
    QObject::connect(&editor, &SourceEditor::changed, edit.mmHensyu, follow);
    QObject::connect(&editor, &QPlainTextEdit::selectionChanged, edit.mmHensyu, follow);
    QObject::connect(edit.mmHensyu, &QMenu::aboutToShow, edit.mmHensyu, [set] { set(UndoReading::Afresh); });
}
