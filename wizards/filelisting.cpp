/*
 * Turns a file-type filter entry into a semicolon pattern, that pattern into QDir name filters,
 * and a folder into its matching file names sorted by name without regard to case. listFiles
 * returns no list at all when the folder is missing or unreadable, which is distinct from an empty
 * list.
 */
#include "wizards/filelisting.h"

#include <QDir>
#include <QFileInfo>

QString filePatternOf(int filterEntry)
{
    // Entry 1 gives pictures, entry 2 gives pages, and any other number gives every file.
    switch (filterEntry) {
    case 1:
        return QStringLiteral("*.jpg;*.gif;*.jpeg");
    case 2:
        return QStringLiteral("*.htm;*.html");
    default:
        return QStringLiteral("*.*");
    }
}

QStringList nameFiltersOf(const QString &pattern)
{
    QStringList filters = pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &filter : filters) {
        // QDir matches "*.*" only against names that contain a dot; "*" also lists names without
        // one.
        if (filter == QLatin1String("*.*"))
            filter = QStringLiteral("*");
    }
    return filters;
}

std::optional<QStringList> listFiles(const QString &folder, const QStringList &nameFilters)
{
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable())
        return std::nullopt;
    // Without QDir::System, pipes, sockets and devices stay out: opening one could block.
    QDir dir(folder);
    return dir.entryList(nameFilters, QDir::Files, QDir::Name | QDir::IgnoreCase);
}
