#include "app/optioncommands.h"

#include "app/frmoption.h"
#include "platform/sourceeditor.h"
#include "undo/undohistory.h"

#include <QAction>

void ConnectOptions(QAction *options, const CommandContext &context, const UndoModeAccess &undo)
{
    SourceEditor *editor = context.editor;
    const Interaction interaction = context.interaction;
    QWidget *window = context.window;
    connectCommand(options, *editor, FocusAfter::Unchanged, [=] {
        OptionState opened;
        const QFont font = editor->font();
        opened.fontPoints = font.pointSizeF();
        opened.counter = fontSizeCounter(opened.fontPoints);
        opened.bold = font.bold();
        opened.undoOption = *undo.mode;
        const std::optional<OptionState> chosen = openOptions(interaction, window, opened);
        if (!chosen)
            return;
        QFont changed = font;
        changed.setPointSize(chosen->counter);
        changed.setBold(chosen->bold);
        editor->setFont(changed);
        const int mode = chosenUndoMode(*chosen, *undo.mode);
        switchUndoMode(*undo.history, *undo.mode, mode, editor->text());
        *undo.mode = qint16(mode);
        undo.followItems();
    });
}
