// libFuzzer entry for reading and saving documents. Whatever the bytes, reading and
// saving a second time gives the bytes of the first save; every file saves back as it
// was, whatever its breaks, plus the final break a save adds where there was none; and
// the text read encodes back to exactly the bytes read.
#include "platform/textfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

EncodedText save(const TextFileContent &content)
{
    return textFileBytes(content.text, content.encoding, Unencodable::Refuse, content.lineBreaks, content.finalBreak);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const TextFileContent first = readTextFromBytes(bytes);
    if (first.outcome == ReadOutcome::NotText) {
        // Only NULs and a UTF-16 mark before what is no UTF-16 make bytes no text.
        check(bytes.contains('\0') || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"));
        check(first.text.isEmpty());
        return 0;
    }
    check(first.outcome == ReadOutcome::Read);

    // What was read can be saved in its own encoding.
    const EncodedText once = save(first);
    check(once.ok);
    const TextFileContent second = readTextFromBytes(once.bytes);
    check(second.outcome == ReadOutcome::Read && second.encoding == first.encoding &&
          second.lineBreaks == first.lineBreaks && second.finalBreak == first.finalBreak && second.text == first.text);
    const EncodedText twice = save(second);
    check(twice.ok && twice.bytes == once.bytes);

    const DecodedText raw = decodeDocumentBytes(bytes);
    check(raw.ok && raw.encoding == first.encoding);
    // The text read, stray bytes of a UTF-8 page included, encodes back to the bytes.
    const EncodedText again = encodeText(raw.text, raw.encoding);
    check(again.ok && again.bytes == bytes);
    // Whatever the breaks, the bytes come back, plus a final break where there was none.
    QByteArray expected = bytes;
    if (!raw.text.endsWith(u'\n') && !raw.text.endsWith(u'\r')) {
        const QString lineBreak = first.lineBreaks == LineBreaks::Lf ? QStringLiteral("\n") : QStringLiteral("\r\n");
        expected += encodeText(lineBreak, first.encoding).bytes.sliced(byteOrderMark(first.encoding).size());
    }
    check(once.bytes == expected);
    return 0;
}
