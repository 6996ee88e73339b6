#include "preview/previewrefresh.h"

#include "platform/backgroundwriter.h"
#include "platform/browserview.h"
#include "platform/textfile.h"

#include <QCoreApplication>

QString previewAddress(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("about:blank");
    return QStringLiteral("about:") + text;
}

bool RefreshPreview(BrowserView &browser, const PreviewSource &source, PreviewTrigger trigger)
{
    if (source.addressRoute) {
        browser.navigate(previewAddress(source.text));
        return true;
    }
    // Characters the document's encoding cannot hold still show in the page.
    const Unencodable policy = Unencodable::AsCharacterReference;
    if (source.writer) {
        browser.navigateFileText(source.previewFile, source.text, source.encoding);
        // A failed write shows nowhere: the page never reads the file.
        source.writer->postLatest(source.previewFile,
                                  [file = source.previewFile, text = source.text, encoding = source.encoding, policy] {
                                      WriteTextFile(file, text, encoding, policy, FileSync::Fast);
                                  });
        // The engine's own work on the page runs once the keystroke or the opening is
        // handled; only a refresh the user asked for lets it run first.
        if (trigger == PreviewTrigger::Command)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    }
    const QByteArray charset = charsetName(source.encoding);
    // The preview file is rewritten on every keystroke and is worthless after a crash:
    // no flush to the disk.
    if (WriteTextFile(source.previewFile, source.text, source.encoding, policy, FileSync::Fast)) {
        browser.navigateFile(source.previewFile, charset);
        // The refresh runs inside the editor's change handling: keys typed meanwhile wait
        // until it is over, so each of them is a change of its own.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    }
    if (trigger == PreviewTrigger::Command) {
        const EncodedText page = encodeText(source.text + QStringLiteral("\r\n"), source.encoding, policy);
        browser.navigateFileContent(source.previewFile, page.bytes, charset);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return false;
}
