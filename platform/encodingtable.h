#pragma once

#include "platform/textencoding.h"

#include <array>
#include <string_view>

// How a file is recognised as being in an encoding, in the order detection tries them.
enum class Recognition {
    ByMarkOnly,  // its byte-order mark settles it; without the mark it is never guessed
    Utf8,        // decodes as UTF-8 (after the mark, if the row has one)
    JapaneseTie, // decodes exactly; when several do, the most Japanese-looking reading wins
    Anything     // reads any bytes at all: the last resort
};

// Everything that differs between the encodings documents are kept in. Adding an
// encoding is adding a value to TextEncoding (at the end: settings may keep the number)
// and a row here, in the same place.
struct EncodingRow {
    TextEncoding encoding;
    const char *icuName;       // ICU converter; nullptr: UTF-8, which Qt converts
    std::string_view mark;     // the bytes a file starts with; empty: none
    std::string_view charset;  // the label a page served in it carries; empty: the system's
    std::u16string_view shown; // the name the user reads
    int rtfCodePage;           // what an RTF text without \ansicpg is read in
    Recognition recognition;
    int detectionRank; // lower is tried first
};

inline constexpr std::array<EncodingRow, 7> encodingTable{{
    // clang-format off
    {TextEncoding::System,      nullptr,        "",             "",           u"UTF-8",              65001, Recognition::Utf8,        3},
    {TextEncoding::Utf8WithBom, nullptr,        "\xEF\xBB\xBF", "UTF-8",      u"UTF-8 (BOM付き)",     65001, Recognition::Utf8,        2},
    {TextEncoding::Cp932,       "windows-31j",  "",             "Shift_JIS",  u"Shift_JIS",          932,   Recognition::JapaneseTie, 4},
    {TextEncoding::EucJp,       "EUC-JP",       "",             "EUC-JP",     u"EUC-JP",             51932, Recognition::JapaneseTie, 5},
    {TextEncoding::Utf16LE,     "UTF-16LE",     "\xFF\xFE",     "UTF-16LE",   u"UTF-16 LE (BOM付き)", 65001, Recognition::ByMarkOnly,  0},
    {TextEncoding::Utf16BE,     "UTF-16BE",     "\xFE\xFF",     "UTF-16BE",   u"UTF-16 BE (BOM付き)", 65001, Recognition::ByMarkOnly,  1},
    // ICU gives the five bytes Windows leaves undefined the C1 controls of the same
    // number, both ways, which is what makes every byte string readable.
    {TextEncoding::Windows1252, "windows-1252", "",             "windows-1252", u"Windows-1252 (西欧)", 1252, Recognition::Anything,    6},
    // clang-format on
}};

// The row of an encoding: rows stand in the order of the enumeration.
constexpr const EncodingRow &encodingRow(TextEncoding encoding)
{
    return encodingTable[std::size_t(encoding)];
}

constexpr bool rowsInEnumOrder()
{
    for (std::size_t i = 0; i < encodingTable.size(); ++i) {
        if (std::size_t(encodingTable[i].encoding) != i)
            return false;
    }
    return true;
}
static_assert(rowsInEnumOrder(), "one row per encoding, in the order of TextEncoding");

// The labels a page may name its encoding by, as browsers map them. UTF-16 has none:
// it is settled by its byte-order mark, which beats any label.
struct CharsetLabel {
    std::string_view label; // lower case
    TextEncoding encoding;
};

inline constexpr std::array<CharsetLabel, 17> charsetLabels{{
    // clang-format off
    {"utf-8", TextEncoding::System},       {"utf8", TextEncoding::System},
    {"unicode-1-1-utf-8", TextEncoding::System},
    {"shift_jis", TextEncoding::Cp932},    {"sjis", TextEncoding::Cp932},
    {"windows-31j", TextEncoding::Cp932},  {"x-sjis", TextEncoding::Cp932},
    {"ms_kanji", TextEncoding::Cp932},     {"csshiftjis", TextEncoding::Cp932},
    {"euc-jp", TextEncoding::EucJp},       {"x-euc-jp", TextEncoding::EucJp},
    {"iso-8859-1", TextEncoding::Windows1252}, {"latin1", TextEncoding::Windows1252},
    {"us-ascii", TextEncoding::Windows1252},   {"ascii", TextEncoding::Windows1252},
    {"windows-1252", TextEncoding::Windows1252}, {"cp1252", TextEncoding::Windows1252},
    // clang-format on
}};

// The rows in the order detection tries them.
std::array<const EncodingRow *, encodingTable.size()> rowsInDetectionOrder();
