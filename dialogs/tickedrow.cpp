/*
 * Makes dialog tick-box rows, each pairing a box with either a line edit or a list, and reads
 * them. Each factory sets one of field and list. Every reader checks field first and falls back on
 * list. value() and state() both go through entry().
 */
#include "dialogs/tickedrow.h"

#include "dialogs/dialogwidgets.h"
#include "dialogs/rowwidgets.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

QWidget *TickedRow::control() const
{
    // A row made by tickedList has a null field, so the list is returned.
    if (field)
        return field;
    return list;
}

std::optional<QString> TickedRow::entry() const
{
    if (field)
        return field->text();
    return chosenItem(list);
}

std::optional<QString> TickedRow::value() const
{
    // Derived from state(), so the tag's value and the kept state always agree.
    return state().written();
}

TickedText TickedRow::state() const
{
    return {box->isChecked(), entry()};
}

TickedRow tickedField(QWidget *owner, const QString &boxName, const QString &caption, const QString &fieldName,
                      const QString &text)
{
    TickedRow row;
    row.box = named(new QCheckBox(caption, owner), boxName);
    row.field = named(new QLineEdit(text, owner), fieldName);
    row.field->setAccessibleName(caption);
    return row;
}

TickedRow tickedList(QWidget *owner, const QString &boxName, const QString &caption, QListWidget *list)
{
    TickedRow row;
    row.box = named(new QCheckBox(caption, owner), boxName);
    // Unlike the field, the list is made by the caller and only labelled here.
    row.list = list;
    list->setAccessibleName(caption);
    // The list is made before its box; Tab goes to the box first, as it reads.
    QWidget::setTabOrder(row.box, list);
    return row;
}
