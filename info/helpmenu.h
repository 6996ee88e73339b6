#pragma once

class QAction;
class QMenu;
class QMenuBar;

// The Help menu: contents and version.
// Items whose commands are not built yet are created disabled.
struct HelpMenu {
    QMenu *help = nullptr;
    QAction *mokuji = nullptr;
    QAction *version = nullptr;
};

// Adds the menu at the end of the menu bar.
HelpMenu buildHelpMenu(QMenuBar *bar);
