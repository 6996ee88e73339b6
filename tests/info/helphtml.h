#pragma once

// Just enough HTML reading for the help pages: their real tags (text written as &lt; is
// not a tag), the attributes of those tags, and the rows of one table.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace helphtml {

inline QString helpFolder()
{
    return QStringLiteral(VELQUIN_HELP_SOURCE_DIR);
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QStringList pageNames()
{
    return QDir(helpFolder()).entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
}

inline QString decodeEntities(QString text)
{
    static const QRegularExpression numeric(QStringLiteral("&#(\\d+);"));
    QRegularExpressionMatch m;
    while ((m = numeric.match(text)).hasMatch())
        text.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toInt()));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&nbsp;"), QString(QChar(0xA0)));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

struct Tag {
    QString name;                       // lower case
    QHash<QString, QString> attributes; // lower-case names, entity-decoded values
};

inline QList<Tag> tagsOf(const QString &html)
{
    static const QRegularExpression tag(QStringLiteral("<([A-Za-z][A-Za-z0-9]*)([^<>]*)>"));
    static const QRegularExpression attribute(
        QStringLiteral("([A-Za-z_:][-A-Za-z0-9_:.]*)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>]+))"));
    QList<Tag> tags;
    for (const QRegularExpressionMatch &t : tag.globalMatch(html)) {
        Tag found;
        found.name = t.captured(1).toLower();
        for (const QRegularExpressionMatch &a : attribute.globalMatch(t.captured(2))) {
            const QString value = a.hasCaptured(2) ? a.captured(2) : a.hasCaptured(3) ? a.captured(3) : a.captured(4);
            found.attributes.insert(a.captured(1).toLower(), decodeEntities(value));
        }
        tags << found;
    }
    return tags;
}

// The rows of the table with this id, each as its cells' text (tags inside a cell
// dropped, entities decoded, spaces at the ends trimmed). Header rows (th) are left out.
// Empty when the page has no such table.
inline QList<QStringList> tableRows(const QString &html, const QString &id)
{
    const QRegularExpression table(
        QStringLiteral("<table[^<>]*\\bid=\"%1\"[^<>]*>(.*?)</table>").arg(QRegularExpression::escape(id)),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression row(QStringLiteral("<tr\\b[^<>]*>(.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<td\\b[^<>]*>(.*?)</td>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression innerTag(QStringLiteral("<[^<>]*>"));
    QList<QStringList> rows;
    const QRegularExpressionMatch t = table.match(html);
    if (!t.hasMatch())
        return rows;
    for (const QRegularExpressionMatch &r : row.globalMatch(t.captured(1))) {
        QStringList cells;
        for (const QRegularExpressionMatch &c : cell.globalMatch(r.captured(1)))
            cells << decodeEntities(c.captured(1).remove(innerTag)).trimmed();
        if (!cells.isEmpty())
            rows << cells;
    }
    return rows;
}

} // namespace helphtml
