#include "dialogs/tablevalue.h"

namespace {

void appendIf(QString &tag, bool ticked, QLatin1String attribute, const QString &value)
{
    if (ticked)
        tag += u' ' + attribute + u'=' + value;
}

} // namespace

QString tableStartTag(const TableState &state)
{
    QString tag = QStringLiteral("<table");
    appendIf(tag, state.border, QLatin1String("border"), state.borderWidth);
    appendIf(tag, state.spacing, QLatin1String("cellspacing"), state.cellSpacing);
    appendIf(tag, state.padding, QLatin1String("cellpadding"), state.cellPadding);
    return tag + u'>';
}

Wrap tableWrap(const TableState &state)
{
    return {tableStartTag(state) + QStringLiteral("\r\n"), QStringLiteral("\r\n</table>")};
}

const QStringList &cellAlignItems()
{
    static const QStringList items{QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right")};
    return items;
}

const QStringList &cellValignItems()
{
    static const QStringList items{QStringLiteral("top"), QStringLiteral("middle"), QStringLiteral("bottom")};
    return items;
}

QString cellStartTag(const CellState &state)
{
    QString tag = QStringLiteral("<td");
    appendIf(tag, state.colspan, QLatin1String("colspan"), state.columns);
    appendIf(tag, state.rowspan, QLatin1String("rowspan"), state.rows);
    appendIf(tag, state.align, QLatin1String("align"), state.alignItem);
    appendIf(tag, state.valign, QLatin1String("valign"), state.valignItem);
    return tag + u'>';
}

Wrap cellWrap(const CellState &state)
{
    return {cellStartTag(state), QStringLiteral("</td>")};
}
