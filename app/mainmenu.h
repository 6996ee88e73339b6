#pragma once

#include "editmenu.h"
#include "filemenu.h"
#include "helpmenu.h"
#include "markermenu.h"
#include "searchmenu.h"
#include "tagmenu.h"
#include "toolsmenu.h"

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
