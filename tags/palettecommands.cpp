/*
 * Connects all four button groups of the tag palette; the tag and custom buttons only need the
 * editor, while the element and picker buttons take the whole context.
 */
#include "tags/palettecommands.h"

#include "platform/commandwiring.h"
#include "tags/custombuttons.h"
#include "tags/elementbuttons.h"
#include "tags/pickerbuttons.h"
#include "tags/tagbuttons.h"

void ConnectTagPalette(const TagPalette &palette, const CommandContext &context, const TagTables &tables)
{
    ConnectTagButtons(palette, *context.editor, tables);
    ConnectElementButtons(palette, context);
    ConnectCustomButtons(palette, *context.editor);
    ConnectPickerButtons(palette, context);
}
