/*
 * Fills the two Tag submenus from the tag tables: 40 paired entries that wrap the selection and 24
 * entries that insert text. Each submenu starts with a separator, kept as item 0 of the returned
 * list, so that action k matches table row k-1. Both submenus are enabled only once they are
 * filled.
 */
#include "tags/tagmenus.h"

#include "platform/commandwiring.h"
#include "platform/sourceeditor.h"
#include "tags/insertion.h"
#include "tags/palettecaptions.h"
#include "tags/tagtables.h"

#include <QAction>
#include <QMenu>

namespace {
// Menu captions are the table texts as they are: "&" is shown, not an access key.
QAction *entry(QMenu *menu, const QString &name, const QString &text)
{
    QAction *action = menu->addAction(literalCaption(text));
    action->setObjectName(name);
    return action;
}
} // namespace

TagMenus FillTagMenus(QMenu *tSyu, QMenu *tTan, const TagTables &tables, SourceEditor &editor)
{
    TagMenus menus;
    menus.TagSyu << tSyu->addSeparator();
    menus.TagSyu[0]->setObjectName(QStringLiteral("TagSyu(0)"));
    // Reads rows 0 to 39, so the paired table needs at least 40 rows.
    for (int k = 1; k <= 40; ++k) {
        const auto &row = tables.PairedTagTable[size_t(k - 1)];
        QAction *action = entry(tSyu, QStringLiteral("TagSyu(%1)").arg(k), row[0]);
        // The caret stays after the closing text, unlike the palette's paired buttons.
        connectCommand(action, editor, FocusAfter::Editor, [&editor, &row] { WrapSelection(editor, row[0], row[1]); });
        menus.TagSyu << action;
    }
    menus.TagTan << tTan->addSeparator();
    menus.TagTan[0]->setObjectName(QStringLiteral("TagTan(0)"));
    for (int k = 1; k <= 24; ++k) {
        const QString &text = tables.SingleInsertTable[size_t(k - 1)];
        QAction *action = entry(tTan, QStringLiteral("TagTan(%1)").arg(k), text);
        // The text is held by reference into the table, so a later change to the entry shows up at
        // the next click.
        connectCommand(action, editor, FocusAfter::Editor, [&editor, &text] { InsertFragment(editor, text); });
        menus.TagTan << action;
    }
    // Enabled last, so an empty submenu is never offered.
    tSyu->menuAction()->setEnabled(true);
    tTan->menuAction()->setEnabled(true);
    return menus;
}
