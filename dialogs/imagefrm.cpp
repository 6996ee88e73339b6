/*
 * Builds the image dialog: a path row across the top with a browse button, then two grids of
 * ticked rows side by side, split by a vertical rule, with OK at the foot of the right grid. Local
 * helpers create, size and place each row's widgets and keep them as TickedRow members. state()
 * reads those back into an ImageState, and openImage hands the dialog and imageTag to resultOf.
 */
#include "dialogs/imagefrm.h"
#include "dialogs/dialogresult.h"

#include "dialogs/dialogwidgets.h"
#include "dialogs/rowwidgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int NumberWidth = 64; // pixels
constexpr int TextWidth = 140;
constexpr int PathWidth = 240;

} // namespace

imgForm::imgForm(ChoosePath choosePath, QWidget *parent)
    : QDialog(parent)
    , m_choosePath(std::move(choosePath))
{
    setObjectName(QStringLiteral("imgForm"));
    setWindowTitle(QStringLiteral("<img>"));

    // A default ImageState supplies every field's opening text.
    const ImageState opened;
    lblSrc = named(new QLabel(QStringLiteral("表示ファイルの指定"), this), QStringLiteral("lblSrc"));
    txtSrc = named(new QLineEdit(opened.src, this), QStringLiteral("txtSrc"));
    txtSrc->setMinimumWidth(PathWidth);
    lblSrc->setBuddy(txtSrc);
    txtSrc->setAccessibleName(lblSrc->text());
    Command2 = plainButton(this, QStringLiteral("Command2"), QStringLiteral("参照"));
    // The chooser's return value replaces the path text, whatever it is.
    connect(Command2, &QPushButton::clicked, this, [this] { txtSrc->setText(m_choosePath(this)); });
    auto *path = new QHBoxLayout;
    path->addWidget(lblSrc);
    // Stretch factor 1 gives the path field any extra width, so the label and the button keep
    // their size.
    path->addWidget(txtSrc, 1);
    path->addWidget(Command2);

    // Appends the row's box and control to the next free row of the given grid, both top-aligned,
    // and returns the row by value so the caller can keep its widget pointers.
    auto place = [](QGridLayout *column, const TickedRow &row) {
        const int at = column->rowCount();
        column->addWidget(row.box, at, 0, Qt::AlignTop);
        column->addWidget(row.control(), at, 1, Qt::AlignLeft | Qt::AlignTop);
        return row;
    };
    auto field = [this, place](QGridLayout *column, const char *boxName, const QString &caption, const char *fieldName,
                               const TickedText &text, int width) {
        TickedRow row =
            tickedField(this, QLatin1String(boxName), caption, QLatin1String(fieldName), text.text.value_or(QString()));
        row.field->setFixedWidth(width);
        return place(column, row);
    };

    auto *left = new QGridLayout;
    alignRow = place(left, tickedList(this, QStringLiteral("chkAlign"), QStringLiteral("文字列の並び方/回り込み"),
                                      choiceList(this, QStringLiteral("lstAlign"), imageAlignItems())));
    altRow = field(left, "chkAlt", QStringLiteral("代替文字"), "txtAlt", opened.alt, TextWidth);
    widthRow = field(left, "chkWidth", QStringLiteral("幅"), "txtWidth", opened.width, NumberWidth);
    heightRow = field(left, "chkHeight", QStringLiteral("高さ"), "txtHeight", opened.height, NumberWidth);
    borderRow = field(left, "chkBorder", QStringLiteral("枠線の太さ"), "txtBorder", opened.border, NumberWidth);
    // An empty stretching row below the last one pushes the rows to the top when the other column
    // is taller.
    left->setRowStretch(left->rowCount(), 1);

    auto *right = new QGridLayout;
    hspaceRow = field(right, "chkHspace", QStringLiteral("水平余白"), "txtHspace", opened.hspace, NumberWidth);
    vspaceRow = field(right, "chkVspace", QStringLiteral("垂直余白"), "txtVspace", opened.vspace, NumberWidth);
    lowsrcRow = field(right, "chkLowsrc", QStringLiteral("2段階イメージパス"), "txtLowsrc", opened.lowsrc, TextWidth);
    right->setRowStretch(right->rowCount(), 1);
    Command1 = plainButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    // The OK button spans both columns of the right grid's last row and sits at its right edge.
    right->addWidget(Command1, right->rowCount(), 0, 1, 2, Qt::AlignRight);

    Line1 = line(this, QStringLiteral("Line1"));
    Line2 = line(this, QStringLiteral("Line2"));
    // Line2 is turned into a vertical rule so it can stand between the columns.
    Line2->setFrameShape(QFrame::VLine);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(Line2);
    columns->addLayout(right);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(path);
    layout->addWidget(Line1);
    layout->addLayout(columns);
    // SetFixedSize fixes the dialog at the layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

ImageState imgForm::state() const
{
    ImageState s;
    s.src = txtSrc->text();
    s.align = alignRow.state();
    s.alt = altRow.state();
    s.width = widthRow.state();
    s.height = heightRow.state();
    s.border = borderRow.state();
    s.hspace = hspaceRow.state();
    s.vspace = vspaceRow.state();
    s.lowsrc = lowsrcRow.state();
    return s;
}

std::optional<QString> openImage(const Interaction &interaction, QWidget *parent, ChoosePath choosePath)
{
    imgForm dialog(std::move(choosePath), parent);
    return resultOf(interaction, dialog, imageTag);
}
