/*
 * Builds the table wizard's first step, where two scroll bars set the columns and rows and a label
 * shows them as "columns,rows". Both bars run from 1 to MaxTableSide in steps of 1, and the label
 * is updated on every value change. Next copies both values into the shared values and runs the
 * second step through showNextStep.
 */
#include "wizards/wiz1frm.h"

#include "dialogs/dialogwidgets.h"
#include "wizards/tablewizard.h"
#include "wizards/wiz2frm.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr int BarLength = 160; // pixels

QScrollBar *sizeBar(QWidget *parent, const char *name, Qt::Orientation orientation, const QString &accessibleName)
{
    auto *bar = named(new QScrollBar(orientation, parent), QString::fromLatin1(name));
    bar->setRange(1, MaxTableSide);
    bar->setValue(1);
    bar->setPageStep(1);
    bar->setTracking(true); // the size line follows the thumb while it is dragged
    bar->setAccessibleName(accessibleName);
    bar->setFocusPolicy(Qt::StrongFocus); // the arrow keys set the size too
    if (orientation == Qt::Horizontal)
        bar->setFixedWidth(BarLength);
    else
        bar->setFixedHeight(BarLength / 2);
    return bar;
}

} // namespace

Wiz1frm::Wiz1frm(const Interaction &interaction, TableWizardValues &values, QWidget *parent)
    : QDialog(parent)
    , m_interaction(interaction)
    , m_values(values)
{
    setObjectName(QStringLiteral("Wiz1frm"));
    setWindowTitle(QStringLiteral("テーブルウィザート"));

    Label2 = named(new QLabel(QStringLiteral("表の大きさを指定してください。"), this), QStringLiteral("Label2"));
    HScroll1 = sizeBar(this, "HScroll1", Qt::Horizontal, QStringLiteral("列数"));
    VScroll1 = sizeBar(this, "VScroll1", Qt::Vertical, QStringLiteral("行数"));
    Label1 = named(new QLabel(this), QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Command1 = plainButton(this, QStringLiteral("Command1"), QStringLiteral("次へ-->"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(Label2, 0, 0, 1, 2);
    layout->addWidget(HScroll1, 1, 0, Qt::AlignBottom);
    layout->addWidget(VScroll1, 1, 1, 2, 1);
    layout->addWidget(Label1, 2, 0, Qt::AlignTop);
    layout->addWidget(Command1, 3, 0, 1, 2, Qt::AlignRight);
    // The dialog keeps the size of its layout and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (QScrollBar *bar : {HScroll1, VScroll1})
        connect(bar, &QScrollBar::valueChanged, this, &Wiz1frm::ShowTableSize);
    connect(Command1, &QPushButton::clicked, this, &Wiz1frm::Command1_Click);
    // The label is filled once here, because sizeBar set the value 1 before the connection
    // existed.
    ShowTableSize();
}

void Wiz1frm::ShowTableSize()
{
    Label1->setText(tableSizeLine(HScroll1->value(), VScroll1->value()));
}

void Wiz1frm::Command1_Click()
{
    m_values.TableColumns = HScroll1->value();
    m_values.TableRows = VScroll1->value();
    // The next step gets this dialog's parent rather than this dialog, since this one hides while
    // the next runs.
    Wiz2frm next(m_interaction, m_values, parentWidget());
    showNextStep(*this, next, m_interaction);
}
