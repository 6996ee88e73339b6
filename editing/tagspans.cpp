/*
 * Collects every bracketed span from left to right for tag colouring to paint.
 */
#include "editing/tagspans.h"

QList<std::pair<int, int>> tagSpans(QStringView text)
{
    QList<std::pair<int, int>> spans;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = text.indexOf(u'<', from);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(u'>', open);
        if (close < 0)
            break;
        spans.append({int(open), int(close - open + 1)});
        // Resuming after the > skips any < inside a span, so <a<b> gives one span, start 0 and
        // length 5.
        from = close + 1;
    }
    return spans;
}
