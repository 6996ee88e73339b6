#pragma once

class QAction;
struct CommandContext;
struct TagPalette;

struct ToolsMenu;

// Makes the openers of the wizards live, each from the palette and the Tools menu: the
// image map editor (Command28, tlImap) and the table wizard (Command30, tlHyou). OK puts
// the result in as one change; closing any window changes nothing; the editor gets the
// focus either way.
void ConnectWizards(const TagPalette &palette, const ToolsMenu &tools, const CommandContext &context);
