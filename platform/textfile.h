#pragma once

#include "platform/filereplace.h"
#include "platform/textencoding.h"

#include <QByteArray>
#include <QString>

// How a file's lines end. A file read remembers it, and saving writes the lines back
// the same way, as it does with the encoding.
enum class LineBreaks {
    CrLf, // CR LF, and files with no break at all; lone CRs and LFs of a mixed file stay
    Lf    // every break is a LF and there is no CR at all
};

// The break after the last line of a file read with CR LF breaks, kept so that a mixed
// file comes back as it was. OfStyle: the style's own, also for a file with none.
enum class FinalBreak { OfStyle, Cr, Lf };

enum class ReadOutcome {
    Read,       // the text is the file's (an empty file gives empty text)
    Unreadable, // missing, not a regular file, or an error while reading
    NotText     // NUL characters: a picture, an archive, a program
};

struct TextFileContent {
    QString text;
    TextEncoding encoding = TextEncoding::System;
    LineBreaks lineBreaks = LineBreaks::CrLf;
    ReadOutcome outcome = ReadOutcome::Read;
    FinalBreak finalBreak = FinalBreak::OfStyle;
};

// The line rules of a document read with CR LF breaks: the break after the last line
// (CR LF, a lone CR or a lone LF) goes, and is told in finalBreak; every other character
// stays as it is, lone CRs and LFs included, so a save puts back the same bytes.
QString joinLinesWithCrLf(const QString &raw, FinalBreak *finalBreak = nullptr);

// What reading a file with these bytes gives: the text with its lines joined by CR LF.
// In a file whose breaks are all LF, each LF is a line break. Anything that is not
// text gives empty text.
TextFileContent readTextFromBytes(const QByteArray &bytes);

// The same for bytes read in this encoding; NotText when they do not read and write
// back exactly in it.
TextFileContent readTextFromBytesIn(const QByteArray &bytes, TextEncoding encoding);

// The bytes a write puts in the file: the text, each CR LF and lone CR turned into a LF
// for LineBreaks::Lf, and one final line break (for CrLf, finalBreak says which).
EncodedText textFileBytes(const QString &text, TextEncoding encoding, Unencodable policy = Unencodable::Refuse,
                          LineBreaks lineBreaks = LineBreaks::CrLf, FinalBreak finalBreak = FinalBreak::OfStyle);

// Reads the whole file. Failures give empty text in the system encoding, with the
// outcome saying why. No message is shown.
TextFileContent readTextFileContent(const QString &path);

// The file read in this encoding, as readTextFromBytesIn() reads it.
TextFileContent readTextFileIn(const QString &path, TextEncoding encoding);

// The text alone; empty on any failure.
QString ReadTextFile(const QString &path);

// Replaces the whole file with textFileBytes(), as replaceFileContent() does: never half
// written. Returns false on any failure, and when the text cannot be encoded under Refuse.
bool WriteTextFile(const QString &path, const QString &text, TextEncoding encoding = TextEncoding::System,
                   Unencodable policy = Unencodable::Refuse, FileSync sync = FileSync::Durable,
                   LineBreaks lineBreaks = LineBreaks::CrLf, FinalBreak finalBreak = FinalBreak::OfStyle);
