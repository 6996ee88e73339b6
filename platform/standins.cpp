#include "platform/standins.h"

#include "platform/crlfmodel.h"
#include "platform/textencoding.h"

QChar shownAs(QChar c)
{
    switch (c.unicode()) {
    case u'\r':
    case u'\n':
        return kBlockBreak; // a lone one: a block break marked with what it is
    case 0x2029:
        return QChar(0x204B); // the document would take it for a block break
    case 0x0000:
        return QChar(0x2400);
    case 0xFDD0: // the document takes these for frame marks
    case 0xFDD1:
        return QChar(0xFFFD);
    default:
        // Only ever asked of a stray byte, never of half a surrogate pair.
        if (c.unicode() >= firstStrayByteCharacter && c.unicode() <= lastStrayByteCharacter)
            return kStrayByteShown;
        return c;
    }
}

bool mayStandIn(QChar drawn)
{
    return drawn == kBlockBreak || drawn == QChar(0x204B) || drawn == QChar(0x2400) || drawn == QChar(0xFFFD) ||
           drawn == kStrayByteShown;
}

QString drawnPlainStretch(QStringView text)
{
    QString out = text.toString();
    out.replace(QLatin1String("\r\n"), QString(kBlockBreak));
    return out;
}

qsizetype standInRun(QStringView text, qsizetype at)
{
    qsizetype run = 1;
    while (at + run < text.size() && text[at + run] == text[at] && !isCrLfAt(text, at + run))
        ++run;
    return run;
}

StandInScanner::StandInScanner(QStringView text)
    : m_text(text)
{
    m_next.fill(-1);
}

qsizetype StandInScanner::next(qsizetype from, int *pairs)
{
    for (;;) {
        const qsizetype at = nextSpecial(from);
        if (at < m_text.size() && isCrLfAt(m_text, at)) {
            if (pairs)
                ++*pairs;
            from = at + 2;
            continue;
        }
        return at;
    }
}

qsizetype StandInScanner::nextSpecial(qsizetype from)
{
    qsizetype best = m_text.size();
    for (size_t k = 0; k < kSpecial.size(); ++k) {
        if (m_next[k] < from) {
            const qsizetype found = m_text.indexOf(QChar(kSpecial[k]), from);
            m_next[k] = found < 0 ? m_text.size() : found;
        }
        best = qMin(best, m_next[k]);
    }
    if (m_nextStray < from) {
        // Most texts hold no surrogate at all: one mask test a character rules them out.
        const char16_t *const units = m_text.utf16();
        qsizetype at = from;
        while (at < m_text.size() && ((units[at] & 0xFF80) != 0xDC80 || !isStrayByteAt(m_text, at)))
            ++at;
        m_nextStray = at;
    }
    return qMin(best, m_nextStray);
}
