#pragma once

#include <QList>

class QAction;
class QMenu;
class QMenuBar;

// The Edit menu: undo, the clipboard, paste from file, the conversions, selection, tag jumps,
// focus, preview and options.
// Items whose commands are not built yet are created disabled.
struct EditMenu {
    QMenu *mmHensyu = nullptr;
    QAction *Modosu = nullptr;
    QAction *ModoYarinao = nullptr;
    QAction *Cut = nullptr;
    QAction *Copy = nullptr;
    QAction *Cutadd = nullptr;
    QAction *Copyadd = nullptr;
    QMenu *AppPaste = nullptr;
    QAction *Paste = nullptr;
    QAction *PasteRTF = nullptr;
    QAction *FilePaste = nullptr;
    QAction *FilePasteRTF = nullptr;
    QAction *del = nullptr;
    QMenu *chan = nullptr;
    QList<QAction *> chanEntries; // chanLowtoUp ... chanBr
    QAction *SelWhole = nullptr;
    QAction *SelAll = nullptr;
    QAction *jumpNext = nullptr;
    QAction *jumpBefore = nullptr;
    QAction *focustoText = nullptr;
    QAction *mmKaku = nullptr;
    QAction *mmOption = nullptr;
};

// Adds the menu at the end of the menu bar.
EditMenu buildEditMenu(QMenuBar *bar);
