/*
 * Connects buttons and menu actions to commands, each run through a wrapper that gives the focus
 * back to the editor when asked, and enables the control once it is connected. The chooser
 * factories run a picker, then read its result from the shared chosen state.
 */
#include "platform/commandwiring.h"

#include "platform/sourceeditor.h"

#include <QAbstractButton>
#include <QAction>

namespace {

std::function<void()> withFocusRule(SourceEditor &editor, FocusAfter focus, std::function<void()> command)
{
    return [target = &editor, focus, command = std::move(command)] {
        command();
        if (focus == FocusAfter::Editor)
            target->setFocus();
    };
}

} // namespace

ChoosePath pathChooser(const CommandContext &context)
{
    return [pick = context.pickers.path, chosen = context.chosen](QWidget *over) {
        pick(over);
        return chosen->ChosenPath;
    };
}

ChooseColor colorChooser(const CommandContext &context)
{
    return [pick = context.pickers.color, chosen = context.chosen](QWidget *over) {
        pick(over);
        return chosen->ChosenColor;
    };
}

void connectCommand(QAbstractButton *button, SourceEditor &editor, FocusAfter focus, std::function<void()> command)
{
    // The editor is the connection's context, so the command is disconnected once the editor is
    // destroyed.
    QObject::connect(button, &QAbstractButton::clicked, &editor, withFocusRule(editor, focus, std::move(command)));
    button->setEnabled(true);
}

void connectCommand(QAction *action, SourceEditor &editor, FocusAfter focus, std::function<void()> command)
{
    QObject::connect(action, &QAction::triggered, &editor, withFocusRule(editor, focus, std::move(command)));
    action->setEnabled(true);
}
