/*
 * Shows a frameless splash window. A boxed frame holds the logo, the product name in doubled bold
 * type, a progress label, an author line and a right-aligned version caption. showProgress
 * replaces the progress text and passes the same message on through progressShown, so other code
 * can follow the start-up steps.
 */
#include "app/frmsplash.h"

#include "platform/productidentity.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

frmSplash::frmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);

    imgLogo = new QLabel(Frame1);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(productLogo(96));
    imgLogo->setAlignment(Qt::AlignCenter);

    auto *product = new QLabel(QStringLiteral("Velquin"), Frame1);
    QFont productFont = product->font();
    // The name's size is derived from the label's default font, doubled, rather than set to a
    // fixed size.
    productFont.setPointSize(productFont.pointSize() * 2);
    productFont.setBold(true);
    product->setFont(productFont);
    product->setAlignment(Qt::AlignCenter);

    Label1 = new QLabel(QStringLiteral("フォームの読み込み中"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);

    lblAuthor = new QLabel(QStringLiteral("HTML ソースエディタ  —  Velquin 開発チーム"), Frame1);
    lblAuthor->setAlignment(Qt::AlignCenter);

    lblVersion = new QLabel(Frame1);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignRight);

    auto *inner = new QVBoxLayout(Frame1);
    inner->addWidget(imgLogo);
    inner->addWidget(product);
    inner->addSpacing(8);
    inner->addWidget(Label1);
    // The stretch keeps the logo and progress text at the top and pushes the author and version
    // lines to the frame's bottom.
    inner->addStretch();
    inner->addWidget(lblAuthor);
    inner->addWidget(lblVersion);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(Frame1);
    // The window starts at a fixed 380 by 280 pixels, and the outer layout fills it with the frame
    // inside a 6-pixel margin.
    resize(380, 280);

    lblVersion->setText(versionCaption());
}

void frmSplash::showProgress(const QString &message)
{
    Label1->setText(message);
    Q_EMIT progressShown(message);
}
