/*
 * Builds the layer start tag from a LayerState, and the wrap that puts it and its end tag around a
 * selection.
 */
#include "dialogs/layervalue.h"

QString layerStartTag(const LayerState &state)
{
    return startTag(QStringLiteral("<layer"),
                    {{QStringLiteral(" left="), state.left},
                     {QStringLiteral(" top="), state.top},
                     {QStringLiteral(" width="), state.width.written()},
                     {QStringLiteral(" height="), state.height.written()},
                     {QStringLiteral(" background="), state.background.written(), ValueForm::Quoted},
                     {QStringLiteral(" bgcolor="), state.bgcolor.written()}});
}

Wrap layerWrap(const LayerState &state)
{
    // Both parts end in CR LF, so the start tag takes a line of its own.
    return {layerStartTag(state) + QStringLiteral("\r\n"), QStringLiteral("</layer>\r\n")};
}
