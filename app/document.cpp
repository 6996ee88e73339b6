#include "app/document.h"

#include "platform/pathrules.h"

QString Document::PreviewFile() const
{
    return DocumentPath.isEmpty() ? QString() : DocumentPath + QStringLiteral("$.tmp");
}

bool Document::isUntitled(const QString &programFolder) const
{
    return isUntitledDocumentPath(DocumentPath, programFolder, nativePathStyle());
}

bool Document::hasUnsavedChanges(const QString &editorText) const
{
    if (formatChanged)
        return true;
    // Read in the document's encoding, which the user may have chosen over detection's;
    // the untitled document's start text is not in it and reads as detected.
    TextFileContent file = readTextFileIn(DocumentPath, encoding);
    if (file.outcome != ReadOutcome::Read)
        file = readTextFileContent(DocumentPath);
    return file.text != editorText;
}

void Document::adopt(const QString &path, const TextFileContent &content)
{
    DocumentPath = path;
    encoding = content.encoding;
    lineBreaks = content.lineBreaks;
    finalBreak = content.finalBreak;
    formatChanged = false;
}

bool Document::writeTo(const QString &path, const QString &text) const
{
    return WriteTextFile(path, text, encoding, Unencodable::Refuse, FileSync::Durable, lineBreaks, finalBreak);
}

Document untitledDocument(const QString &programFolder)
{
    Document document;
    document.DocumentPath = ProgramFolderFile(programFolder, QStringLiteral("tmp.htm"), nativePathStyle());
    return document;
}
