// Keeping the model text in step with the widget's document: edits the document reports,
// the adapter's own replacements, positions between the two, and CR LF pairs that typing
// brings together.
#include "platform/sourceeditor.h"

#include "platform/standindrawing.h"

#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <utility>

void SourceEditor::ensureSynced() const
{
    // Each CR LF pair is two model characters drawn as one block break; lone breaks and
    // every other character are one each. An edit the document never reported breaks
    // this balance. Mid-way through the adapter's own edits it does not hold yet.
    if (m_programmatic)
        return;
    const QTextDocument *doc = document();
    const qsizetype pairs = m_breaks.breakCount() - m_breaks.loneCount();
    if (doc->blockCount() - 1 == m_breaks.breakCount() && doc->characterCount() - 1 + pairs == m_text.size())
        return;
    auto *self = const_cast<SourceEditor *>(this);
    self->resyncAll(false);
    // Whoever is reading now must not be re-entered; the change is reported afterwards.
    QMetaObject::invokeMethod(self, &SourceEditor::emitChanged, Qt::QueuedConnection);
}

void SourceEditor::onContentsChange(int from, int charsRemoved, int charsAdded)
{
    Q_UNUSED(charsRemoved) // the unchanged text after the change gives the removed extent
    if (m_programmatic)
        return;
    const QTextDocument *doc = document();
    const int documentLength = doc->characterCount() - 1; // without the final block mark
    const int docFrom = qBound(0, from, documentLength);
    const int docTo = qBound(docFrom, from + charsAdded, documentLength);

    // Text before docFrom and after docTo is unchanged, so both ends map through the
    // breaks around them: those before with the block numbers they always had, those
    // after as the last ones of the old document.
    const int firstBreak = doc->findBlock(docFrom).blockNumber();
    const int suffixBreaks = doc->blockCount() - 1 - doc->findBlock(docTo).blockNumber();
    const int oldSuffixStart = m_breaks.breakCount() - suffixBreaks;
    const int loneInSuffix = m_breaks.loneCount() - m_breaks.loneBefore(oldSuffixStart);
    const int modelFrom = m_breaks.modelStartOfBlock(firstBreak, docFrom);
    const int modelTo = int(m_text.size()) - ((documentLength - docTo) + suffixBreaks - loneInSuffix);
    if (oldSuffixStart < firstBreak || modelTo < modelFrom || modelFrom > m_text.size()) {
        resyncAll(true); // a report that does not fit the text
        return;
    }
    DrawnBreaks breaks;
    QList<int> pairs;
    const QString added = readModelText(*doc, docFrom, docTo, &breaks, &pairs);
    if (m_text.mid(modelFrom, modelTo - modelFrom) == added)
        return; // a format change, or a rewrite with the same text
    m_text.replace(modelFrom, modelTo - modelFrom, added);
    if (filling())
        m_editedWhileFilling = true;
    m_breaks.replace(firstBreak, oldSuffixStart - firstBreak, breaks);
    shiftPairPositions(m_pendingPairs, modelFrom, modelTo - modelFrom, int(added.size()));
    for (int p : pairs)
        m_pendingPairs.append(modelFrom + p);
    // A deletion can bring a lone CR and a lone LF together.
    if (isCrLfAt(m_text, modelFrom - 1))
        m_pendingPairs.append(modelFrom - 1);
    const int end = modelFrom + int(added.size());
    if (end > modelFrom && isCrLfAt(m_text, end - 1))
        m_pendingPairs.append(end - 1);
    if (!m_pendingPairs.isEmpty() && !m_joinQueued) {
        // The document cannot be edited from inside its own change notification.
        m_joinQueued = true;
        QTimer::singleShot(0, this, &SourceEditor::joinPendingPairs);
    }
    // Inside a user event the document is still in its own change notification, where
    // any edit a handler lets happen would go unreported; the handlers run once the
    // event is done.
    if (m_userEventDepth > 0)
        m_changePending = true;
    else
        emitChanged();
}

void SourceEditor::resyncAll(bool notify)
{
    DrawnBreaks breaks;
    QList<int> pairs;
    const QString all = readModelText(*document(), 0, document()->characterCount() - 1, &breaks, &pairs);
    m_breaks.assign(breaks);
    m_pendingPairs.clear();
    if (all == m_text)
        return;
    m_text = all;
    if (filling())
        m_editedWhileFilling = true;
    if (notify)
        emitChanged();
}

int SourceEditor::normalized(int modelPosition) const
{
    return normalizedPosition(m_text, modelPosition);
}

int SourceEditor::toDocumentPosition(int modelPosition) const
{
    const int at = normalized(modelPosition);
    const QTextDocument *doc = document();
    // A block starts in the model at its document position plus one for every CR LF
    // before it.
    auto modelStart = [&](int block) {
        return m_breaks.modelStartOfBlock(block, doc->findBlockByNumber(block).position());
    };
    int low = 0;
    int high = doc->blockCount() - 1;
    while (low < high) {
        const int mid = low + (high - low + 1) / 2;
        if (modelStart(mid) <= at)
            low = mid;
        else
            high = mid - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(low);
    return block.position() + qMin(at - modelStart(low), block.length() - 1);
}

int SourceEditor::toModelPosition(int documentPosition) const
{
    const int at = qBound(0, documentPosition, document()->characterCount() - 1);
    const int block = document()->findBlock(at).blockNumber();
    return normalized(m_breaks.modelStartOfBlock(block, at));
}

SourceEditor::Rendered SourceEditor::replaceRange(int modelStart, int modelLength, const QString &text)
{
    const int start = normalized(modelStart);
    const int end =
        normalized(qMax(start, int(qMin<qint64>(qint64(modelStart) + qMax(0, modelLength), m_text.size()))));
    // A lone CR before or a lone LF after may pair with the new text's ends, so they
    // are drawn again with it.
    const int drawStart = start > 0 && m_text.at(start - 1) == u'\r' ? start - 1 : start;
    const int drawEnd = end < m_text.size() && m_text.at(end) == u'\n' ? end + 1 : end;
    Rendered rendered;
    rendered.text = m_text.mid(drawStart, start - drawStart) + text + m_text.mid(end, drawEnd - end);
    rendered.documentStart = toDocumentPosition(drawStart);
    const int documentEnd = toDocumentPosition(drawEnd);
    const int firstBreak = document()->findBlock(rendered.documentStart).blockNumber();
    const int removedBreaks = document()->findBlock(documentEnd).blockNumber() - firstBreak;
    DrawnBreaks breaks;
    {
        QScopedValueRollback guard(m_programmatic, m_programmatic + 1);
        QTextCursor c(document());
        c.setPosition(rendered.documentStart);
        const QTextCharFormat format = unmarkedFormat(c.charFormat()); // reads like typing there
        c.setPosition(documentEnd, QTextCursor::KeepAnchor);
        c.beginEditBlock();
        c.removeSelectedText();
        breaks = drawModelText(c, rendered.text, format);
        c.endEditBlock();
    }
    m_text.replace(start, end - start, text);
    m_breaks.replace(firstBreak, removedBreaks, breaks);
    shiftPairPositions(m_pendingPairs, start, end - start, int(text.size()));
    return rendered;
}

void SourceEditor::joinPendingPairs()
{
    m_joinQueued = false;
    const QList<int> pairs = std::exchange(m_pendingPairs, {});
    const QTextCursor caret = textCursor();
    const int anchor = toModelPosition(caret.anchor());
    const int position = toModelPosition(caret.position());
    bool joined = false;
    QScopedValueRollback guard(m_programmatic, m_programmatic + 1);
    for (int p : pairs) {
        if (!isCrLfAt(m_text, p))
            continue;
        // Still drawn as a lone CR break followed by a lone LF break?
        const int d = toDocumentPosition(p);
        const int block = document()->findBlock(d).blockNumber();
        if (!m_breaks.isLone(block) || !m_breaks.isLone(block + 1) ||
            document()->findBlockByNumber(block + 1).length() != 1)
            continue;
        QTextCursor c(document());
        c.setPosition(d);
        c.setPosition(d + 2, QTextCursor::KeepAnchor);
        const QTextCharFormat format = unmarkedFormat(c.charFormat());
        c.beginEditBlock();
        c.removeSelectedText();
        c.insertBlock(c.blockFormat(), format);
        c.endEditBlock();
        m_breaks.replace(block, 2, DrawnBreaks{1, {}});
        joined = true;
    }
    if (joined)
        setSelectionFromModel(anchor, position);
}
