#pragma once

class QAction;
struct CommandContext;
struct TagPalette;

// Makes the openers of the wizards live: the image map editor from the palette
// (Command28) and from the Tools menu (tlImap). OK puts the map in as one change; the
// close box changes nothing; the editor gets the focus either way.
void ConnectWizards(const TagPalette &palette, QAction *imageMap, const CommandContext &context);
