// What was wrong with a file that did not load, as the user is told it: one line that names the file and
// says why, under the message of the window that tried to open it.
//
// A reader that refuses a file records one of these beside its own result; the XML readers tell an empty
// file, a file that ends before its document does, a file that is no XML at all and a damaged document apart
// from the bytes they could not parse.
#pragma once

#include <QByteArray>
#include <QString>

struct TXmlLoadResult;

enum class TFileProblem {
    None,
    Missing,     // no such file
    Unreadable,  // it could not be opened or read
    Empty,       // no bytes, or nothing but white space
    CutShort,    // it ends before its content does
    NotThisKind, // a file of another kind (another root element, or no XML at all)
    Damaged,     // its content does not read as its kind's
    Checksum,    // its checksum does not match its data
    TooBig,      // larger than a file of its kind can be
    NoValues,    // it reads, but holds no values: none had been read from the device when it was saved
};

// The problem of bytes that the XML layer refused (Result is a failure of parsing exactly these bytes, also
// in place): first XmlStartProblem; then a document whose fault lies where its bytes end (no tag is closed
// after it), or a prolog without an element, is CutShort; anything else is Damaged.
TFileProblem XmlBytesProblem(const QByteArray& Bytes, const TXmlLoadResult& Result);
// What the start of bytes meant to be XML says: nothing but white space is Empty; bytes that do not begin as
// XML (after a byte-order mark and white space, a "<") are NotThisKind; None otherwise.
TFileProblem XmlStartProblem(const QByteArray& Bytes);

// Whether Bytes hold nothing but white space (an empty file).
bool BlankBytes(const QByteArray& Bytes);

// A look at the first bytes of an XML file (Head), which tells a reader some of what is wrong with a file
// before it reads it whole. The root element's name: the first element that starts after a declaration,
// comments and white space; empty when none starts in Head.
QByteArray XmlHeadRootName(const QByteArray& Head);
// The text of the first element named Name in Head ("<Name>text</Name>"), when it stands there whole; a null
// array otherwise. The headers of the program's files come first, and a "<" in a text is escaped, so the first
// such element is the header's.
QByteArray XmlHeadElementText(const QByteArray& Head, const QByteArray& Name);

// The line the user reads: The file "<FileName>" is cut short. For NotThisKind, KindName (a phrase such as
// "an echo data file") says what it is not; without one the line says it is not of the kind expected. A
// TooBig line gives the file's size in the user's formats. None gives an empty text.
QString FileProblemLine(const QString& FileName, TFileProblem Problem, const QString& KindName = QString());
