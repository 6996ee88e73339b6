#pragma once

struct CommandContext;
struct TagPalette;
struct TagTables;

// Makes every button of the tag palette live: the table-driven pairs and inserts, the
// element buttons, the customise tab and the picker buttons. The tables are read at
// each click, so they may be filled later; they must outlive the buttons.
void ConnectTagPalette(const TagPalette &palette, const CommandContext &context, const TagTables &tables);
