/*
 * Builds button and menu captions. Any table or user text goes through literalCaption, so an "&"
 * shows itself instead of marking an access key.
 */
#include "tags/palettecaptions.h"

QString fontSizeCaption(int size)
{
    return QStringLiteral("font size=") + QString::number(size);
}

QString headingCaption(int level)
{
    return QStringLiteral("H") + QString::number(level);
}

QString literalCaption(const QString &text)
{
    QString shown = text;
    // Qt shows a doubled ampersand as one literal "&"; "a&b" becomes "a&&b".
    shown.replace(u'&', QStringLiteral("&&"));
    return shown;
}

QString customPairCaption(const QString &opening, const QString &closing)
{
    // A "?" marks where the selection will go; two empty texts give just "?".
    return literalCaption(opening + u'?' + closing);
}
