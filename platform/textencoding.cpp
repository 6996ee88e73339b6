#include "platform/textencoding.h"

#include "platform/declaredcharset.h"
#include "platform/encodingtable.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace {

// Qt 6 takes the system code page on every Unix to be UTF-8, whatever the locale
// says; naming it directly saves Qt's detour through its locale codec.
#ifdef Q_OS_WIN
constexpr auto systemEncoding = QStringConverter::System;
#else
constexpr auto systemEncoding = QStringConverter::Utf8;
#endif

// ICU counts in int32_t; larger documents are not ours to open anyway.
constexpr qsizetype maxIcuLength = std::numeric_limits<int32_t>::max() / 4;

// ASCII stretches at least this long are copied straight to the output; shorter
// ones between Japanese text go through ICU with it, saving a call per word.
constexpr qsizetype directAsciiRun = 16;

// Converters are costly to open and the preview encodes on every keystroke, so
// each thread keeps its own, each opened when first needed.
class IcuConverters {
public:
    IcuConverters() = default;
    IcuConverters(const IcuConverters &) = delete;
    IcuConverters &operator=(const IcuConverters &) = delete;
    ~IcuConverters()
    {
        for (UConverter *converter : m_converters)
            ucnv_close(converter);
    }

    UConverter *operator[](TextEncoding encoding)
    {
        UConverter *&converter = m_converters[size_t(encoding)];
        if (!converter)
            converter = open(encodingRow(encoding).icuName);
        return converter;
    }

private:
    static UConverter *open(const char *name)
    {
        if (!name)
            return nullptr;
        UErrorCode status = U_ZERO_ERROR;
        UConverter *converter = ucnv_open(name, &status);
        if (U_FAILURE(status)) {
            ucnv_close(converter);
            return nullptr;
        }
        return converter;
    }

    std::array<UConverter *, encodingTable.size()> m_converters{};
};

UConverter *icuConverter(TextEncoding encoding)
{
    thread_local IcuConverters converters;
    return converters[encoding];
}

// UTF-16 aside, every encoding writes ASCII as the same bytes; UTF-16 is the one
// recognised by its mark alone.
bool asciiCompatible(TextEncoding encoding)
{
    return encodingRow(encoding).recognition != Recognition::ByMarkOnly;
}

char windowsControlByteFromIcu(char b)
{
    switch (b) {
    case 0x7F:
        return 0x1A;
    case 0x1A:
        return 0x1C;
    case 0x1C:
        return 0x7F;
    default:
        return b;
    }
}

std::optional<QString> decodeWithIcu(QByteArrayView bytes, TextEncoding encoding)
{
    UConverter *converter = icuConverter(encoding);
    if (!converter || bytes.size() > maxIcuLength)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);

    // No encoding read here gives more UTF-16 units than bytes; the retry is only a guard.
    QString text(bytes.size(), Qt::Uninitialized);
    for (;;) {
        ucnv_resetToUnicode(converter);
        status = U_ZERO_ERROR;
        const int32_t length = ucnv_toUChars(converter, reinterpret_cast<UChar *>(text.data()), int32_t(text.size()),
                                             bytes.constData(), int32_t(bytes.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            text.resize(length);
            continue;
        }
        if (U_FAILURE(status))
            return std::nullopt;
        text.truncate(length);
        break;
    }
    if (encoding == TextEncoding::Cp932) {
        for (QChar &c : text)
            c = QChar(windowsControlFromIcu(c.unicode()));
    }
    return text;
}

std::optional<QString> decodeUtf8(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    // A second byte-order mark after the first is text and must survive a round trip.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Length of the well-formed UTF-8 sequence of two or more bytes at p (Unicode's table
// of well-formed byte sequences: no overlong forms, no surrogates, nothing past
// U+10FFFF); 0 when none starts there.
int multiByteLength(const unsigned char *p, qsizetype left)
{
    const auto trail = [p, left](int k, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return k < left && p[k] >= low && p[k] <= high;
    };
    const unsigned char b = p[0];
    if (b >= 0xC2 && b <= 0xDF)
        return trail(1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        const bool second = b == 0xE0 ? trail(1, 0xA0) : b == 0xED ? trail(1, 0x80, 0x9F) : trail(1);
        return second && trail(2) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        const bool second = b == 0xF0 ? trail(1, 0x90) : b == 0xF4 ? trail(1, 0x80, 0x8F) : trail(1);
        return second && trail(2) && trail(3) ? 4 : 0;
    }
    return 0;
}

// UTF-8 in which every byte outside a valid sequence stands as its stray-byte
// character; nothing when there are fewer than strayByteRatio valid multi-byte
// sequences a stray byte. Text in another encoding gives up as soon as the bytes left
// could no longer make up for the stray bytes met, so it costs little to try.
std::optional<QString> decodeUtf8KeepingStrays(QByteArrayView bytes)
{
    QString text;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype sequences = 0; // valid sequences of two or more bytes
    qsizetype strays = 0;
    qsizetype i = 0;
    while (i < n) {
        qsizetype ascii = i;
        while (ascii < n && p[ascii] < 0x80)
            ++ascii;
        if (ascii > i) {
            text += QLatin1StringView(bytes.data() + i, ascii - i);
            i = ascii;
            continue;
        }
        const int length = multiByteLength(p + i, n - i);
        if (length == 0) {
            text += strayByteCharacter(p[i]);
            ++strays;
            ++i;
            if (strayByteRatio * strays > sequences + (n - i) / 2)
                return std::nullopt;
            continue;
        }
        char32_t codePoint = p[i] & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            codePoint = (codePoint << 6) | (p[i + k] & 0x3F);
        if (QChar::requiresSurrogates(codePoint)) {
            text += QChar(QChar::highSurrogate(codePoint));
            text += QChar(QChar::lowSurrogate(codePoint));
        } else {
            text += QChar(char16_t(codePoint));
        }
        ++sequences;
        i += length;
    }
    if (sequences < strayByteRatio * strays)
        return std::nullopt;
    return text;
}

// Bytes read in a UTF-8 row: after its mark, exactly, or keeping stray bytes when the
// valid sequences outnumber them enough. A file that starts with the mark gets the
// stray-byte reading only from the row with the mark: the mark is never text there.
std::optional<QString> decodeUtf8Row(const QByteArray &bytes, const EncodingRow &row)
{
    const QByteArrayView mark(row.mark.data(), qsizetype(row.mark.size()));
    if (!bytes.startsWith(mark))
        return std::nullopt;
    const QByteArrayView body = QByteArrayView(bytes).sliced(mark.size());
    const QStringConverter::Encoding encoding = mark.empty() ? systemEncoding : QStringConverter::Utf8;
    if (std::optional<QString> text = decodeUtf8(body, encoding))
        return text;
    if (encoding != QStringConverter::Utf8 ||
        (mark.empty() && bytes.startsWith(byteOrderMark(TextEncoding::Utf8WithBom))))
        return std::nullopt;
    return decodeUtf8KeepingStrays(body);
}

// When bytes are valid in both Japanese encodings, the wrong reading tends to come
// out as half-width katakana, private-use characters or C1 controls, while the
// right one gives kana and kanji.
int japaneseScore(const QString &text)
{
    int score = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x3040 && u <= 0x30FF)
            score += 2; // hiragana, katakana
        else if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3000 && u <= 0x303F))
            score += 1; // kanji, Japanese punctuation
        else if (u >= 0xFF61 && u <= 0xFF9F)
            score -= 1; // half-width katakana
        else if (u >= 0xE000 && u <= 0xF8FF)
            score -= 3; // user-defined characters
        else if (u >= 0x80 && u <= 0x9F)
            score -= 5; // C1 controls never appear in real pages
    }
    return score;
}

// How many units at the start of the text are ASCII; four at a time, as most of a
// page is.
qsizetype asciiRunLength(QStringView text)
{
    const char16_t *const begin = text.utf16();
    const char16_t *const end = begin + text.size();
    const char16_t *p = begin;
    for (; end - p >= 4; p += 4) {
        quint64 units;
        std::memcpy(&units, p, sizeof units);
        if (units & 0xFF80FF80FF80FF80ULL)
            break;
    }
    while (p != end && *p < 0x80)
        ++p;
    return p - begin;
}

// A plain loop the compiler turns into vector code.
void narrowAscii(QStringView text, char *out)
{
    const char16_t *const source = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype k = 0; k < n; ++k)
        out[k] = char(source[k]);
}

bool appendWithIcu(UConverter *converter, QStringView text, bool toWindowsControls, QByteArray &out)
{
    const UChar *source = reinterpret_cast<const UChar *>(text.data());
    const UChar *const sourceEnd = source + text.size();
    while (true) {
        const qsizetype start = out.size();
        // Three bytes per unit holds any character of either encoding; only
        // character references need more, and those come back for another round.
        out.resize(start + 3 * (sourceEnd - source) + 16);
        char *target = out.data() + start;
        char *const targetLimit = out.data() + out.size();
        UErrorCode status = U_ZERO_ERROR;
        ucnv_fromUnicode(converter, &target, targetLimit, &source, sourceEnd, nullptr, true, &status);
        out.truncate(target - out.constData());
        if (toWindowsControls) {
            char *const end = out.data() + out.size();
            for (char *b = out.data() + start; b != end; ++b)
                *b = windowsControlByteFromIcu(*b);
        }
        if (status != U_BUFFER_OVERFLOW_ERROR)
            return U_SUCCESS(status);
    }
}

EncodedText encodeWithIcu(QStringView text, TextEncoding encoding, Unencodable policy)
{
    UConverter *converter = icuConverter(encoding);
    if (!converter || text.size() > maxIcuLength)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    if (policy == Unencodable::Refuse)
        ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    else
        ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_ESCAPE, UCNV_ESCAPE_XML_DEC, nullptr, nullptr, &status);
    ucnv_resetFromUnicode(converter);
    const bool toWindowsControls = encoding == TextEncoding::Cp932;

    EncodedText encoded;
    QByteArray &out = encoded.bytes;
    out = byteOrderMark(encoding);
    if (!asciiCompatible(encoding)) {
        if (!appendWithIcu(converter, text, toWindowsControls, out))
            return {};
        encoded.ok = true;
        return encoded;
    }
    out.reserve(text.size() + text.size() / 2 + 16);
    const qsizetype n = text.size();
    const QChar *const s = text.data();
    qsizetype pending = 0; // start of the text not yet written
    qsizetype i = 0;
    while (i < n) {
        if (s[i].unicode() >= 0x80) {
            ++i;
            continue;
        }
        const qsizetype runEnd = i + asciiRunLength(text.sliced(i));
        if (runEnd - i >= directAsciiRun || pending == i || runEnd == n) {
            if (pending < i && !appendWithIcu(converter, text.sliced(pending, i - pending), toWindowsControls, out))
                return {};
            // ASCII is the same bytes in all these encodings.
            const qsizetype start = out.size();
            out.resize(start + (runEnd - i));
            narrowAscii(text.sliced(i, runEnd - i), out.data() + start);
            pending = runEnd;
        }
        i = runEnd;
    }
    if (pending < n && !appendWithIcu(converter, text.sliced(pending), toWindowsControls, out))
        return {};
    encoded.ok = true;
    return encoded;
}

void appendCharacterReference(char32_t codePoint, QByteArray &out)
{
    out += "&#";
    out += QByteArray::number(uint(codePoint));
    out += ';';
}

// UTF-8 holds every character, so only lone surrogates are unencodable here, and of
// those the stray-byte characters are written as their bytes.
EncodedText encodeUtf8(QStringView text, QStringConverter::Encoding encoding, QByteArrayView mark, Unencodable policy)
{
    EncodedText encoded;
    QByteArray &out = encoded.bytes;
    const qsizetype prefix = mark.size();
    {
        QStringEncoder encoder(encoding, QStringConverter::Flag::Stateless);
        out.resize(prefix + encoder.requiredSpace(text.size()));
        std::copy(mark.begin(), mark.end(), out.data());
        char *end = encoder.appendToBuffer(out.data() + prefix, text);
        if (!encoder.hasError()) {
            out.truncate(end - out.constData());
            encoded.ok = true;
            return encoded;
        }
    }

    out.truncate(prefix);
    qsizetype done = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        out += text.sliced(done, i - done).toUtf8();
        if (isStrayByteAt(text, i))
            out += char(strayByteOf(c));
        else if (policy == Unencodable::Refuse)
            return {};
        else
            appendCharacterReference(c.unicode(), out);
        done = i + 1;
    }
    out += text.sliced(done).toUtf8();
    encoded.ok = true;
    return encoded;
}

// A reading counts only when the text writes back as the same bytes. CP932 holds
// some kanji twice (NEC's and IBM's codes), and EUC-JP reads a few JIS X 0212 codes
// as characters that JIS X 0208 also has: saving such a file would change it.
std::optional<QString> decodeExactly(const QByteArray &bytes, TextEncoding encoding)
{
    const QByteArray mark = byteOrderMark(encoding);
    if (!bytes.startsWith(mark))
        return std::nullopt;
    std::optional<QString> text = decodeWithIcu(QByteArrayView(bytes).sliced(mark.size()), encoding);
    if (text && encodeWithIcu(*text, encoding, Unencodable::Refuse).bytes != bytes)
        return std::nullopt;
    return text;
}

} // namespace

std::array<const EncodingRow *, encodingTable.size()> rowsInDetectionOrder()
{
    std::array<const EncodingRow *, encodingTable.size()> rows;
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = &encodingTable[i];
    std::sort(rows.begin(), rows.end(),
              [](const EncodingRow *a, const EncodingRow *b) { return a->detectionRank < b->detectionRank; });
    return rows;
}

std::optional<QString> decodeBytesIn(const QByteArray &bytes, TextEncoding encoding)
{
    const EncodingRow &row = encodingRow(encoding);
    std::optional<QString> text;
    if (row.icuName) {
        text = decodeExactly(bytes, encoding);
    } else {
        text = decodeUtf8Row(bytes, row);
    }
    if (text && text->contains(QChar(0)))
        return std::nullopt;
    return text;
}

DecodedText decodeDocumentBytes(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {QString(), TextEncoding::System, true};
    static const auto rows = rowsInDetectionOrder();
    // The page's own word counts when it holds, but a byte-order mark beats it.
    const bool marked = std::any_of(encodingTable.begin(), encodingTable.end(), [&bytes](const EncodingRow &row) {
        return !row.mark.empty() && bytes.startsWith(QByteArrayView(row.mark.data(), qsizetype(row.mark.size())));
    });
    if (!marked) {
        if (const std::optional<TextEncoding> declared = declaredEncoding(bytes)) {
            if (std::optional<QString> text = decodeBytesIn(bytes, *declared))
                return {std::move(*text), *declared, true};
        }
    }
    // Candidates of a Japanese tie, with their score.
    std::optional<DecodedText> japanese;
    int japaneseBest = 0;
    bool nulChecked = false;
    for (const EncodingRow *row : rows) {
        const QByteArrayView mark(row->mark.data(), qsizetype(row->mark.size()));
        if (row->recognition == Recognition::ByMarkOnly) {
            // A UTF-16 mark settles the encoding: any other reading of such bytes is nonsense.
            if (!bytes.startsWith(mark))
                continue;
            std::optional<QString> text = decodeExactly(bytes, row->encoding);
            if (!text || text->contains(QChar(0)))
                return {};
            return {std::move(*text), row->encoding, true};
        }
        // No page holds a NUL: this is a picture, an archive or a program.
        if (!nulChecked) {
            if (bytes.contains('\0'))
                return {};
            nulChecked = true;
        }
        if (row->recognition != Recognition::JapaneseTie && japanese)
            return std::move(*japanese);
        switch (row->recognition) {
        case Recognition::Utf8:
            if (auto text = decodeUtf8Row(bytes, *row))
                return {std::move(*text), row->encoding, true};
            break;
        case Recognition::JapaneseTie:
            if (auto text = decodeExactly(bytes, row->encoding)) {
                const int score = japaneseScore(*text);
                // On a tie the row tried first wins.
                if (!japanese || score > japaneseBest) {
                    japaneseBest = score;
                    japanese = DecodedText{std::move(*text), row->encoding, true};
                }
            }
            break;
        case Recognition::Anything:
            if (auto text = decodeExactly(bytes, row->encoding))
                return {std::move(*text), row->encoding, true};
            break;
        case Recognition::ByMarkOnly:
            break;
        }
    }
    if (japanese)
        return std::move(*japanese);
    return {};
}

EncodedText encodeText(const QString &text, TextEncoding encoding, Unencodable policy)
{
    const EncodingRow &row = encodingRow(encoding);
    if (row.icuName)
        return encodeWithIcu(text, encoding, policy);
    return encodeUtf8(text, row.mark.empty() ? systemEncoding : QStringConverter::Utf8,
                      QByteArrayView(row.mark.data(), qsizetype(row.mark.size())), policy);
}

bool canEncode(const QString &text, TextEncoding encoding)
{
    return encodeText(text, encoding, Unencodable::Refuse).ok;
}

bool isStrayByteAt(QStringView text, qsizetype i)
{
    const char16_t c = text[i].unicode();
    return c >= firstStrayByteCharacter && c <= lastStrayByteCharacter && (i == 0 || !text[i - 1].isHighSurrogate());
}

bool holdsStrayBytes(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isStrayByteAt(text, i))
            return true;
    }
    return false;
}

QString withoutStrayBytes(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isStrayByteAt(text, i))
            out += text[i];
    }
    return out;
}

QByteArray byteOrderMark(TextEncoding encoding)
{
    const std::string_view mark = encodingRow(encoding).mark;
    return QByteArray(mark.data(), qsizetype(mark.size()));
}

QByteArray charsetName(TextEncoding encoding)
{
    const std::string_view charset = encodingRow(encoding).charset;
    return charset.empty() ? systemCharsetName() : QByteArray(charset.data(), qsizetype(charset.size()));
}

QString encodingDisplayName(TextEncoding encoding)
{
    const std::u16string_view shown = encodingRow(encoding).shown;
    return QString(reinterpret_cast<const QChar *>(shown.data()), qsizetype(shown.size()));
}

QByteArray systemCharsetName()
{
    // See systemEncoding.
    return QByteArrayLiteral("UTF-8");
}

// ICU's CP932 table follows the IBM PC control layout, which trades 0x1A, 0x1C and
// 0x7F around; Windows keeps all of ASCII as it is. Those bytes are never part of a
// double-byte character, so they can be put right after conversion.
char16_t windowsControlFromIcu(char16_t c)
{
    switch (c) {
    case 0x1C:
        return 0x1A;
    case 0x7F:
        return 0x1C;
    case 0x1A:
        return 0x7F;
    default:
        return c;
    }
}
