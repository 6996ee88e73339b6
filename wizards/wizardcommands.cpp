#include "wizards/wizardcommands.h"

#include "platform/commandwiring.h"
#include "tags/insertion.h"
#include "tags/tagpalette.h"
#include "wizards/mapfrm.h"

#include <QPushButton>

void ConnectWizards(const TagPalette &palette, QAction *imageMap, const CommandContext &context)
{
    SourceEditor *editor = context.editor;
    const Interaction interaction = context.interaction;
    QWidget *window = context.window;
    // The map's own "参照" and its areas' links go through the link path chooser.
    const ChoosePath choosePath = pathChooser(context);
    const auto openMap = [=] {
        if (const std::optional<QString> map = openImageMap(interaction, window, choosePath))
            InsertFragment(*editor, *map);
    };
    connectCommand(palette.Command28, *editor, FocusAfter::Editor, openMap);
    connectCommand(imageMap, *editor, FocusAfter::Editor, openMap);
}
