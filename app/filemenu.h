#pragma once

class QAction;
class QMenu;
class QMenuBar;

// The File menu: documents, printing, recent files, another copy, exit.
// Items whose commands are not built yet are created disabled.
struct FileMenu {
    QMenu *mmFile = nullptr;
    QAction *FileNew = nullptr;
    QAction *FileOpen = nullptr;
    QAction *fileSa = nullptr;
    QAction *FileName = nullptr;
    QMenu *Print = nullptr;
    QAction *PrintText = nullptr;
    QAction *PrintBrowse = nullptr;
    QAction *fileSaikin0 = nullptr; // the separator the recent files follow
    QAction *recentEnd = nullptr;   // the separator after them
    QAction *FileShell = nullptr;
    QAction *FileEnd = nullptr;
};

// Adds the menu at the end of the menu bar.
FileMenu buildFileMenu(QMenuBar *bar);
