#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// The encodings documents are kept in. System is the platform's multibyte code page
// (UTF-8 here); Japanese pages also come in Shift_JIS (CP932) and EUC-JP. UTF-16 is
// recognised only by its byte-order mark. Windows-1252 reads any byte at all, so a
// file in an encoding not recognised still opens and saves back unchanged.
// New values go at the end: the numbers may be kept in settings.
enum class TextEncoding { System, Utf8WithBom, Cp932, EucJp, Utf16LE, Utf16BE, Windows1252 };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::System;
    bool ok = false; // false: not text (NUL characters, or a UTF-16 mark before bytes that are not UTF-16)
};

// A page that names its encoding in its first 1024 bytes (declaredEncoding()) and reads
// exactly in it is read in it, unless it starts with a byte-order mark. Otherwise
// recognises, in this order, UTF-16 by its byte-order mark, UTF-8 with and without a
// byte-order mark, CP932, EUC-JP and Windows-1252. An encoding counts only when the
// text encodes back to exactly the same bytes, so saving what was read changes nothing.
// The byte-order mark is not part of the text.
//
// Stray bytes: a page that is UTF-8 apart from a few bytes that belong to no valid
// sequence (a Latin-1 "é" pasted into a Japanese page) still reads as UTF-8 when it has
// at least strayByteRatio valid multi-byte sequences for every such byte. Each of them
// is kept as a stray-byte character (see below), so the page saves back byte for byte.
// Text in the other encodings has few valid UTF-8 sequences among many invalid bytes,
// so it still reads as before. A page that declares UTF-8 gets no more leeway than one
// that declares nothing: with too many stray bytes it reads in the encoding that reads
// it exactly, like any page whose declaration does not hold.
DecodedText decodeDocumentBytes(const QByteArray &bytes);

// Valid multi-byte UTF-8 sequences a page needs for each stray byte to read as UTF-8.
inline constexpr int strayByteRatio = 3;

// The text of bytes read in this encoding, mark included; nothing when they do not read
// and write back exactly in it, or hold a NUL. UTF-8 reads stray bytes as
// decodeDocumentBytes() does, under the same rule.
std::optional<QString> decodeBytesIn(const QByteArray &bytes, TextEncoding encoding);

// A stray byte is held in the text as the lone surrogate U+DC00 + byte (U+DC80 to
// U+DCFF), which UTF-8 writes back as that very byte. No other encoding writes it: there
// it is unencodable, like a character the encoding lacks, so nothing is written in a
// meaning the page never had. A low surrogate right after a high one is half of a pair,
// never a stray byte.
inline constexpr char16_t firstStrayByteCharacter = 0xDC80;
inline constexpr char16_t lastStrayByteCharacter = 0xDCFF;

inline QChar strayByteCharacter(unsigned char byte)
{
    return QChar(char16_t(0xDC00 + byte));
}

// The byte a stray-byte character stands for.
inline unsigned char strayByteOf(QChar c)
{
    return static_cast<unsigned char>(c.unicode() - 0xDC00);
}

bool isStrayByteAt(QStringView text, qsizetype i);
bool holdsStrayBytes(QStringView text);
QString withoutStrayBytes(QStringView text);

// How characters the encoding cannot hold are written.
enum class Unencodable {
    Refuse,              // encoding fails, nothing is produced
    AsCharacterReference // "&#NNNN;", so a page still shows them
};

struct EncodedText {
    QByteArray bytes;
    bool ok = false;
};

// Starts with the encoding's byte-order mark, if it has one.
EncodedText encodeText(const QString &text, TextEncoding encoding, Unencodable policy = Unencodable::Refuse);

bool canEncode(const QString &text, TextEncoding encoding);

// The bytes a file in this encoding starts with; empty for encodings without a mark.
QByteArray byteOrderMark(TextEncoding encoding);

// Charset label for a page served in this encoding ("UTF-8", "Shift_JIS", "EUC-JP", ...).
QByteArray charsetName(TextEncoding encoding);

// Name shown to the user in messages.
QString encodingDisplayName(TextEncoding encoding);

// The system code page's charset label, used as the browser's default text encoding.
QByteArray systemCharsetName();

// ICU's CP932 table follows the IBM PC control layout, which trades 0x1A, 0x1C and 0x7F
// around; Windows keeps all of ASCII as it is. Puts a converted character right.
char16_t windowsControlFromIcu(char16_t c);
