/*
 * Chooses the separator by path style, then joins the name onto the program folder.
 */
#include "info/helppage.h"

QString helpPagePath(const QString &programFolder, PathStyle style)
{
    const QString name =
        style == PathStyle::Windows ? QStringLiteral("help\\help.htm") : QStringLiteral("help/help.htm");
    return ProgramFolderFile(programFolder, name, style);
}
