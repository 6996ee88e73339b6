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
    return ReadTextFile(DocumentPath) != editorText;
}

void Document::adopt(const QString &path, const TextFileContent &content)
{
    DocumentPath = path;
    encoding = content.encoding;
    lineBreaks = content.lineBreaks;
}

bool Document::writeTo(const QString &path, const QString &text) const
{
    return WriteTextFile(path, text, encoding, Unencodable::Refuse, FileSync::Durable, lineBreaks);
}

Document untitledDocument(const QString &programFolder)
{
    Document document;
    document.DocumentPath = ProgramFolderFile(programFolder, QStringLiteral("tmp.htm"), nativePathStyle());
    return document;
}
