#include "info/frmabout.h"

#include "platform/productidentity.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>

#include <cmath>

namespace {

constexpr double twipsPerPixel = 15;
const QString logoMime = QStringLiteral("application/x-velquin-about-logo");

int pixels(double twips)
{
    return int(std::lround(twips / twipsPerPixel));
}

QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &twips)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(pixels(twips.x()), pixels(twips.y()), pixels(twips.width()), pixels(twips.height()));
    return l;
}

void paint(QLabel *l, const QColor &background)
{
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
}

} // namespace

frmAbout::frmAbout(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(pixels(4800), pixels(2700));

    QFont titleFont = font();
    titleFont.setPointSize(20);
    titleFont.setBold(true);
    // The shadow lies 40 twips up and left of the title, behind it.
    Label1 = label(this, "Label1", QStringLiteral("Velquin"), QRect(1080, 200, 3000, 600));
    lblTitle = label(this, "lblTitle", QStringLiteral("Velquin"), QRect(1120, 240, 3000, 600));
    for (QLabel *title : {Label1, lblTitle})
        title->setFont(titleFont);
    QPalette shadow = Label1->palette();
    shadow.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(shadow);
    QPalette front = lblTitle->palette();
    front.setColor(QPalette::WindowText, QColor(0x1f, 0x5f, 0xa8));
    lblTitle->setPalette(front);

    lblVersion = label(this, "lblVersion", versionCaption(), QRect(1120, 900, 3000, 300));
    Label3 = label(this, "Label3", QStringLiteral("作者：Velquin 開発チーム"), QRect(240, 1320, 4320, 300));
    Label4 = label(this, "Label4", QStringLiteral("連絡先：同梱の README をご覧ください"), QRect(240, 1680, 4320, 300));
    paint(Label3, QColor(0xad, 0xd8, 0xe6));
    paint(Label4, QColor(0xad, 0xd8, 0xe6));

    Image1 = label(this, "Image1", QString(), QRect(240, 240, 480, 480));
    Image1->setPixmap(productLogo(32));
    Image1->setFixedSize(32, 32);
    Image1->setToolTip(QStringLiteral("ドラッグできます"));

    Label2 = label(this, "Label2", QStringLiteral("OK"), QRect(3600, 2160, 960, 360));
    Label2->setAlignment(Qt::AlignCenter);
    paint(Label2, QColor(0xe0, 0xff, 0xff));
    Label2->setAcceptDrops(true);
    m_okLeftTwips = Label2->x() * twipsPerPixel;

    for (QLabel *watched : {Label2, Label3, Label4, Image1})
        watched->installEventFilter(this);
    // The labels that react to a click react to Enter and Space too, in reading order;
    // "OK" has the focus, so Enter closes the box as it opens.
    for (QLabel *clickable : {Label3, Label4, Label2}) {
        clickable->setFocusPolicy(Qt::StrongFocus);
        clickable->setAccessibleName(clickable->text());
    }
    setStyleSheet(QStringLiteral("QLabel:focus { border: 1px dotted black; }"));
    Label2->setFocus();
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    const auto pressed = [event] {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    };
    if ((event->type() == QEvent::MouseButtonRelease &&
         static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) ||
        (watched != Image1 && pressed())) {
        if (watched == Label2)
            slideAwayAndClose();
        else if (watched == Label3)
            stepBack();
        else if (watched == Label4)
            toggleContact();
        else
            return false;
        return true;
    }
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        dragLogo();
        return true;
    }
    if (watched == Label2 && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)) {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (drag->mimeData()->hasFormat(logoMime))
            drag->acceptProposedAction();
        return true;
    }
    if (watched == Label2 && event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        if (drop->mimeData()->hasFormat(logoMime)) {
            drop->acceptProposedAction();
            logoDropped();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Off towards the lower right in steps of 500 twips until the top passes the screen's
// bottom. The steps are counted from where the box starts, so a window manager that
// holds the window on the screen cannot keep it sliding for ever.
void frmAbout::slideAwayAndClose()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->geometry().bottom() + 1 : 0;
    const int step = pixels(500);
    QPoint at = pos();
    while (at.y() <= screenHeight) {
        at += QPoint(step, step);
        move(at);
    }
    close();
}

// Ten steps of 100 twips up and to the left; the box may leave the screen.
void frmAbout::stepBack()
{
    const int step = pixels(100);
    QPoint at = pos();
    for (int n = 0; n < 10; ++n) {
        at -= QPoint(step, step);
        move(at);
    }
}

void frmAbout::toggleContact()
{
    m_highlighted = !m_highlighted;
    paint(Label4, m_highlighted ? QColor(255, 255, 255) : QColor(0, 0, 255));
}

// "OK" edges one twip at a time, a hundred times, while its left edge is not left of the
// window's.
void frmAbout::logoDropped()
{
    if (Label2->x() < 0)
        return;
    for (int n = 0; n < 100; ++n) {
        m_okLeftTwips -= 1;
        Label2->move(pixels(m_okLeftTwips), Label2->y());
    }
}

void frmAbout::dragLogo()
{
    auto *drag = new QDrag(Image1);
    auto *logo = new QMimeData;
    logo->setData(logoMime, QByteArray());
    drag->setMimeData(logo);
    drag->setPixmap(Image1->pixmap());
    drag->exec(Qt::MoveAction);
}
