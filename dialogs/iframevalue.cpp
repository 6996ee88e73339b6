/*
 * Lists the inline frame's alignment items and builds its start tag from the dialog state through
 * startTag.
 */
#include "dialogs/iframevalue.h"

const QStringList &inlineFrameAlignItems()
{
    static const QStringList items{QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("top"),
                                   QStringLiteral("center"), QStringLiteral("bottom")};
    return items;
}

QString inlineFrameTag(const InlineFrameState &state)
{
    // src, name and align use the OwnLine form and width and height the default one; the order of
    // this list is the attribute order in the tag.
    return startTag(QStringLiteral("<iframe"), {{QStringLiteral(" src="), state.src, ValueForm::OwnLine},
                                                {QStringLiteral(" name="), state.name, ValueForm::OwnLine},
                                                {QStringLiteral(" align="), state.align.written(), ValueForm::OwnLine},
                                                {QStringLiteral(" width="), state.width},
                                                {QStringLiteral(" height="), state.height}});
}
