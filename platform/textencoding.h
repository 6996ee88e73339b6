#pragma once

#include <QByteArray>
#include <QString>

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
DecodedText decodeDocumentBytes(const QByteArray &bytes);

// The text of bytes read in this encoding, mark included; nothing when they do not read
// and write back exactly in it, or hold a NUL.
std::optional<QString> decodeBytesIn(const QByteArray &bytes, TextEncoding encoding);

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
