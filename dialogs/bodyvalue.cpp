/*
 * Turns a BodyState into a body start tag and into the text that wraps the selection.
 */
#include "dialogs/bodyvalue.h"

const std::array<QString, 5> &bodyColorAttributes()
{
    static const std::array<QString, 5> names{QStringLiteral("bgcolor"), QStringLiteral("text"), QStringLiteral("link"),
                                              QStringLiteral("alink"), QStringLiteral("vlink")};
    return names;
}

QString bodyStartTag(const BodyState &state)
{
    const QChar quote(u'"');
    QString tag = QStringLiteral("<body");
    // For example, rows 0 and 2 ticked with 000000 and 0000FF, plus image bg.gif with watermark,
    // give <body bgcolor="#000000" link="#0000FF" background="bg.gif" bgproperties="fixed">.
    for (size_t i = 0; i < state.colors.size(); ++i) {
        if (state.colors[i].ticked)
            tag += u' ' + bodyColorAttributes()[i] + u'=' + quote + u'#' + state.colors[i].code + quote;
    }
    if (state.backgroundImage) {
        tag += QStringLiteral(" background=") + quote + state.imagePath + quote;
        // The watermark is checked only inside the image branch, so a ticked watermark without the
        // image is dropped.
        if (state.watermark)
            tag += QStringLiteral(" bgproperties=\"fixed\"");
    }
    return tag + u'>';
}

Wrap bodyWrap(const BodyState &state)
{
    return {bodyStartTag(state) + QStringLiteral("\r\n"), QStringLiteral("\r\n</body>")};
}
