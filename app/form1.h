#pragma once

#include "app/document.h"
#include "app/documentcommands.h"
#include "app/documentguards.h"
#include "app/mainmenu.h"
#include "app/storedsettings.h"
#include "platform/backgroundwriter.h"
#include "platform/commandwiring.h"
#include "platform/interaction.h"
#include "preview/previewrefresh.h"
#include "tags/tagmenus.h"
#include "tags/tagpalette.h"
#include "tags/tagtables.h"
#include "undo/undohistory.h"

#include <QMainWindow>
#include <QStringList>

#include <optional>

class BrowserView;
class QCheckBox;
class QPushButton;
class QScrollBar;
class QTabWidget;
class SettingsStore;
class SourceEditor;
class frmSplash;

// The main window: the source editor on the left, the preview on the right, the tag
// palette above them.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1(Interaction interaction, SettingsStore &settings, QString programFolder, QWidget *parent = nullptr);
    ~Form1() override;

    // The start-up sequence; the argument is the whole command-line text, if any.
    void load(const std::optional<QString> &commandLine);
    // The window comes up minimised (a copy started from the File menu).
    void setStartMinimized(bool minimized) { m_startMinimized = minimized; }

    // Controls, by the names the rest of the program knows them by.
    SourceEditor *Text2 = nullptr;
    BrowserView *WebBrowser1 = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QTabWidget *SSTab1 = nullptr;
    QPushButton *Command7 = nullptr;
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check2 = nullptr;
    TagPalette Palette;
    MainMenu menu;
    TagMenus tagMenus; // TagSyu, TagTan

    ChosenStrings Chosen; // ChosenColor, ChosenStyle, ChosenPath

    // Main-window variables.
    bool RealTimePreview = false;
    TagTables Tags;
    UndoHistory History; // UndoMode, RedoText, SuppressSnapshot and MemoryUndoBuffer live here
    CustomTagTexts CustomTags;

    // The open document, and the commands that open, save and replace it (the recent
    // files among them).
    Document document;
    std::unique_ptr<DocumentCommands> documents;
    std::unique_ptr<DocumentGuards> guards; // recovery, the file on disk, other copies

    QString programFolder() const { return m_programFolder; }
    // Returns once everything handed to the disk so far (the preview file, the history
    // files) has been written, so the files are as the window's state says.
    void waitForWrites() { m_writer.drain(); }

    void RefreshPreview(PreviewTrigger trigger);
    void LayoutMainWindow();
    void EditUndo();
    void EditRedo();

Q_SIGNALS:
    // A start-up step's progress message, as the splash window shows it.
    void startupProgress(const QString &message);
    // The shutdown sequence has run; the program ends.
    void programEnded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControls();
    void connectMenus();
    void connectCommands();
    void splashMessage(const QString &message, bool pump);
    void Text2_Change();
    void readCustomBoxes();
    void showCustomBoxes();

    Interaction m_interaction;
    SettingsStore &m_settings;
    QString m_programFolder;
    bool m_startMinimized = false;
    bool m_loading = false;        // the start-up sequence is running
    bool m_closeRequested = false; // the window was closed while it ran
    HistoryFolderClaim m_historyClaim;
    // The preview file and the history files are written here, never on the window's
    // thread. Declared after the claim: it finishes its writes before the folder goes.
    BackgroundWriter m_writer;
    CommandContext m_commands; // what the palette's and menus' commands work with
    frmSplash *m_splash = nullptr;
    QWidget *m_client = nullptr;
};
