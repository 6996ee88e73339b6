/*
 * Supplies the marquee dialog's three list item sets and turns a MarqueeState into text. Each item
 * list is a function-local static built on the first call and returned by reference. The same list
 * therefore lives for the rest of the program, and MarqueeState's defaults can safely take its
 * first item. marqueeStartTag hands startTag the opening text and one entry per attribute, and
 * marqueeWrap pairs that tag with the closing tag.
 */
#include "dialogs/marqueevalue.h"

const QStringList &marqueeAlignItems()
{
    static const QStringList items{QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right")};
    return items;
}

const QStringList &marqueeBehaviorItems()
{
    static const QStringList items{QStringLiteral("scroll"), QStringLiteral("slide"), QStringLiteral("alternate")};
    return items;
}

const QStringList &marqueeDirectionItems()
{
    static const QStringList items{QStringLiteral("left"), QStringLiteral("right")};
    return items;
}

QString marqueeStartTag(const MarqueeState &state)
{
    // The entries keep this order in the tag; only the three list rows are ValueForm::Quoted, and
    // the seven text rows go in bare.
    return startTag(QStringLiteral("<marquee"),
                    {{QStringLiteral(" align="), state.align.written(), ValueForm::Quoted},
                     {QStringLiteral(" behavior="), state.behavior.written(), ValueForm::Quoted},
                     {QStringLiteral(" dirction="), state.direction.written(), ValueForm::Quoted},
                     {QStringLiteral(" height="), state.height.written()},
                     {QStringLiteral(" width="), state.width.written()},
                     {QStringLiteral(" hspace="), state.hspace.written()},
                     {QStringLiteral(" vspace="), state.vspace.written()},
                     {QStringLiteral(" loop="), state.loop.written()},
                     {QStringLiteral(" scrollamount="), state.scrollamount.written()},
                     {QStringLiteral(" scrolldelay="), state.scrolldelay.written()}});
}

Wrap marqueeWrap(const MarqueeState &state)
{
    return {marqueeStartTag(state), QStringLiteral("</marquee>")};
}
