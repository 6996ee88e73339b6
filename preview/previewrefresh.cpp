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

void RefreshPreview(BrowserView &browser, BackgroundWriter &writer, const PreviewSource &source, PreviewTrigger trigger)
{
    if (source.addressRoute) {
        browser.navigate(previewAddress(source.text));
        return;
    }
    // Keys typed while the engine loads only replace the text its next load shows.
    if (trigger == PreviewTrigger::Change)
        browser.navigateFileTextWhenFree(source.previewFile, source.text, source.encoding);
    else
        browser.navigateFileText(source.previewFile, source.text, source.encoding);
    // Characters the document's encoding cannot hold still show in the page. Nothing
    // reads the preview file while the page is served from memory, so a burst of keys
    // writes it once, when typing pauses; it is worthless after a crash: no flush.
    writer.postWhenQuiet(source.previewFile, [file = source.previewFile, text = source.text, encoding = source.encoding] {
        WriteTextFile(file, text.toString(), encoding, Unencodable::AsCharacterReference, FileSync::Fast);
    });
    // The engine's own work on the page runs once the keystroke or the opening is handled;
    // only a refresh the user asked for lets it run first.
    if (trigger == PreviewTrigger::Command)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
