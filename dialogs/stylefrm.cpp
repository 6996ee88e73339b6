/*
 * Builds the style sheet dialog. Four build steps make the controls and set their starting state,
 * then middleColumn and rightColumn place them beside the font group in three columns. The three
 * "参照" buttons fill fields from the font dialog or the colour mixer, and OK only accepts. state()
 * reads every control as it stands, ticked or not, into a StyleSheetState, and openStyleSheet
 * hands the dialog and styleValue to resultOf.
 */
#include "dialogs/stylefrm.h"

#include "dialogs/dialogresult.h"
#include "dialogs/dialogwidgets.h"
#include "dialogs/rowwidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>

namespace {

constexpr int NumberWidth = 48; // pixels
constexpr int UnitListWidth = 56;
constexpr int UnitListRows = 3; // whole rows, so no item shows cut in half
constexpr int NameWidth = 140;
// Used for both the font family list and the size-name list.
constexpr int ClassListRows = 4;

// A list showing exactly this many whole rows; it scrolls by whole items.
QListWidget *listBox(QWidget *parent, const QString &name, const QStringList &items, int rows,
                     const QString &spokenName)
{
    auto *list = named(new QListWidget(parent), name);
    list->addItems(items);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // In single-selection mode this also selects row 0, so the list opens with its first item
    // chosen. Unlike a choiceList, Ctrl+click can still clear it, and selectedText then gives an
    // empty string.
    list->setCurrentRow(0);
    // Only the height is fixed: rows times row 0's height, plus the frame top and bottom, so three
    // 18-pixel rows in a 1-pixel frame make 56.
    list->setFixedHeight(list->sizeHintForRow(0) * rows + 2 * list->frameWidth());
    list->setAccessibleName(spokenName);
    return list;
}

QListWidget *unitList(QWidget *parent, const QString &name, const QString &spokenName)
{
    QListWidget *list = listBox(parent, name, unitItems(), UnitListRows, spokenName);
    // The width is fixed here as well; listBox leaves it to the layout.
    list->setFixedWidth(UnitListWidth);
    return list;
}

QLineEdit *field(QWidget *parent, const QString &name, const QString &spokenName)
{
    auto *box = named(new QLineEdit(parent), name);
    // Several boxes share a group's caption; the spoken name tells them apart.
    box->setAccessibleName(spokenName);
    return box;
}

QLineEdit *numberField(QWidget *parent, const QString &name, const QString &spokenName)
{
    QLineEdit *box = field(parent, name, spokenName);
    box->setFixedWidth(NumberWidth);
    return box;
}

QString selectedText(const QListWidget *list)
{
    // Nothing chosen reads as an empty string.
    return chosenItem(list).value_or(QString());
}

void exclusive(QObject *parent, QRadioButton *first, QRadioButton *second)
{
    // Radio buttons under one parent widget all exclude each other, so Option1 to Option4, all in
    // Frame1, would form a single set. A button group per pair splits them into two pairs, and
    // parenting the group to the dialog keeps it alive as long as the dialog.
    auto *group = new QButtonGroup(parent);
    group->addButton(first);
    group->addButton(second);
}

StyleLength lengthOf(const QCheckBox *check, const QLineEdit *number, const QListWidget *unit)
{
    // Tick, number text and unit, in StyleLength's member order.
    return {check->isChecked(), number->text(), selectedText(unit)};
}

} // namespace

// Keeps the Interaction only by reference, so it must outlive the dialog; chooseColor is moved in
// for the two colour buttons.
styleFrm::styleFrm(const Interaction &interaction, ChooseColor chooseColor, QWidget *parent)
    : QDialog(parent)
    , m_interaction(interaction)
    , m_chooseColor(std::move(chooseColor))
{
    setObjectName(QStringLiteral("styleFrm"));
    setWindowTitle(QStringLiteral("ｽﾀｲﾙ定義"));
    buildFontGroup();
    buildBackgroundGroup();
    buildMarginGroup();
    buildSpacingRows(); // made in reading order: the order Tab visits them
    // This must follow the font and background groups, because it reaches into Command1, Command2
    // and Command4.
    buildOkButton();

    // Giving this to the layout installs it as the dialog's own: the font group on the left,
    // background and margins in the middle, spacing and OK on the right.
    auto *columns = new QHBoxLayout(this);
    columns->addWidget(Frame1);
    columns->addLayout(middleColumn());
    columns->addLayout(rightColumn());

    // Connected only once every build step has set its button pointers.
    connect(Command1, &QPushButton::clicked, this, &styleFrm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &styleFrm::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &styleFrm::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &styleFrm::Command4_Click);
}

// The font group: family by name or class, size in pixels or by name, colour.
void styleFrm::buildFontGroup()
{
    Frame1 = named(new QGroupBox(QStringLiteral("フォント"), this), "Frame1");
    Check1 = named(new QCheckBox(QStringLiteral("フォントを指定"), Frame1), "Check1");
    Option1 = named(new QRadioButton(QStringLiteral("フォント名"), Frame1), "Option1");
    Text1 = field(Frame1, "Text1", QStringLiteral("フォント名"));
    Command1 = named(new QPushButton(QStringLiteral("参照"), Frame1), "Command1");
    Option2 = named(new QRadioButton(QStringLiteral("フォントの系統"), Frame1), "Option2");
    List1 = listBox(Frame1, "List1", fontClassItems(), ClassListRows, QStringLiteral("フォントの系統"));
    Check2 = named(new QCheckBox(QStringLiteral("フォントサイズを指定"), Frame1), "Check2");
    Option3 = named(new QRadioButton(QStringLiteral("ピクセル"), Frame1), "Option3");
    Text2 = numberField(Frame1, "Text2", QStringLiteral("フォントサイズ（ピクセル）"));
    Option4 = named(new QRadioButton(QStringLiteral("サイズ名"), Frame1), "Option4");
    List2 = listBox(Frame1, "List2", sizeNameItems(), ClassListRows, QStringLiteral("フォントサイズ（サイズ名）"));
    Check9 = named(new QCheckBox(QStringLiteral("色を指定"), Frame1), "Check9");
    Text10 = field(Frame1, "Text10", QStringLiteral("フォントの色"));
    Command4 = named(new QPushButton(QStringLiteral("参照"), Frame1), "Command4");
    exclusive(this, Option1, Option2);
    exclusive(this, Option3, Option4);
    // Font name and pixels start picked, while the background pair starts with neither.
    Option1->setChecked(true);
    Option3->setChecked(true);
    Text1->setMinimumWidth(NameWidth);
    Text10->setMinimumWidth(NameWidth);

    auto *font = new QGridLayout(Frame1);
    // Three columns: tick boxes span all of them, fields sit in column 1 and browse buttons in
    // column 2. Option2 and Option4 align to the top of their taller lists.
    font->addWidget(Check1, 0, 0, 1, 3);
    font->addWidget(Option1, 1, 0);
    font->addWidget(Text1, 1, 1);
    font->addWidget(Command1, 1, 2);
    font->addWidget(Option2, 2, 0, Qt::AlignTop);
    font->addWidget(List1, 2, 1, 1, 2);
    font->addWidget(Check2, 3, 0, 1, 3);
    font->addWidget(Option3, 4, 0);
    font->addWidget(Text2, 4, 1, Qt::AlignLeft);
    font->addWidget(Option4, 5, 0, Qt::AlignTop);
    font->addWidget(List2, 5, 1, 1, 2);
    font->addWidget(Check9, 6, 0, 1, 3);
    font->addWidget(Text10, 7, 1);
    font->addWidget(Command4, 7, 2);
}

// The background switch and its group: a picture address or a colour.
void styleFrm::buildBackgroundGroup()
{
    // Check8 belongs to the dialog, not to Frame5; middleColumn puts it just above the group.
    Check8 = named(new QCheckBox(QStringLiteral("背景を指定"), this), "Check8");
    Frame5 = named(new QGroupBox(this), "Frame5");
    Option5 = named(new QRadioButton(QStringLiteral("イメージ"), Frame5), "Option5");
    Text8 = field(Frame5, "Text8", QStringLiteral("背景のイメージ"));
    Option6 = named(new QRadioButton(QStringLiteral("色"), Frame5), "Option6");
    Text9 = field(Frame5, "Text9", QStringLiteral("背景の色"));
    Command2 = named(new QPushButton(QStringLiteral("参照"), Frame5), "Command2");
    // Neither is picked at first; the colour form is written then.
    exclusive(this, Option5, Option6);
    Text8->setMinimumWidth(NameWidth);
    // Half width leaves room for Command2 on the same row.
    Text9->setMinimumWidth(NameWidth / 2);

    auto *background = new QGridLayout(Frame5);
    background->addWidget(Option5, 0, 0);
    background->addWidget(Text8, 0, 1, 1, 2);
    background->addWidget(Option6, 1, 0);
    background->addWidget(Text9, 1, 1);
    background->addWidget(Command2, 1, 2);
}

// Three margins, each a tick box, a number and a unit.
void styleFrm::buildMarginGroup()
{
    Frame4 = named(new QGroupBox(QStringLiteral("マージン"), this), "Frame4");
    Check5 = named(new QCheckBox(QStringLiteral("上"), Frame4), "Check5");
    Text5 = numberField(Frame4, "Text5", QStringLiteral("マージン（上）"));
    List5 = unitList(Frame4, "List5", QStringLiteral("マージンの単位（上）"));
    Check6 = named(new QCheckBox(QStringLiteral("右"), Frame4), "Check6");
    Text6 = numberField(Frame4, "Text6", QStringLiteral("マージン（右）"));
    List6 = unitList(Frame4, "List6", QStringLiteral("マージンの単位（右）"));
    Check7 = named(new QCheckBox(QStringLiteral("左"), Frame4), "Check7");
    Text7 = numberField(Frame4, "Text7", QStringLiteral("マージン（左）"));
    List7 = unitList(Frame4, "List7", QStringLiteral("マージンの単位（左）"));

    auto *margins = new QGridLayout(Frame4);
    // Each tuple is one row, top, right and left in turn: tick box, number and unit in columns 0
    // to 2.
    const QList<std::tuple<QCheckBox *, QLineEdit *, QListWidget *>> marginRows = {
        {Check5, Text5, List5}, {Check6, Text6, List6}, {Check7, Text7, List7}};
    for (int row = 0; row < marginRows.size(); ++row) {
        const auto &[check, number, unit] = marginRows[row];
        margins->addWidget(check, row, 0);
        margins->addWidget(number, row, 1);
        margins->addWidget(unit, row, 2);
    }
}

void styleFrm::buildOkButton()
{
    Command3 = named(new QPushButton(QStringLiteral("OK"), this), "Command3");
    // Enter in a field confirms rather than opening a browse window.
    Command3->setDefault(true);
    // Buttons inside a dialog are autoDefault unless told otherwise, and a focused autoDefault
    // button takes Enter; turning that off keeps Enter on OK.
    for (QPushButton *browse : {Command1, Command2, Command4})
        browse->setAutoDefault(false);
    // Three "参照" alike: the spoken name says what each fills in.
    Command1->setAccessibleName(QStringLiteral("参照（フォント名）"));
    Command4->setAccessibleName(QStringLiteral("参照（フォントの色）"));
    Command2->setAccessibleName(QStringLiteral("参照（背景の色）"));
}

QLayout *styleFrm::middleColumn()
{
    auto *middle = new QVBoxLayout;
    middle->addWidget(Check8);
    middle->addWidget(Frame5);
    middle->addWidget(Frame4);
    // The stretch holds the groups at the top when the right column is taller.
    middle->addStretch();
    return middle;
}

// Line spacing and indent, each a tick box over a number and a unit.
void styleFrm::buildSpacingRows()
{
    Check3 = named(new QCheckBox(QStringLiteral("行送りを指定"), this), "Check3");
    Text3 = numberField(this, "Text3", QStringLiteral("行送り"));
    List3 = unitList(this, "List3", QStringLiteral("行送りの単位"));
    Check4 = named(new QCheckBox(QStringLiteral("インデントを指定"), this), "Check4");
    Text4 = numberField(this, "Text4", QStringLiteral("インデント"));
    List4 = unitList(this, "List4", QStringLiteral("インデントの単位"));
}

// The spacing rows, and OK at the foot.
QLayout *styleFrm::rightColumn()
{
    auto *right = new QGridLayout;
    right->addWidget(Check3, 0, 0, 1, 2);
    right->addWidget(Text3, 1, 0);
    right->addWidget(List3, 1, 1);
    right->addWidget(Check4, 2, 0, 1, 2);
    right->addWidget(Text4, 3, 0);
    right->addWidget(List4, 3, 1);
    // The empty, stretching row 4 pushes OK to the foot of the column.
    right->setRowStretch(4, 1);
    right->addWidget(Command3, 5, 0, 1, 2, Qt::AlignRight);
    return right;
}

StyleSheetState styleFrm::state() const
{
    // Every control is read whatever its tick box says. Only the radio flags tell which half of a
    // pair counts: familyByName false means the class list, and backgroundImage false, as when
    // neither button is picked, means the colour.
    StyleSheetState s;
    s.fontFamily = Check1->isChecked();
    s.familyByName = Option1->isChecked();
    s.familyName = Text1->text();
    s.familyClass = selectedText(List1);
    s.fontSize = Check2->isChecked();
    s.sizeInPixels = Option3->isChecked();
    s.sizeNumber = Text2->text();
    s.sizeName = selectedText(List2);
    s.lineHeight = lengthOf(Check3, Text3, List3);
    s.textIndent = lengthOf(Check4, Text4, List4);
    s.marginTop = lengthOf(Check5, Text5, List5);
    s.marginRight = lengthOf(Check6, Text6, List6);
    s.marginLeft = lengthOf(Check7, Text7, List7);
    s.background = Check8->isChecked();
    s.backgroundImage = Option5->isChecked();
    s.imageAddress = Text8->text();
    s.backgroundColor = Text9->text();
    s.color = Check9->isChecked();
    s.colorText = Text10->text();
    return s;
}

void styleFrm::Command1_Click()
{
    // Starts from the dialog's font, with the typed family if there is one, so the font dialog
    // opens near what the field holds.
    QFont initial = font();
    if (!Text1->text().isEmpty())
        initial.setFamily(Text1->text());
    const std::optional<QFont> chosen = m_interaction.fontDialog(this, initial);
    // Cancelling leaves every control as it was.
    if (!chosen)
        return;
    // A choice ticks both font boxes and picks the name and size options, so family and size are
    // written even if their boxes were off.
    Check1->setChecked(true);
    Option1->setChecked(true);
    Text1->setText(chosen->family());
    Check2->setChecked(true);
    Option3->setChecked(true);
    // A font given in pixels only has no point size to show.
    Text2->setText(chosen->pointSizeF() > 0 ? pointSizeText(chosen->pointSizeF())
                                            : QString::number(chosen->pixelSize()));
}

// The colour buttons take the chosen colour however the mixer was closed: after the close
// box that is the colour confirmed before, or an empty text.
void styleFrm::Command2_Click()
{
    Text9->setText(m_chooseColor(this));
}

void styleFrm::Command4_Click()
{
    // Works like Command2_Click, for the font colour field.
    Text10->setText(m_chooseColor(this));
}

void styleFrm::Command3_Click()
{
    // accept() ends exec with Accepted; OK makes no checks of its own.
    accept();
}

std::optional<QString> openStyleSheet(const Interaction &interaction, QWidget *parent, ChooseColor chooseColor)
{
    // The dialog lives on this call's stack, so the Interaction it refers to stays valid for its
    // whole life, and the dialog is destroyed once resultOf returns.
    styleFrm dialog(interaction, std::move(chooseColor), parent);
    return resultOf(interaction, dialog, styleValue);
}
