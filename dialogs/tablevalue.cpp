/*
 * Turns a TableState into the table start tag and the two texts wrapped around the selection.
 */
#include "dialogs/tablevalue.h"

#include "dialogs/tagattributes.h"

QString tableStartTag(const TableState &state)
{
    // An unticked row becomes nullopt, so startTag leaves it out. A ticked empty value is still
    // written as " border=".
    const auto ticked = [](bool on, const QString &value) { return on ? std::optional(value) : std::nullopt; };
    return startTag(QStringLiteral("<table"),
                    {{QStringLiteral(" border="), ticked(state.border, state.borderWidth)},
                     {QStringLiteral(" cellspacing="), ticked(state.spacing, state.cellSpacing)},
                     {QStringLiteral(" cellpadding="), ticked(state.padding, state.cellPadding)}});
}

Wrap tableWrap(const TableState &state)
{
    // For example, only border ticked with "10" gives the opening "<table border=10>\r\n".
    return {tableStartTag(state) + QStringLiteral("\r\n"), QStringLiteral("\r\n</table>")};
}
