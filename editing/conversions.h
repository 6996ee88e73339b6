#pragma once

// The conversions of the Edit menu's 変換 submenu, as pure functions on the selected text.
// Every one keeps NUL, lone LF and lone CR as they are; only LineBreaksToBr adds text
// before the breaks.
#include <QString>
#include <QStringView>

// Replaces, left to right, every occurrence of find (never empty) by replacement. With an
// end marker, a span from an occurrence of find through the first end marker at or after
// that occurrence is replaced instead, and the work stops where either is missing. The
// scan goes on after each replacement, so text a replacement brings in is never replaced.
QString ReplaceAll(QStringView source, QStringView find, QStringView replacement, QStringView endMarker);

// The case conversions change cased letters only (full-width ones too), one code point to
// one and without a locale: ß and ﬁ stay, ı becomes I and İ becomes i.
enum class TextConversion {
    LowerToUpper,
    UpperToLower,
    HalfToFullWidth,    // ICU's Halfwidth-Fullwidth: ｶﾞ → ガ, space → U+3000, ~ → ～, \ → ＼, ¥ → ￥
    FullToHalfWidth,    // ICU's Fullwidth-Halfwidth: the same pairs the other way
    HiraganaToKatakana, // ぁ–ゖ and ゝゞ only; half-width katakana stay
    KatakanaToHiragana, // ァ–ヶ and ヽヾ only; ヷ–ヺ, ー and ・ stay
    RemoveTags,         // everything from a "<" through the next ">"
    LineBreaksToBr,     // "<br>" before every CR LF, lone LF and lone CR
};

// The text after the conversion. The case and kana conversions keep the length, so
// positions in the text stay where they were.
QString convertText(TextConversion conversion, QStringView text);
