#include "app/mainmenu.h"

MainMenu buildMainMenu(QMenuBar *bar)
{
    MainMenu m;
    // In the order the menu bar shows them.
    m.file = buildFileMenu(bar);
    m.edit = buildEditMenu(bar);
    m.search = buildSearchMenu(bar);
    m.marker = buildMarkerMenu(bar);
    m.tag = buildTagMenu(bar);
    m.tools = buildToolsMenu(bar);
    m.help = buildHelpMenu(bar);
    return m;
}
