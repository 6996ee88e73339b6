#pragma once

// Driving a window's controls by the names the program gives them, as a user would:
// find, click, type, pick a list item, read the items. A control that is not there is
// reported with its name and stops the run, so a renamed control shows at once.
#include "scriptedinteraction.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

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

// Shows the window and waits until it is on the screen.
void showAndWait(QWidget &window);
// A Ctrl+click on the list item with exactly this text.
void ctrlClick(QListWidget *list, const QString &item);
// The texts of a list's selected items, in order.
QStringList selectedTexts(const QListWidget *list);

// A picker as an opener passes it to a dialog (the link path chooser, the colour mixer):
// each call gives the next scripted answer, "" once they run out. It must be shown over a
// window.
struct ScriptedPicker {
    QStringList answers;
    int calls = 0;
    std::function<QString(QWidget *over)> function()
    {
        return [this](QWidget *over) {
            if (!over)
                qFatal("picker shown over nothing");
            ++calls;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
    }
};

// Answers the next modal window: the setup, then the finishing step; a window the step
// left open is closed with its close box.
void answerWithSteps(ScriptedInteraction &script, std::function<void(QDialog &)> setup,
                     std::function<void(QDialog &)> finish);
