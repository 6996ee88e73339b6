// Showing a long text a piece at a time: the first piece goes in at once, the rest
// follows from the event loop between paints, and anything that edits or moves beyond
// the part shown first shows the rest.
#include "platform/sourceeditor.h"

#include "platform/standindrawing.h"

#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace {
// Pieces after the first: small enough that each goes in between two paints.
constexpr qsizetype kPiece = 64 * 1024;
} // namespace

void SourceEditor::showNextPiece()
{
    if (!filling())
        return;
    const qsizetype end = pieceEnd(m_full, m_fillFrom, kPiece);
    appendShown(m_fillFrom, end);
    m_fillFrom = end;
    if (end < m_full.size())
        m_fillTimer->start();
    else
        finishFill();
}

void SourceEditor::ensureFilled()
{
    if (!filling())
        return;
    m_fillTimer->stop();
    appendShown(m_fillFrom, m_full.size());
    finishFill();
}

void SourceEditor::finishFill()
{
    if (!m_editedWhileFilling)
        m_text = m_full; // the same text; share it instead of keeping two copies
    m_full.clear();
    m_fillFrom = -1;
    m_editedWhileFilling = false;
}

void SourceEditor::appendShown(qsizetype from, qsizetype to)
{
    // The caret stays where it was, also when it stood at the end of the part shown.
    const QTextCursor caret = textCursor();
    const bool caretAtEnd = caret.atEnd() || caret.anchor() == document()->characterCount() - 1;
    const int anchor = caret.anchor();
    const int position = caret.position();
    DrawnBreaks breaks;
    {
        QScopedValueRollback guard(m_programmatic, m_programmatic + 1);
        QTextCursor c(document());
        c.movePosition(QTextCursor::End);
        c.beginEditBlock();
        breaks = drawModelText(c, QStringView(m_full).sliced(from, to - from), QTextCharFormat());
        c.endEditBlock();
        if (caretAtEnd) {
            QTextCursor restored(document());
            restored.setPosition(anchor);
            restored.setPosition(position, QTextCursor::KeepAnchor);
            setTextCursor(restored);
        }
    }
    m_text.append(m_full, from, to - from);
    m_breaks.append(breaks);
}
