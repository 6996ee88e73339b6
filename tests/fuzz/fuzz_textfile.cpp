// libFuzzer entry for reading and saving documents. Whatever the bytes, reading and
// saving a second time gives the bytes of the first save; and a file whose breaks are
// all CR LF or all LF saves back as it was, plus the final break a save adds.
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

// Every CR is followed by a LF and every LF follows a CR, or there is no CR at all.
bool breaksSurvive(QStringView raw)
{
    if (!raw.contains(u'\r'))
        return true;
    for (qsizetype k = 0; k < raw.size(); ++k) {
        const bool crAlone = raw[k] == u'\r' && (k + 1 == raw.size() || raw[k + 1] != u'\n');
        const bool lfAlone = raw[k] == u'\n' && (k == 0 || raw[k - 1] != u'\r');
        if (crAlone || lfAlone)
            return false;
    }
    return true;
}

EncodedText save(const TextFileContent &content)
{
    return textFileBytes(content.text, content.encoding, Unencodable::Refuse, content.lineBreaks);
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
          second.lineBreaks == first.lineBreaks && second.text == first.text);
    const EncodedText twice = save(second);
    check(twice.ok && twice.bytes == once.bytes);

    const DecodedText raw = decodeDocumentBytes(bytes);
    check(raw.ok && raw.encoding == first.encoding);
    if (breaksSurvive(raw.text)) {
        QByteArray expected = bytes;
        if (!raw.text.endsWith(u'\n')) {
            const QString lineBreak =
                first.lineBreaks == LineBreaks::Lf ? QStringLiteral("\n") : QStringLiteral("\r\n");
            expected += encodeText(lineBreak, first.encoding).bytes.sliced(byteOrderMark(first.encoding).size());
        }
        check(once.bytes == expected);
    }
    return 0;
}
