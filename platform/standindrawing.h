#pragma once

#include "platform/crlfmodel.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QTextCharFormat>

class QTextCursor;
class QTextDocument;

// Drawing model text into the editor's document and reading it back (see standins.h):
// a drawn lone CR or LF and every stand-in carry the model character in their format.

// The format without the mark of a shown character, so what is typed or pasted with it
// reads as itself.
QTextCharFormat unmarkedFormat(QTextCharFormat format);

// Lets the document paint stray-byte stand-ins as their byte in hex in a box; without
// it they take no room. The painter belongs to the document.
void paintStrayBytesIn(QTextDocument &document);

// Inserts the model text at the cursor in this format, each line break as a block break
// and each stand-in marked; returns the breaks drawn.
DrawnBreaks drawModelText(QTextCursor &cursor, QStringView text, const QTextCharFormat &format);

// Marks the stand-ins of the model text drawn from documentStart on again, after a
// format was set over them.
void markDrawnStandIns(QTextDocument &document, int documentStart, QStringView text);

// The model text drawn in the document range [from, to), with the breaks it holds; a
// lone CR and lone LF that now stand together are reported in `joinedPairs` (their
// model positions in the result), to be drawn as one break later.
QString readModelText(const QTextDocument &document, int from, int to, DrawnBreaks *breaks, QList<int> *joinedPairs);
