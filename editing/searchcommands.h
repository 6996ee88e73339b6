#pragma once

struct CommandContext;
struct EditMenu;
struct SearchMenu;

// Makes find (Ctrl+F), find next (F3), the replace window (Ctrl+R) and the jumps to the
// next and previous tag (F5, F6) live. The last find answer (SearchText) lives with
// these commands; find next is offered from the first successful find on. Every command
// works from the editor's text and selection at the moment it runs.
void ConnectSearchCommands(const EditMenu &edit, const SearchMenu &search, const CommandContext &context);
