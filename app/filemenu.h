#pragma once

#include "platform/textencoding.h"
#include "platform/textfile.h"

#include <array>

class QAction;
class QMenu;
class QMenuBar;

// The File menu: documents, printing, recent files, another copy, exit.
// Items whose commands are not built yet are created disabled.
struct FileMenu {
    QMenu *mmFile = nullptr;
    QAction *FileNew = nullptr;
    QAction *FileOpen = nullptr;
    QAction *fileSa = nullptr;
    QAction *FileName = nullptr;
    // One checkable item per entry of menuEncodings / menuLineBreaks, in that order.
    QMenu *FileEncoding = nullptr;
    std::array<QAction *, 7> encodingItems{};
    QMenu *FileLineBreaks = nullptr;
    std::array<QAction *, 2> lineBreakItems{};
    // One item per entry of menuEncodings: the file read again in it.
    QMenu *FileReopen = nullptr;
    std::array<QAction *, 7> reopenItems{};
    QMenu *Print = nullptr;
    QAction *PrintText = nullptr;
    QAction *PrintBrowse = nullptr;
    QAction *fileSaikin0 = nullptr; // the separator the recent files follow
    QAction *recentEnd = nullptr;   // the separator after them
    QAction *FileShell = nullptr;
    QAction *FileEnd = nullptr;
};

// The encodings and line breaks the File menu offers, in the order it lists them.
inline constexpr std::array<TextEncoding, 7> menuEncodings{
    TextEncoding::System, TextEncoding::Utf8WithBom, TextEncoding::Utf16LE,    TextEncoding::Utf16BE,
    TextEncoding::Cp932,  TextEncoding::EucJp,       TextEncoding::Windows1252};
inline constexpr std::array<LineBreaks, 2> menuLineBreaks{LineBreaks::CrLf, LineBreaks::Lf};

// Adds the menu at the end of the menu bar.
FileMenu buildFileMenu(QMenuBar *bar);
