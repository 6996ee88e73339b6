/*
 * Holds the items of the cell dialog's two lists and turns a CellState into the <td> wrap.
 */
#include "dialogs/cellvalue.h"

#include "dialogs/tagattributes.h"

const QStringList &cellAlignItems()
{
    // The list is built once, on first use. CellState's defaults take the first item of each list,
    // so "left" and "top" are the opening choices.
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
    // An unticked row passes nullopt; a ticked row passes its text, even when that text is empty.
    // Each attribute prefix carries its own leading space.
    const auto ticked = [](bool on, const QString &value) { return on ? std::optional(value) : std::nullopt; };
    return startTag(QStringLiteral("<td"), {{QStringLiteral(" colspan="), ticked(state.colspan, state.columns)},
                                            {QStringLiteral(" rowspan="), ticked(state.rowspan, state.rows)},
                                            {QStringLiteral(" align="), ticked(state.align, state.alignItem)},
                                            {QStringLiteral(" valign="), ticked(state.valign, state.valignItem)}});
}

Wrap cellWrap(const CellState &state)
{
    return {cellStartTag(state), QStringLiteral("</td>")};
}
