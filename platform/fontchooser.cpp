/*
 * A dialog for picking a font family and a point size. Each of its two line edits is paired with a
 * list. Typing in an edit moves the list's current row with the list's signals blocked, while
 * choosing a row writes its text into the edit, so the edit text is what the result is built from.
 * Every text change in either edit runs followFields, which enables OK and updates the sample only
 * while chosenFont can build a font. chooseFont runs the dialog through a modal runner its caller
 * supplies.
 */
#include "platform/fontchooser.h"

#include "platform/fontsize.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int ListRows = 8;
constexpr int SizeWidth = 64; // pixels
constexpr int SampleHeight = 48;

QListWidget *pickList(QWidget *parent, const QString &name, const QStringList &items, const QString &spokenName)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->addItems(items);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The height fits ListRows rows of the first row's height, plus the frame at top and bottom.
    list->setFixedHeight(list->sizeHintForRow(0) * ListRows + 2 * list->frameWidth());
    list->setAccessibleName(spokenName);
    return list;
}

// The item with exactly this text becomes the current one, without raising the list's
// own handling; none when there is no such item.
void showInList(QListWidget *list, const QString &text)
{
    // Blocking stops currentTextChanged, whose handlers would write the item's text back into the
    // field and overwrite what the user typed.
    const QSignalBlocker quiet(list);
    // MatchFixedString compares the whole text, ignoring case.
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchFixedString);
    if (found.isEmpty()) {
        list->clearSelection();
        return;
    }
    list->setCurrentItem(found.first());
    list->scrollToItem(found.first(), QAbstractItemView::PositionAtTop);
}

} // namespace

FontChooser::FontChooser(const QFont &initial, QWidget *parent)
    : QDialog(parent)
    , m_initial(initial)
{
    setObjectName(QStringLiteral("fontChooser"));
    setWindowTitle(QStringLiteral("フォントの指定"));

    nameLabel = new QLabel(QStringLiteral("フォント名(&N)："), this);
    fontName = new QLineEdit(initial.family(), this);
    fontName->setObjectName(QStringLiteral("fontName"));
    fontName->setAccessibleName(QStringLiteral("フォント名"));
    nameLabel->setBuddy(fontName);
    fontList = pickList(this, QStringLiteral("fontList"), QFontDatabase::families(), QStringLiteral("フォントの一覧"));

    sizeLabel = new QLabel(QStringLiteral("サイズ(&S)："), this);
    // A font sized in pixels reports a non-positive point size; 12 points is used instead.
    const double points = initial.pointSizeF() > 0 ? initial.pointSizeF() : 12;
    // Rounded to one decimal: 10.5 shows as "10.5", 12.0 as "12".
    sizeText = new QLineEdit(QString::number(qRound(points * 10) / 10.0), this);
    sizeText->setObjectName(QStringLiteral("sizeText"));
    sizeText->setAccessibleName(QStringLiteral("サイズ（ポイント）"));
    sizeText->setFixedWidth(SizeWidth);
    sizeLabel->setBuddy(sizeText);
    sizeList = pickList(this, QStringLiteral("sizeList"), fontSizeItems(), QStringLiteral("サイズの一覧"));
    sizeList->setFixedWidth(SizeWidth);

    sample = new QLabel(QStringLiteral("AaあアＡ亜"), this);
    sample->setObjectName(QStringLiteral("sample"));
    sample->setAlignment(Qt::AlignCenter);
    sample->setFrameShape(QFrame::StyledPanel);
    sample->setFixedHeight(SampleHeight);
    sample->setAccessibleName(QStringLiteral("見本"));

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(false);

    auto *grid = new QGridLayout;
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(fontName, 1, 0);
    grid->addWidget(fontList, 2, 0);
    grid->addWidget(sizeLabel, 0, 1);
    grid->addWidget(sizeText, 1, 1);
    grid->addWidget(sizeList, 2, 1);
    grid->setColumnStretch(0, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(sample);
    layout->addLayout(buttons);

    // The initial texts are shown in the lists before any connection exists, so these selections
    // change nothing else.
    showInList(fontList, fontName->text());
    showInList(sizeList, sizeText->text());
    connect(fontName, &QLineEdit::textEdited, this, &FontChooser::nameTyped);
    // An empty text comes when the list has no current item; it is ignored so the field is not
    // blanked.
    connect(fontList, &QListWidget::currentTextChanged, this, [this](const QString &family) {
        if (!family.isEmpty())
            fontName->setText(family);
    });
    // A typed size selects only an item that matches exactly, whereas a typed name selects by
    // prefix.
    connect(sizeText, &QLineEdit::textEdited, this, [this](const QString &text) { showInList(sizeList, text); });
    connect(sizeList, &QListWidget::currentTextChanged, this, [this](const QString &size) {
        if (!size.isEmpty())
            sizeText->setText(size);
    });
    // textChanged fires both for typing and for the setText calls made from the lists, so the OK
    // button and the sample follow either path.
    connect(fontName, &QLineEdit::textChanged, this, &FontChooser::followFields);
    connect(sizeText, &QLineEdit::textChanged, this, &FontChooser::followFields);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Run once so the OK button and the sample match the initial values before the dialog is
    // shown.
    followFields();
}

std::optional<QFont> FontChooser::chosenFont() const
{
    // No font is built when typedPointSize gives nothing or the name is blank; followFields then
    // disables OK.
    const std::optional<double> points = typedPointSize(sizeText->text());
    if (!points || fontName->text().trimmed().isEmpty())
        return std::nullopt;
    // Starting from the initial font keeps its other attributes; only the family and the point
    // size change.
    QFont font = m_initial;
    font.setFamily(fontName->text().trimmed());
    font.setPointSizeF(*points);
    return font;
}

// Typing a name shows the first family that begins with it; the typed text stays.
void FontChooser::nameTyped(const QString &text)
{
    const QSignalBlocker quiet(fontList);
    for (int row = 0; row < fontList->count(); ++row) {
        // A case-insensitive prefix match takes the first family in list order: typing "ms"
        // selects the first family that begins with "MS". Empty text matches the first row.
        if (fontList->item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
            fontList->setCurrentRow(row);
            fontList->scrollToItem(fontList->item(row), QAbstractItemView::PositionAtTop);
            return;
        }
    }
    fontList->clearSelection();
}

void FontChooser::followFields()
{
    const std::optional<QFont> font = chosenFont();
    okButton->setEnabled(font.has_value());
    if (font)
        sample->setFont(*font);
}

std::optional<QFont> chooseFont(const std::function<int(QDialog &)> &runModal, QWidget *parent, const QFont &initial)
{
    FontChooser dialog(initial, parent);
    // Any result other than Accepted gives nothing; an accepted dialog gives chosenFont's result.
    if (runModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenFont();
}
