/*
 * The tag definition dialog: three rows, each with a check box, a tag field, a declarations field
 * and a browse button, and one OK button. Browse calls the supplied function, which shows the
 * style dialog over this one, and puts declarationsOfStyleValue of the value it returns into that
 * row's declarations field. state() snapshots the three rows. openTagDefinition runs a fresh
 * dialog through Interaction and turns the state into a block with styleBlock only when the result
 * is Accepted.
 */
#include "tags/tagfrm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TagFrm::TagFrm(std::function<QString(QWidget *over)> browseStyle, QWidget *parent)
    : QDialog(parent)
    , m_browseStyle(std::move(browseStyle))
{
    setObjectName(QStringLiteral("TagFrm"));
    // The title is the literal text "<Style>"; window titles do not interpret markup.
    setWindowTitle(QStringLiteral("<Style>"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("タグ"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("定義"), this), 0, 2);
    // Check1, Text1, Text2 and Command1 are filled in the same loop, so index i in each list
    // belongs to the same row.
    for (int i = 0; i < 3; ++i) {
        const QString index = QStringLiteral("(%1)").arg(i);
        auto *check = new QCheckBox(this);
        check->setObjectName(QStringLiteral("Check1") + index);
        auto *selector = new QLineEdit(this);
        selector->setObjectName(QStringLiteral("Text1") + index);
        selector->setFixedWidth(90);
        auto *declarations = new QLineEdit(this);
        declarations->setObjectName(QStringLiteral("Text2") + index);
        declarations->setMinimumWidth(260);
        auto *browse = new QPushButton(QStringLiteral("参照"), this);
        browse->setObjectName(QStringLiteral("Command1") + index);
        // With autoDefault off, pressing Enter in a field does not trigger this button.
        browse->setAutoDefault(false);
        // The rows look alike; a screen reader tells them apart by their number.
        const QString row = QStringLiteral("%1行目の").arg(i + 1);
        check->setAccessibleName(row + QStringLiteral("タグを使う"));
        selector->setAccessibleName(row + QStringLiteral("タグ"));
        declarations->setAccessibleName(row + QStringLiteral("定義"));
        browse->setAccessibleName(row + QStringLiteral("定義を参照"));
        connect(browse, &QPushButton::clicked, this,
                [this, declarations] { declarations->setText(declarationsOfStyleValue(m_browseStyle(this))); });
        grid->addWidget(check, i + 1, 0);
        grid->addWidget(selector, i + 1, 1);
        grid->addWidget(declarations, i + 1, 2);
        grid->addWidget(browse, i + 1, 3);
        Check1 << check;
        Text1 << selector;
        Text2 << declarations;
        Command1 << browse;
    }
    Command2 = new QPushButton(QStringLiteral("OK"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);
    // OK sits in row 4, column 3, under the last browse button.
    grid->addWidget(Command2, 4, 3);
    // Only OK accepts; closing the window rejects, and openTagDefinition then returns nothing.
    connect(Command2, &QPushButton::clicked, this, &QDialog::accept);
}

TagState TagFrm::state() const
{
    TagState result;
    for (int i = 0; i < 3; ++i)
        result.rows[size_t(i)] = {Check1[i]->isChecked(), Text1[i]->text(), Text2[i]->text()};
    return result;
}

std::optional<QString> openTagDefinition(const Interaction &interaction, QWidget *parent,
                                         std::function<QString(QWidget *over)> browseStyle)
{
    // A new dialog on the stack for each call, so entries from an earlier use are never carried
    // over.
    TagFrm dialog(std::move(browseStyle), parent);
    if (interaction.runModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return styleBlock(dialog.state());
}
