/*
 * Builds the link path chooser dialog and keeps its result button, file list, size line and
 * preview in step with the chosen relation and the typed names. The constructor creates the
 * controls, works out the document's folders with chooserFoldersOf, fills the list from the
 * current folder and sets the first link. A click on a relation option or a change in a name box
 * runs recompute. recompute asks linkRowFor which boxes to enable, which folder to list and what
 * the link is, then refreshes the list and the button caption. Choosing a file updates the size
 * line and, when the preview box is ticked, shows a picture, text or page preview.
 */
#include "wizards/pathfrm.h"

#include "dialogs/dialogwidgets.h"
#include "platform/browserview.h"
#include "wizards/filelisting.h"
#include "wizards/filepreview.h"
#include "wizards/sizeline.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <iterator>

namespace {

// The fixed size of the preview area; a picture larger than this in either direction is scaled
// down to fit.
constexpr QSize previewSize(320, 240);

QLabel *plainLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText); // folder names are no markup
    return label;
}

QRadioButton *option(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    return button;
}

// A button caption shows "&" as a mnemonic unless it is doubled.
QString captionOf(QString text)
{
    // Example: "a&b.html" becomes "a&&b.html", so the button shows one ampersand and takes no
    // mnemonic from it.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

PathFrm::PathFrm(const QString &documentPath, const QString &workingFolder, QWidget *parent)
    : QDialog(parent)
    , m_style(nativePathStyle())
    , m_pattern(filePatternOf(0))
{
    setObjectName(QStringLiteral("PathFrm"));
    setWindowTitle(QStringLiteral("パス名"));
    buildControls();

    // A relative document path is resolved against the working folder before the folders around it
    // are worked out; m_style is set in the initializer list, so it is ready here.
    m_folders = chooserFoldersOf(absoluteDocumentPath(documentPath, workingFolder, m_style), m_style);
    // Nothing is selected yet; the size line shows the folder's first file.
    File1->setEnabled(pointFileList(listFolderOf(m_folders.current, m_style)));
    // recompute never changes the current and upper folder lines, so they keep the text set here.
    Label2->setText(currentFolderLine(m_folders));
    Label5->setText(upperFolderLine(m_folders));
    // Label6 is filled here because no row is current yet, and File1_Click would return early; an
    // empty list leaves it blank.
    Label6->setText(File1->count() > 0 ? sizeLineOfFile(joinFolder(m_listFolder, File1->item(0)->text(), m_style))
                                       : QString());
    // With no upper folder, the upper and sibling relations cannot be chosen, and no shown code
    // enables these options again.
    if (!m_folders.hasUpper) {
        Option3->setEnabled(false);
        Option4->setEnabled(false);
    }
    // The first caption comes from initialLinkText, not from recompute, so RefreshFileList runs
    // only after the first click or edit.
    setLink(initialLinkText());
}

void PathFrm::buildControls()
{
    // Made in reading order, the order Tab visits them.
    QLayout *names = buildNameRows();
    QBoxLayout *listSide = buildFileList();
    QLayout *previewSide = buildPreview();
    Label2 = plainLabel(QStringLiteral("Label2"), QString(), this);
    Label5 = plainLabel(QStringLiteral("Label5"), QString(), this);
    Label6 = plainLabel(QStringLiteral("Label6"), QString(), this);
    Label4 = plainLabel(QStringLiteral("Label4"),
                        QStringLiteral("ﾌｧｲﾙ一覧からﾀﾞﾌﾞﾙｸﾘｯｸすると、ﾌｧｲﾙ名に入力することが出来ます。"), this);
    Label4->setWordWrap(true);
    // Label6 is made after the list side and added to it, so it sits below the filter frame.
    listSide->addWidget(Label6);
    QLayout *buttons = buildButtons();

    auto *files = new QHBoxLayout;
    files->addLayout(listSide);
    files->addLayout(previewSide);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(Label5);
    layout->addLayout(names);
    layout->addWidget(Label4);
    layout->addLayout(files);
    layout->addLayout(buttons);

    // Reading order: each relation, then the boxes of its row.
    tabOrder({Option1, Text[0], Option2, Text[1], Text[2], Option3, Text[3], Option4, Text[4], Text[5], Option5,
              Text[6], File1});
}

// A row per relation: its option, then the boxes of its names.
QLayout *PathFrm::buildNameRows()
{
    Option1 = option(QStringLiteral("Option1"), QStringLiteral("同じﾃﾞｨﾚｸﾄﾘ内　　  ﾌｧｲﾙ名："), this);
    Option2 = option(QStringLiteral("Option2"), QStringLiteral("下層ﾃﾞｨﾚｸﾄﾘ内　ﾃﾞｨﾚｸﾄﾘ名："), this);
    Option3 = option(QStringLiteral("Option3"), QStringLiteral("上層ﾃﾞｨﾚｸﾄﾘ内　　 ﾌｧｲﾙ名："), this);
    Option4 = option(QStringLiteral("Option4"), QStringLiteral("同階層ﾃﾞｨﾚｸﾄﾘ内 ﾃﾞｨﾚｸﾄﾘ名："), this);
    Option5 = option(QStringLiteral("Option5"), QStringLiteral("絶対パス"), this);
    // The same-folder option starts checked, which matches the SameFolder result selectedRelation
    // gives when nothing else is checked.
    Option1->setChecked(true);
    // The group makes the five options exclusive; setChecked emits no clicked signal, so recompute
    // does not run during construction.
    auto *relations = new QButtonGroup(this);
    for (QRadioButton *button : {Option1, Option2, Option3, Option4, Option5}) {
        relations->addButton(button);
        connect(button, &QRadioButton::clicked, this, &PathFrm::recompute);
    }
    // Each box says what it holds and for which relation; the captions beside them repeat.
    const QString spokenNames[] = {QStringLiteral("同じﾃﾞｨﾚｸﾄﾘ内 ﾌｧｲﾙ名"),
                                   QStringLiteral("下層ﾃﾞｨﾚｸﾄﾘ名"),
                                   QStringLiteral("下層ﾃﾞｨﾚｸﾄﾘ内 ﾌｧｲﾙ名"),
                                   QStringLiteral("上層ﾃﾞｨﾚｸﾄﾘ内 ﾌｧｲﾙ名"),
                                   QStringLiteral("同階層ﾃﾞｨﾚｸﾄﾘ名"),
                                   QStringLiteral("同階層ﾃﾞｨﾚｸﾄﾘ内 ﾌｧｲﾙ名"),
                                   QStringLiteral("絶対パス")};
    static_assert(std::size(spokenNames) == linkBoxCount);
    for (int i = 0; i < linkBoxCount; ++i) {
        Text[i] = new QLineEdit(this);
        // Object names count from 1, so Text[0] is named Text1.
        Text[i]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        Text[i]->setAccessibleName(spokenNames[i]);
        // Any change of text, whether typed or set by a double-click, recomputes the link.
        connect(Text[i], &QLineEdit::textChanged, this, &PathFrm::recompute);
    }
    Label1 = plainLabel(QStringLiteral("Label1"), QStringLiteral("ﾌｧｲﾙ名："), this);
    Label3 = plainLabel(QStringLiteral("Label3"), QStringLiteral("ﾌｧｲﾙ名："), this);

    auto *names = new QGridLayout;
    // Rows with a single name span grid columns 1 to 3; the lower and sibling rows split into a
    // folder box, a caption and a file box.
    names->addWidget(Option1, 0, 0);
    names->addWidget(Text[0], 0, 1, 1, 3);
    names->addWidget(Option2, 1, 0);
    names->addWidget(Text[1], 1, 1);
    names->addWidget(Label1, 1, 2);
    names->addWidget(Text[2], 1, 3);
    names->addWidget(Option3, 2, 0);
    names->addWidget(Text[3], 2, 1, 1, 3);
    names->addWidget(Option4, 3, 0);
    names->addWidget(Text[4], 3, 1);
    names->addWidget(Label3, 3, 2);
    names->addWidget(Text[5], 3, 3);
    names->addWidget(Option5, 4, 0);
    names->addWidget(Text[6], 4, 1, 1, 3);
    return names;
}

// The folder's files and the filters over them.
QBoxLayout *PathFrm::buildFileList()
{
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setAccessibleName(QStringLiteral("ﾌｧｲﾙ一覧"));
    // A change of current row, by mouse or keys, updates the size line and the preview;
    // RefreshFileList blocks this while it resets the row.
    connect(File1, &QListWidget::currentRowChanged, this, &PathFrm::File1_Click);
    connect(File1, &QListWidget::itemDoubleClicked, this, &PathFrm::File1_DblClick);

    auto *Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *filterLayout = new QVBoxLayout(Frame1);
    const QString filterCaptions[] = {QStringLiteral("すべてのﾌｧｲﾙ"), QStringLiteral("画像ﾌｧｲﾙ"),
                                      QStringLiteral("HTMLﾌｧｲﾙ")};
    for (int i = 0; i < 3; ++i) {
        Option6[i] = option(QStringLiteral("Option6(%1)").arg(i), filterCaptions[i], Frame1);
        filterLayout->addWidget(Option6[i]);
        // Entry i is handed on as the filter index for filePatternOf.
        connect(Option6[i], &QRadioButton::clicked, this, [this, i] { Option6_Click(i); });
    }
    // All files is the first filter, which matches filePatternOf(0) in the constructor.
    Option6[0]->setChecked(true);

    auto *listSide = new QVBoxLayout;
    listSide->addWidget(File1);
    listSide->addWidget(Frame1);
    return listSide;
}

// The preview switch over a picture or the text of the chosen file.
QLayout *PathFrm::buildPreview()
{
    Check1 = new QCheckBox(QStringLiteral("プレビュー"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    connect(Check1, &QCheckBox::toggled, this, &PathFrm::Check1_Click);

    PreImg = plainLabel(QStringLiteral("PreImg"), QString(), this);
    PreImg->setAlignment(Qt::AlignCenter);
    PreTxt = new QPlainTextEdit(this);
    PreTxt->setObjectName(QStringLiteral("PreTxt"));
    PreTxt->setReadOnly(true);
    PreTxt->setAccessibleName(QStringLiteral("プレビュー（テキスト）"));
    auto *previewBox = new QWidget(this);
    previewBox->setFixedSize(previewSize);
    // All previews share one grid cell, so a shown one covers the whole area; hidePreviews runs
    // before another is shown.
    m_previewArea = new QGridLayout(previewBox);
    m_previewArea->setContentsMargins(0, 0, 0, 0);
    m_previewArea->addWidget(PreImg, 0, 0);
    m_previewArea->addWidget(PreTxt, 0, 0);
    PreImg->setParent(previewBox);
    PreTxt->setParent(previewBox);
    hidePreviews();

    auto *previewSide = new QVBoxLayout;
    previewSide->addWidget(Check1);
    previewSide->addWidget(previewBox);
    previewSide->addStretch();
    return previewSide;
}

QLayout *PathFrm::buildButtons()
{
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setMinimumHeight(40);
    Cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    // Enter in a name box must not hand the path over.
    for (QPushButton *button : {Command2, Cancel})
        button->setAutoDefault(false);
    connect(Command2, &QPushButton::clicked, this, &PathFrm::Command2_Click);
    connect(Cancel, &QPushButton::clicked, this, &PathFrm::Cancel_Click);

    auto *buttons = new QHBoxLayout;
    // Stretch factor 1 gives the spare width to the link button, whose caption is the whole link.
    buttons->addWidget(Command2, 1);
    buttons->addWidget(Cancel);
    return buttons;
}

LinkRelation PathFrm::selectedRelation() const
{
    // The options are tested in a fixed order; when Option1 is checked, or none is, the result is
    // SameFolder.
    if (Option2->isChecked())
        return LinkRelation::LowerFolder;
    if (Option3->isChecked())
        return LinkRelation::UpperFolder;
    if (Option4->isChecked())
        return LinkRelation::SiblingFolder;
    if (Option5->isChecked())
        return LinkRelation::Absolute;
    return LinkRelation::SameFolder;
}

void PathFrm::setLink(const QString &link)
{
    m_link = link;
    // m_link keeps the raw text for the answer; only the caption is escaped.
    Command2->setText(captionOf(link));
}

// Shows the folder's files. A folder that cannot be listed leaves the list as it was;
// false also for a folder with no matching file.
bool PathFrm::pointFileList(const QString &folder)
{
    // Gives nothing when the folder cannot be listed, so the old entries and m_listFolder stay as
    // they were.
    const std::optional<QStringList> files = listFiles(folder, nameFiltersOf(m_pattern));
    if (!files)
        return false;
    m_listFolder = folder;
    // The block keeps clear and addItems from firing currentRowChanged, and with it a preview,
    // while the list is refilled.
    const QSignalBlocker quiet(File1);
    File1->clear();
    File1->addItems(*files);
    return !files->isEmpty();
}

void PathFrm::recompute()
{
    // The rules take the relation, the seven box texts in order and the resolved folders. They
    // return which boxes are enabled, which box gets the focus, the folder to list and the link.
    const LinkRow row = linkRowFor(selectedRelation(),
                                   {Text[0]->text(), Text[1]->text(), Text[2]->text(), Text[3]->text(), Text[4]->text(),
                                    Text[5]->text(), Text[6]->text()},
                                   m_folders, m_style);
    RefreshFileList(row);
    setLink(row.link);
}

void PathFrm::RefreshFileList(const LinkRow &row)
{
    // The list is enabled first, so a successful refresh makes it usable again after an earlier
    // failure.
    File1->setEnabled(true);
    for (int i = 0; i < linkBoxCount; ++i)
        Text[i]->setEnabled(row.boxEnabled[i]);
    // A negative focusBox leaves the focus where it was.
    if (row.focusBox >= 0)
        Text[row.focusBox]->setFocus();
    // A missing, unlistable or empty folder only disables the list.
    if (!row.listEnabled || !pointFileList(row.listFolder)) {
        File1->setEnabled(false);
        return;
    }
    {
        const QSignalBlocker quiet(File1);
        // The row is set silently and File1_Click is then called once. This way the size line and
        // preview follow the new folder even when row 0 was already current and no signal would
        // fire.
        File1->setCurrentRow(0);
    }
    File1_Click(); // also when entry 0 was selected already
}

void PathFrm::Option6_Click(int entry)
{
    m_pattern = filePatternOf(entry);
    // The list takes the new pattern at once, even while it is disabled.
    const bool enabled = File1->isEnabled();
    pointFileList(m_listFolder);
    File1->setEnabled(enabled);
    // recompute then lists the folder chosen by the rules and refreshes the size line and the
    // preview.
    recompute();
}

void PathFrm::File1_Click()
{
    const QListWidgetItem *item = File1->currentItem();
    // With no current row, as after an empty listing, the size line and the preview stay as they
    // were.
    if (!item)
        return;
    const QString path = joinFolder(m_listFolder, item->text(), m_style);
    Label6->setText(sizeLineOfFile(path));
    // The size line follows the selection even while the preview is off.
    if (!Check1->isChecked())
        return;
    hidePreviews();
    switch (previewKindOf(item->text())) {
    case PreviewKind::Page:
        showPage(path);
        break;
    case PreviewKind::Picture:
        showPicture(path);
        break;
    case PreviewKind::Text:
        PreTxt->show();
        PreTxt->setPlainText(textPreviewOf(path));
        break;
    }
}

void PathFrm::File1_DblClick()
{
    const QListWidgetItem *item = File1->currentItem();
    if (item)
        Text[fileBoxOf(selectedRelation())]->setText(item->text());
}

void PathFrm::Check1_Click()
{
    if (Check1->isChecked())
        File1_Click();
    else
        hidePreviews();
}

void PathFrm::hidePreviews()
{
    PreImg->hide();
    PreTxt->hide();
    // PreWeb stays null until a page has been previewed.
    if (PreWeb)
        PreWeb->hide();
}

void PathFrm::showPicture(const QString &path)
{
    PreImg->show();
    const QImage picture = previewPictureOf(path);
    // An unreadable picture leaves an empty but visible label, so no older picture stays on show.
    if (picture.isNull()) {
        PreImg->clear();
        return;
    }
    // Large pictures shrink to the area; small ones keep their size.
    QPixmap pixmap = QPixmap::fromImage(picture);
    // Example: 640x480 becomes 320x240; 200x300 is taller than 240, so it becomes 160x240; 100x100
    // keeps its size.
    if (pixmap.width() > previewSize.width() || pixmap.height() > previewSize.height())
        pixmap = pixmap.scaled(previewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    PreImg->setPixmap(pixmap);
}

void PathFrm::showPage(const QString &path)
{
    if (!PreWeb) {
        // The page view is made only once, in the preview box, and goes into the same grid cell as
        // the other previews.
        PreWeb = new BrowserView(m_previewArea->parentWidget());
        PreWeb->setObjectName(QStringLiteral("PreWeb"));
        m_previewArea->addWidget(PreWeb, 0, 0);
    }
    PreWeb->show();
    PreWeb->navigateFile(path, pageCharsetOf(path));
}

void PathFrm::Command2_Click()
{
    // The answer is the raw link, not the caption with its doubled ampersands.
    m_answer = m_link;
    accept();
}

void PathFrm::Cancel_Click()
{
    // Cancel gives an empty answer, which differs from the missing answer left when the dialog is
    // closed any other way.
    m_answer = QString();
    reject();
}

std::optional<QString> openPathChooser(const Interaction &interaction, QWidget *parent, const QString &documentPath)
{
    // A relative document path is read from the process's current folder, in native separators.
    PathFrm dialog(documentPath, QDir::toNativeSeparators(QDir::currentPath()), parent);
    interaction.runModal(dialog);
    // The answer is read after runModal returns, while the dialog still exists on the stack.
    return dialog.answer();
}
