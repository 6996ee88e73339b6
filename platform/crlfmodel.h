#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <vector>

// The editor's text model against the document that draws it. In the model a line
// break is CR LF (two positions); in the document every line break (CR LF, a lone CR, a
// lone LF) is one block break. So a model position is its document position plus one
// for every CR LF before it, and the blocks ended by a lone CR or LF are all that has to
// be remembered to map between the two.

// Whether a CR LF pair starts at i.
bool isCrLfAt(QStringView text, qsizetype i);

// The position itself, or the one before when it would fall inside a CR LF pair or a
// surrogate pair: a caret or selection end never splits either.
int normalizedPosition(QStringView text, int position);

// End of a piece of at least `size` characters starting at `from`: just after a line
// feed, so a piece never splits a CR LF pair and the next one starts a fresh line. A
// text without a line feed after that point goes whole.
qsizetype pieceEnd(QStringView text, qsizetype from, qsizetype size);

// The block breaks of a stretch of text in document order: how many, and which of them
// (counted from 0) are a lone CR or LF.
struct DrawnBreaks {
    int count = 0;
    QList<int> lone;
};

// The block breaks of the whole document and which of them are lone.
class LoneBreakIndex {
public:
    int breakCount() const { return m_count; }
    int loneCount() const { return int(m_lone.size()); }
    // Lone breaks among the breaks that end blocks 0 .. block - 1.
    int loneBefore(int block) const;
    bool isLone(int block) const;

    // Where a block starts in the model, given where it starts in the document.
    int modelStartOfBlock(int block, int documentPosition) const
    {
        return documentPosition + block - loneBefore(block);
    }

    void assign(const DrawnBreaks &breaks);
    // Breaks drawn after all the present ones.
    void append(const DrawnBreaks &breaks);
    // The `removed` breaks from break `first` on give way to `added`.
    void replace(int first, int removed, const DrawnBreaks &added);

private:
    std::vector<int> m_lone; // numbers of the blocks ended by a lone CR or LF, ascending
    int m_count = 0;
};

// Keeps the model positions of CR LF pairs waiting to be drawn as one break in step
// with an edit that replaced `removed` characters at `at` by `added`; a pair the edit
// touched is dropped.
void shiftPairPositions(QList<int> &pairs, int at, int removed, int added);

// Text going to other programs (the clipboard, a drag) has the platform's line breaks:
// each CR LF pair of the model becomes this break; lone CRs and LFs stay as they are.
QString withPlatformLineBreaks(QStringView text);
// Text coming from other programs: every line break, CR LF, a lone LF or a lone CR,
// becomes CR LF.
QString withCrLfBreaks(QStringView text);
