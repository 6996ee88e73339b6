/*
 * Builds the HTML the table wizard inserts: one cell's tag from its settings, the whole table from
 * a grid of cell texts, the size line, and where each grid cell sits in twips. A list index that
 * is unset or out of range adds no attribute.
 */
#include "wizards/tablewizardvalue.h"

namespace {

// The chosen entry of a list, nothing for -1 or an index past its end.
std::optional<QString> entry(const QStringList &items, int index)
{
    if (index < 0 || index >= items.size())
        return std::nullopt;
    return items.at(index);
}

void appendQuotedIf(QString &tag, bool ticked, QLatin1String attribute, const std::optional<QString> &value)
{
    if (ticked && value)
        tag += u' ' + attribute + QStringLiteral("=\"") + *value + u'"';
}

} // namespace

QString BuildCellHtml(const CellSettings &cell)
{
    // headingCell is not read here; dataCell being false alone gives th.
    const QLatin1String name = cell.dataCell ? QLatin1String("td") : QLatin1String("th");
    QString html = u'<' + name;
    appendQuotedIf(html, cell.alignOn, QLatin1String("align"), entry(cellAlignItems(), cell.alignIndex));
    appendQuotedIf(html, cell.valignOn, QLatin1String("valign"), entry(cellValignItems(), cell.valignIndex));
    if (cell.nowrap)
        html += QStringLiteral(" nowrap");
    if (cell.heightOn)
        html += QStringLiteral(" height=") + cell.height;
    if (cell.widthOn)
        html += QStringLiteral(" width=") + cell.width;
    return html + u'>' + cell.content + QStringLiteral("</") + name + u'>';
}

QString emptyCellHtml()
{
    return QStringLiteral("<td></td>");
}

QString tableText(const QString &tableTag, int columns, int rows, const CellGrid<QString> &cellHtml)
{
    const QLatin1String crlf("\r\n");
    QString text = tableTag + crlf;
    for (int r = 0; r < rows; ++r) {
        text += QStringLiteral("<tr>") + crlf;
        for (int c = 0; c < columns; ++c)
            text += cellHtml[c][r];
        text += crlf + QStringLiteral("</tr>") + crlf;
    }
    return text + QStringLiteral("</table>");
}

QString tableSizeLine(int columns, int rows)
{
    return QString::number(columns) + u',' + QString::number(rows);
}

TwipsRect cellTwips(int columns, int rows, int column, int row)
{
    constexpr double gridWidth = 6000;
    constexpr double gridHeight = 1800;
    constexpr double gridLeft = 120;
    constexpr double gridTop = 300;
    constexpr double gap = 20;
    // Example: 3 columns, 2 rows, cell (1,1): pitch 2000 x 900, left 2120, top 1200, size 1980 x
    // 880.
    const double pitchX = gridWidth / columns;
    const double pitchY = gridHeight / rows;
    return {pitchX * column + gridLeft, pitchY * row + gridTop, pitchX - gap, pitchY - gap};
}
