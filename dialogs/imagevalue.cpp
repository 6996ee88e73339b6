/*
 * Lists the image dialog's eight alignment items and builds the img start tag from an ImageState
 * through startTag.
 */
#include "dialogs/imagevalue.h"

const QStringList &imageAlignItems()
{
    static const QStringList items{QStringLiteral("left"),      QStringLiteral("right"),    QStringLiteral("top"),
                                   QStringLiteral("center"),    QStringLiteral("bottom"),   QStringLiteral("texttop"),
                                   QStringLiteral("absmiddle"), QStringLiteral("absbottom")};
    return items;
}

QString imageTag(const ImageState &state)
{
    // src comes from the plain QString, not through written(), so it appears whatever the field
    // holds. src, align and alt take the Quoted form and the other six the default form; the order
    // of this list is the order in the tag.
    return startTag(QStringLiteral("<img"), {{QStringLiteral(" src="), state.src, ValueForm::Quoted},
                                             {QStringLiteral(" align="), state.align.written(), ValueForm::Quoted},
                                             {QStringLiteral(" alt="), state.alt.written(), ValueForm::Quoted},
                                             {QStringLiteral(" width="), state.width.written()},
                                             {QStringLiteral(" height="), state.height.written()},
                                             {QStringLiteral(" border="), state.border.written()},
                                             {QStringLiteral(" hspace="), state.hspace.written()},
                                             {QStringLiteral(" vspace="), state.vspace.written()},
                                             {QStringLiteral(" lowsrc="), state.lowsrc.written()}});
}
