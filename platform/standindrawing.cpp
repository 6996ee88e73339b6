#include "platform/standindrawing.h"

#include "platform/fragmentwalk.h"
#include "platform/standins.h"
#include "platform/textencoding.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Custom ids from Qt's user ranges: a format property holding the original character, and the
// object type that StrayByteBoxes paints.
constexpr int kShownCharacter = QTextFormat::UserProperty + 0x5e1;
constexpr int kStrayByteObject = QTextFormat::UserObject + 0x5e1;
// Ranges up to this many characters are read one character at a time, which avoids
// copying a whole (possibly huge) fragment for one keystroke.
constexpr int kSmallRange = 64;

// The object type makes the layout hand a stray byte to the registered handler rather than draw
// its shown glyph.
QTextCharFormat markedFormat(QTextCharFormat format, QChar original)
{
    format.setProperty(kShownCharacter, int(original.unicode()));
    if (shownAs(original) == kStrayByteShown)
        format.setObjectType(kStrayByteObject);
    return format;
}

// Paints a stray byte as its two hex digits in a box, in a smaller font than the text
// around it; the box is as tall as the text's capitals, so lines keep their height.
class StrayByteBoxes : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;

    // The width is two hex digits in the smaller font plus padding on each side, and the height is
    // the text's ascent, so a box never raises its line.
    QSizeF intrinsicSize(QTextDocument *document, int, const QTextFormat &format) override
    {
        const QFontMetricsF text(textFont(document, format));
        const QFontMetricsF digits(digitFont(document, format));
        return {digits.horizontalAdvance(QStringLiteral("DD")) + 2 * padding(text), text.ascent()};
    }

    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int,
                    const QTextFormat &format) override
    {
        const QTextCharFormat charFormat = format.toCharFormat();
        const QChar shown(char16_t(charFormat.intProperty(kShownCharacter)));
        // The byte is written in upper-case hex with at least two digits, so a value of 10 reads
        // "0A".
        const QString hex = QStringLiteral("%1").arg(strayByteOf(shown), 2, 16, QLatin1Char('0')).toUpper();
        const qreal inset = padding(QFontMetricsF(textFont(document, format))) / 2;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QPen pen = painter->pen();
        pen.setWidthF(1);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // The box is inset on the top and the sides only; its bottom stays on the rect's edge.
        painter->drawRect(rect.adjusted(inset, inset, -inset, 0));
        painter->setFont(digitFont(document, format));
        painter->drawText(rect, Qt::AlignCenter, hex);
        painter->restore();
    }

private:
    static QFont textFont(const QTextDocument *document, const QTextFormat &format)
    {
        return format.toCharFormat().font().resolve(document->defaultFont());
    }

    static QFont digitFont(const QTextDocument *document, const QTextFormat &format)
    {
        QFont font = textFont(document, format);
        // A point-sized font is scaled to 70%. A pixel-sized font is scaled with integer
        // arithmetic and kept at least 1 pixel, so 13 px becomes 9 px.
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * 0.7);
        else
            font.setPixelSize(qMax(1, font.pixelSize() * 7 / 10));
        font.setBold(false);
        return font;
    }

    // An eighth of the ascent, at least 2, so an ascent of 24 gives 3.
    static qreal padding(const QFontMetricsF &text) { return qMax<qreal>(2, text.ascent() / 8); }
};

// The model character a drawn character stands for, given its format.
QChar recovered(QChar shown, const QTextCharFormat &format)
{
    // An unmarked character reads as itself.
    if (!format.hasProperty(kShownCharacter))
        return shown;
    const QChar original(char16_t(format.intProperty(kShownCharacter)));
    // The mark counts only while the drawn character is still the shown form of the original, so a
    // different character typed in a marked format reads as itself.
    return shownAs(original) == shown ? original : shown;
}

// Builds the model text from drawn characters, counting breaks as it goes.
class ModelTextReader {
public:
    ModelTextReader(DrawnBreaks *breaks, QList<int> *joinedPairs, qsizetype expected)
        : m_breaks(breaks)
        , m_joinedPairs(joinedPairs)
    {
        m_out.reserve(expected + 16);
    }

    // `format` is the drawn character's format, null where it cannot stand for another.
    void append(QChar shown, const QTextCharFormat *format)
    {
        const QChar c = format ? recovered(shown, *format) : shown;
        // An unmarked block break is a CR LF pair: two model characters but one break, and it is
        // not listed as lone.
        if (c == kBlockBreak && shown == kBlockBreak) {
            m_out += QStringLiteral("\r\n");
            ++m_breaks->count;
            m_lastWasRecoveredCr = false;
            return;
        }
        // A marked break is a lone CR or LF; its break index goes into the lone list.
        if (shown == kBlockBreak)
            m_breaks->lone.append(m_breaks->count++);
        // The CR is the last character written so far: after "a\r", position 1 is recorded.
        if (m_lastWasRecoveredCr && c == u'\n')
            m_joinedPairs->append(int(m_out.size()) - 1);
        m_lastWasRecoveredCr = c == u'\r';
        m_out += c;
    }

    QString take() { return std::move(m_out); }

private:
    DrawnBreaks *m_breaks;
    QList<int> *m_joinedPairs;
    QString m_out;
    bool m_lastWasRecoveredCr = false;
};

} // namespace

QTextCharFormat unmarkedFormat(QTextCharFormat format)
{
    format.clearProperty(kShownCharacter);
    format.clearProperty(QTextFormat::ObjectType);
    return format;
}

void paintStrayBytesIn(QTextDocument &document)
{
    // The handler is parented to the document, so it is deleted with it.
    document.documentLayout()->registerHandler(kStrayByteObject, new StrayByteBoxes(&document));
}

DrawnBreaks drawModelText(QTextCursor &cursor, QStringView text, const QTextCharFormat &format)
{
    DrawnBreaks breaks;
    StandInScanner scanner(text);
    qsizetype plain = 0; // start of the stretch not inserted yet
    for (;;) {
        const qsizetype at = scanner.next(plain, &breaks.count);
        if (at > plain)
            cursor.insertText(drawnPlainStretch(text.mid(plain, at - plain)), format);
        if (at == text.size())
            break;
        const qsizetype run = standInRun(text, at);
        // A run of lone CRs or LFs draws one break per character, and each break's index is
        // recorded as lone.
        if (text[at] == u'\r' || text[at] == u'\n') {
            for (qsizetype k = 0; k < run; ++k)
                breaks.lone.append(breaks.count++);
        }
        // The run is drawn as that many copies of the shown character, all in one marked format.
        cursor.insertText(QString(run, shownAs(text[at])), markedFormat(format, text[at]));
        plain = at + run;
    }
    return breaks;
}

void markDrawnStandIns(QTextDocument &document, int documentStart, QStringView text)
{
    QTextCursor c(&document);
    c.beginEditBlock();
    StandInScanner scanner(text);
    int position = documentStart; // where text[i] is drawn
    qsizetype i = 0;
    for (;;) {
        int pairs = 0;
        const qsizetype at = scanner.next(i, &pairs);
        if (at == text.size())
            break;
        // Each plain character draws as one, but each CR LF pair draws as a single break. For
        // example, five characters with one pair advance the position by 4.
        position += int(at - i) - pairs;
        const qsizetype run = standInRun(text, at);
        c.setPosition(position);
        c.setPosition(position + int(run), QTextCursor::KeepAnchor);
        c.mergeCharFormat(markedFormat(QTextCharFormat(), text[at]));
        position += int(run);
        i = at + run;
    }
    c.endEditBlock();
}

QString readModelText(const QTextDocument &document, int from, int to, DrawnBreaks *breaks, QList<int> *joinedPairs)
{
    ModelTextReader reader(breaks, joinedPairs, to - from);
    // Short ranges are read one character at a time.
    if (to - from <= kSmallRange) {
        QTextCursor c(const_cast<QTextDocument *>(&document));
        for (int p = from; p < to; ++p) {
            const QChar shown = document.characterAt(p);
            if (!mayStandIn(shown)) {
                reader.append(shown, nullptr);
            } else if (shown == kBlockBreak) {
                // A block's character format is that of the break before it.
                const QTextCharFormat format = document.findBlock(p + 1).charFormat();
                reader.append(shown, &format);
            } else {
                // A collapsed cursor reports the format before it, so one character is selected to
                // get that character's own format.
                c.setPosition(p);
                c.setPosition(p + 1, QTextCursor::KeepAnchor);
                const QTextCharFormat format = c.charFormat();
                reader.append(shown, &format);
            }
        }
        return reader.take();
    }
    // Longer ranges are walked fragment by fragment, so each format is read once per fragment.
    // Block breaks come through the second callback and use the next block's format, as in the
    // per-character branch above.
    forEachFragment(
        document, from, to,
        [&](const QTextFragment &fragment, int a, int b) {
            const QString text = fragment.text();
            const QTextCharFormat format = fragment.charFormat();
            for (int p = a; p < b; ++p)
                reader.append(text[p - fragment.position()], &format);
        },
        [&](const QTextBlock &block) {
            const QTextCharFormat format = block.next().charFormat();
            reader.append(kBlockBreak, &format);
        });
    return reader.take();
}

#include "standindrawing.moc"
