#pragma once

#include "platform/sharedtext.h"
#include "platform/textencoding.h"

#include <QString>

class BackgroundWriter;
class BrowserView;

// Who asks for the refresh decides whether the engine's page work runs before it returns.
enum class PreviewTrigger {
    Command, // F4, the button under the preview, start-up: the page is shown before going on
    Change,  // a change of the editor text in real-time mode
    Document // New, Open, Save As, a recent file
};

struct PreviewSource {
    SharedText text;                              // the whole editor text
    QString previewFile;                          // the document path followed by "$.tmp"
    TextEncoding encoding = TextEncoding::System; // the document's encoding
    bool addressRoute = false;                    // fast display: the text goes in the address, no file
};

// "about:" followed by the text, or "about:blank" for an empty text.
QString previewAddress(const QString &text);

// Puts the text into the browser: in the address, or served from memory at the preview
// file's address, so relative addresses resolve from the document's folder. The preview
// file itself follows on the writer, newest text only; a failure to write it shows
// nowhere, as the page never reads it.
void RefreshPreview(BrowserView &browser, BackgroundWriter &writer, const PreviewSource &source,
                    PreviewTrigger trigger);
