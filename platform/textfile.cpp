#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Takes the text by value so that a file just read, which nobody else holds, loses
// its final line break in place instead of being copied.
QString joinLines(QString text, FinalBreak *finalBreak)
{
    FinalBreak final = FinalBreak::OfStyle;
    if (text.endsWith(u"\r\n")) {
        text.chop(2);
    } else if (text.endsWith(u'\r')) {
        text.chop(1);
        final = FinalBreak::Cr;
    } else if (text.endsWith(u'\n')) {
        text.chop(1);
        final = FinalBreak::Lf;
    }
    if (finalBreak)
        *finalBreak = final;
    return text;
}

// Each LF is a line break: the editor's CR LF, with none after the last line.
QString joinLfLines(QString text)
{
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

LineBreaks lineBreaksOf(QStringView raw)
{
    return !raw.contains(u'\r') && raw.contains(u'\n') ? LineBreaks::Lf : LineBreaks::CrLf;
}

} // namespace

QString joinLinesWithCrLf(const QString &raw, FinalBreak *finalBreak)
{
    return joinLines(raw, finalBreak);
}

namespace {

TextFileContent linesOf(DecodedText decoded)
{
    if (!decoded.ok)
        return {QString(), TextEncoding::System, LineBreaks::CrLf, ReadOutcome::NotText};
    const LineBreaks lineBreaks = lineBreaksOf(decoded.text);
    FinalBreak finalBreak = FinalBreak::OfStyle;
    QString text = lineBreaks == LineBreaks::Lf ? joinLfLines(std::move(decoded.text))
                                                : joinLines(std::move(decoded.text), &finalBreak);
    return {std::move(text), decoded.encoding, lineBreaks, ReadOutcome::Read, finalBreak};
}

// The file's bytes given to `read`; Unreadable when there are none to give.
template <typename Read>
TextFileContent readFile(const QString &path, Read &&read)
{
    const TextFileContent unreadable{QString(), TextEncoding::System, LineBreaks::CrLf, ReadOutcome::Unreadable};
    // Only regular files: opening a FIFO or device would block or never end.
    if (!QFileInfo(path).isFile())
        return unreadable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return unreadable;
    return read(bytes);
}

} // namespace

TextFileContent readTextFromBytes(const QByteArray &bytes)
{
    return linesOf(decodeDocumentBytes(bytes));
}

TextFileContent readTextFromBytesIn(const QByteArray &bytes, TextEncoding encoding)
{
    std::optional<QString> text = decodeBytesIn(bytes, encoding);
    if (!text)
        return linesOf({});
    return linesOf({std::move(*text), encoding, true});
}

TextFileContent readTextFileContent(const QString &path)
{
    return readFile(path, [](const QByteArray &bytes) { return readTextFromBytes(bytes); });
}

TextFileContent readTextFileIn(const QString &path, TextEncoding encoding)
{
    return readFile(path, [encoding](const QByteArray &bytes) { return readTextFromBytesIn(bytes, encoding); });
}

QString ReadTextFile(const QString &path)
{
    return readTextFileContent(path).text;
}

namespace {

// A large page is encoded and written a piece at a time, so saving needs no second
// copy of the whole page in memory. The fuzz build makes pieces tiny, so that short
// inputs reach their edges.
#ifdef VELQUIN_WRITE_PIECE
constexpr qsizetype writePiece = VELQUIN_WRITE_PIECE;
#else
constexpr qsizetype writePiece = 64 * 1024;
#endif
static_assert(writePiece >= 2, "a piece must hold a surrogate pair and a CR LF");

// What follows the last line: LF for LF files, else the break the file ended with.
QLatin1String lastBreak(LineBreaks lineBreaks, FinalBreak finalBreak)
{
    if (lineBreaks == LineBreaks::Lf)
        return QLatin1String("\n");
    switch (finalBreak) {
    case FinalBreak::Cr:
        return QLatin1String("\r");
    case FinalBreak::Lf:
        return QLatin1String("\n");
    case FinalBreak::OfStyle:
        break;
    }
    return QLatin1String("\r\n");
}

// Hands the file's bytes to `write` piece by piece; false when encoding or writing fails.
template <typename Write>
bool encodePieces(const QString &text, TextEncoding encoding, Unencodable policy, LineBreaks lineBreaks,
                  FinalBreak finalBreak, Write &&write)
{
    const qsizetype markSize = byteOrderMark(encoding).size();
    const QLatin1String lineBreak = lastBreak(lineBreaks, finalBreak);
    qsizetype start = 0;
    do {
        qsizetype end = std::min(text.size(), start + writePiece);
        // Surrogate pairs and CR LF stay in one piece.
        if (end < text.size() && (text.at(end - 1).isHighSurrogate() || text.at(end - 1) == u'\r'))
            --end;
        QString piece = QString::fromRawData(text.constData() + start, end - start);
        // A lone CR is a break too: the user asked for LF everywhere.
        if (lineBreaks == LineBreaks::Lf)
            piece.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
        if (end == text.size())
            piece += lineBreak;
        const EncodedText encoded = encodeText(piece, encoding, policy);
        // Only the first piece keeps its byte-order mark.
        if (!encoded.ok || !write(QByteArrayView(encoded.bytes).sliced(start > 0 ? markSize : 0)))
            return false;
        start = end;
    } while (start < text.size());
    return true;
}

} // namespace

EncodedText textFileBytes(const QString &text, TextEncoding encoding, Unencodable policy, LineBreaks lineBreaks,
                          FinalBreak finalBreak)
{
    EncodedText file;
    file.ok = encodePieces(text, encoding, policy, lineBreaks, finalBreak, [&file](QByteArrayView piece) {
        file.bytes.append(piece);
        return true;
    });
    if (!file.ok)
        file.bytes.clear();
    return file;
}

bool WriteTextFile(const QString &path, const QString &text, TextEncoding encoding, Unencodable policy, FileSync sync,
                   LineBreaks lineBreaks, FinalBreak finalBreak)
{
    return replaceFileContent(
        path, sync,
        [&](QIODevice &file) {
            return encodePieces(text, encoding, policy, lineBreaks, finalBreak, [&file](QByteArrayView piece) {
                return file.write(piece.data(), piece.size()) == piece.size();
            });
        },
        [&]() -> std::optional<QByteArray> {
            EncodedText bytes = textFileBytes(text, encoding, policy, lineBreaks, finalBreak);
            if (!bytes.ok)
                return std::nullopt;
            return std::move(bytes.bytes);
        });
}
