/*
 * Builds the version texts from the build's version macros and draws the logo at any requested
 * size.
 */
#include "platform/productidentity.h"

#include <QPainter>

QString versionCaption()
{
    return QStringLiteral("Ver. %1.%2.%3")
        .arg(VELQUIN_VERSION_MAJOR)
        .arg(VELQUIN_VERSION_MINOR)
        .arg(VELQUIN_VERSION_PATCH);
}

QString versionLine()
{
    // The two literals are joined at compile time, so the version macro must expand to a string
    // literal.
    return QStringLiteral("Velquin " VELQUIN_VERSION);
}

QPixmap productLogo(int size)
{
    // Drawn rather than stored, so it stays sharp at every size it is shown in.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The logo is laid out on a 96 by 96 grid and scaled: for size 48, every coordinate and the
    // 48-pixel font are halved.
    painter.scale(size / 96.0, size / 96.0);
    painter.setBrush(QColor(0x1f, 0x5f, 0xa8));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(4, 4, 88, 88), 16, 16);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(48);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 96, 96), Qt::AlignCenter, QStringLiteral("</>"));
    return pixmap;
}
