#pragma once

// The lists and dividing lines the element dialogs build their rows from.
#include <QString>
#include <QStringList>

#include <optional>

class QFrame;
class QListWidget;
class QWidget;

// A single-choice list, sized to show all its items, that opens on its first item and
// never ends with nothing chosen: when Ctrl+click, Ctrl+Space or code clears it, the last
// choice comes back, so the tag always gets a listed value.
QListWidget *choiceList(QWidget *parent, const QString &name, const QStringList &items);

// A single-choice list, sized to show all its items, that opens with nothing chosen and may
// be left so.
QListWidget *plainList(QWidget *parent, const QString &name, const QStringList &items);

// The list's chosen item; nullopt when none is.
std::optional<QString> chosenItem(const QListWidget *list);

// A sunken horizontal line between rows.
QFrame *line(QWidget *parent, const QString &name);
