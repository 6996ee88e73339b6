/*
 * Connects the image map editor and the table wizard, each to a palette button and to a Tools menu
 * entry. Each opener runs its wizard, and only when the wizard returns a fragment is that fragment
 * inserted into the editor.
 */
#include "wizards/wizardcommands.h"

#include "platform/commandwiring.h"
#include "tags/insertion.h"
#include "tags/tagpalette.h"
#include "wizards/mapfrm.h"
#include "wizards/tablewizard.h"
#include "wizards/toolsmenu.h"

#include <QPushButton>

void ConnectWizards(const TagPalette &palette, const ToolsMenu &tools, const CommandContext &context)
{
    SourceEditor *editor = context.editor;
    // A local copy; the lambdas below capture it, the window, the editor pointer and choosePath by
    // value, so the editor and the window must outlive the connections.
    const Interaction interaction = context.interaction;
    QWidget *window = context.window;
    // The map's own "参照" and its areas' links go through the link path chooser.
    const ChoosePath choosePath = pathChooser(context);
    const auto openMap = [=] {
        if (const std::optional<QString> map = openImageMap(interaction, window, choosePath))
            InsertFragment(*editor, *map);
    };
    // Both openers of each wizard share one lambda, so the palette and the menu behave the same.
    connectCommand(palette.Command28, *editor, FocusAfter::Editor, openMap);
    connectCommand(tools.tlImap, *editor, FocusAfter::Editor, openMap);
    const auto openTable = [=] {
        if (const std::optional<QString> table = openTableWizard(interaction, window))
            InsertFragment(*editor, *table);
    };
    connectCommand(palette.Command30, *editor, FocusAfter::Editor, openTable);
    connectCommand(tools.tlHyou, *editor, FocusAfter::Editor, openTable);
}
