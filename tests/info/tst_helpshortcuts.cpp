// The help's table of shortcut keys against the menu bar the program really builds: every
// menu item with a key is in the table under the caption the menu shows, and the table
// lists nothing the menus do not have.
#include "app/mainmenu.h"
#include "helphtml.h"
#include "platform/sourceeditor.h"
#include "tags/tagmenus.h"
#include "tags/tagpalette.h"
#include "tags/tagtables.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTest>

using namespace helphtml;

namespace {

// A caption as the menu shows it: "&X" is the access key X, "&&" a literal "&".
QString shownCaption(const QString &caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&')
                shown += caption[++i];
            continue;
        }
        shown += caption[i];
    }
    return shown;
}

// "caption<TAB>key" for every key of every item, submenus included.
void collectKeys(const QList<QAction *> &actions, QStringList &keys)
{
    for (QAction *action : actions) {
        if (action->menu())
            collectKeys(action->menu()->actions(), keys);
        for (const QKeySequence &key : action->shortcuts())
            keys << shownCaption(action->text()) + u'\t' + key.toString(QKeySequence::PortableText);
    }
}

QStringList difference(QStringList from, const QStringList &without)
{
    for (const QString &entry : without)
        from.removeOne(entry);
    return from;
}

} // namespace

class HelpShortcutsTest : public QObject {
    Q_OBJECT

private slots:
    void tableMatchesTheMenus()
    {
        QMenuBar bar;
        MainMenu menu = buildMainMenu(&bar);
        // The tag menus as start-up fills them, so whatever they hold is counted too.
        SourceEditor editor;
        TagTables tables;
        FillTagTables(tables);
        FillTagMenus(menu.tag.tSyu, menu.tag.tTan, tables, editor);
        QStringList inMenus;
        collectKeys(bar.actions(), inMenus);
        QVERIFY(inMenus.size() > 10);

        QList<QStringList> rows;
        QStringList pagesWithTable;
        for (const QString &name : pageNames()) {
            const QString html = QString::fromUtf8(readBytes(QDir(helpFolder()).filePath(name)));
            const QList<QStringList> found = tableRows(html, QStringLiteral("shortcuts"));
            if (!found.isEmpty()) {
                pagesWithTable << name;
                rows = found;
            }
        }
        QCOMPARE(pagesWithTable.size(), 1);
        QStringList inTable;
        for (const QStringList &cells : rows) {
            QVERIFY2(cells.size() == 2, qPrintable(cells.join(u'|')));
            inTable << cells[0] + u'\t' + cells[1];
        }

        inMenus.sort();
        inTable.sort();
        QVERIFY2(inMenus == inTable, qPrintable(QStringLiteral("missing from the table: %1\nnot in the menus: %2")
                                                    .arg(difference(inMenus, inTable).join(QLatin1String(", ")),
                                                         difference(inTable, inMenus).join(QLatin1String(", ")))));
    }

    // Captions the help names in 「」 read as the screen shows them: never with the
    // access-key marker of the palette's buttons and the menus' items.
    void captionsAsTheScreenShowsThem()
    {
        QMenuBar bar;
        buildMainMenu(&bar);
        QTabWidget tabs;
        QWidget bars;
        BuildTagPalette(&tabs, &bars);
        QSet<QString> marked; // captions with an access key, as written in the code
        QSet<QString> shown;  // the same, as the screen shows them
        const auto note = [&](const QString &caption) {
            if (caption.contains(u'&')) {
                marked << caption;
                shown << shownCaption(caption);
            }
        };
        for (const QAbstractButton *button :
             tabs.findChildren<QAbstractButton *>() + bars.findChildren<QAbstractButton *>())
            note(button->text());
        for (const QAction *action : bar.findChildren<QAction *>())
            note(action->text());
        QVERIFY(shown.contains(QStringLiteral("Bold")));

        static const QRegularExpression quoted(QStringLiteral("「([^」]*)」"));
        int named = 0;
        for (const QString &name : pageNames()) {
            const QString html = QString::fromUtf8(readBytes(QDir(helpFolder()).filePath(name)));
            for (const auto &match : quoted.globalMatch(html)) {
                const QString caption = decodeEntities(match.captured(1));
                QVERIFY2(!marked.contains(caption), qPrintable(name + QStringLiteral(": ") + caption));
                named += shown.contains(caption);
            }
        }
        QVERIFY(named > 0);
    }
};

QTEST_MAIN(HelpShortcutsTest)
#include "tst_helpshortcuts.moc"
