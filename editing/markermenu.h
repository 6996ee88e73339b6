#pragma once

#include <QList>

class QAction;
class QMenu;
class QMenuBar;

// The Marker menu: colours and decorations for the eyes only, and tag colouring.
// Items whose commands are not built yet are created disabled.
struct MarkerMenu {
    QMenu *hyoji = nullptr;
    QMenu *hjIro = nullptr;
    QList<QAction *> hyIroin;
    QMenu *hjSosyo = nullptr;
    QList<QAction *> hjSoin;
    QAction *TagColor = nullptr;
};

// Adds the menu at the end of the menu bar.
MarkerMenu buildMarkerMenu(QMenuBar *bar);
