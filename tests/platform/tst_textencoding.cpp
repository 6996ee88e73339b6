/*
 * Qt Test cases for the text encoding layer. They cover decoding document bytes with encoding
 * detection, stray UTF-8 bytes kept as characters, encoding under a refuse-or-reference policy for
 * characters an encoding lacks, charset and display names, the encoding table and its detection
 * order, and charset declarations found in page bytes. Most cases are data-driven: each *_data
 * slot adds named rows, and QTest runs the slot of the same name once per row, which reads the
 * row's columns by name with QFETCH. Several cases also encode the decoded text again with
 * encodeText and require the input bytes back.
 */
#include "platform/declaredcharset.h"
#include "platform/encodingtable.h"
#include "platform/textencoding.h"

#include <unicode/ucnv.h>

#include <QTest>

// Registering both enums as metatypes lets them be QTest data columns and QFETCH targets.
Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(Unencodable)

char *toString(TextEncoding encoding)
{
    return qstrdup(qPrintable(encodingDisplayName(encoding)));
}

namespace {

// Wraps a UTF-16 literal without reinterpretation, so hex escapes such as \x1A or \x80 give
// exactly those code units. The length comes from the view, not from a terminator.
QString fromUtf16(std::u16string_view text)
{
    // QChar has the same layout as a char16_t, so the view's data can be read as QChars; QString
    // copies the units it is given.
    return QString(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
}

// The seven encodings that encode_data loops over to add per-encoding rows for stray bytes and
// lone surrogates.
const TextEncoding allEncodings[] = {TextEncoding::System,     TextEncoding::Utf8WithBom, TextEncoding::Cp932,
                                     TextEncoding::EucJp,      TextEncoding::Utf16LE,     TextEncoding::Utf16BE,
                                     TextEncoding::Windows1252};

// Bytes of ASCII text in any of the encodings, mark included.
QByteArray asciiIn(const char *text, TextEncoding encoding)
{
    // Expects pure ASCII input. Each char becomes one byte, except in UTF-16, where a zero byte
    // goes before it for big endian and after it for little endian. For example, "a" in Utf16LE
    // gives the mark, then 'a', then 0; in Utf16BE it gives the mark, then 0, then 'a'.
    const QByteArray ascii(text);
    QByteArray bytes = byteOrderMark(encoding);
    for (const char c : ascii) {
        if (encoding == TextEncoding::Utf16BE)
            bytes += '\0';
        bytes += c;
        if (encoding == TextEncoding::Utf16LE)
            bytes += '\0';
    }
    return bytes;
}

} // namespace

// QTest runs each private slot as a test function; a slot named x_data supplies the rows for slot
// x.
class TestTextEncoding : public QObject {
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void strayBytes_data();
    void strayBytes();
    void encode_data();
    void encode();
    void roundTripMixedText_data();
    void roundTripMixedText();
    void everyByteReadsAsWindows1252();
    void names_data();
    void names();
    void everyRowOfTheTable_data();
    void everyRowOfTheTable();
    void detectionRanksAreAnOrder();
    void declaredEncoding_data();
    void declaredEncoding();
};

// Columns: the input bytes, whether decodeDocumentBytes must accept them, the encoding it must
// report and the text it must return. Rows where ok is false expect System and an empty string, so
// that is what a refusal reports.
void TestTextEncoding::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("text");

    const QString nihongo = QStringLiteral("日本語");
    // Empty input is accepted, as System with empty text.
    QTest::newRow("empty") << QByteArray() << true << TextEncoding::System << QString();
    QTest::newRow("ascii") << QByteArray("<p>a</p>") << true << TextEncoding::System << "<p>a</p>";
    // UTF-8 without a mark is reported as System, whose charset name the names test fixes as
    // UTF-8.
    QTest::newRow("utf-8") << QByteArray("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E") << true << TextEncoding::System
                           << nihongo;
    QTest::newRow("utf-8 with bom") << QByteArray("\xEF\xBB\xBF\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E") << true
                                    << TextEncoding::Utf8WithBom << nihongo;
    // Only the first mark is the byte-order mark; a second is part of the text.
    QTest::newRow("utf-8 with two boms") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                       "a")
                                         << true << TextEncoding::Utf8WithBom << QString(QChar(0xFEFF)) + 'a';
    // What is no UTF-8, CP932 or EUC-JP is read as Windows-1252, the mark as letters.
    QTest::newRow("bom before invalid bytes")
        << QByteArray("\xEF\xBB\xBF\xFF") << true << TextEncoding::Windows1252 << QStringLiteral("ï»¿ÿ");
    // The same three kanji in CP932 and, on the next row, in EUC-JP; each must be told apart from
    // the other.
    QTest::newRow("cp932") << QByteArray("\x93\xFA\x96\x7B\x8C\xEA") << true << TextEncoding::Cp932 << nihongo;
    QTest::newRow("euc-jp") << QByteArray("\xC6\xFC\xCB\xDC\xB8\xEC") << true << TextEncoding::EucJp << nihongo;
    // EUC-JP hiragana is also valid CP932, read as half-width katakana.
    QTest::newRow("euc-jp that is valid cp932")
        << QByteArray("\xA4\xA2\xA4\xA4\xA4\xA6") << true << TextEncoding::EucJp << QStringLiteral("あいう");
    // CP932 katakana is also valid EUC-JP, read as C1 controls and letters.
    QTest::newRow("cp932 that is valid euc-jp")
        << QByteArray("\x83\x41\x83\x43\x83\x45") << true << TextEncoding::Cp932 << QStringLiteral("アイウ");
    // Single bytes in CP932's half-width katakana range must read as CP932 on their own.
    QTest::newRow("cp932 half-width katakana")
        << QByteArray("\xB1\xB2\xB3") << true << TextEncoding::Cp932 << QStringLiteral("ｱｲｳ");
    // The trail byte here has the value of an ASCII backslash, so detection has to keep it inside
    // the two-byte character rather than end the character before it.
    QTest::newRow("cp932 backslash trail byte")
        << QByteArray("\x95\x5C\x8E\xA6") << true << TextEncoding::Cp932 << QStringLiteral("表示");
    // ASCII control bytes must come through a CP932 reading as the same code points, next to a
    // two-byte character.
    QTest::newRow("cp932 controls") << QByteArray("\x1A\x1C\x7F\x93\xFA") << true << TextEncoding::Cp932
                                    << fromUtf16(u"\x1A\x1C\x7F日");
    QTest::newRow("euc-jp half-width katakana")
        << QByteArray("\xA4\xA2\x8E\xB1") << true << TextEncoding::EucJp << QStringLiteral("あｱ");
    // A two-byte character cut after its lead byte is not complete CP932, so the bytes fall back
    // to Windows-1252, one character per byte.
    QTest::newRow("cut inside a character")
        << QByteArray("\x93\xFA\x96") << true << TextEncoding::Windows1252 << QStringLiteral("“ú–");
    // Valid CP932, but the NEC code of this kanji is written back as IBM's FA 5C.
    QTest::newRow("cp932 that does not write back")
        << QByteArray("\xED\x40") << true << TextEncoding::Windows1252 << QStringLiteral("í@");
    // Valid EUC-JP, but its JIS X 0212 tilde is written back as JIS X 0208's A1 C1.
    QTest::newRow("euc-jp that does not write back")
        << QByteArray("\x8F\xA2\xB7") << true << TextEncoding::Cp932 << QStringLiteral("召ｷ");
    // In Windows-1252, bytes 0x80, 0x93 and 0x94 read as the euro sign and curly quotes rather
    // than as C1 controls.
    QTest::newRow("windows-1252") << QByteArray("<p>caf\xE9 \x80 \x93"
                                                "a\x94</p>")
                                  << true << TextEncoding::Windows1252 << QStringLiteral("<p>café € “a”</p>");

    // The page's own declaration counts when the bytes read and write back in it.
    QTest::newRow("declared windows-1252 that is valid cp932")
        << QByteArray("<meta charset=\"windows-1252\"><p>caf\xE9s</p>") << true << TextEncoding::Windows1252
        << QStringLiteral("<meta charset=\"windows-1252\"><p>cafés</p>");
    // Detection alone reads these bytes as EUC-JP "あ".
    QTest::newRow("declared cp932 that is valid euc-jp")
        << QByteArray("<meta charset=\"Shift_JIS\">\xA4\xA2") << true << TextEncoding::Cp932
        << QStringLiteral("<meta charset=\"Shift_JIS\">､｢");
    // The declaration names UTF-8, but these bytes do not read as UTF-8, so it is passed over and
    // detection picks CP932.
    QTest::newRow("declaration that does not read back")
        << QByteArray("<meta charset=utf-8>\x93\xFA\x96\x7B") << true << TextEncoding::Cp932
        << QStringLiteral("<meta charset=utf-8>日本");
    // The mark decides the encoding and is dropped from the text; the declaration stays in the
    // text as written.
    QTest::newRow("byte-order mark beats declaration")
        << QByteArray("\xEF\xBB\xBF<meta charset=shift_jis>\xE6\x97\xA5") << true << TextEncoding::Utf8WithBom
        << QStringLiteral("<meta charset=shift_jis>日");
    // A NUL makes the bytes not text even when the page declares UTF-8.
    QTest::newRow("declared utf-8 that holds a nul")
        << QByteArray("<meta charset=utf-8>\0", 21) << false << TextEncoding::System << QString();

    QTest::newRow("utf-16le") << QByteArray("\xFF\xFE\xE5\x65\x2C\x67\x9E\x8A") << true << TextEncoding::Utf16LE
                              << nihongo;
    QTest::newRow("utf-16be") << QByteArray("\xFE\xFF\x65\xE5\x67\x2C\x8A\x9E") << true << TextEncoding::Utf16BE
                              << nihongo;
    // A surrogate pair in the input reads as one emoji, two QChars.
    QTest::newRow("utf-16le surrogate pair")
        << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6) << true << TextEncoding::Utf16LE << QStringLiteral("😀");
    // As with UTF-8, only the first mark is stripped; the second stays as U+FEFF.
    QTest::newRow("utf-16be with two boms")
        << QByteArray("\xFE\xFF\xFE\xFF\x00\x61", 6) << true << TextEncoding::Utf16BE << QString(QChar(0xFEFF)) + 'a';
    // A mark with nothing after it is accepted: empty text, with the encoding still reported.
    QTest::newRow("utf-16le mark alone") << QByteArray("\xFF\xFE") << true << TextEncoding::Utf16LE << QString();

    // Not text: NULs, and a UTF-16 mark before bytes that are no UTF-16.
    QTest::newRow("png header") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\xFF\xD8", 18) << false
                                << TextEncoding::System << QString();
    // One trailing NUL is enough to refuse the whole input.
    QTest::newRow("text then nul") << QByteArray("<p>a</p>\0", 9) << false << TextEncoding::System << QString();
    QTest::newRow("utf-8 with bom and nul") << QByteArray("\xEF\xBB\xBF"
                                                          "a\0",
                                                          5)
                                            << false << TextEncoding::System << QString();
    // A NUL character in UTF-16, not only a NUL byte, also makes the input not text.
    QTest::newRow("utf-16le nul character")
        << QByteArray("\xFF\xFE\x61\x00\x00\x00", 6) << false << TextEncoding::System << QString();
    // A high surrogate followed by 'a' has no partner, so the UTF-16 is refused.
    QTest::newRow("utf-16le lone surrogate")
        << QByteArray("\xFF\xFE\x3D\xD8\x61\x00", 6) << false << TextEncoding::System << QString();
    // An odd byte count after the mark cannot be UTF-16.
    QTest::newRow("utf-16be odd length") << QByteArray("\xFE\xFF\x00\x61\x62", 5) << false << TextEncoding::System
                                         << QString();
}

// Compares ok, encoding and text one by one, so a failure shows which of the three differed.
void TestTextEncoding::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, text);

    const DecodedText decoded = decodeDocumentBytes(bytes);
    QCOMPARE(decoded.ok, ok);
    QCOMPARE(decoded.encoding, encoding);
    QCOMPARE(decoded.text, text);
}

// A page that is UTF-8 but for a few bytes reads as UTF-8, each such byte kept as its
// stray-byte character and written back as itself; pages in the other encodings, and
// pages with too few valid sequences beside their stray bytes, read as before.
void TestTextEncoding::strayBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("text"); // "~XX": the stray byte XX

    // Seven valid sequences; three give room for one stray byte.
    const QByteArray page =
        "<p>\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x9A\xE3\x83\xBC\xE3\x82\xB8</p>\n";
    // Three valid sequences, exactly enough for one stray byte. Rows with nihongo twice have six,
    // enough for two. "in the middle" has nine sequences against three strays (0x80, 0xC0, 0xAF),
    // exactly at the limit.
    const QByteArray nihongo = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";
    // Seven sequences against one stray, the Latin-1 é byte, which becomes its stray-byte
    // character while the rest reads as UTF-8.
    QTest::newRow("latin-1 byte in a japanese page")
        << page + "<p>Caf\xE9</p>\n"
        << TextEncoding::System << QStringLiteral("<p>日本語のページ</p>\n<p>Caf~E9</p>\n");
    QTest::newRow("at the start") << "\xFF" + nihongo << TextEncoding::System << QStringLiteral("~FF日本語");
    // A two-byte form that UTF-8 rejects is not taken as one character; each of its two bytes
    // becomes its own stray character.
    QTest::newRow("in the middle") << nihongo + "\x80" + nihongo + "\xC0\xAF" + nihongo << TextEncoding::System
                                   << QStringLiteral("日本語~80日本語~C0~AF日本語");
    // A three-byte character cut short at the end leaves two stray bytes, not a replacement
    // character.
    QTest::newRow("character cut at the end")
        << nihongo + nihongo + "\xE6\x97" << TextEncoding::System << QStringLiteral("日本語日本語~E6~97");
    // The UTF-8 form of a surrogate is rejected, so its three bytes become three strays.
    QTest::newRow("encoded surrogate") << nihongo + nihongo + "\xED\xA0\x80" + nihongo << TextEncoding::System
                                       << QStringLiteral("日本語日本語~ED~A0~80日本語");
    QTest::newRow("same byte twice") << nihongo + nihongo + "\xE9\xE9" << TextEncoding::System
                                     << QStringLiteral("日本語日本語~E9~E9");
    // The four-byte emoji counts as one sequence and becomes a surrogate pair; the stray byte
    // right after it stays separate from it.
    QTest::newRow("after a pair") << "\xF0\x9F\x98\x80\xB8" + nihongo << TextEncoding::System
                                  << QStringLiteral("😀~B8日本語");
    // With a mark the page is Utf8WithBom, and the mark still leaves room for stray bytes.
    QTest::newRow("with a byte-order mark")
        << "\xEF\xBB\xBF" + nihongo + "\xE9" << TextEncoding::Utf8WithBom << QStringLiteral("日本語~E9");
    QTest::newRow("declared utf-8") << "<meta charset=\"utf-8\">" + nihongo + "\xE9" << TextEncoding::System
                                    << QStringLiteral("<meta charset=\"utf-8\">日本語~E9");

    // Fewer than three valid sequences a stray byte: the page is not taken for UTF-8.
    QTest::newRow("too few sequences") << nihongo + "\xE9\xE9" << TextEncoding::Windows1252
                                       << QStringLiteral("æ—¥æœ¬èªžéé");
    QTest::newRow("windows-1252 page") << QByteArray("<p>caf\xE9s \x93na\xEFve\x94</p>") << TextEncoding::Windows1252
                                       << QStringLiteral("<p>cafés “naïve”</p>");
    QTest::newRow("cp932 page") << QByteArray("<p>\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x83\x79\x81\x5B\x83\x57</p>")
                                << TextEncoding::Cp932 << QStringLiteral("<p>日本語のページ</p>");
    QTest::newRow("euc-jp page") << QByteArray("<p>\xC6\xFC\xCB\xDC\xB8\xEC\xA4\xCE\xA5\xDA\xA1\xBC\xA5\xB8</p>")
                                 << TextEncoding::EucJp << QStringLiteral("<p>日本語のページ</p>");
    // One valid sequence among six invalid bytes falls back to Windows-1252.
    QTest::newRow("mostly invalid bytes") << QByteArray("\xE6\x97\xA5\xFF\xFE\xFD\xFC\xC0\x80")
                                          << TextEncoding::Windows1252 << QStringLiteral("æ—¥ÿþýüÀ€");
}

void TestTextEncoding::strayBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, text);

    // Each "~XX" is parsed as a hex byte and replaced by one stray-byte character, so "Caf~E9"
    // becomes "Caf" plus strayByteCharacter(0xE9). The next search starts just past the character
    // put in.
    for (qsizetype at = text.indexOf(u'~'); at >= 0; at = text.indexOf(u'~', at + 1))
        text.replace(at, 3, strayByteCharacter(uchar(QStringView(text).sliced(at + 1, 2).toUInt(nullptr, 16))));
    const DecodedText decoded = decodeDocumentBytes(bytes);
    QVERIFY(decoded.ok);
    QCOMPARE(decoded.encoding, encoding);
    QCOMPARE(decoded.text, text);
    // Encoding the decoded text in the reported encoding must write each stray character back as
    // its original byte, giving the input exactly.
    QCOMPARE(encodeText(decoded.text, decoded.encoding).bytes, bytes);
    // Read in the encoding named, as reopening the page does, the reading is the same.
    QCOMPARE(decodeBytesIn(bytes, encoding), std::optional<QString>(text));
}

// Columns: the text, the target encoding, the policy for characters the encoding lacks, whether
// encoding must succeed, and the expected bytes. Rows that fail expect empty bytes.
void TestTextEncoding::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<Unencodable>("policy");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("bytes");

    const auto refuse = Unencodable::Refuse;
    const auto reference = Unencodable::AsCharacterReference;
    const QString nihongo = QStringLiteral("日本語");
    const QString emoji = QStringLiteral("a😀b");
    // A high surrogate with no low one after it, and on the next line a low surrogate at the end
    // with no high one before it.
    const QString loneHigh = QStringLiteral("a") + QChar(0xD83D) + 'b';
    const QString loneLowAtEnd = QStringLiteral("a") + QChar(0xDE00);

    QTest::newRow("system") << nihongo << TextEncoding::System << refuse << true
                            << QByteArray("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");
    QTest::newRow("utf-8 with bom") << nihongo << TextEncoding::Utf8WithBom << refuse << true
                                    << QByteArray("\xEF\xBB\xBF\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");
    QTest::newRow("empty with bom") << QString() << TextEncoding::Utf8WithBom << refuse << true
                                    << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("cp932") << nihongo << TextEncoding::Cp932 << refuse << true
                           << QByteArray("\x93\xFA\x96\x7B\x8C\xEA");
    QTest::newRow("euc-jp") << nihongo << TextEncoding::EucJp << refuse << true
                            << QByteArray("\xC6\xFC\xCB\xDC\xB8\xEC");
    QTest::newRow("cp932 half-width katakana")
        << QStringLiteral("ｱ") << TextEncoding::Cp932 << refuse << true << QByteArray("\xB1");
    // Controls alone, and between Japanese characters where they go through ICU.
    QTest::newRow("cp932 controls") << fromUtf16(u"\x1A\x1C\x7F") << TextEncoding::Cp932 << refuse << true
                                    << QByteArray("\x1A\x1C\x7F");
    QTest::newRow("cp932 controls among kanji") << fromUtf16(u"日\x1A\x1C\x7F日") << TextEncoding::Cp932 << refuse
                                                << true << QByteArray("\x93\xFA\x1A\x1C\x7F\x93\xFA");

    // Under Refuse, one character CP932 lacks fails the whole text and leaves no bytes.
    QTest::newRow("cp932 emoji refused") << emoji << TextEncoding::Cp932 << refuse << false << QByteArray();
    // Under AsCharacterReference, the whole code point, not its two UTF-16 units, becomes a
    // decimal reference: U+1F600 is 128512.
    QTest::newRow("cp932 emoji referenced")
        << emoji << TextEncoding::Cp932 << reference << true << QByteArray("a&#128512;b");
    QTest::newRow("cp932 small ku refused")
        << QStringLiteral("ㇰ") << TextEncoding::Cp932 << refuse << false << QByteArray();
    QTest::newRow("cp932 small ku referenced")
        << QStringLiteral("日ㇰ") << TextEncoding::Cp932 << reference << true << QByteArray("\x93\xFA&#12784;");
    QTest::newRow("euc-jp emoji referenced")
        << emoji << TextEncoding::EucJp << reference << true << QByteArray("a&#128512;b");
    // References are longer than any character, so the output has to grow.
    QTest::newRow("cp932 many references") << QStringLiteral("😀ㇰ").repeated(100) << TextEncoding::Cp932 << reference
                                           << true << QByteArray("&#128512;&#12784;").repeated(100);
    QTest::newRow("utf-8 emoji") << emoji << TextEncoding::System << refuse << true
                                 << QByteArray("a\xF0\x9F\x98\x80"
                                               "b");

    QTest::newRow("utf-16le") << nihongo << TextEncoding::Utf16LE << refuse << true
                              << QByteArray("\xFF\xFE\xE5\x65\x2C\x67\x9E\x8A");
    // The emoji is written as its surrogate pair, high unit first, each unit big endian, after the
    // mark.
    QTest::newRow("utf-16be emoji") << emoji << TextEncoding::Utf16BE << refuse << true
                                    << QByteArray("\xFE\xFF\0a\xD8\x3D\xDE\0\0b", 10);
    // Empty text still gets the mark.
    QTest::newRow("empty utf-16le") << QString() << TextEncoding::Utf16LE << refuse << true << QByteArray("\xFF\xFE");
    QTest::newRow("windows-1252") << QStringLiteral("café € “a”") << TextEncoding::Windows1252 << refuse << true
                                  << QByteArray("caf\xE9 \x80 \x93"
                                                "a\x94");
    // The five code points Windows-1252 leaves undefined go to the bytes of the same value, which
    // is how everyByteReadsAsWindows1252 reads those bytes back.
    QTest::newRow("windows-1252 undefined bytes") << fromUtf16(u"\x81\x8D\x8F\x90\x9D") << TextEncoding::Windows1252
                                                  << refuse << true << QByteArray("\x81\x8D\x8F\x90\x9D");
    // 0x80 is the euro sign, so the C1 control of that number has no byte.
    QTest::newRow("windows-1252 control 80 refused")
        << fromUtf16(u"\x80") << TextEncoding::Windows1252 << refuse << false << QByteArray();
    QTest::newRow("windows-1252 kanji refused")
        << nihongo << TextEncoding::Windows1252 << refuse << false << QByteArray();
    QTest::newRow("windows-1252 emoji referenced")
        << emoji << TextEncoding::Windows1252 << reference << true << QByteArray("a&#128512;b");

    // Stray bytes are written as themselves in UTF-8 and nowhere else; only U+DC80 to
    // U+DCFF are bytes, and a low surrogate after a high one is half of a pair.
    const QString strays = QStringLiteral("a") + strayByteCharacter(0xE9) + 'b' + strayByteCharacter(0x80);
    // In both UTF-8 encodings the stray characters are written as the raw bytes 0xE9 and 0x80.
    QTest::newRow("utf-8 stray bytes") << strays << TextEncoding::System << refuse << true
                                       << QByteArray("a\xE9"
                                                     "b\x80");
    QTest::newRow("utf-8 with bom stray bytes") << strays << TextEncoding::Utf8WithBom << refuse << true
                                                << QByteArray("\xEF\xBB\xBF"
                                                              "a\xE9"
                                                              "b\x80");
    // U+DCA9 lies in the stray range, but it follows a high surrogate, so the two form a pair and
    // give the four-byte form.
    QTest::newRow("utf-8 pair, not a stray byte") << QString(QChar(0xD83D)) + QChar(0xDCA9) << TextEncoding::System
                                                  << refuse << true << QByteArray("\xF0\x9F\x92\xA9");
    // U+DC7F and, on the next row, U+DD00 lie just outside U+DC80 to U+DCFF, so they are lone
    // surrogates and are refused.
    QTest::newRow("utf-8 below the stray bytes")
        << QString(QChar(0xDC7F)) << TextEncoding::System << refuse << false << QByteArray();
    QTest::newRow("utf-8 above the stray bytes")
        << QString(QChar(0xDD00)) << TextEncoding::System << refuse << false << QByteArray();
    // Stray-byte rows are added only for table rows with an icuName. For those, strays are refused
    // under Refuse, and under references they become their surrogate values: 0xE9 as U+DCE9,
    // 56553, and 0x80 as U+DC80, 56448.
    for (const TextEncoding encoding : allEncodings) {
        const QByteArray name = encodingDisplayName(encoding).toUtf8();
        if (encodingRow(encoding).icuName) {
            QTest::addRow("%s stray byte refused", name.constData())
                << strays << encoding << refuse << false << QByteArray();
            QTest::addRow("%s stray byte referenced", name.constData())
                << strays << encoding << reference << true << asciiIn("a&#56553;b&#56448;", encoding);
        }
        // In every encoding, UTF-8 included, a lone surrogate fails under Refuse and is written as
        // a reference to its own value: 0xD83D is 55357 and 0xDE00 is 56832. asciiIn adds the mark
        // and, in UTF-16, widens each byte.
        QTest::addRow("%s lone high surrogate refused", name.constData())
            << loneHigh << encoding << refuse << false << QByteArray();
        QTest::addRow("%s lone high surrogate referenced", name.constData())
            << loneHigh << encoding << reference << true << asciiIn("a&#55357;b", encoding);
        QTest::addRow("%s lone low surrogate at end referenced", name.constData())
            << loneLowAtEnd << encoding << reference << true << asciiIn("a&#56832;", encoding);
    }
}

void TestTextEncoding::encode()
{
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    QFETCH(Unencodable, policy);
    QFETCH(bool, ok);
    QFETCH(QByteArray, bytes);

    // canEncode is checked only under Refuse, where it must agree with ok; under references ok is
    // true even for characters canEncode rejects.
    const EncodedText encoded = encodeText(text, encoding, policy);
    QCOMPARE(encoded.ok, ok);
    QCOMPARE(encoded.bytes, bytes);
    if (policy == Unencodable::Refuse)
        QCOMPARE(canEncode(text, encoding), ok);
}

// Long texts mixing ASCII stretches of every length with Japanese, so that text is
// written both directly and through ICU; decoding takes the whole buffer at once.
void TestTextEncoding::roundTripMixedText_data()
{
    // Each encoding listed must be the one decodeDocumentBytes reports for its own encoded output.
    QTest::addColumn<TextEncoding>("encoding");
    QTest::newRow("cp932") << TextEncoding::Cp932;
    QTest::newRow("euc-jp") << TextEncoding::EucJp;
    QTest::newRow("system") << TextEncoding::System;
    QTest::newRow("utf-16le") << TextEncoding::Utf16LE;
    QTest::newRow("utf-16be") << TextEncoding::Utf16BE;
}

void TestTextEncoding::roundTripMixedText()
{
    QFETCH(TextEncoding, encoding);

    QString text;
    const QString japanese = QStringLiteral("表示ｶﾅ「日本語」");
    // Each pass adds asciiLength copies of one letter, cycling from 'a', then the first 1 to 9 of
    // japanese's nine characters. For example, pass 10 adds ten 'k's and "表示". Every seventh pass,
    // starting at 0, also adds two controls and CRLF.
    for (int asciiLength = 0; asciiLength < 40; ++asciiLength) {
        text += QString(asciiLength, QChar(u'a' + asciiLength % 26));
        text += japanese.left(1 + asciiLength % japanese.size());
        if (asciiLength % 7 == 0)
            text += QStringLiteral("\x1A\x7F\r\n");
    }
    // Uses the default policy; every character here must exist in each listed encoding, so
    // encoding has to succeed.
    const EncodedText encoded = encodeText(text, encoding);
    QVERIFY(encoded.ok);
    const DecodedText decoded = decodeDocumentBytes(encoded.bytes);
    QVERIFY(decoded.ok);
    QCOMPARE(decoded.encoding, encoding);
    QCOMPARE(decoded.text, text);
}

// Every byte string that is not text in another encoding must open and save back
// unchanged, the five bytes Windows leaves undefined included.
void TestTextEncoding::everyByteReadsAsWindows1252()
{
    // Bytes 1 to 255 in order; 0 is left out because a NUL makes input not text.
    QByteArray bytes;
    for (int b = 1; b < 256; ++b)
        bytes += char(b);

    const DecodedText decoded = decodeDocumentBytes(bytes);
    QVERIFY(decoded.ok);
    QCOMPARE(decoded.encoding, TextEncoding::Windows1252);
    // One character per byte, so index b - 1 holds the reading of byte b.
    QCOMPARE(decoded.text.size(), bytes.size());
    // Byte 0x80 reads as the euro sign.
    QCOMPARE(decoded.text.at(0x80 - 1), QChar(0x20AC));
    // The five undefined bytes read as the code points of the same value.
    for (const int undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        QCOMPARE(decoded.text.at(undefined - 1), QChar(undefined));
    // Elsewhere in the upper half the reading matches Latin-1; for example, 0xE9 reads as é.
    QCOMPARE(decoded.text.at(0xE9 - 1), QChar(0xE9));
    const EncodedText encoded = encodeText(decoded.text, TextEncoding::Windows1252);
    QVERIFY(encoded.ok);
    QCOMPARE(encoded.bytes, bytes);
}

// Columns: the charset name for declarations and the display name for users. Both UTF-8 encodings
// share the charset UTF-8 but differ in display name.
void TestTextEncoding::names_data()
{
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<QString>("displayName");

    QTest::newRow("system") << TextEncoding::System << QByteArray("UTF-8") << QStringLiteral("UTF-8");
    QTest::newRow("utf-8 with bom") << TextEncoding::Utf8WithBom << QByteArray("UTF-8")
                                    << QStringLiteral("UTF-8 (BOM付き)");
    QTest::newRow("cp932") << TextEncoding::Cp932 << QByteArray("Shift_JIS") << QStringLiteral("Shift_JIS");
    QTest::newRow("euc-jp") << TextEncoding::EucJp << QByteArray("EUC-JP") << QStringLiteral("EUC-JP");
    QTest::newRow("utf-16le") << TextEncoding::Utf16LE << QByteArray("UTF-16LE")
                              << QStringLiteral("UTF-16 LE (BOM付き)");
    QTest::newRow("utf-16be") << TextEncoding::Utf16BE << QByteArray("UTF-16BE")
                              << QStringLiteral("UTF-16 BE (BOM付き)");
    QTest::newRow("windows-1252") << TextEncoding::Windows1252 << QByteArray("windows-1252")
                                  << QStringLiteral("Windows-1252 (西欧)");
}

void TestTextEncoding::names()
{
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, charset);
    QFETCH(QString, displayName);

    QCOMPARE(charsetName(encoding), charset);
    QCOMPARE(encodingDisplayName(encoding), displayName);
    // systemCharsetName is UTF-8 whatever the row.
    QCOMPARE(systemCharsetName(), QByteArray("UTF-8"));
}

// Each row converts, carries a label a page can name and ICU knows, and a page written in
// it is recognised as written in it.
void TestTextEncoding::everyRowOfTheTable_data()
{
    // The row column is an index into encodingTable, so every table row is tested, including any
    // not listed in allEncodings.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("sample");
    const QString japanese = QStringLiteral("<p>日本語のページです。</p>\r\n");
    // Only Windows-1252 gets a Latin sample; every other row uses the Japanese text.
    const QHash<TextEncoding, QString> samples = {
        {TextEncoding::Windows1252, QStringLiteral("<p>Caf\u00e9 \u00b1 \u20ac</p>\r\n")},
    };
    for (std::size_t i = 0; i < encodingTable.size(); ++i) {
        const TextEncoding encoding = encodingTable[i].encoding;
        // Each row is named by the encoding's display name.
        QTest::newRow(qPrintable(encodingDisplayName(encoding))) << int(i) << samples.value(encoding, japanese);
    }
}

void TestTextEncoding::everyRowOfTheTable()
{
    QFETCH(int, row);
    QFETCH(QString, sample);
    const EncodingRow &entry = encodingTable[std::size_t(row)];
    // encodingRow must return this very entry, compared by address.
    QCOMPARE(&encodingRow(entry.encoding), &entry);

    const EncodedText encoded = encodeText(sample, entry.encoding);
    QVERIFY(encoded.ok);
    // The encoded output must begin with the encoding's mark, as decoding relies on it.
    QVERIFY(encoded.bytes.startsWith(byteOrderMark(entry.encoding)));
    const DecodedText decoded = decodeDocumentBytes(encoded.bytes);
    QVERIFY(decoded.ok);
    QCOMPARE(decoded.encoding, entry.encoding);
    QCOMPARE(decoded.text, sample);

    QVERIFY(!encodingDisplayName(entry.encoding).isEmpty());
    const QByteArray label = charsetName(entry.encoding);
    UErrorCode status = U_ZERO_ERROR;
    // The charset name must be a label ICU can open; the label is printed if it is not.
    UConverter *converter = ucnv_open(label.constData(), &status);
    QVERIFY2(U_SUCCESS(status), label.constData());
    ucnv_close(converter);
    // Each row carries a positive RTF code page.
    QVERIFY(entry.rtfCodePage > 0);
}

void TestTextEncoding::detectionRanksAreAnOrder()
{
    // Ranks must match positions: the first row has rank 0, the next rank 1 and so on, with no
    // gaps or repeats.
    const auto rows = rowsInDetectionOrder();
    for (std::size_t i = 0; i < rows.size(); ++i)
        QCOMPARE(rows[i]->detectionRank, int(i));
    // The last resort reads anything, so it must come last.
    QCOMPARE(rows.back()->recognition, Recognition::Anything);
}

// -1: no declaration found, or a label not known.
void TestTextEncoding::declaredEncoding_data()
{
    // The encoding column is an int so that -1 can stand for no result.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    const int none = -1;
    const auto cp932 = int(TextEncoding::Cp932);
    const auto latin = int(TextEncoding::Windows1252);

    QTest::newRow("none") << QByteArray("<html><head><title>a</title>") << none;
    // Every label, in the case browsers accept any of.
    for (const CharsetLabel &label : charsetLabels) {
        const QByteArray name(label.label.data(), qsizetype(label.label.size()));
        QTest::newRow(("meta charset " + name).constData())
            << "<head><meta charset=\"" + name.toUpper() + "\">" << int(label.encoding);
    }
    QTest::newRow("single quotes") << QByteArray("<meta charset='sjis'>") << cp932;
    QTest::newRow("no quotes, spaces") << QByteArray("<META CharSet = x-sjis >") << cp932;
    // With no space, the slash is read as part of the label, which is not known; the next row,
    // with a space, does find latin1.
    QTest::newRow("self-closing") << QByteArray("<meta charset=latin1/>") << none;
    QTest::newRow("self-closing with a space") << QByteArray("<meta charset=latin1 />") << latin;
    QTest::newRow("http-equiv") << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                              "charset=Shift_JIS\">")
                                << cp932;
    QTest::newRow("http-equiv after content")
        << QByteArray("<meta content='text/html;charset=euc-jp' HTTP-EQUIV='content-type'>")
        << int(TextEncoding::EucJp);
    // A content attribute's charset counts only together with http-equiv.
    QTest::newRow("content without http-equiv") << QByteArray("<meta content=\"text/html; charset=sjis\">") << none;
    QTest::newRow("xml declaration") << QByteArray("<?xml version='1.0' encoding='windows-31j'?><html>") << cp932;
    // An XML declaration counts only at byte 0.
    QTest::newRow("xml declaration not at the start") << QByteArray(" <?xml version='1.0' encoding='sjis'?>") << none;
    // koi8-r is not known, so scanning goes on, and us-ascii, which maps to Windows-1252, is taken
    // before sjis.
    QTest::newRow("first known label wins")
        << QByteArray("<meta charset=koi8-r><meta charset=us-ascii><meta charset=sjis>") << latin;
    QTest::newRow("commented out") << QByteArray("<!-- <meta charset=sjis> --><meta charset=utf-8>")
                                   << int(TextEncoding::System);
    QTest::newRow("other tag named like meta") << QByteArray("<metadata charset=sjis>") << none;
    // A UTF-16 label is ignored in bytes that were read as single-byte text.
    QTest::newRow("utf-16 label") << QByteArray("<meta charset=utf-16>") << none;

    const QByteArray meta("<meta charset=sjis>");
    // The 19-byte tag after 1005 spaces ends exactly at byte 1024. Two more spaces leave "<meta
    // charset=sji" inside the window, an unknown label, so no result.
    QTest::newRow("ending at byte 1024") << QByteArray(declarationWindow - meta.size(), ' ') + meta << cp932;
    QTest::newRow("label cut at byte 1024") << QByteArray(declarationWindow - meta.size() + 2, ' ') + meta << none;
    QTest::newRow("starting past byte 1024") << QByteArray(declarationWindow, ' ') + meta << none;
}

void TestTextEncoding::declaredEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    // Qualified with :: because the member slot of the same name would otherwise hide the free
    // function.
    const std::optional<TextEncoding> declared = ::declaredEncoding(bytes);
    // No declaration maps to -1, to match the column.
    QCOMPARE(declared ? int(*declared) : -1, encoding);
}

// Builds main around a QCoreApplication. The moc include is needed because the Q_OBJECT class is
// defined in this .cpp file.
QTEST_GUILESS_MAIN(TestTextEncoding)
#include "tst_textencoding.moc"
