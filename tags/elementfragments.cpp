/*
 * Builds the HTML text that the element buttons insert. Each function joins fixed markup, its
 * arguments and, for wrapping tags, the current selection. Nothing is escaped: names, captions and
 * selections go in exactly as given. Values passed through quoted() get double quotes, while the
 * textarea rows and columns and the text field size are written bare.
 */
#include "tags/elementfragments.h"

namespace {

// The value between double quotes.
QString quoted(const QString &value)
{
    // Only surrounds the value; an empty value gives two adjacent quotes.
    return u'"' + value + u'"';
}

} // namespace

QString fontSizeFragment(int size, const QString &selection)
{
    // Example: size 3 with selection "abc" gives <font size="3">abc</font>.
    return QStringLiteral("<font size=") + quoted(QString::number(size)) + u'>' + selection + QStringLiteral("</font>");
}

QString headingFragment(int level, const QString &selection)
{
    const QString n = QString::number(level);
    // The same number goes into both tags, so level 2 gives <h2>…</h2>; the level is not
    // range-checked here.
    return QStringLiteral("<h") + n + u'>' + selection + QStringLiteral("</h") + n + u'>';
}

QString paragraphFragment(const std::optional<QString> &alignItem, const QString &selection)
{
    // An absent item, or the "指定なし" entry that heads List1 in the palette, gives a bare <p>; any
    // other item, such as "center", becomes <p align="center">.
    if (alignItem && *alignItem != QStringLiteral("指定なし"))
        return QStringLiteral("<p align=") + quoted(*alignItem) + u'>' + selection + QStringLiteral("</p>");
    return QStringLiteral("<p>") + selection + QStringLiteral("</p>");
}

QString clearFragment(const QString &clearItem)
{
    return QStringLiteral("<br clear=") + quoted(clearItem) + u'>';
}

QString documentSkeletonFragment()
{
    // The lines are joined with CRLF, and the title and body are left empty.
    return QStringLiteral("<html>\r\n<head>\r\n<title></title>\r\n</head>\r\n<body>\r\n</body>\r\n</html>");
}

QString anchorNameFragment(const QString &name, const QString &selection)
{
    return QStringLiteral("<a name=") + quoted(name) + u'>' + selection + QStringLiteral("</a>");
}

QString formFragment(const QString &address, const QString &selection)
{
    // The "mailto:" prefix goes inside the quotes, so the address "x" becomes action="mailto:x".
    return QStringLiteral("<form method=post action=") + quoted(QStringLiteral("mailto:") + address) + u'>' +
           selection + QStringLiteral("</form>");
}

QString checkBoxFragment(const QString &name)
{
    return QStringLiteral("<input type=Checkbox name=") + quoted(name) + u'>';
}

QString radioButtonFragment(const QString &name, const QString &value)
{
    // Ends with " > ", spaces included, unlike the checkbox and submit fragments.
    return QStringLiteral("<input type=Radio name=") + quoted(name) + QStringLiteral(" value=") + quoted(value) +
           QStringLiteral(" > ");
}

QString submitFragment(const QString &caption)
{
    return QStringLiteral("<input type=Submit value=") + quoted(caption) + u'>';
}

QString resetFragment(const QString &caption)
{
    return QStringLiteral("<input type=Reset value=") + quoted(caption) + u'>';
}

QString textAreaFragment(const QString &name, const QString &rows, const QString &columns, const QString &selection)
{
    // The rows and columns strings are inserted verbatim without quotes, in whatever form the
    // caller passes them.
    return QStringLiteral("<textarea name=") + quoted(name) + QStringLiteral(" rows=") + rows +
           QStringLiteral(" cols=") + columns + QStringLiteral(" > ") + selection + QStringLiteral("</textarea>");
}

QString selectFragment(const QString &name)
{
    return QStringLiteral("<select name=") + quoted(name) + u'>';
}

QString optionFragment(const QString &item)
{
    return QStringLiteral("<option=") + quoted(item) + u'>';
}

QString textFieldFragment(const QString &name, const QString &size)
{
    return QStringLiteral("<input name=") + quoted(name) + QStringLiteral(" size=") + size + QStringLiteral(" > ");
}
