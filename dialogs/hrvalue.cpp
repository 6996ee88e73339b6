/*
 * Builds the rule's start tag from the dialog state, passing size, width, align and noshade to
 * startTag in that order.
 */
#include "dialogs/hrvalue.h"

const QStringList &horizontalRuleAlignItems()
{
    static const QStringList items{QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right")};
    return items;
}

QString horizontalRuleTag(const HorizontalRuleState &state)
{
    std::optional<QString> width = state.width.written();
    // Example: width "100" with pixels off becomes "100%"; when written() gives no width, nothing
    // is added.
    if (width && !state.pixels)
        *width += u'%';
    return startTag(QStringLiteral("<hr"), {{QStringLiteral(" size="), state.size.written(), ValueForm::Quoted},
                                            {QStringLiteral(" width="), width, ValueForm::Quoted},
                                            {QStringLiteral(" align="), state.align.written()},
                                            wordAttribute(QStringLiteral(" noshade"), state.noshade)});
}
