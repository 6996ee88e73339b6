#include "editing/conversions.h"

#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

QString ReplaceAll(QStringView source, QStringView find, QStringView replacement, QStringView endMarker)
{
    if (find.isEmpty())
        return source.toString();
    // The result is built by appending: the text after a replacement is the source from the
    // end of the replaced span on, so the scan goes on in the source itself.
    QString result;
    result.reserve(source.size());
    qsizetype copied = 0;
    for (;;) {
        const qsizetype start = source.indexOf(find, copied);
        if (start < 0)
            break;
        qsizetype end = start + find.size();
        if (!endMarker.isEmpty()) {
            const qsizetype marker = source.indexOf(endMarker, start);
            if (marker < 0)
                break;
            end = marker + endMarker.size();
        }
        result.append(source.sliced(copied, start - copied));
        result.append(replacement);
        copied = end;
    }
    result.append(source.sliced(copied));
    return result;
}

namespace {

char16_t *unitsOf(QString &text)
{
    return reinterpret_cast<char16_t *>(text.data());
}

QString breaksToBr(QStringView text)
{
    QString result;
    result.reserve(text.size() + text.size() / 16);
    const char16_t *const end = text.utf16() + text.size();
    const char16_t *copied = text.utf16();
    for (const char16_t *p = copied; p != end; ++p) {
        if (*p != u'\r' && *p != u'\n')
            continue;
        result.append(QStringView(copied, p));
        result.append(u"<br>");
        copied = p;
        if (*p == u'\r' && p + 1 != end && p[1] == u'\n')
            ++p;
    }
    result.append(QStringView(copied, end));
    return result;
}

// ICU's simple mappings, one code point to one and without a locale. Only cased letters
// change, so circled letters and Roman numerals (symbols and numbers) stay. A mapping
// that would change the UTF-16 length is skipped; Unicode has none today.
QString changeCase(QStringView text, UChar32 (*map)(UChar32), char16_t asciiFirst)
{
    constexpr uint32_t casedLetters = U_GC_LU_MASK | U_GC_LL_MASK | U_GC_LT_MASK;
    QString result = text.toString();
    char16_t *const units = unitsOf(result);
    const qsizetype size = result.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i];
        if (unit < 0x80) {
            if (unsigned(unit - asciiFirst) < 26)
                units[i] = unit ^ 0x20;
            continue;
        }
        const bool pair = QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(units[i + 1]);
        const char32_t codePoint = pair ? QChar::surrogateToUcs4(unit, units[i + 1]) : unit;
        if (U_GET_GC_MASK(codePoint) & casedLetters) {
            const char32_t mapped = map(codePoint);
            if (mapped != codePoint && QChar::requiresSurrogates(mapped) == pair) {
                if (pair) {
                    units[i] = QChar::highSurrogate(mapped);
                    units[i + 1] = QChar::lowSurrogate(mapped);
                } else {
                    units[i] = char16_t(mapped);
                }
            }
        }
        if (pair)
            ++i;
    }
    return result;
}

// Hiragana and katakana lie 0x60 apart: the letters ぁ–ゖ / ァ–ヶ and the iteration marks
// ゝゞ / ヽヾ. Nothing else moves; ヷ–ヺ have no hiragana of their own.
constexpr char16_t hiraganaFirst = 0x3041;
constexpr char16_t hiraganaLast = 0x3096;
constexpr char16_t hiraganaMarkFirst = 0x309D;
constexpr char16_t hiraganaMarkLast = 0x309E;
constexpr int kanaDistance = 0x60;

QString shiftKana(QStringView text, int shift)
{
    const int from = shift > 0 ? 0 : kanaDistance;
    QString result = text.toString();
    char16_t *const units = unitsOf(result);
    for (qsizetype i = 0; i < result.size(); ++i) {
        const char16_t unit = units[i];
        if (unsigned(unit - (hiraganaFirst + from)) <= unsigned(hiraganaLast - hiraganaFirst) ||
            unsigned(unit - (hiraganaMarkFirst + from)) <= unsigned(hiraganaMarkLast - hiraganaMarkFirst))
            units[i] = char16_t(unit + shift);
    }
    return result;
}

// ICU's width transliterators are plain rule tables: a character on its own, and a
// half-width kana joined with the half-width sound mark after it (ｶﾞ → ガ). Those rules
// are read out of ICU once into tables, and the text is walked without ICU.
constexpr char16_t halfwidthKanaFirst = 0xFF66; // ｦ
constexpr char16_t halfwidthKanaLast = 0xFF9D;  // ﾝ
constexpr char16_t halfwidthVoicedMark = 0xFF9E;
constexpr char16_t halfwidthSemiVoicedMark = 0xFF9F;
constexpr int halfwidthKanaCount = halfwidthKanaLast - halfwidthKanaFirst + 1;

struct WidthTable {
    // What each UTF-16 unit becomes on its own: 0 when it stays, otherwise the first unit
    // and the second one, if any, in the upper half.
    std::vector<char32_t> alone = std::vector<char32_t>(0x10000, 0);
    // The letter a half-width kana and a following ﾞ or ﾟ become together; 0 when ICU
    // does not join them.
    std::array<std::array<char16_t, 2>, halfwidthKanaCount> joined{};
    int mostUnits = 1;
};

WidthTable widthTableOf(const char *icuId)
{
    WidthTable table;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Transliterator> icu(
        icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(icuId), UTRANS_FORWARD, status));
    if (U_FAILURE(status))
        return table; // without ICU's data nothing changes
    icu::UnicodeSet sources;
    icu->getSourceSet(sources);
    for (int32_t range = 0; range < sources.getRangeCount(); ++range) {
        const UChar32 last = std::min<UChar32>(sources.getRangeEnd(range), 0xFFFF);
        for (UChar32 c = sources.getRangeStart(range); c <= last; ++c) {
            icu::UnicodeString text(c);
            icu->transliterate(text);
            if (text.length() < 1 || text.length() > 2 || text == icu::UnicodeString(c))
                continue;
            table.alone[c] = text.charAt(0) | (text.length() == 2 ? char32_t(text.charAt(1)) << 16 : 0);
            table.mostUnits = std::max(table.mostUnits, int(text.length()));
        }
    }
    for (int kana = 0; kana < halfwidthKanaCount; ++kana) {
        for (int mark = 0; mark < 2; ++mark) {
            icu::UnicodeString text;
            text.append(char16_t(halfwidthKanaFirst + kana)).append(char16_t(halfwidthVoicedMark + mark));
            icu->transliterate(text);
            if (text.length() == 1)
                table.joined[kana][mark] = text.charAt(0);
        }
    }
    return table;
}

QString convertWidth(const WidthTable &table, QStringView text)
{
    QString result(text.size() * table.mostUnits, Qt::Uninitialized);
    char16_t *out = unitsOf(result);
    const char16_t *in = text.utf16();
    const char16_t *const end = in + text.size();
    while (in != end) {
        const char16_t unit = *in++;
        if (unit >= halfwidthKanaFirst && unit <= halfwidthKanaLast && in != end &&
            (*in == halfwidthVoicedMark || *in == halfwidthSemiVoicedMark)) {
            if (const char16_t joined = table.joined[unit - halfwidthKanaFirst][*in - halfwidthVoicedMark]) {
                *out++ = joined;
                ++in;
                continue;
            }
        }
        const char32_t mapped = table.alone[unit];
        if (mapped == 0) {
            *out++ = unit;
        } else {
            *out++ = char16_t(mapped);
            if (mapped >> 16)
                *out++ = char16_t(mapped >> 16);
        }
    }
    result.truncate(out - unitsOf(result));
    return result;
}

const WidthTable &halfToFullWidth()
{
    static const WidthTable table = widthTableOf("Halfwidth-Fullwidth");
    return table;
}

const WidthTable &fullToHalfWidth()
{
    static const WidthTable table = widthTableOf("Fullwidth-Halfwidth");
    return table;
}

} // namespace

QString convertText(TextConversion conversion, QStringView text)
{
    switch (conversion) {
    case TextConversion::LowerToUpper:
        return changeCase(text, u_toupper, u'a');
    case TextConversion::UpperToLower:
        return changeCase(text, u_tolower, u'A');
    case TextConversion::HalfToFullWidth:
        return convertWidth(halfToFullWidth(), text);
    case TextConversion::FullToHalfWidth:
        return convertWidth(fullToHalfWidth(), text);
    case TextConversion::HiraganaToKatakana:
        return shiftKana(text, kanaDistance);
    case TextConversion::KatakanaToHiragana:
        return shiftKana(text, -kanaDistance);
    case TextConversion::RemoveTags:
        return ReplaceAll(text, u"<", u"", u">");
    case TextConversion::LineBreaksToBr:
        return breaksToBr(text);
    }
    return text.toString();
}
