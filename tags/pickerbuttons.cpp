/*
 * Connects the palette buttons that open a picker. Each picker leaves its result in the shared
 * ChosenStrings, and the command then reads that field and builds the text to insert. The context
 * fields are copied into locals, so the lambdas never refer to the context itself. The editor, the
 * chosen strings and the window are held as pointers and must outlive the buttons.
 */
#include "tags/pickerbuttons.h"

#include "platform/commandwiring.h"
#include "platform/sourceeditor.h"
#include "tags/insertion.h"
#include "tags/pickerfragments.h"
#include "tags/tagfrm.h"
#include "tags/tagpalette.h"

#include <QPushButton>

void ConnectPickerButtons(const TagPalette &palette, const CommandContext &context)
{
    SourceEditor *editor = context.editor;
    ChosenStrings *chosen = context.chosen;
    QWidget *window = context.window;
    // Pickers and Interaction are copied by value, so each lambda keeps its own copy after this
    // function returns.
    const Pickers pickers = context.pickers;
    const Interaction interaction = context.interaction;
    const auto live = [editor](QPushButton *button, FocusAfter focus, std::function<void()> command) {
        connectCommand(button, *editor, focus, std::move(command));
    };

    live(palette.Command38, FocusAfter::Unchanged, [=] {
        pickers.color(window);
        // The selection is read only after the colour picker has returned, so it is the selection
        // current at that moment.
        InsertFragment(*editor, fontColorFragment(chosen->ChosenColor, editor->selText()));
    });
    live(palette.Command24, FocusAfter::Editor, [=] {
        pickers.color(window);
        InsertFragment(*editor, chosen->ChosenColor);
    });
    live(palette.Command34, FocusAfter::Unchanged, [=] {
        pickers.style(window);
        InsertFragment(*editor, spanStyleFragment(chosen->ChosenStyle, editor->selText()));
    });
    live(palette.Command32, FocusAfter::Editor, [=] {
        pickers.style(window);
        InsertFragment(*editor, styleAttributeFragment(chosen->ChosenStyle));
    });
    live(palette.Command9, FocusAfter::Editor, [=] {
        // The message comes first; the path picker opens only after it has been dismissed.
        interaction.message(
            window, MessageRequest{QStringLiteral("Velquin"), QStringLiteral("リンク先のパスを指定して下さい")});
        pickers.path(window);
        InsertFragment(*editor, linkFragment(chosen->ChosenPath, editor->selText()));
    });
    live(palette.Command33, FocusAfter::Editor, [=] {
        // Handed to the tag dialog so that each of its browse buttons can open the style picker
        // over the dialog and read ChosenStyle at once.
        const auto browseStyle = [pickers, chosen](QWidget *over) {
            pickers.style(over);
            return chosen->ChosenStyle;
        };
        // Inserts only when the dialog returns a block; closing it by its close box leaves the
        // editor untouched.
        if (const std::optional<QString> block = openTagDefinition(interaction, window, browseStyle))
            InsertFragment(*editor, *block);
    });
    live(palette.Command37, FocusAfter::Unchanged, [=] {
        pickers.path(window);
        InsertFragment(*editor, chosen->ChosenPath);
    });
}
