#include "app/form1.h"

#include "app/editorfocusguard.h"

#include "app/frmsplash.h"
#include "app/mainwindowlayout.h"
#include "app/optioncommands.h"
#include "app/printcommands.h"
#include "app/settingsstore.h"
#include "app/windowtitle.h"
#include "dialogs/colorfrm.h"
#include "dialogs/dialogcommands.h"
#include "dialogs/stylefrm.h"
#include "editing/editcommands.h"
#include "editing/editmenustate.h"
#include "editing/markercommands.h"
#include "editing/searchcommands.h"
#include "info/helpcommands.h"
#include "platform/browserview.h"
#include "platform/pathrules.h"
#include "platform/sourceeditor.h"
#include "platform/textfile.h"
#include "tags/palettecommands.h"
#include "tags/tagbars.h"
#include "wizards/pathfrm.h"
#include "wizards/wizardcommands.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

namespace {
const QString shutdownQuestionText = QStringLiteral("内容が変更されています。保存しますか？");

QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}
} // namespace

Form1::Form1(Interaction interaction, SettingsStore &settings, QString programFolder, QWidget *parent)
    : QMainWindow(parent)
    , m_interaction(std::move(interaction))
    , m_settings(settings)
    , m_programFolder(std::move(programFolder))
{
    setObjectName(QStringLiteral("Form1"));
    m_historyClaim = claimHistoryFolder(m_programFolder);
    History.historyFolder = m_historyClaim.path;
    History.writer = &m_writer;
    createControls();
    connectMenus();
    connectCommands();
    // Design size of the client area: 9420 x 8280 twips.
    resize(twipsToPixels(9420), twipsToPixels(8280) + menuBar()->sizeHint().height());
}

Form1::~Form1()
{
    delete m_splash;
}

void Form1::createControls()
{
    m_client = new QWidget(this);
    setCentralWidget(m_client);

    SSTab1 = new QTabWidget(m_client);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(twipsRect(0, 0, 9375, 1065));
    Palette = BuildTagPalette(SSTab1, m_client);
    // The attribute bars fill the band between the tabs and the editor, left of the
    // two check boxes.
    Palette.bars->move(0, twipsToPixels(1065));

    Check1 = new QCheckBox(QStringLiteral("リアルタイムで表示"), m_client);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(twipsRect(5400, 1080, 3900, 225));
    Check2 = new QCheckBox(QStringLiteral("高速表示（サイズ制限・画像無）"), m_client);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setGeometry(twipsRect(5400, 1305, 3900, 225));

    // The divider lies behind both panes, wider than the window, so only the gap between
    // them shows it.
    HScroll1 = new QScrollBar(Qt::Horizontal, m_client);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setRange(1, 24);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    HScroll1->setValue(12);
    HScroll1->setCursor(Qt::SizeHorCursor);
    HScroll1->setGeometry(twipsRect(-200, 1560, 8535, 3555));
    HScroll1->setAccessibleName(QStringLiteral("テキストとプレビューの区切り"));

    Text2 = new SourceEditor(m_client);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setAccessibleName(QStringLiteral("テキスト"));
    // The divider never keeps the focus: a click on it, or Tab onto it, lands in the
    // editor. It stays off the Tab order's stops, Tab passing straight to the editor.
    HScroll1->setFocusPolicy(Qt::StrongFocus);
    HScroll1->setFocusProxy(Text2);
    Text2->setGeometry(twipsRect(0, 1560, 3315, 3075));
    // The editor's design font; the options dialog changes it for this run only.
    QFont designFont = Text2->font();
    designFont.setPointSizeF(9.75);
    Text2->setFont(designFont);

    WebBrowser1 = new BrowserView(m_client);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setPaneName(QStringLiteral("プレビュー"));
    WebBrowser1->setGeometry(twipsRect(3960, 1560, 4455, 2775));

    Command7 = new QPushButton(QStringLiteral("表示(F4)↑"), m_client);
    Command7->setObjectName(QStringLiteral("Command7"));
    Command7->setGeometry(twipsRect(4080, 3840, 1095, 315));
    Command7->raise();
    keepTypingInEditor(WebBrowser1, Text2);

    connect(Text2, &SourceEditor::changed, this, &Form1::Text2_Change);
    // The flag follows the clicks, not the box.
    connectCommand(Check1, *Text2, FocusAfter::Unchanged, [this] { RealTimePreview = !RealTimePreview; });
    // The preview shows the text; the keys go on to the editor.
    connectCommand(Command7, *Text2, FocusAfter::Editor, [this] { RefreshPreview(PreviewTrigger::Command); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { LayoutMainWindow(); });
}

void Form1::connectMenus()
{
    menu = buildMainMenu(menuBar());
    connectCommand(menu.edit.focustoText, *Text2, FocusAfter::Editor, [] {});
    connectCommand(menu.edit.mmKaku, *Text2, FocusAfter::Unchanged,
                   [this] { RefreshPreview(PreviewTrigger::Command); });
    connect(menu.edit.Modosu, &QAction::triggered, this, &Form1::EditUndo);
    connect(menu.edit.ModoYarinao, &QAction::triggered, this, &Form1::EditRedo);
}

// Each feature area wires its own commands.
void Form1::connectCommands()
{
    m_commands.editor = Text2;
    m_commands.interaction = m_interaction;
    m_commands.window = this;
    m_commands.chosen = &Chosen;
    // Only a picker's confirming button writes its chosen string.
    m_commands.pickers.color = [this](QWidget *over) {
        if (const std::optional<QString> color = openColorMixer(m_interaction, over))
            Chosen.ChosenColor = *color;
    };
    m_commands.pickers.style = [this](QWidget *over) {
        if (const std::optional<QString> style = openStyleSheet(m_interaction, over, colorChooser(m_commands)))
            Chosen.ChosenStyle = *style;
    };
    m_commands.pickers.path = [this](QWidget *over) {
        if (const std::optional<QString> path = openPathChooser(m_interaction, over, document.DocumentPath))
            Chosen.ChosenPath = *path;
    };
    const DocumentWindow documentWindow{this,           Text2,
                                        m_interaction,  &document,
                                        &m_writer,      [this](PreviewTrigger trigger) { RefreshPreview(trigger); },
                                        m_programFolder};
    documents = ConnectDocumentCommands(menu.file, menu.edit, documentWindow);
    guards = InstallDocumentGuards(*documents, documentWindow);
    ConnectPrintCommands(menu.file, this, Text2, WebBrowser1, m_interaction);
    ConnectTagPalette(Palette, m_commands, Tags);
    ConnectEditCommands(menu.edit, menu.search, m_commands);
    ConnectElementDialogs(Palette, menu.tools.tlGrad, m_commands);
    ConnectWizards(Palette, menu.tools, m_commands);
    ConnectMarkerCommands(menu.marker, m_commands);
    ConnectSearchCommands(menu.edit, menu.search, m_commands);
    ConnectHelp(menu.help, m_commands, m_programFolder);
    ConnectOptions(menu.edit, m_commands, History);
    // Last: it reads the snapshot Text2_Change (connected first) takes, and settles the
    // items the commands above enabled.
    connectEditMenuState(menu.edit, *Text2, History);
}

void Form1::splashMessage(const QString &message, bool pump)
{
    if (m_splash)
        m_splash->showProgress(message);
    Q_EMIT startupProgress(message);
    if (pump)
        QCoreApplication::processEvents();
}

void Form1::load(const std::optional<QString> &commandLine)
{
    m_loading = true;
    // The splash window comes up first and brings the main window with it.
    m_splash = new frmSplash;
    m_splash->show();
    show();
    splashMessage(QStringLiteral("フォームの読み込み中"), false);

    RealTimePreview = false;
    SelectFirstListItems(Palette);
    History.SuppressSnapshot = false;

    splashMessage(QStringLiteral("最近使ったﾌｧｲﾙの読み取り中"), true);
    documents->showRecentFiles(readRecentFiles(m_settings));

    splashMessage(QStringLiteral("ｶｽﾀﾏｲｽﾞﾀｸﾞの読み取り中"), false);
    CustomTags = readCustomTagTexts(m_settings);
    showCustomBoxes();
    History.mode = readUndoMode(m_settings);

    splashMessage(QStringLiteral("ﾀｸﾞの定義中"), true);
    FillTagTables(Tags);
    tagMenus = FillTagMenus(menu.tag.tSyu, menu.tag.tTan, Tags, *Text2);

    LayoutMainWindow();

    // What a copy that ended unsaved left comes before the command line's document.
    bool named = guards->recovery->offerRecovered(*documents);
    if (commandLine && !named) {
        splashMessage(QStringLiteral("ｺﾏﾝﾄﾞﾌｧｲﾙの読み取り中"), true);
        named = documents->openAtStart(*commandLine);
    }
    if (!named) {
        splashMessage(QStringLiteral("空のﾌｧｲﾙを作成中"), true);
        documents->openUntitledAtStart();
        History.recordStartText(Text2->text());
    }

    splashMessage(QString(), true);
    m_splash->close();
    m_splash->deleteLater();
    m_splash = nullptr;
    m_loading = false;
    // The window comes up ready for typing.
    Text2->setFocus();
    // A window minimised before it was ever mapped is shown normally by window managers:
    // a copy started from the File menu minimises once it is on the screen.
    if (m_startMinimized)
        showMinimized();
    // A close asked for meanwhile runs now, with the settings as they were read.
    if (m_closeRequested)
        close();
}

void Form1::Text2_Change()
{
    if (RealTimePreview)
        RefreshPreview(PreviewTrigger::Change);
    History.TakeSnapshot(Text2->sharedText());
}

void Form1::EditUndo()
{
    Text2->setText(History.Undo(Text2->text()));
}

void Form1::EditRedo()
{
    History.Redo([this](const QString &text) { Text2->setText(text); });
    // The history emptied after the text's own change was handled.
    setEditMenuState(menu.edit, *Text2, History, UndoReading::AsRecorded);
}

void Form1::showCustomBoxes()
{
    Palette.Text1[0]->setText(CustomTags.pair0Open);
    Palette.Text3[0]->setText(CustomTags.pair0Close);
    Palette.Text1[1]->setText(CustomTags.pair1Open);
    Palette.Text3[1]->setText(CustomTags.pair1Close);
    Palette.Text4->setText(CustomTags.single);
}

void Form1::readCustomBoxes()
{
    CustomTags.pair0Open = Palette.Text1[0]->text();
    CustomTags.pair0Close = Palette.Text3[0]->text();
    CustomTags.pair1Open = Palette.Text1[1]->text();
    CustomTags.pair1Close = Palette.Text3[1]->text();
    CustomTags.single = Palette.Text4->text();
}

void Form1::RefreshPreview(PreviewTrigger trigger)
{
    ::RefreshPreview(*WebBrowser1, m_writer,
                     {Text2->sharedText(), document.PreviewFile(), document.encoding, Check2->isChecked()}, trigger);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Half-way through start-up the boxes and lists do not hold the stored settings yet;
    // writing them back now would wipe the stored ones.
    if (m_loading) {
        m_closeRequested = true;
        event->ignore();
        return;
    }
    if (!documents->AskToSave(shutdownQuestionText)) {
        event->ignore();
        return;
    }
    History.deleteFiles();
    guards->recovery->endNormally();
    readCustomBoxes();
    StoredSettings stored;
    stored.recentFiles = documents->RecentFiles;
    stored.customTags = CustomTags;
    stored.undoMode = History.mode;
    writeStoredSettings(m_settings, stored);
    event->accept();
    Q_EMIT programEnded();
}

void Form1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    LayoutMainWindow();
}

void Form1::LayoutMainWindow()
{
    if (!m_client || !Text2)
        return;
    MainWindowLayoutInput input;
    input.clientWidth = m_client->width() * 15.0;
    input.clientHeight = m_client->height() * 15.0;
    input.editorLeft = Text2->x() * 15.0;
    input.editorTop = Text2->y() * 15.0;
    input.previewTop = WebBrowser1->y() * 15.0;
    input.buttonHeight = Command7->height() * 15.0;
    input.dividerValue = HScroll1->value();
    const std::optional<MainWindowLayout> layout = ::LayoutMainWindow(input);
    if (!layout)
        return;
    WebBrowser1->setGeometry(twipsToPixels(layout->previewLeft), WebBrowser1->y(), twipsToPixels(layout->previewWidth),
                             twipsToPixels(layout->previewHeight));
    Text2->resize(twipsToPixels(layout->editorWidth), twipsToPixels(layout->editorHeight));
    Command7->move(twipsToPixels(layout->buttonLeft), twipsToPixels(layout->buttonTop));
    HScroll1->resize(twipsToPixels(layout->dividerWidth), twipsToPixels(layout->dividerHeight));
    SSTab1->resize(twipsToPixels(layout->paletteWidth), SSTab1->height());
}
