/*
 * Keeps the editor's model positions and the drawn document in step around line breaks. The free
 * helpers keep carets out of CR LF and surrogate pairs, cut long text into pieces at line feeds,
 * and convert line breaks for text leaving or entering the editor. LoneBreakIndex holds the total
 * break count and an ascending list of the blocks ended by a lone CR or LF; assign, append and
 * replace must each get breaks counted from 0 in document order.
 */
#include "platform/crlfmodel.h"

#include <QLatin1String>
#include <QtGlobal>

#include <algorithm>

bool isCrLfAt(QStringView text, qsizetype i)
{
    return i >= 0 && i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n';
}

int normalizedPosition(QStringView text, int position)
{
    // Clamped first, so an out-of-range position becomes 0 or the text's end; in "a\r\nb" position
    // 2 sits between CR and LF, isCrLfAt(text, 1) holds, and 1 is returned.
    const int at = qBound(0, position, int(text.size()));
    const bool insidePair = isCrLfAt(text, at - 1) ||
                            (at > 0 && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate());
    return insidePair ? at - 1 : at;
}

qsizetype pieceEnd(QStringView text, qsizetype from, qsizetype size)
{
    // When the rest fits in `size`, it all goes as one piece.
    if (text.size() - from <= size)
        return text.size();
    // The search starts `size` characters on so the piece is at least that long: for
    // "ab\ncdef\ngh" from 0 with size 4, the feed is found at 7 and the piece ends at 8.
    const qsizetype feed = text.indexOf(u'\n', from + size);
    return feed < 0 ? text.size() : feed + 1;
}

int LoneBreakIndex::loneBefore(int block) const
{
    // lower_bound counts the entries below `block`, that is, the lone breaks ending blocks 0 ..
    // block - 1.
    return int(std::lower_bound(m_lone.begin(), m_lone.end(), block) - m_lone.begin());
}

bool LoneBreakIndex::isLone(int block) const
{
    return std::binary_search(m_lone.begin(), m_lone.end(), block);
}

void LoneBreakIndex::assign(const DrawnBreaks &breaks)
{
    m_lone.assign(breaks.lone.begin(), breaks.lone.end());
    m_count = breaks.count;
}

void LoneBreakIndex::append(const DrawnBreaks &breaks)
{
    // The appended breaks are numbered from 0, so each is offset by the breaks already held.
    for (int lone : breaks.lone)
        m_lone.push_back(m_count + lone);
    m_count += breaks.count;
}

void LoneBreakIndex::replace(int first, int removed, const DrawnBreaks &added)
{
    if (removed == 0 && added.count == 0)
        return; // typing within a line
    // The lone entries in [first, first + removed) are the ones replaced.
    const auto from = std::lower_bound(m_lone.begin(), m_lone.end(), first);
    const auto to = std::lower_bound(from, m_lone.end(), first + removed);
    const int delta = added.count - removed;
    // The later entries are shifted before the erase, while `to` is still valid: with {2, 5, 9},
    // replace(4, 2, one non-lone break) gives delta -1, turns 9 into 8 and erases 5, leaving {2,
    // 8}.
    for (auto it = to; it != m_lone.end(); ++it)
        *it += delta;
    auto at = m_lone.erase(from, to);
    for (int lone : added.lone)
        at = m_lone.insert(at, first + lone) + 1;
    m_count += delta;
}

void shiftPairPositions(QList<int> &pairs, int at, int removed, int added)
{
    for (auto it = pairs.begin(); it != pairs.end();) {
        // A pair covers *it and *it + 1; it is kept when it ends at or before `at`, shifted when
        // it starts at or after the removed range, and dropped otherwise, as when text is typed
        // between its CR and LF.
        if (*it + 2 <= at) {
            ++it;
        } else if (*it >= at + removed) {
            *it += added - removed;
            ++it;
        } else {
            it = pairs.erase(it);
        }
    }
}

QString withPlatformLineBreaks(QStringView text)
{
#ifdef Q_OS_WIN
    return text.toString();
#else
    QString out = text.toString();
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
#endif
}

QString withCrLfBreaks(QStringView text)
{
    QString out;
    // An extra thirty-second is reserved because every lone CR or LF grows to two characters.
    out.reserve(text.size() + text.size() / 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            out += QLatin1String("\r\n");
            // A CR directly followed by LF is one break, so the LF is skipped.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}
