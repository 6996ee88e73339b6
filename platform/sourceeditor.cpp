#include "platform/sourceeditor.h"

#include "platform/fragmentwalk.h"
#include "platform/standindrawing.h"
#include "platform/textencoding.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>

#include <climits>
#include <utility>

// The text is drawn as standins.h says: every line break one block break, every other
// character one document character, marked where it stands for another, so an edit that
// Qt reports over more text than it touched still reads back exactly. Line breaks are all
// block breaks so that a file with LF line ends is still laid out line by line.

namespace {

// Texts up to this length are shown at once; longer ones start with a first piece
// that fills any screen and go on in pieces the event loop interleaves with painting.
constexpr qsizetype kWholeAtOnce = 256 * 1024;
constexpr qsizetype kFirstPiece = 32 * 1024;

QColor fromModelColor(int color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace

SourceEditor::SourceEditor(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setUndoRedoEnabled(false);
    // The program shows its own Edit menu on a right click.
    setContextMenuPolicy(Qt::NoContextMenu);
    paintStrayBytesIn(*document());
    connect(document(), &QTextDocument::contentsChange, this, &SourceEditor::onContentsChange);
    m_fillTimer = new QTimer(this);
    m_fillTimer->setSingleShot(true);
    m_fillTimer->setInterval(0);
    connect(m_fillTimer, &QTimer::timeout, this, &SourceEditor::showNextPiece);
}

QString SourceEditor::text() const
{
    return sharedText().toString();
}

SharedText SourceEditor::sharedText() const
{
    ensureSynced();
    if (!filling())
        return m_text;
    if (!m_editedWhileFilling)
        return SharedText(m_full);
    SharedText whole = m_text;
    whole.append(m_full, m_fillFrom, m_full.size() - m_fillFrom);
    return whole;
}

void SourceEditor::setText(const QString &text)
{
    m_fillTimer->stop();
    m_full.clear();
    m_fillFrom = -1;
    m_editedWhileFilling = false;
    const qsizetype shown = text.size() <= kWholeAtOnce ? text.size() : pieceEnd(text, 0, kFirstPiece);
    DrawnBreaks breaks;
    {
        QScopedValueRollback guard(m_programmatic, m_programmatic + 1);
        // A collapsed caret with a plain format first: the emptied document keeps the
        // caret's format for what is typed next.
        setTextCursor(QTextCursor(document()));
        setCurrentCharFormat(QTextCharFormat());
        setPlainText(QString()); // resets the widget's own state
        QTextCursor c(document());
        c.beginEditBlock();
        breaks = drawModelText(c, QStringView(text).first(shown), QTextCharFormat());
        c.endEditBlock();
        setTextCursor(QTextCursor(document()));
    }
    if (shown == text.size()) {
        m_text = text;
    } else {
        m_text = SharedText();
        m_text.append(text, 0, shown);
        m_full = text;
        m_fillFrom = shown;
        m_fillTimer->start();
    }
    m_breaks.assign(breaks);
    m_pendingPairs.clear();
    emitChanged();
}

int SourceEditor::selStart() const
{
    ensureSynced();
    return toModelPosition(textCursor().selectionStart());
}

void SourceEditor::setSelStart(int start)
{
    ensureFilled();
    const int at = normalized(start);
    setSelectionFromModel(at, at);
}

int SourceEditor::selLength() const
{
    ensureSynced();
    const QTextCursor c = textCursor();
    return toModelPosition(c.selectionEnd()) - toModelPosition(c.selectionStart());
}

void SourceEditor::setSelLength(int length)
{
    ensureFilled();
    const int start = selStart();
    const qint64 end = qBound<qint64>(start, qint64(start) + qMax(0, length), m_text.size());
    setSelectionFromModel(start, normalized(int(end)));
}

QString SourceEditor::selText() const
{
    return m_text.mid(selStart(), selLength());
}

void SourceEditor::setSelText(const QString &text)
{
    ensureFilled();
    const int start = selStart();
    // Replacing a selection by the same text changes nothing: no change is reported, so
    // no empty undo step is taken.
    if (selText() == text) {
        setSelStart(start + int(text.size()));
        return;
    }
    replaceRange(start, selLength(), text);
    setSelStart(start + int(text.size()));
    emitChanged();
}

void SourceEditor::setSelRichText(const QList<RichTextRun> &runs)
{
    ensureFilled();
    QString all;
    for (const RichTextRun &run : runs)
        all += run.text;
    const int start = selStart();
    const Rendered rendered = replaceRange(start, selLength(), all);
    {
        QScopedValueRollback guard(m_programmatic, m_programmatic + 1);
        QTextCursor c(document());
        c.beginEditBlock();
        int offset = start;
        for (const RichTextRun &run : runs) {
            const int end = offset + int(run.text.size());
            QTextCharFormat format;
            format.setForeground(fromModelColor(run.color));
            format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            format.setFontItalic(run.italic);
            format.setFontUnderline(run.underline);
            if (run.pointSize > 0)
                format.setFontPointSize(run.pointSize);
            c.setPosition(toDocumentPosition(offset));
            c.setPosition(toDocumentPosition(end), QTextCursor::KeepAnchor);
            c.setCharFormat(format);
            offset = end;
        }
        // The run formats replaced the marks of any stand-ins among them.
        markDrawnStandIns(*document(), rendered.documentStart, rendered.text);
        c.endEditBlock();
    }
    setSelStart(start + int(all.size()));
    emitChanged();
}

void SourceEditor::setSelColor(int color)
{
    QTextCharFormat format;
    format.setForeground(fromModelColor(color));
    mergeSelectionFormat(format);
}

void SourceEditor::setSelBold(bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    mergeSelectionFormat(format);
}

void SourceEditor::setSelItalic(bool italic)
{
    QTextCharFormat format;
    format.setFontItalic(italic);
    mergeSelectionFormat(format);
}

void SourceEditor::setSelUnderline(bool underline)
{
    QTextCharFormat format;
    format.setFontUnderline(underline);
    mergeSelectionFormat(format);
}

void SourceEditor::setSelFontSize(double points)
{
    if (points > 0) {
        QTextCharFormat format;
        format.setFontPointSize(points);
        mergeSelectionFormat(format);
        return;
    }
    // No size: back to the control's own size, which a merge cannot express.
    const QTextCursor selection = textCursor();
    if (!selection.hasSelection())
        return;
    QScopedValueRollback guard(m_programmatic, m_programmatic + 1);
    const int from = selection.selectionStart();
    const int to = selection.selectionEnd();
    QTextCursor c(document());
    c.beginEditBlock();
    forEachFragment(*document(), from, to, [&c](const QTextFragment &fragment, int a, int b) {
        QTextCharFormat format = fragment.charFormat();
        format.clearProperty(QTextFormat::FontPointSize);
        c.setPosition(a);
        c.setPosition(b, QTextCursor::KeepAnchor);
        c.setCharFormat(format);
    });
    c.endEditBlock();
}

void SourceEditor::mergeFormatOverRanges(const QList<std::pair<int, int>> &modelRanges, const QTextCharFormat &format)
{
    ensureFilled();
    ensureSynced();
    QScopedValueRollback guard(m_programmatic, m_programmatic + 1);
    QTextDocument *doc = document();
    // Walks the blocks along with the ranges: one binary search per position would cost
    // far more than the merge itself on a page with a million tags.
    QTextBlock block = doc->begin();
    int blockNumber = 0;
    int blockModelStart = 0;
    QTextBlock next = block.next();
    int nextModelStart = next.isValid() ? m_breaks.modelStartOfBlock(1, next.position()) : INT_MAX;
    const auto toDocument = [&](int modelPosition) {
        const int at = normalized(modelPosition);
        if (at < blockModelStart) {
            block = doc->begin();
            blockNumber = 0;
            blockModelStart = 0;
            next = block.next();
            nextModelStart = next.isValid() ? m_breaks.modelStartOfBlock(1, next.position()) : INT_MAX;
        }
        while (nextModelStart <= at) {
            block = next;
            ++blockNumber;
            blockModelStart = nextModelStart;
            next = block.next();
            nextModelStart = next.isValid() ? m_breaks.modelStartOfBlock(blockNumber + 1, next.position()) : INT_MAX;
        }
        return block.position() + qMin(at - blockModelStart, block.length() - 1);
    };
    QTextCursor c(doc);
    c.beginEditBlock();
    // Ranges that touch are merged as one: every range end splits the document's format
    // runs, the costly part.
    const auto merge = [&](qint64 start, qint64 end) {
        const int from = toDocument(int(qMax<qint64>(0, start)));
        const int to = toDocument(int(qMin<qint64>(end, m_text.size())));
        if (from >= to)
            return;
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        c.mergeCharFormat(format);
    };
    qint64 pendingStart = 0;
    qint64 pendingEnd = -1;
    for (const auto &[start, length] : modelRanges) {
        if (length <= 0)
            continue;
        if (start == pendingEnd) {
            pendingEnd += length;
            continue;
        }
        if (pendingEnd >= 0)
            merge(pendingStart, pendingEnd);
        pendingStart = start;
        pendingEnd = qint64(start) + length;
    }
    if (pendingEnd >= 0)
        merge(pendingStart, pendingEnd);
    c.endEditBlock();
}

void SourceEditor::setControlFontSize(double points)
{
    if (points <= 0)
        return;
    QScopedValueRollback guard(m_programmatic, m_programmatic + 1);
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void SourceEditor::setControlFontBold(bool bold)
{
    QScopedValueRollback guard(m_programmatic, m_programmatic + 1);
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void SourceEditor::moveToCharacter(QChar character, bool forward)
{
    ensureFilled();
    const int start = selStart();
    if (forward) {
        const qsizetype found = m_text.indexOf(character, start + selLength());
        setSelStart(found < 0 ? int(m_text.size()) : int(found));
    } else {
        const qsizetype found = start > 0 ? m_text.lastIndexOf(character, start - 1) : -1;
        setSelStart(found < 0 ? 0 : int(found) + 1);
    }
}

void SourceEditor::printSelection(QPrinter *printer) const
{
    QTextDocument page;
    page.setDefaultFont(font());
    paintStrayBytesIn(page);
    QTextCursor(&page).insertFragment(textCursor().selection());
    // Laid out for the printer's page, so the print has only the selection on it
    // (an unpaginated document would get page numbers added).
    page.documentLayout()->setPaintDevice(printer);
    page.setPageSize(printer->pageRect(QPrinter::DevicePixel).size());
    page.print(printer);
}

bool SourceEditor::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
        ensureFilled(); // the user edits, selects or moves as in the whole text
        break;
    default:
        break;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // The program's own history and Edit menu take these keys; Ctrl+V stays the
        // widget's plain paste.
        const auto *key = static_cast<QKeyEvent *>(event);
        for (const QKeySequence::StandardKey menuKey :
             {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Copy, QKeySequence::SelectAll,
              QKeySequence::Delete}) {
            if (key->matches(menuKey)) {
                event->ignore();
                return false;
            }
        }
    }
    if (event->type() == QEvent::KeyPress && m_keyPressHandler && m_keyPressHandler(*static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    bool handled = false;
    {
        QScopedValueRollback depth(m_userEventDepth, m_userEventDepth + 1);
        handled = QPlainTextEdit::event(event);
    }
    flushChange();
    return handled;
}

bool SourceEditor::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && m_mousePressHandler &&
        m_mousePressHandler(*static_cast<QMouseEvent *>(event))) {
        event->accept();
        return true;
    }
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::ContextMenu:
        ensureFilled();
        break;
    default:
        break;
    }
    bool handled = false;
    {
        QScopedValueRollback depth(m_userEventDepth, m_userEventDepth + 1);
        handled = QPlainTextEdit::viewportEvent(event);
    }
    flushChange();
    return handled;
}

void SourceEditor::flushChange()
{
    if (m_userEventDepth == 0 && m_changePending)
        emitChanged();
}

void SourceEditor::emitChanged()
{
    m_changePending = true;
    // A change made while the handlers run (they may let events through) is reported
    // after they return, never into the middle of them.
    if (m_emitting)
        return;
    QScopedValueRollback emitting(m_emitting, true);
    while (std::exchange(m_changePending, false))
        Q_EMIT changed();
}

void SourceEditor::keyPressEvent(QKeyEvent *event)
{
    // Where Tab is typed, Ctrl+Tab and Ctrl+Shift+Tab still leave the box.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && modifiers == Qt::ControlModifier) {
        QWidget::focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        event->accept();
        return;
    }
    // Shift+Return too: a line separator inside the block would be a line break the
    // model has no CR LF for.
    if (!isReadOnly() &&
        (event->matches(QKeySequence::InsertParagraphSeparator) || event->matches(QKeySequence::InsertLineSeparator))) {
        insertLineBreak();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

QMimeData *SourceEditor::createMimeDataFromSelection() const
{
    // The document's own plain text would turn stand-ins and no-break spaces into
    // other characters; other programs get the platform's line breaks.
    auto *mime = new QMimeData;
    mime->setText(withPlatformLineBreaks(selText()));
    return mime;
}

void SourceEditor::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // Stray bytes have to be drawn as stand-ins, and read back from the document like
    // anything typed; every line break still becomes CR LF.
    if (holdsStrayBytes(source->text())) {
        QTextCursor c = textCursor();
        const QTextCharFormat format = unmarkedFormat(c.charFormat());
        c.beginEditBlock();
        c.removeSelectedText();
        drawModelText(c, withCrLfBreaks(source->text()), format);
        c.endEditBlock();
        setTextCursor(c);
        ensureCursorVisible();
        return;
    }
    // Inserted like typing, but in a format without marks, so that every line break of
    // the pasted text reads as CR LF whatever stood next to the caret.
    QTextCursor c = textCursor();
    c.insertText(source->text(), unmarkedFormat(c.charFormat()));
    setTextCursor(c);
    ensureCursorVisible();
}

void SourceEditor::insertLineBreak()
{
    QTextCursor c = textCursor();
    c.insertBlock(c.blockFormat(), unmarkedFormat(c.charFormat()));
    setTextCursor(c);
    ensureCursorVisible();
}

void SourceEditor::setSelectionFromModel(int anchor, int position)
{
    QTextCursor c = textCursor();
    c.setPosition(toDocumentPosition(anchor));
    c.setPosition(toDocumentPosition(position), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void SourceEditor::mergeSelectionFormat(const QTextCharFormat &format)
{
    QTextCursor c = textCursor();
    if (!c.hasSelection())
        return;
    QScopedValueRollback guard(m_programmatic, m_programmatic + 1);
    c.mergeCharFormat(format);
}
