#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <array>

// What the editor's document draws for each model character. Every character is drawn
// as itself except a few the document cannot hold as they are: a lone CR or LF is a
// block break, and NUL, U+2029 and the two frame marks U+FDD0/U+FDD1 get a stand-in.
// A stray byte (a lone U+DC80..U+DCFF, see textencoding.h) is drawn as an object
// character, which the editor paints as the byte in hex in a box: one character, one
// position, like every other stand-in.
// A drawn stand-in carries the character it shows in its format (see standindrawing.h),
// so the exact text can always be read back.

constexpr QChar kBlockBreak = QChar::ParagraphSeparator;
constexpr QChar kStrayByteShown = QChar::ObjectReplacementCharacter;

// The drawn character of a model character.
QChar shownAs(QChar c);

// A drawn character that may stand for another, so its format must be asked.
bool mayStandIn(QChar drawn);

// Drawn form of a stretch with no marked characters: only its CR LF pairs change.
QString drawnPlainStretch(QStringView text);

// Length of the run of the same marked character starting at `at` (a CR LF pair ends it).
qsizetype standInRun(QStringView text, qsizetype at);

// Finds the characters drawn with a mark (lone CR, lone LF and the stand-ins) with one
// search per kind of character, so whole texts are scanned at the library's speed.
class StandInScanner {
public:
    explicit StandInScanner(QStringView text);

    // The next marked character at or after `from`, or the text's size; `pairs` counts
    // the CR LF pairs passed on the way.
    qsizetype next(qsizetype from, int *pairs = nullptr);

private:
    static constexpr std::array<char16_t, 6> kSpecial{u'\0', u'\r', u'\n', 0x2029, 0xFDD0, 0xFDD1};

    qsizetype nextSpecial(qsizetype from);

    QStringView m_text;
    std::array<qsizetype, kSpecial.size()> m_next;
    qsizetype m_nextStray = -1;
};
