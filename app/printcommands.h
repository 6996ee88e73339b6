#pragma once

#include "platform/interaction.h"

class BrowserView;
class QWidget;
class SourceEditor;
struct FileMenu;

// "テキストを印刷" prints the editor's text (its selection, when one is chosen in the
// printer dialog); "ブラウザを印刷" prints the page the preview shows.
void ConnectPrintCommands(const FileMenu &file, QWidget *window, SourceEditor *editor, BrowserView *browser,
                          const Interaction &interaction);
