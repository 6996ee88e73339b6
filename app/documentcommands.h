#pragma once

#include "app/document.h"
#include "app/filemenu.h"
#include "platform/interaction.h"
#include "preview/previewrefresh.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class BackgroundWriter;
struct RecoveryRecord;
class QAction;
class QMainWindow;
class SourceEditor;
struct EditMenu;

// What the document commands work on; the main window owns all of it.
struct DocumentWindow {
    QMainWindow *window = nullptr; // its title names the document
    SourceEditor *editor = nullptr;
    Interaction interaction;
    Document *document = nullptr;
    BackgroundWriter *writer = nullptr; // writes and removes the preview file
    std::function<void(PreviewTrigger)> refreshPreview;
    QString programFolder;
};

// What the commands tell the parts that keep watch over the document, and ask them.
struct DocumentHooks {
    // The editor holds what the file holds: a document came in, or was saved.
    std::function<void()> settled = [] {};
    // The user chose to let the changes go.
    std::function<void()> discarded = [] {};
    // Save told the user of a change on disk: it is not told again.
    std::function<void()> diskChangeTold = [] {};
    // Whether another running copy has this document open.
    std::function<bool(const QString &path)> openElsewhere = [](const QString &) { return false; };
};

// New, Open, Save, Save As, the recent files, paste from file, another copy of the
// program, Exit, and the unsaved-changes question.
class DocumentCommands {
public:
    explicit DocumentCommands(DocumentWindow window);

    // The unsaved-changes question; false when the user cancelled.
    bool AskToSave(const QString &question);
    void FileNew();
    void FileOpen();
    bool fileSa();   // true when the document was written
    bool FileName(); // true when the document was written
    void FilePaste();
    void FilePasteRTF();
    void FileShell();
    void openRecentFile(int n); // entry n, 1 is the newest
    // The encoding or line breaks the next save writes; the text stays as it is.
    void chooseEncoding(TextEncoding encoding);
    void chooseLineBreaks(LineBreaks lineBreaks);
    // The document's file read again in this encoding, after the unsaved-changes question;
    // a file that does not read in it is named in a message and nothing changes.
    void reopenIn(TextEncoding encoding);

    // Start-up: the document named on the command line, if it can be opened; else the
    // untitled one. The untitled document's preview is asked for as a command's.
    bool openAtStart(const QString &path);
    void openUntitledAtStart();
    // Start-up: a record of a copy that ended unsaved, as unsaved changes of its document.
    void openRecovered(const RecoveryRecord &record);
    // The document's file read again after another program changed it; with edits of the
    // user's, after the unsaved-changes question.
    void reload(bool edited);

    DocumentHooks hooks;

    // The recent files, newest first, and their menu entries.
    QStringList RecentFiles;
    qint16 RecentCount = 0;
    QList<QAction *> fileSaikin;
    void showRecentFiles(QStringList files);

    FileDialogState CommonDialog1; // the last name and filter carry over between dialogs
    QString executablePath;        // the program Start another copy runs

private:
    friend std::unique_ptr<DocumentCommands> ConnectDocumentCommands(const FileMenu &, const EditMenu &,
                                                                     DocumentWindow);
    bool writeDocument(const QString &path);
    // False when the file changed on disk since it was read or saved and the user does
    // not want it overwritten.
    bool mayOverwrite(const QString &path);
    // True when another copy has the document open and the user does not want it here too.
    bool declinedAsOpenElsewhere(const QString &path);
    void openUntitled(PreviewTrigger trigger);
    // The text of a file chosen to paste from; nothing when cancelled or not readable.
    std::optional<QString> textToPaste(const QString &filter);
    void openDocument(const QString &path, const QString &title);
    void adoptDocument(const QString &path, const TextFileContent &content, const QString &title,
                       PreviewTrigger trigger);
    void showDocumentText(const TextFileContent &content);
    bool refusedAsNotText(const QString &path, const TextFileContent &content);
    // Checks the document's encoding and line breaks in the File menu.
    void showFormat();
    void addRecentFile(const QString &path);
    void rebuildRecentMenu();
    void removePreviewFile();
    void showMessage(const QString &text, MessageIcon icon);
    std::optional<QString> askForFile(FileDialogMode mode, const QString &filter);

    DocumentWindow m_window;
    FileMenu m_menu;
};

// A Yes/No question about the document, with the file it is about below it; true for Yes.
bool askYesNo(const DocumentWindow &window, const QString &question, const QString &details,
              MessageIcon icon = MessageIcon::Question);

// Makes the File menu and the Edit menu's paste-from-file entries live. The commands that
// bring in a document or text give the editor the focus afterwards.
std::unique_ptr<DocumentCommands> ConnectDocumentCommands(const FileMenu &file, const EditMenu &edit,
                                                          DocumentWindow window);
