/*
 * Carries out the File menu's commands on the document the main window owns. Opening reads the
 * file first, then asks about unsaved changes, then adoptDocument sets text, encoding, disk stamp,
 * title and preview together. Saving checks that the encoding can hold the text and that no other
 * program changed the file, then writes and takes a new stamp. The hooks tell the watching parts
 * when the editor again matches the file, when changes were let go, and when a disk change was
 * already told. ConnectDocumentCommands builds the object and binds each menu action to it.
 */
#include "app/documentcommands.h"

#include "app/documentfilters.h"
#include "app/mainmenu.h"
#include "app/recentfiles.h"
#include "app/recoveryrecord.h"
#include "app/windowtitle.h"
#include "platform/backgroundwriter.h"
#include "platform/commandwiring.h"
#include "platform/pathrules.h"
#include "platform/rtfreader.h"
#include "platform/sourceeditor.h"
#include "tags/palettecaptions.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QProcess>

namespace {
// Shared by New, Open, the recent files, reload and reopening in another encoding.
const QString overwriteQuestion = QStringLiteral("内容が変更されています。上書き保存しますか？");
}

// The path of the running program, so Start another copy runs this same program.
DocumentCommands::DocumentCommands(DocumentWindow window)
    : executablePath(QCoreApplication::applicationFilePath())
    , m_window(std::move(window))
{}

std::optional<QString> DocumentCommands::askForFile(FileDialogMode mode, const QString &filter)
{
    // One dialog state for all of them: the last name and filter carry over.
    FileDialogRequest request;
    request.mode = mode;
    request.filter = filter;
    return m_window.interaction.fileDialog(m_window.window, request, CommonDialog1);
}

void DocumentCommands::showMessage(const QString &text, MessageIcon icon)
{
    MessageRequest request;
    request.title = QStringLiteral("Velquin");
    request.text = text;
    request.icon = icon;
    m_window.interaction.message(m_window.window, request);
}

void DocumentCommands::removePreviewFile()
{
    // Behind any write of it still queued; a failure is ignored.
    const QString file = m_window.document->PreviewFile();
    // The path is captured by value, so the removal still names this document's preview file after
    // Save As changes DocumentPath.
    m_window.writer->postLatest(file, [file] { QFile::remove(file); });
}

bool DocumentCommands::AskToSave(const QString &question)
{
    const Document &document = *m_window.document;
    // No document loaded yet: nothing can be lost, and no preview file is removed.
    if (document.DocumentPath.isEmpty())
        return true;
    // Asked again until the file holds the text, or the user says No or Cancel:
    // a cancelled Save As or a failed write must not lose the changes.
    while (document.hasUnsavedChanges(m_window.editor->text())) {
        MessageRequest request;
        request.title = QStringLiteral("保存する?");
        request.text = question;
        request.buttons = MessageButtons::YesNoCancel;
        request.icon = MessageIcon::Question;
        const MessageAnswer answer = m_window.interaction.message(m_window.window, request);
        if (answer == MessageAnswer::Cancel)
            return false;
        if (answer == MessageAnswer::No) {
            // No leaves the loop with the edits unsaved; the preview file is still removed below.
            hooks.discarded();
            break;
        }
        // Its result is not needed: the loop tests the file again. On the untitled document this
        // becomes Save As.
        fileSa();
    }
    // Reached on every path but Cancel, so the preview file is gone before the caller replaces or
    // closes the document.
    removePreviewFile();
    return true;
}

void DocumentCommands::showDocumentText(const TextFileContent &content)
{
    // Setting the whole text also drops any marking of the previous text, and leaves the
    // caret at the start with nothing selected.
    m_window.editor->setText(content.text);
}

bool DocumentCommands::refusedAsNotText(const QString &path, const TextFileContent &content)
{
    // Only NotText is refused here; textToPaste checks for Read itself.
    if (content.outcome != ReadOutcome::NotText)
        return false;
    // Opened as text, a picture or program would be cut to nothing on the next save.
    showMessage(QStringLiteral("このファイルはテキストではないため開けません。\n") + path, MessageIcon::Warning);
    return true;
}

void DocumentCommands::FileNew()
{
    // Cancel leaves the current document and its text untouched.
    if (AskToSave(overwriteQuestion))
        openUntitled(PreviewTrigger::Document);
}

void DocumentCommands::openUntitledAtStart()
{
    openUntitled(PreviewTrigger::Command);
}

void DocumentCommands::openUntitled(PreviewTrigger trigger)
{
    Document &document = *m_window.document;
    // A fresh Document, so the disk stamp stays empty; DiskWatch does not watch the untitled
    // document, so nothing compares against it.
    document = untitledDocument(m_window.programFolder);
    const TextFileContent content = readTextFileContent(document.DocumentPath);
    // Used for the path and to clear formatChanged; the encoding and line breaks it takes are
    // overridden just below.
    document.adopt(document.DocumentPath, content);
    // The start text is only a template: a new page is written as UTF-8 with CR LF.
    document.encoding = TextEncoding::System;
    document.lineBreaks = LineBreaks::CrLf;
    document.finalBreak = FinalBreak::OfStyle;
    showFormat();
    showDocumentText(content);
    m_window.window->setWindowTitle(untitledWindowTitle());
    m_window.refreshPreview(trigger);
    // Only after the text is shown, so the watching parts see the editor matching the file.
    hooks.settled();
}

bool DocumentCommands::openAtStart(const QString &path)
{
    const TextFileContent content = readTextFileContent(path);
    // A non-text file is refused before the other-copy question is asked; on false nothing was
    // adopted.
    if (refusedAsNotText(path, content) || declinedAsOpenElsewhere(path))
        return false;
    adoptDocument(path, content, windowTitleFor(path), PreviewTrigger::Command);
    return true;
}

void DocumentCommands::openRecovered(const RecoveryRecord &record)
{
    // An empty path in the record means the ended copy had the untitled document open.
    if (record.documentPath.isEmpty())
        openUntitled(PreviewTrigger::Command);
    else
        adoptDocument(record.documentPath, readTextFileContent(record.documentPath),
                      windowTitleFor(record.documentPath), PreviewTrigger::Command);
    // Saved as the ended copy would have saved it; a file changed since then is asked about.
    Document &document = *m_window.document;
    // These replace what adoptDocument took from the file as it reads now.
    document.encoding = record.encoding;
    document.lineBreaks = record.lineBreaks;
    document.finalBreak = record.finalBreak;
    document.formatChanged = record.formatChanged;
    // The untitled document keeps its fresh, empty stamp.
    if (!record.documentPath.isEmpty())
        document.disk = record.disk;
    showFormat();
    // The record's text replaces the file's, so hasUnsavedChanges compares it with the file and
    // reports the recovered edits as unsaved.
    m_window.editor->setText(record.text);
    m_window.refreshPreview(PreviewTrigger::Command);
}

void DocumentCommands::reload(bool edited)
{
    // Without edits no question is asked; the editor's text is simply replaced by the file's.
    if (edited && !AskToSave(overwriteQuestion))
        return;
    const QString path = m_window.document->DocumentPath;
    const TextFileContent content = readTextFileContent(path);
    if (refusedAsNotText(path, content))
        return;
    // The path is the same, so the current title is kept.
    adoptDocument(path, content, m_window.window->windowTitle(), PreviewTrigger::Document);
}

bool DocumentCommands::declinedAsOpenElsewhere(const QString &path)
{
    if (!hooks.openElsewhere(path))
        return false;
    // Yes to opening means not declined, hence the negation.
    return !askYesNo(m_window, QStringLiteral("このファイルは別の Velquin で編集中です。開きますか？"), path);
}

void DocumentCommands::openDocument(const QString &path, const QString &title)
{
    // Read before the unsaved-changes question: a file that cannot be opened leaves the
    // current document as it is, unasked.
    const TextFileContent content = readTextFileContent(path);
    // Each step runs only when the one before passed: refusal, then the other-copy question, then
    // the unsaved-changes question.
    if (refusedAsNotText(path, content) || declinedAsOpenElsewhere(path) || !AskToSave(overwriteQuestion))
        return;
    adoptDocument(path, content, title, PreviewTrigger::Document);
    // Only Open and the recent files add to the list; start-up, reload and reopen do not.
    addRecentFile(path);
}

void DocumentCommands::adoptDocument(const QString &path, const TextFileContent &content, const QString &title,
                                     PreviewTrigger trigger)
{
    Document &document = *m_window.document;
    document.adopt(path, content);
    // Stamped right after adopting, so the watch compares against the file as it was taken in.
    document.disk = stampFile(path);
    showFormat();
    // What saves killed half-way left beside the document and its preview file.
    removeStaleSaveFiles(path);
    // Never while a write of the preview file is under way.
    m_window.writer->post([file = document.PreviewFile()] { removeStaleSaveFiles(file); });
    showDocumentText(content);
    m_window.window->setWindowTitle(title);
    m_window.refreshPreview(trigger);
    hooks.settled();
}

void DocumentCommands::FileOpen()
{
    const std::optional<QString> chosen = askForFile(FileDialogMode::Open, openFilter);
    if (!chosen)
        return;
    openDocument(*chosen, windowTitleFor(fileNameOfPath(*chosen, nativePathStyle())));
}

void DocumentCommands::openRecentFile(int n)
{
    // n counts from 1: with four entries, 0 or 5 does nothing.
    if (n < 1 || n > RecentFiles.size())
        return;
    // A copy, so it stays valid however addRecentFile changes the list.
    const QString path = RecentFiles[n - 1];
    openDocument(path, windowTitleFor(path));
}

bool DocumentCommands::writeDocument(const QString &path)
{
    Document &document = *m_window.document;
    const QString text = m_window.editor->text();
    // Works on a copy, so a switch to another encoding reaches the document only once the write
    // has succeeded.
    Document written = document;
    if (!canEncode(text, document.encoding)) {
        MessageRequest request;
        request.title = QStringLiteral("Velquin");
        // Stray bytes are written only in UTF-8; when they alone stand in the way, the
        // question says so rather than speak of characters.
        request.text = canEncode(withoutStrayBytes(text), document.encoding)
                           ? QStringLiteral("この文書には %1 で書けないバイト（編集画面で枠に入れて 16 進数で表示して"
                                            "いるもの）が含まれています。\nUTF-8 で保存しますか？")
                           : QStringLiteral("この文書には %1 で表せない文字が含まれています。\nUTF-8 で保存しますか？");
        // %1 becomes the display name of the document's encoding.
        request.text = request.text.arg(encodingDisplayName(document.encoding));
        request.buttons = MessageButtons::YesNo;
        request.icon = MessageIcon::Warning;
        // Any answer but Yes cancels the save and leaves the document's encoding as it was.
        if (m_window.interaction.message(m_window.window, request) != MessageAnswer::Yes)
            return false;
        // Yes switches to TextEncoding::System, the encoding a new untitled page is given.
        written.encoding = TextEncoding::System;
    }
    // After the encoding question, so a No there never leads on to the overwrite question.
    if (!mayOverwrite(path))
        return false;
    if (!written.writeTo(path, text)) {
        showMessage(QStringLiteral("ファイルに保存できませんでした。\n") + path, MessageIcon::Critical);
        return false;
    }
    document.encoding = written.encoding;
    // The line breaks written were the document's own, so clearing formatChanged marks both
    // choices as saved.
    document.formatChanged = false;
    // Taken before any notice of the write comes: the program's own save is no change.
    document.disk = stampFile(path);
    showFormat();
    return true;
}

bool DocumentCommands::mayOverwrite(const QString &path)
{
    const Document &document = *m_window.document;
    // A file deleted meanwhile is simply written again; Save As names its own target.
    if (path != document.DocumentPath || fileStillMatches(path, document.disk) || !QFileInfo(path).isFile())
        return true;
    const bool overwrite =
        askYesNo(m_window, QStringLiteral("ファイルは開いた後に他のプログラムで変更されています。上書きしますか？"),
                 path, MessageIcon::Warning);
    // Told whichever way the user answers, so the watch does not raise the same change again.
    hooks.diskChangeTold();
    return overwrite;
}

bool DocumentCommands::fileSa()
{
    const Document &document = *m_window.document;
    // The untitled file is never written over; Save becomes Save As.
    if (document.isUntitled(m_window.programFolder))
        return FileName();
    if (!writeDocument(document.DocumentPath))
        return false;
    // Only after a successful write does the editor count as matching the file.
    hooks.settled();
    return true;
}

bool DocumentCommands::FileName()
{
    // Save As offers the same filter as Open.
    const std::optional<QString> chosen = askForFile(FileDialogMode::Save, openFilter);
    // A cancelled dialog or a failed write leaves the path, title and recent files as they were.
    if (!chosen || !writeDocument(*chosen))
        return false;
    Document &document = *m_window.document;
    // The old name's preview file is ours; do not leave it behind.
    if (*chosen != document.DocumentPath)
        removePreviewFile();
    // Changed only after the write, so mayOverwrite still saw the old path and treated a new
    // target as Save As.
    document.DocumentPath = *chosen;
    m_window.window->setWindowTitle(windowTitleFor(fileNameOfPath(*chosen, nativePathStyle())));
    // The preview now comes from the new name's preview file.
    m_window.refreshPreview(PreviewTrigger::Document);
    addRecentFile(document.DocumentPath);
    hooks.settled();
    return true;
}

void DocumentCommands::chooseEncoding(TextEncoding encoding)
{
    Document &document = *m_window.document;
    // Choosing the current encoding changes nothing but the menu checks.
    if (document.encoding != encoding) {
        document.encoding = encoding;
        document.formatChanged = true;
        // The preview is served in the document's encoding.
        m_window.refreshPreview(PreviewTrigger::Document);
    }
    showFormat();
}

void DocumentCommands::chooseLineBreaks(LineBreaks lineBreaks)
{
    Document &document = *m_window.document;
    if (document.lineBreaks != lineBreaks) {
        document.lineBreaks = lineBreaks;
        // A new line break style also resets the final break to OfStyle.
        document.finalBreak = FinalBreak::OfStyle;
        document.formatChanged = true;
    }
    showFormat();
}

void DocumentCommands::reopenIn(TextEncoding encoding)
{
    // Asked first, because reading in the new encoding replaces the editor's text.
    if (!AskToSave(overwriteQuestion))
        return;
    const QString path = m_window.document->DocumentPath;
    const TextFileContent content = readTextFileIn(path, encoding);
    // Any outcome but Read, NotText included, gives the message and keeps the document.
    if (content.outcome != ReadOutcome::Read) {
        showMessage(QStringLiteral("このファイルは %1 として読めません。\n%2").arg(encodingDisplayName(encoding), path),
                    MessageIcon::Warning);
        // The question took the preview file away.
        m_window.refreshPreview(PreviewTrigger::Document);
        return;
    }
    // Goes through adoptDocument, so the disk stamp is taken again as well.
    adoptDocument(path, content, m_window.window->windowTitle(), PreviewTrigger::Document);
}

void DocumentCommands::showFormat()
{
    const Document &document = *m_window.document;
    // encodingItems and menuEncodings share an index, so the items must be made in menuEncodings
    // order; the same holds for the line breaks.
    for (std::size_t i = 0; i < menuEncodings.size(); ++i)
        m_menu.encodingItems[i]->setChecked(menuEncodings[i] == document.encoding);
    for (std::size_t i = 0; i < menuLineBreaks.size(); ++i)
        m_menu.lineBreakItems[i]->setChecked(menuLineBreaks[i] == document.lineBreaks);
}

std::optional<QString> DocumentCommands::textToPaste(const QString &filter)
{
    const std::optional<QString> chosen = askForFile(FileDialogMode::Open, filter);
    if (!chosen)
        return std::nullopt;
    // A file that cannot be read leaves the selection as it is.
    const TextFileContent content = readTextFileContent(*chosen);
    // NotText gets its message; any other failed read returns nothing without a message.
    if (refusedAsNotText(*chosen, content) || content.outcome != ReadOutcome::Read)
        return std::nullopt;
    return content.text;
}

void DocumentCommands::FilePaste()
{
    if (const std::optional<QString> text = textToPaste(pasteFilter))
        m_window.editor->setSelText(*text);
}

void DocumentCommands::FilePasteRTF()
{
    if (const std::optional<QString> text = textToPaste(pasteRtfFilter))
        m_window.editor->setSelRichText(readRichText(*text, m_window.document->encoding));
}

void DocumentCommands::FileShell()
{
    QProcess process;
    process.setProgram(executablePath);
    // The new copy gets this process's environment plus VELQUIN_START_MINIMIZED=1; no arguments
    // are set.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELQUIN_START_MINIMIZED"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    // Detached, so the new copy keeps running after this QProcess object goes out of scope.
    if (!process.startDetached())
        showMessage(QStringLiteral("Velquin をもう一つ起動できませんでした。\n") + executablePath,
                    MessageIcon::Critical);
}

void DocumentCommands::showRecentFiles(QStringList files)
{
    // The list is taken as given, then the menu is rebuilt from it.
    RecentFiles = std::move(files);
    rebuildRecentMenu();
}

void DocumentCommands::addRecentFile(const QString &path)
{
    AddRecentFile(RecentFiles, path);
    rebuildRecentMenu();
}

void DocumentCommands::rebuildRecentMenu()
{
    // The old entries are deleted before the new ones are made, so the menu never holds both.
    qDeleteAll(fileSaikin);
    fileSaikin.clear();
    // Keeps RecentCount equal to the list's length.
    RecentCount = qint16(RecentFiles.size());
    for (int n = 1; n <= RecentFiles.size(); ++n) {
        auto *entry = new QAction(literalCaption(RecentFiles[n - 1]), m_menu.mmFile);
        // Named "fileSaikin(1)", "fileSaikin(2)" and so on, counting as the list does.
        entry->setObjectName(QStringLiteral("fileSaikin(%1)").arg(n));
        // n is captured by value; the menu is rebuilt on every change to the list, so entry n
        // always opens the path now at n.
        connectCommand(entry, *m_window.editor, FocusAfter::Editor, [this, n] { openRecentFile(n); });
        // Each entry goes just before recentEnd, so entry 1 ends up first and the newest file is
        // on top.
        m_menu.mmFile->insertAction(m_menu.recentEnd, entry);
        fileSaikin << entry;
    }
}

bool askYesNo(const DocumentWindow &window, const QString &question, const QString &details, MessageIcon icon)
{
    MessageRequest request;
    request.title = QStringLiteral("Velquin");
    request.text = question;
    request.details = details;
    request.buttons = MessageButtons::YesNo;
    request.icon = icon;
    // Any answer other than Yes counts as No.
    return window.interaction.message(window.window, request) == MessageAnswer::Yes;
}

std::unique_ptr<DocumentCommands> ConnectDocumentCommands(const FileMenu &file, const EditMenu &edit,
                                                          DocumentWindow window)
{
    auto commands = std::make_unique<DocumentCommands>(std::move(window));
    // The lambdas below hold this raw pointer to the object handed back.
    DocumentCommands *c = commands.get();
    // Set here rather than in the constructor; showFormat and the recent menu use it, so they work
    // only after this call.
    c->m_menu = file;
    SourceEditor &editor = *c->m_window.editor;
    // Bringing a document or text in leaves the editor ready for typing.
    connectCommand(file.FileNew, editor, FocusAfter::Editor, [c] { c->FileNew(); });
    connectCommand(file.FileOpen, editor, FocusAfter::Editor, [c] { c->FileOpen(); });
    connectCommand(edit.FilePaste, editor, FocusAfter::Editor, [c] { c->FilePaste(); });
    connectCommand(edit.FilePasteRTF, editor, FocusAfter::Editor, [c] { c->FilePasteRTF(); });
    connectCommand(file.fileSa, editor, FocusAfter::Unchanged, [c] { c->fileSa(); });
    connectCommand(file.FileName, editor, FocusAfter::Unchanged, [c] { c->FileName(); });
    // The encoding items, the reopen items and menuEncodings share an index.
    for (std::size_t i = 0; i < menuEncodings.size(); ++i) {
        const TextEncoding encoding = menuEncodings[i];
        connectCommand(file.encodingItems[i], editor, FocusAfter::Unchanged,
                       [c, encoding] { c->chooseEncoding(encoding); });
        connectCommand(file.reopenItems[i], editor, FocusAfter::Editor, [c, encoding] { c->reopenIn(encoding); });
    }
    for (std::size_t i = 0; i < menuLineBreaks.size(); ++i) {
        const LineBreaks lineBreaks = menuLineBreaks[i];
        connectCommand(file.lineBreakItems[i], editor, FocusAfter::Unchanged,
                       [c, lineBreaks] { c->chooseLineBreaks(lineBreaks); });
    }
    // Kept current as the menu opens, like the Edit menu's items.
    QObject::connect(file.mmFile, &QMenu::aboutToShow, file.mmFile, [c] { c->showFormat(); });
    connectCommand(file.FileShell, editor, FocusAfter::Unchanged, [c] { c->FileShell(); });
    QMainWindow *mainWindow = c->m_window.window;
    // Exit only closes the main window.
    connectCommand(file.FileEnd, editor, FocusAfter::Unchanged, [mainWindow] { mainWindow->close(); });
    return commands;
}
