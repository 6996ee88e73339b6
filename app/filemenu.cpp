/*
 * Builds the File menu on the bar and returns a FileMenu holding each menu and action it created,
 * for the commands to wire later. Plain items come from namedItem. The encoding, line-break and
 * reopen submenus come from one helper that fills a fixed array of actions. The two separators
 * kept as fileSaikin0 and recentEnd bound the place where recent-file entries are inserted later.
 */
#include "app/filemenu.h"

#include "platform/menubuilding.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

FileMenu buildFileMenu(QMenuBar *bar)
{
    FileMenu m;
    m.mmFile = namedMenu(bar, "mmFile", QStringLiteral("ファイル(&F)"));
    bar->addMenu(m.mmFile);
    m.FileNew = namedItem(m.mmFile, "FileNew", QStringLiteral("新規作成(&N)"), QKeySequence(Qt::CTRL | Qt::Key_N));
    m.FileOpen = namedItem(m.mmFile, "FileOpen", QStringLiteral("開く(&O)"), QKeySequence(Qt::CTRL | Qt::Key_O));
    m.fileSa = namedItem(m.mmFile, "fileSa", QStringLiteral("上書き保存(&S)"), QKeySequence(Qt::CTRL | Qt::Key_S));
    m.FileName = namedItem(m.mmFile, "FileName", QStringLiteral("名前をつけて保存(&A)"));
    // One item per caption, named after the menu; checkable ones are exclusive.
    const auto addItems = [&m](const char *name, const QString &caption, auto captions, bool checkable, auto &items) {
        QMenu *menu = namedMenu(m.mmFile, name, caption);
        m.mmFile->addMenu(menu);
        // A new QActionGroup is exclusive, so only one encoding or line break stays checked at a
        // time; the group is parented to the submenu.
        QActionGroup *group = checkable ? new QActionGroup(menu) : nullptr;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Names carry the index: the seven encodings become FileEncoding(0) through
            // FileEncoding(6).
            items[i] = namedItem(menu, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i), captions(i));
            if (group) {
                items[i]->setCheckable(true);
                group->addAction(items[i]);
            }
        }
        return menu;
    };
    // The items' names are the encodings' own, as messages give them.
    const auto encodingCaption = [](std::size_t i) { return encodingDisplayName(menuEncodings[i]); };
    const auto lineBreakCaption = [](std::size_t i) {
        // Any value other than Lf gets the CR LF caption.
        return menuLineBreaks[i] == LineBreaks::Lf ? QStringLiteral("LF (UNIX)") : QStringLiteral("CR LF (Windows)");
    };
    m.FileEncoding = addItems("FileEncoding", QStringLiteral("文字コード(&E)"), encodingCaption, true, m.encodingItems);
    m.FileLineBreaks =
        addItems("FileLineBreaks", QStringLiteral("改行コード(&L)"), lineBreakCaption, true, m.lineBreakItems);
    // Reopen items get no group and are not checkable, so none of them stays checked.
    m.FileReopen = addItems("FileReopen", QStringLiteral("文字コードを指定して開き直す(&R)"), encodingCaption, false,
                            m.reopenItems);
    m.mmFile->addSeparator();
    m.Print = namedMenu(m.mmFile, "Print", QStringLiteral("印刷(&P)"));
    m.mmFile->addMenu(m.Print);
    m.PrintText = namedItem(m.Print, "PrintText", QStringLiteral("編集画面を印刷(&H)"));
    m.PrintBrowse = namedItem(m.Print, "PrintBrowse", QStringLiteral("確認画面を印刷(&K)"));
    // addSeparator returns the separator's action; it is kept and named so that recent files can
    // be placed after it.
    m.fileSaikin0 = m.mmFile->addSeparator();
    m.fileSaikin0->setObjectName(QStringLiteral("fileSaikin(0)"));
    m.recentEnd = m.mmFile->addSeparator();
    m.FileShell = namedItem(m.mmFile, "FileShell", QStringLiteral("もう一つ起動(&M)"));
    m.FileEnd = namedItem(m.mmFile, "FileEnd", QStringLiteral("終了(&X)"));
    return m;
}
