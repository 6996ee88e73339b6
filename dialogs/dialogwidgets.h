#pragma once

// Small pieces every dialog window builds its controls with.
#include <QPushButton>
#include <QString>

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
