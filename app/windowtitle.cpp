/*
 * Builds window captions from a document name and the program's suffix.
 */
#include "app/windowtitle.h"

QString windowTitleFor(const QString &displayName)
{
    return displayName + QStringLiteral("-Velquin");
}

QString untitledWindowTitle()
{
    return windowTitleFor(QStringLiteral("無題"));
}
