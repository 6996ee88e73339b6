#pragma once

#include "platform/interaction.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QScrollBar;
class RgbSliderSet;

// The colour mixer: three sliders, and a button showing the mixed code that confirms it.
class colorFrm : public QDialog {
    Q_OBJECT
public:
    explicit colorFrm(QWidget *parent = nullptr);
    QString chosenColor() const { return m_chosenColor; } // the code confirmed

    RgbSliderSet *sliders;
    QScrollBar *redscr;
    QScrollBar *greenscr;
    QScrollBar *bluescr;
    QLabel *redlbl;
    QLabel *greenlbl;
    QLabel *bluelbl;
    QLabel *alllbl;
    QPushButton *Command1; // shows the code; a click confirms it

private:
    void Command1_Click();

    QString m_chosenColor;
};

// Shows a fresh colour mixer modally over parent: the code the user confirms, or nothing
// after the close box.
std::optional<QString> openColorMixer(const Interaction &interaction, QWidget *parent);
