/*
 * Turns a byte count into the size line under the file list: kilobytes of 1000 bytes with a
 * comma-grouped whole part, trailing zero decimals dropped, after a caption and CR LF.
 */
#include "wizards/sizeline.h"

#include <QFileInfo>

QString kilobytesText(qint64 bytes)
{
    // Whole bytes over 1000 have at most three decimals, so integer arithmetic is exact
    // and nothing needs rounding.
    const bool negative = bytes < 0;
    // Negating in unsigned arithmetic keeps the smallest qint64 from overflowing.
    const quint64 magnitude = negative ? 0 - quint64(bytes) : quint64(bytes);
    const QString whole = QString::number(magnitude / 1000);
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += whole.at(i);
    }
    QString decimals = QStringLiteral("%1").arg(magnitude % 1000, 3, 10, QLatin1Char('0'));
    // Example: 1234567 gives "1,234.567"; 2000 gives "000", which chops to nothing, so the text is
    // "2." with a bare point.
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    return (negative ? QStringLiteral("-") : QString()) + grouped + QLatin1Char('.') + decimals;
}

QString sizeLine(qint64 bytes)
{
    return QStringLiteral("ﾌｧｲﾙｻｲｽﾞ＝\r\n") + kilobytesText(bytes) + QStringLiteral("ｷﾛﾊﾞｲﾄ");
}

QString sizeLineOfFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    return sizeLine(info.size());
}
