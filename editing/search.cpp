/*
 * Implements exact UTF-16 search for the editor. findFrom and replaceAll go through indexOf, which
 * hands a one-unit needle to QStringView::indexOf and a longer one to findLong, an SSE2
 * first-and-last-unit filter followed by a scalar tail. nextTag and previousTag find the bracketed
 * spans that the tag jumps select.
 */
#include "editing/search.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Where needle (two units or more) first starts at or after from, or -1. Eight starts
// are tried at once by comparing the needle's first and last unit; only starts where
// both agree are compared in full, so the common case runs at memory speed whatever
// the needle's letters.
qsizetype findLong(QStringView text, QStringView needle, qsizetype from)
{
    const char16_t *h = text.utf16();
    const char16_t *n = needle.utf16();
    const qsizetype size = needle.size();
    // This is the last start at which the whole needle still fits, and indexOf returns -1 before
    // calling here when from lies beyond it.
    const qsizetype lastStart = text.size() - size;
    const auto matchesAt = [&](qsizetype at) {
        // The first and last units are already known to match, so only the size - 2 middle units
        // are compared; for a two-unit needle that is zero bytes.
        return std::memcmp(h + at + 1, n + 1, size_t(size - 2) * sizeof(char16_t)) == 0;
    };
    qsizetype at = from;
#ifdef __SSE2__
    const __m128i first = _mm_set1_epi16(short(n[0]));
    const __m128i last = _mm_set1_epi16(short(n[size - 1]));
    // A block runs only while its eighth start, at + 7, still fits, which keeps the end load
    // within the text; for a text of 20 and a needle of 4, lastStart is 16, blocks run at 0 and 8,
    // and start 16 is left to the scalar loop.
    for (; at + 7 <= lastStart; at += 8) {
        const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + at));
        const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + at + size - 1));
        unsigned mask =
            unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(starts, first), _mm_cmpeq_epi16(ends, last))));
        while (mask != 0) {
            // bit / 2 gives the start's offset within the block, and clearing the pair with 3u <<
            // bit moves on to the next candidate, lowest start first.
            const int bit = __builtin_ctz(mask); // two mask bits per unit
            if (matchesAt(at + bit / 2))
                return at + bit / 2;
            mask &= ~(3u << bit);
        }
    }
#endif
    // This loop finishes the starts left after the blocks, or tries every start when SSE2 is
    // absent.
    for (; at <= lastStart; ++at) {
        if (h[at] == n[0] && h[at + size - 1] == n[size - 1] && matchesAt(at))
            return at;
    }
    return -1;
}

qsizetype indexOf(QStringView text, QStringView needle, qsizetype from)
{
    if (needle.size() == 1)
        return text.indexOf(needle.front(), from);
    if (needle.size() > text.size() - from)
        return -1;
    return findLong(text, needle, from);
}

} // namespace

std::optional<TextSpan> findFrom(QStringView text, QStringView needle, qsizetype from)
{
    if (from < 0 || from > text.size())
        return std::nullopt;
    if (needle.isEmpty())
        return TextSpan{from, 0};
    const qsizetype found = indexOf(text, needle, from);
    if (found < 0)
        return std::nullopt;
    return TextSpan{found, needle.size()};
}

ReplacedText replaceAll(QStringView text, QStringView needle, QStringView replacement)
{
    ReplacedText result;
    if (needle.isEmpty())
        return result;
    qsizetype copied = 0;
    // Each search resumes at copied, the end of the last occurrence, so occurrences never overlap;
    // in aaa the needle aa is found only at 0.
    for (qsizetype found = indexOf(text, needle, 0); found >= 0; found = indexOf(text, needle, copied)) {
        if (result.count == 0)
            result.text.reserve(text.size()); // grows on its own when the replacement is longer
        result.text.append(text.mid(copied, found - copied));
        result.text.append(replacement);
        result.caret = result.text.size();
        copied = found + needle.size();
        ++result.count;
    }
    // With no occurrence, text stays empty and count stays 0, so callers test count rather than
    // text.
    if (result.count > 0)
        result.text.append(text.mid(copied));
    return result;
}

std::optional<TextSpan> nextTag(QStringView text, qsizetype from)
{
    const qsizetype open = text.indexOf(u'<', qBound(qsizetype(0), from, text.size()));
    if (open < 0)
        return std::nullopt;
    const qsizetype close = text.indexOf(u'>', open);
    if (close < 0)
        return std::nullopt;
    return TextSpan{open, close - open + 1};
}

std::optional<TextSpan> previousTag(QStringView text, qsizetype before)
{
    if (before <= 0)
        return std::nullopt;
    // close <= 0 also rejects a > at position 0, since no < can lie before it.
    const qsizetype close = text.first(qMin(before, text.size())).lastIndexOf(u'>');
    if (close <= 0)
        return std::nullopt;
    const qsizetype open = text.first(close).lastIndexOf(u'<');
    if (open < 0)
        return std::nullopt;
    return TextSpan{open, close - open + 1};
}
