#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QWidget;

// Building the menu bar: every menu and item carries the name the program knows it by.

// A menu with its caption; its own action carries the same name.
QMenu *namedMenu(QWidget *parent, const char *name, const QString &caption);

// An item at the end of the menu, with its shortcut if it has one.
QAction *namedItem(QMenu *parent, const QString &name, const QString &caption, const QKeySequence &shortcut = {});
QAction *namedItem(QMenu *parent, const char *name, const QString &caption, const QKeySequence &shortcut = {});

// An item whose command is not built yet: present in its place, but not offered.
QAction *notYetOffered(QAction *action);
