#pragma once

#include "platform/interaction.h"
#include "setup/setupcopy.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Setup {

// The installer's one window ("OCXセットアップ"): the folder to copy the editor into and
// "OK". Success is announced and ends the program; a failure is explained and the window
// stays for another try.
class Form1 : public QWidget {
    Q_OBJECT
public:
    // The fault fails chosen file operations, for tests.
    Form1(Interaction interaction, QString sourceFolder, DiskFault fault = {}, QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *Text1;
    QPushButton *Command1; // "OK"

private:
    void Command1_Click();

    Interaction m_interaction;
    QString m_sourceFolder;
    DiskFault m_fault;
};

} // namespace Setup
