#pragma once

#include "platform/interaction.h"

#include <QWidget>

class BrowserView;
class QPushButton;

// The help viewer ("HELP"): "目次" and "戻る" above the help pages. It shows the start
// page as it opens; when that page cannot be shown it says so and closes itself.
class helpfrm : public QWidget {
    Q_OBJECT
public:
    helpfrm(Interaction interaction, QString helpPage, QWidget *parent = nullptr);

    QPushButton *Command1; // "目次"
    QPushButton *Command2; // "戻る"
    BrowserView *WebBrowser1;

private:
    void showStartPage();
    void onNavigationFailed(const QString &address);

    Interaction m_interaction;
    QString m_helpPage;
};
