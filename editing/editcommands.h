#pragma once

struct CommandContext;
struct EditMenu;
struct SearchMenu;

// Makes the Edit menu's clipboard, delete, selection and conversion commands live, with
// the Search menu's jumps to the top and the end, the Edit menu as the editor's
// right-click menu, and the Tab key. Which of them are offered is set by
// connectEditMenuState (editing/editmenustate.h). Clipboard text has the platform's line
// breaks; pasted text gets CR LF.
void ConnectEditCommands(const EditMenu &edit, const SearchMenu &search, const CommandContext &context);
