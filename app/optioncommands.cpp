/*
 * Wires the Edit menu's options command. The command reads the editor's font and the history's
 * mode into an OptionState and runs the dialog. On OK it applies the counter's size and the bold
 * flag, switches the undo mode, and refreshes the menu's state.
 */
#include "app/optioncommands.h"

#include "app/frmoption.h"
#include "editing/editmenu.h"
#include "editing/editmenustate.h"
#include "platform/sourceeditor.h"
#include "undo/undohistory.h"

#include <QAction>

void ConnectOptions(const EditMenu &edit, const CommandContext &context, UndoHistory &history)
{
    SourceEditor *editor = context.editor;
    const Interaction interaction = context.interaction;
    QWidget *window = context.window;
    // The editor, interaction and window are copied into the handler; the history is captured by
    // reference, so it must outlive the menu action.
    connectCommand(edit.mmOption, *editor, FocusAfter::Unchanged, [=, &history] {
        OptionState opened;
        const QFont font = editor->font();
        opened.fontPoints = font.pointSizeF();
        opened.counter = fontSizeCounter(opened.fontPoints);
        opened.bold = font.bold();
        opened.undoOption = int(history.mode);
        const std::optional<OptionState> chosen = openOptions(interaction, window, opened);
        if (!chosen)
            return;
        QFont changed = font;
        // setPointSize takes the whole-point counter, so a 9.75 font whose counter was left at 9
        // becomes 9.
        changed.setPointSize(chosen->counter);
        changed.setBold(chosen->bold);
        editor->setFont(changed);
        history.setMode(chosenUndoMode(*chosen, history.mode), editor->text());
        setEditMenuState(edit, *editor, history, UndoReading::AsRecorded);
    });
}
