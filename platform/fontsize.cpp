/*
 * Supplies the size list the font chooser offers and turns a typed size into points. Only whole
 * digits with at most one decimal after a dot or comma are accepted.
 */
#include "platform/fontsize.h"

#include <QRegularExpression>

const QStringList &fontSizeItems()
{
    // Built once on first use and returned by reference, so every caller shares one list in this
    // order.
    static const QStringList sizes = {
        QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("10.5"), QStringLiteral("11"),
        QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),   QStringLiteral("20"),
        QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"), QStringLiteral("28"),   QStringLiteral("36"),
        QStringLiteral("48"), QStringLiteral("72")};
    return sizes;
}

std::optional<double> typedPointSize(const QString &text)
{
    // The whole text must match: optional blanks, one to four digits, then optionally one decimal
    // digit after "." or ","; "10,5" gives 10 + 5/10.0 = 10.5, while "10.55" fails.
    static const QRegularExpression number(QStringLiteral("^\\s*(\\d{1,4})(?:[.,](\\d))?\\s*$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const double points = match.captured(1).toInt() + (match.hasCaptured(2) ? match.captured(2).toInt() / 10.0 : 0.0);
    // "0" and "0,0" match the pattern but give zero points, which is no size.
    if (points <= 0)
        return std::nullopt;
    return points;
}
