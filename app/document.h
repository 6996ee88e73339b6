#pragma once

#include "app/diskstamp.h"
#include "platform/textencoding.h"
#include "platform/textfile.h"

#include <QString>

// The open document: which file it is and how its bytes are kept there. The editor's text
// is the document's text; this says where it is saved and how.
struct Document {
    QString DocumentPath; // empty until start-up has loaded a document
    TextEncoding encoding = TextEncoding::System;
    LineBreaks lineBreaks = LineBreaks::CrLf;
    FinalBreak finalBreak = FinalBreak::OfStyle;
    // The user chose an encoding or line breaks the file is not written in yet: a change
    // to save, like a change of the text.
    bool formatChanged = false;
    // The file as the program last read or saved it: a change by another program shows
    // against it.
    DiskStamp disk;

    // The file the preview is shown from, beside the document: its path followed by
    // "$.tmp"; empty while there is no document.
    QString PreviewFile() const;
    // The untitled document is "tmp.htm" in the program folder.
    bool isUntitled(const QString &programFolder) const;
    // There is no modified flag: the text differs from what the file holds, or the user
    // chose another encoding or line breaks for it.
    bool hasUnsavedChanges(const QString &editorText) const;
    // The file becomes the document, kept in the encoding and line breaks it was read in.
    void adopt(const QString &path, const TextFileContent &content);
    // Writes the text into the file in the document's encoding and line breaks, replacing
    // it in one step; false when it could not be written.
    bool writeTo(const QString &path, const QString &text) const;
};

// The untitled document of a program folder, with nothing read yet. Whatever its start
// text is written in, it is saved as UTF-8 with CR LF.
Document untitledDocument(const QString &programFolder);
