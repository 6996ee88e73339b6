#pragma once

struct CommandContext;
struct MarkerMenu;

// Makes the Marker menu live: colours and decorations on the selection, offered
// exactly while something is selected (kept current as the selection changes), and
// tag colouring, always offered. They only change how the editor shows the text:
// the text, its undo history and the preview never see them. No command moves the
// focus.
void ConnectMarkerCommands(const MarkerMenu &marker, const CommandContext &context);
