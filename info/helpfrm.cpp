#include "info/helpfrm.h"

#include "platform/browserview.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

helpfrm::helpfrm(Interaction interaction, QString helpPage, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_interaction(std::move(interaction))
    , m_helpPage(std::move(helpPage))
{
    setObjectName(QStringLiteral("helpfrm"));
    setWindowTitle(QStringLiteral("HELP"));
    setAttribute(Qt::WA_DeleteOnClose);

    Command1 = new QPushButton(QStringLiteral("目次"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("戻る"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    WebBrowser1 = new BrowserView(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setPaneName(QStringLiteral("ヘルプのページ"));
    connect(Command1, &QPushButton::clicked, this, &helpfrm::showStartPage);
    connect(Command2, &QPushButton::clicked, WebBrowser1, &BrowserView::goBack);
    connect(WebBrowser1, &BrowserView::navigationFailed, this, &helpfrm::onNavigationFailed);

    // The pages fill the window below the buttons; a layout never gives them a negative
    // height, however small the window gets.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    layout->addWidget(WebBrowser1, 1);
    resize(640, 560);

    showStartPage();
}

void helpfrm::showStartPage()
{
    // The pages name their own charset.
    WebBrowser1->navigate(m_helpPage);
}

void helpfrm::onNavigationFailed(const QString &address)
{
    // A page a link leads to may be missing; only the start page missing means there is
    // no help at all.
    if (address != m_helpPage)
        return;
    m_interaction.message(this, MessageRequest{QString(), QStringLiteral("ヘルプファイルがありません")});
    close();
}
