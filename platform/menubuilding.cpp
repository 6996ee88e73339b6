/*
 * Creates menus and menu items tagged with object names, and disables items whose command is not
 * yet offered.
 */
#include "platform/menubuilding.h"

#include <QAction>
#include <QMenu>

QMenu *namedMenu(QWidget *parent, const char *name, const QString &caption)
{
    auto *m = new QMenu(caption, parent);
    m->setObjectName(QString::fromLatin1(name));
    // The menu's own action, the entry shown in the parent, gets the same name, so either object
    // is found under it.
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

QAction *namedItem(QMenu *parent, const QString &name, const QString &caption, const QKeySequence &shortcut)
{
    QAction *action = parent->addAction(caption);
    action->setObjectName(name);
    // An empty sequence leaves the action without a shortcut.
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

QAction *namedItem(QMenu *parent, const char *name, const QString &caption, const QKeySequence &shortcut)
{
    // Converts the Latin-1 name and defers to the QString overload.
    return namedItem(parent, QString::fromLatin1(name), caption, shortcut);
}

QAction *notYetOffered(QAction *action)
{
    // Returns the same action, so the call can wrap namedItem inline.
    action->setEnabled(false);
    return action;
}
