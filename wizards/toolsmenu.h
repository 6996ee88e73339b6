#pragma once

class QAction;
class QMenu;
class QMenuBar;

// The Tools menu: the table wizard, the image map editor and gradient text.
// Items whose commands are not built yet are created disabled.
struct ToolsMenu {
    QMenu *tools = nullptr;
    QAction *tlHyou = nullptr;
    QAction *tlImap = nullptr;
    QAction *tlGrad = nullptr;
};

// Adds the menu at the end of the menu bar.
ToolsMenu buildToolsMenu(QMenuBar *bar);
