/*
 * Builds the replace window's widgets: two labelled line edits in a grid on the left and a column
 * of four buttons on the right. Command2 closes the window, and the opener connects the other
 * three buttons.
 */
#include "editing/tikanfrm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit *labelledBox(QWidget *parent, QGridLayout *grid, int row, const char *name, const QString &caption)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMinimumWidth(240);
    auto *label = new QLabel(caption, parent);
    label->setBuddy(box); // the access key focuses the box, and the box is named by its label
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

QPushButton *button(QWidget *parent, QVBoxLayout *column, const char *name, const QString &caption)
{
    auto *result = new QPushButton(caption, parent);
    result->setObjectName(QLatin1String(name));
    // With autoDefault off, a button does not become the default when it gains focus, so Enter
    // keeps pressing Command1 whichever button was clicked last.
    result->setAutoDefault(false);
    column->addWidget(result);
    return result;
}

} // namespace

TikanFrm::TikanFrm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("tikanfrm"));
    setWindowTitle(QStringLiteral("置換"));
    // The window is modeless, so the editor stays usable while it is open.
    setModal(false);
    // Deleting on close turns the QPointer held by the search commands null, so the next opening
    // builds a fresh, empty window.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *grid = new QGridLayout;
    Text1 = labelledBox(this, grid, 0, "Text1", QStringLiteral("検索文字列(&F)"));
    Text2 = labelledBox(this, grid, 1, "Text2", QStringLiteral("置換後文字列(&W)"));
    // Row 2 takes any spare height, which keeps both boxes at the top.
    grid->setRowStretch(2, 1);

    auto *column = new QVBoxLayout;
    Command1 = button(this, column, "Command1", QStringLiteral("次を検索(&N)"));
    Command3 = button(this, column, "Command3", QStringLiteral("置換(&R)"));
    Command4 = button(this, column, "Command4", QStringLiteral("すべて置換(&A)"));
    Command2 = button(this, column, "Command2", QStringLiteral("キャンセル"));
    column->addStretch(1);
    Command1->setDefault(true); // Enter in a box finds the next occurrence

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(column);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}
