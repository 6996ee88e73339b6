/*
 * Turns a FramesetState into frameset markup: the size list of the counted frames, then one frame
 * line for each.
 */
#include "dialogs/framevalue.h"

#include "dialogs/tagattributes.h"

#include <QStringList>

QString frameSize(const FrameState &frame)
{
    switch (frame.unit) {
    case FrameSizeUnit::Percent:
        // Example: size "50" gives "50%" in percent and "50" in pixels; Rest gives "*" and drops
        // the number.
        return frame.size + u'%';
    case FrameSizeUnit::Pixels:
        break;
    case FrameSizeUnit::Rest:
        return QStringLiteral("*");
    }
    return frame.size;
}

QString framesetText(const FramesetState &state)
{
    // With third unticked only the first two frames are written, whatever the third holds.
    const size_t count = state.third ? 3 : 2;
    QStringList sizes;
    for (size_t i = 0; i < count; ++i)
        sizes << frameSize(state.frames[i]);
    const QString direction = state.rows ? QStringLiteral(" rows=") : QStringLiteral(" cols=");
    QString text = startTag(QStringLiteral("<frameset"), {{direction, sizes.join(u',')}});
    for (size_t i = 0; i < count; ++i)
        text += startTag(QStringLiteral("\r\n   <frame"), {{QStringLiteral(" src="), state.frames[i].content}});
    return text + QStringLiteral("\r\n</frameset>");
}
