#pragma once

#include "dialogs/tagattributes.h"

#include <QString>

#include <optional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QWidget;

// A tick box and the control its value is typed or chosen in: a field or a list. The
// control takes input whether or not the box is ticked; only what the tag gets depends on
// the tick. The caller places the two in its layout.
struct TickedRow {
    QCheckBox *box = nullptr;
    QLineEdit *field = nullptr;  // set for a typed value
    QListWidget *list = nullptr; // set for a chosen one

    // The field or the list.
    QWidget *control() const;
    // The field's text or the list's chosen item, ticked or not; nullopt for a list with
    // no item chosen.
    std::optional<QString> entry() const;
    // What the tag gets: entry() while the box is ticked, nullopt otherwise.
    std::optional<QString> value() const;
    // The row as a dialog's state keeps it.
    TickedText state() const;
};

// An unticked box with the caption and a field holding text, made as children of owner.
// The field carries the caption as its accessible name.
TickedRow tickedField(QWidget *owner, const QString &boxName, const QString &caption, const QString &fieldName,
                      const QString &text = QString());

// An unticked box with the caption, and the list (a choiceList or plainList of
// dialogs/rowwidgets.h), which gets the caption as its accessible name.
TickedRow tickedList(QWidget *owner, const QString &boxName, const QString &caption, QListWidget *list);
