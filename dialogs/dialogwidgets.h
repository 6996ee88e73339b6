#pragma once

// Small pieces every dialog window builds its controls with.
#include <QDialog>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QString>
#include <QWidget>

#include <initializer_list>

// The widget, given the name the program knows it by.
template <typename T>
T *named(T *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// A button that is never the default: Return in a field presses nothing.
inline QPushButton *plainButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = named(new QPushButton(caption, parent), name);
    button->setAutoDefault(false);
    return button;
}

// Tab visits the widgets in this order, each right after the one before it.
inline void tabOrder(std::initializer_list<QWidget *> widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

// The dialog's rows above its OK button at the right, at a fixed size; OK accepts.
inline QPushButton *rowsAboveOk(QDialog *dialog, QLayout *rows, const QString &okName)
{
    QPushButton *ok = plainButton(dialog, okName, QStringLiteral("OK"));
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(rows);
    layout->addWidget(ok, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return ok;
}
