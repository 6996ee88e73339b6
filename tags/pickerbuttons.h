#pragma once

struct CommandContext;
struct TagPalette;

// Makes the palette buttons live that open a picker and build on the string it leaves
// behind (Command38, Command24, Command34, Command32, Command9, Command37), and the tag
// definition dialog (Command33). They insert also when the picker was closed without
// confirming, with whatever the string holds then, and read the selection only after
// the picker has closed. The focus goes to the editor afterwards except for Command38,
// Command34 and Command37, which leave it where it is.
void ConnectPickerButtons(const TagPalette &palette, const CommandContext &context);
