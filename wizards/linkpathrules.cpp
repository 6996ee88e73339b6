/*
 * Works out the folders the link chooser starts from and the link text each relation builds.
 * currentFolderOf strips the document name at its last separator, upperFolderOf strips one more
 * level, and chooserFoldersOf bundles the two for the dialog. linkRowFor then joins the typed
 * boxes into the link and decides which boxes, which file-list folder and which focus go with the
 * chosen relation. Windows style accepts both slashes and handles drive letters; Posix style
 * accepts only '/'.
 */
#include "wizards/linkpathrules.h"

namespace {

// Posix treats a backslash as an ordinary name character, so only Windows paths split on it.
bool isSeparator(QChar c, PathStyle style)
{
    return c == QLatin1Char('/') || (style == PathStyle::Windows && c == QLatin1Char('\\'));
}

// Scans from the end; -1 when the path has no separator at all.
qsizetype lastSeparator(const QString &path, PathStyle style)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (isSeparator(path.at(i), style))
            return i;
    }
    return -1;
}

bool isBareDrive(const QString &folder)
{
    return folder.size() == 2 && folder.at(1) == QLatin1Char(':');
}

// A leading separator counts in either style, so "\\server\x" is absolute on Windows.
bool isAbsolute(const QString &path, PathStyle style)
{
    if (!path.isEmpty() && isSeparator(path.front(), style))
        return true;
    // "C:\..." and also "C:..." on a drive: neither lies in the working folder.
    return style == PathStyle::Windows && path.size() >= 2 && path.at(1) == QLatin1Char(':');
}

} // namespace

QString absoluteDocumentPath(const QString &documentPath, const QString &workingFolder, PathStyle style)
{
    if (isAbsolute(documentPath, style))
        return documentPath;
    return joinFolder(workingFolder, documentPath, style);
}

QString currentFolderOf(const QString &documentPath, PathStyle style)
{
    // "C:\web\a.htm" splits at 6 and gives "C:\web"; "C:\a.htm" splits at 2 and gives the bare
    // drive "C:".
    const qsizetype at = lastSeparator(documentPath, style);
    if (at < 0)
        return {};
    // A root with no drive to stand for it ("/" or "\" alone) keeps its separator.
    if (at == 0)
        return documentPath.left(1);
    return documentPath.left(at);
}

bool isRootFolder(const QString &folder, PathStyle style)
{
    if (folder.size() == 1 && isSeparator(folder.front(), style))
        return true;
    return style == PathStyle::Windows && folder.endsWith(QLatin1Char(':'));
}

QString upperFolderOf(const QString &currentFolder, PathStyle style)
{
    // "C:" and "/" have nothing above them, and neither does an empty folder.
    if (currentFolder.isEmpty() || isRootFolder(currentFolder, style))
        return {};
    if (style == PathStyle::Posix) {
        const qsizetype at = lastSeparator(currentFolder, style);
        if (at < 0)
            return {};
        // "/home/u" gives "/home", and "/home" gives "/" because its only separator is at 0.
        return at == 0 ? QStringLiteral("/") : currentFolder.left(at);
    }
    qsizetype at = currentFolder.size() - 1;
    // Walks back to the nearest separator or drive colon: "C:\web\img" stops at 6 and gives
    // "C:\web", and "C:\web" stops at 2 and gives "C:", which then becomes "C:\".
    while (at >= 0 && !isSeparator(currentFolder.at(at), style) && currentFolder.at(at) != QLatin1Char(':'))
        --at;
    if (at < 0)
        return {};
    QString upper = currentFolder.left(at);
    if (isBareDrive(upper))
        upper += QLatin1Char('\\'); // the drive root, not the drive's working folder
    return upper;
}

ChooserFolders chooserFoldersOf(const QString &documentPath, PathStyle style)
{
    ChooserFolders folders;
    folders.current = currentFolderOf(documentPath, style);
    folders.upper = upperFolderOf(folders.current, style);
    // hasUpper comes only from a non-empty upper folder, so the two always agree.
    folders.hasUpper = !folders.upper.isEmpty();
    return folders;
}

QString listFolderOf(const QString &folder, PathStyle style)
{
    // Lists "C:\" for "C:", matching the drive root that upperFolderOf gives.
    if (style == PathStyle::Windows && isBareDrive(folder))
        return folder + QLatin1Char('\\');
    return folder;
}

QString joinFolder(const QString &folder, const QString &name, PathStyle style)
{
    // Delegates the join so the separator rule is shared with the rest of the program.
    return ProgramFolderFile(folder, name, style);
}

QString currentFolderLine(const ChooserFolders &folders)
{
    return QStringLiteral("現在ディレクトリ=") + folders.current;
}

QString upperFolderLine(const ChooserFolders &folders)
{
    return QStringLiteral("上層ディレクトリ=") + (folders.hasUpper ? folders.upper : QStringLiteral("なし"));
}

QString initialLinkText()
{
    return QStringLiteral("default/default.gif");
}

// The link uses only the typed boxes; the folders only choose what the file list shows. Boxes not
// named by the relation stay disabled, and only Absolute sets a focus box.
LinkRow linkRowFor(LinkRelation relation, const LinkBoxes &boxes, const ChooserFolders &folders, PathStyle style)
{
    const QString slash = QStringLiteral("/");
    const QString up = QStringLiteral("../");
    LinkRow row;
    switch (relation) {
    case LinkRelation::SameFolder:
        row.link = boxes[0];
        row.boxEnabled[0] = true;
        row.listEnabled = true;
        row.listFolder = listFolderOf(folders.current, style);
        break;
    case LinkRelation::LowerFolder:
        // boxes[1]="img", boxes[2]="a.gif" gives "img/a.gif", and the list shows the current
        // folder joined with "img".
        row.link = boxes[1] + slash + boxes[2];
        row.boxEnabled[1] = row.boxEnabled[2] = true;
        // With no folder typed there is nothing below to list.
        row.listEnabled = !boxes[1].isEmpty();
        if (row.listEnabled)
            row.listFolder = joinFolder(folders.current, boxes[1], style);
        break;
    case LinkRelation::UpperFolder:
        row.link = up + boxes[3];
        row.boxEnabled[3] = true;
        row.listEnabled = folders.hasUpper;
        if (row.listEnabled)
            row.listFolder = folders.upper;
        break;
    case LinkRelation::SiblingFolder:
        // boxes[4]="img", boxes[5]="a.gif" gives "../img/a.gif"; listing needs both an upper
        // folder and a typed name.
        row.link = up + boxes[4] + slash + boxes[5];
        row.boxEnabled[4] = row.boxEnabled[5] = true;
        row.listEnabled = folders.hasUpper && !boxes[4].isEmpty();
        if (row.listEnabled)
            row.listFolder = joinFolder(folders.upper, boxes[4], style);
        break;
    case LinkRelation::Absolute:
        // The box holds what follows "http:", such as "//host/page.htm".
        row.link = QStringLiteral("http:") + boxes[6];
        row.boxEnabled[6] = true;
        row.focusBox = 6;
        break;
    }
    return row;
}

int fileBoxOf(LinkRelation relation)
{
    switch (relation) {
    case LinkRelation::SameFolder:
        return 0;
    case LinkRelation::LowerFolder:
        return 2;
    case LinkRelation::UpperFolder:
        return 3;
    case LinkRelation::SiblingFolder:
        return 5;
    case LinkRelation::Absolute:
        return 6;
    }
    // Reached only for a value outside the enum.
    return 0;
}
