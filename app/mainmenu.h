#pragma once

#include "app/filemenu.h"
#include "editing/editmenu.h"
#include "editing/markermenu.h"
#include "editing/searchmenu.h"
#include "info/helpmenu.h"
#include "tags/tagmenu.h"
#include "wizards/toolsmenu.h"

class QMenuBar;

// The main window's menu bar, one menu beside the commands of its feature.
struct MainMenu {
    FileMenu file;
    EditMenu edit;
    SearchMenu search;
    MarkerMenu marker;
    TagMenu tag;
    ToolsMenu tools;
    HelpMenu help;
};

MainMenu buildMainMenu(QMenuBar *bar);
