#pragma once

#include "platform/filereplace.h"
#include "platform/textencoding.h"

#include <QByteArray>
#include <QString>

// How a file's lines end. A file read remembers it, and saving writes the lines back
// the same way, as it does with the encoding.
enum class LineBreaks {
    CrLf, // CR LF, lone CRs and mixed breaks, and files with no break at all
    Lf    // every break is a LF and there is no CR at all
};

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
};

// The line rules of a document read: lines end at CR or CR LF (a lone LF stays part of
// its line), lines are joined with CR LF, and the last line has no break after it.
QString joinLinesWithCrLf(const QString &raw);

// What reading a file with these bytes gives: the text with its lines joined by CR LF.
// In a file whose breaks are all LF, each LF is a line break. Anything that is not
// text gives empty text.
TextFileContent readTextFromBytes(const QByteArray &bytes);

// The same for bytes read in this encoding; NotText when they do not read and write
// back exactly in it.
TextFileContent readTextFromBytesIn(const QByteArray &bytes, TextEncoding encoding);

// The bytes a write puts in the file: the text, each CR LF turned into a LF for
// LineBreaks::Lf, and one final line break.
EncodedText textFileBytes(const QString &text, TextEncoding encoding, Unencodable policy = Unencodable::Refuse,
                          LineBreaks lineBreaks = LineBreaks::CrLf);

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
                   LineBreaks lineBreaks = LineBreaks::CrLf);
