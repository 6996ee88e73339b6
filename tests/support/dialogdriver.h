#pragma once

// Driving a window's controls by the names the program gives them, as a user would:
// find, click, type, pick a list item, read the items. A control that is not there is
// reported with its name and stops the run, so a renamed control shows at once.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QWidget>

template <class T>
T *child(const QWidget &window, const QString &name)
{
    T *found = window.findChild<T *>(name);
    if (!found)
        qFatal("no control %s in %s", qPrintable(name), qPrintable(window.objectName()));
    return found;
}

template <class T>
T *child(const QWidget &window, const char *name)
{
    return child<T>(window, QString::fromLatin1(name));
}

void click(const QWidget &window, const QString &name);
void type(const QWidget &window, const QString &name, const QString &text);
// Makes the item with exactly this text the current one of a list box or drop-down list.
void pick(const QWidget &window, const QString &name, const QString &item);
// The texts of a list box's or drop-down list's items, in order.
QStringList itemsOf(const QWidget &window, const QString &name);
QStringList itemsOf(const QListWidget *list);
