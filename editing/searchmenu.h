#pragma once

class QAction;
class QMenu;
class QMenuBar;

// The Search menu: find, replace and the jumps to the ends of the file.
// Items whose commands are not built yet are created disabled.
struct SearchMenu {
    QMenu *kennado = nullptr;
    QAction *kensaku = nullptr;
    QAction *nextkensaku = nullptr;
    QAction *tikan = nullptr;
    QAction *SelHome = nullptr;
    QAction *SelEnd = nullptr;
};

// Adds the menu at the end of the menu bar.
SearchMenu buildSearchMenu(QMenuBar *bar);
