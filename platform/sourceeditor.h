#pragma once

#include "platform/crlfmodel.h"
#include "platform/richtextrun.h"
#include "platform/sharedtext.h"

#include <QList>
#include <QPlainTextEdit>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QKeyEvent;
class QMimeData;
class QMouseEvent;
class QPrinter;
class QTextCharFormat;
class QTextCursor;
class QTimer;

// The source editor presents its text as the document model: line breaks are CR LF,
// positions count CR LF as two characters, and every text set reads back identical
// (lone LF, lone CR, NUL and characters outside the BMP included). The widget shows
// every line break (CR LF, lone CR, lone LF) as one block break; the exact text is
// kept beside the widget's document.
class SourceEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit SourceEditor(QWidget *parent = nullptr);

    // Whole text. Setting it replaces everything, caret at 0, nothing selected.
    QString text() const;
    void setText(const QString &text);
    void setText(const SharedText &text) { setText(text.toString()); }
    // The same text as held: what keeps it past the next key (the undo history, the
    // preview, the writer) takes this, which shares it instead of copying it.
    SharedText sharedText() const;

    // Selection in model positions. Setting the start collapses the selection; a length
    // past the end stops at the end; a selection never splits a CR LF pair.
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);

    QString selText() const;              // "" with no selection
    void setSelText(const QString &text); // caret after the new text, length 0

    void setSelRichText(const QList<RichTextRun> &runs); // replaces the selection, formats kept

    // Display attributes of the selection; they never change the text.
    void setSelColor(int color);
    void setSelBold(bool bold);
    void setSelItalic(bool italic);
    void setSelUnderline(bool underline);
    void setSelFontSize(double points);

    // Merges the format into each model range [start, length) in one edit, the whole
    // text shown first: the selection stays, no change is reported (the text is the
    // same) and the widget repaints once. A merge keeps the marks of stand-ins.
    // Ranges in ascending order are mapped in one sweep.
    void mergeFormatOverRanges(const QList<std::pair<int, int>> &modelRanges, const QTextCharFormat &format);

    // Whole-control font.
    void setControlFontSize(double points);
    void setControlFontBold(bool bold);

    // Caret just before the next such character (forward) or just after the previous one
    // (backward); with none, at the end or the start of the text.
    void moveToCharacter(QChar character, bool forward);

    // Prints the selection with its formatting.
    void printSelection(QPrinter *printer) const;

    // Called with every key press and mouse button press before the editor's own
    // handling; returning true consumes the event.
    void setKeyPressHandler(std::function<bool(const QKeyEvent &)> handler) { m_keyPressHandler = std::move(handler); }
    void setMousePressHandler(std::function<bool(const QMouseEvent &)> handler)
    {
        m_mousePressHandler = std::move(handler);
    }

Q_SIGNALS:
    // Raised once for every change of the text, typed or programmatic.
    void changed();

private:
    // The widget's own handling, adjusted to the model: Return and Shift+Return insert
    // a CR LF, the undo/redo keys are left to the program's own history, a copy carries
    // the exact text and a paste inserts CR LF line breaks.
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;

    // Where a replacement was drawn: the document position and the exact text shown
    // there (it may include a lone CR or LF on either side of the replaced range).
    struct Rendered {
        int documentStart = 0;
        QString text;
    };
    void onContentsChange(int from, int charsRemoved, int charsAdded);
    int toDocumentPosition(int modelPosition) const;
    int toModelPosition(int documentPosition) const;
    int normalized(int modelPosition) const;
    Rendered replaceRange(int modelStart, int modelLength, const QString &text);
    void resyncAll(bool notify);
    void emitChanged();
    void flushChange();
    void ensureSynced() const;
    void insertLineBreak();
    void setSelectionFromModel(int anchor, int position);
    void mergeSelectionFormat(const QTextCharFormat &format);
    void joinPendingPairs();
    // A long text is shown a piece at a time from the event loop, so that it appears at
    // once; anything that edits or moves beyond the shown part first shows the rest.
    bool filling() const { return m_fillFrom >= 0; }
    void showNextPiece();
    void ensureFilled();
    void finishFill();
    void appendShown(qsizetype from, qsizetype to);

    SharedText m_text;                 // the exact text, or while filling the part shown so far
    QString m_full;                    // while filling: the whole text as it was set
    qsizetype m_fillFrom = -1;         // while filling: where the part not shown yet starts in m_full
    bool m_editedWhileFilling = false; // m_text is no longer the start of m_full
    QTimer *m_fillTimer = nullptr;
    int m_programmatic = 0;       // >0 while the adapter itself edits the widget's document
    int m_userEventDepth = 0;     // >0 while the widget handles an event (typing, a drop, ...)
    bool m_changePending = false; // a change not reported yet
    bool m_emitting = false;      // the change handlers are running
    std::function<bool(const QKeyEvent &)> m_keyPressHandler;
    std::function<bool(const QMouseEvent &)> m_mousePressHandler;
    // Every line break is a block break; which of them are a lone CR or LF (one model
    // character instead of two), as last synchronised.
    LoneBreakIndex m_breaks;
    // CR LF pairs that typing brought together while they are still drawn as two block
    // breaks; they are joined into one once the edit has finished.
    QList<int> m_pendingPairs;
    bool m_joinQueued = false;
};
