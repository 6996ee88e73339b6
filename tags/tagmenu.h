#pragma once

class QAction;
class QMenu;
class QMenuBar;

// The Tag menu: its two submenus are filled from the tag tables (tagmenus.h).
// Items whose commands are not built yet are created disabled.
struct TagMenu {
    QMenu *TagS = nullptr;
    QMenu *tSyu = nullptr;
    QMenu *tTan = nullptr;
};

// Adds the menu at the end of the menu bar.
TagMenu buildTagMenu(QMenuBar *bar);
