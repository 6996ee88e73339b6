/*
 * Writes the ticked rule rows as a CRLF-separated style element and strips the outer quotes from a
 * style value.
 */
#include "tags/tagvalue.h"

QString styleBlock(const TagState &state)
{
    QString block = QStringLiteral("<style type=\"text/css\">\r\n");
    for (const TagRuleRow &row : state.rows) {
        if (row.ticked)
            block += row.selector + u'{' + row.declarations + QStringLiteral("}\r\n");
    }
    return block + QStringLiteral("</style>");
}

QString declarationsOfStyleValue(const QString &styleValue)
{
    // The size check keeps a lone quote from being sliced: "a" in quotes gives a, while a single "
    // is returned unchanged.
    if (styleValue.size() >= 2 && styleValue.startsWith(u'"') && styleValue.endsWith(u'"'))
        return styleValue.sliced(1, styleValue.size() - 2);
    return styleValue;
}
