#include "foundation/FileProblems.h"

#include "platform/XmlDoc.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace {

QString Tr(const char* Text)
{
    return QCoreApplication::translate("FileProblems", Text);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The first byte that is neither white space nor part of a UTF-8 byte-order mark; -1 when there is none.
qsizetype FirstContent(const QByteArray& Bytes)
{
    qsizetype i = Bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < Bytes.size() && IsBlank(Bytes.at(i)))
        ++i;
    return i < Bytes.size() ? i : -1;
}

// The first byte of an element's name: a letter, "_" or ":" (or any byte of a UTF-8 sequence).
bool NameStart(char Byte)
{
    const auto c = static_cast<unsigned char>(Byte);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

bool HasElementStart(const QByteArray& Bytes)
{
    for (qsizetype i = Bytes.indexOf('<'); i >= 0 && i + 1 < Bytes.size(); i = Bytes.indexOf('<', i + 1))
        if (NameStart(Bytes.at(i + 1)))
            return true;
    return false;
}

} // namespace

bool BlankBytes(const QByteArray& Bytes)
{
    return FirstContent(Bytes) < 0;
}

QByteArray XmlHeadRootName(const QByteArray& Head)
{
    for (qsizetype i = Head.indexOf('<'); i >= 0 && i + 1 < Head.size(); i = Head.indexOf('<', i + 1)) {
        const char next = Head.at(i + 1);
        if (next == '?' || next == '!') {
            // A declaration, a comment or a DOCTYPE: the root comes after its end.
            const qsizetype end =
                Head.mid(i, 4) == "<!--" ? Head.indexOf("-->", i + 4) : Head.indexOf('>', i + 2);
            if (end < 0)
                return {};
            i = end;
            continue;
        }
        if (!NameStart(next))
            return {};
        qsizetype end = i + 1;
        while (end < Head.size() && !IsBlank(Head.at(end)) && Head.at(end) != '>' && Head.at(end) != '/')
            ++end;
        // A name cut by the end of the head is not known.
        return end < Head.size() ? Head.mid(i + 1, end - i - 1) : QByteArray();
    }
    return {};
}

QByteArray XmlHeadElementText(const QByteArray& Head, const QByteArray& Name)
{
    const QByteArray open = '<' + Name + '>';
    const qsizetype start = Head.indexOf(open);
    if (start < 0)
        return {};
    const qsizetype from = start + open.size();
    const qsizetype end = Head.indexOf("</" + Name + '>', from);
    if (end < 0)
        return {};
    const QByteArray text = Head.mid(from, end - from);
    return text.isNull() ? QByteArray("") : text;
}

TFileProblem XmlStartProblem(const QByteArray& Bytes)
{
    const qsizetype first = FirstContent(Bytes);
    if (first < 0)
        return TFileProblem::Empty;
    return Bytes.at(first) != '<' ? TFileProblem::NotThisKind : TFileProblem::None;
}

TFileProblem XmlBytesProblem(const QByteArray& Bytes, const TXmlLoadResult& Result)
{
    if (Result.Ok)
        return TFileProblem::None;
    if (const TFileProblem start = XmlStartProblem(Bytes); start != TFileProblem::None)
        return start;
    if (Result.Offset < 0)
        // Nothing where a position could be named: a prolog that no element follows was cut before it.
        return HasElementStart(Bytes) ? TFileProblem::Damaged : TFileProblem::CutShort;
    // A fault in the middle of a document has the rest of the document after it, tags closed included; the
    // fault of a file cut short lies in its last construct, which no ">" closes.
    return Bytes.indexOf('>', Result.Offset + 1) < 0 ? TFileProblem::CutShort : TFileProblem::Damaged;
}

QString FileProblemLine(const QString& FileName, TFileProblem Problem, const QString& KindName)
{
    switch (Problem) {
    case TFileProblem::None: return QString();
    case TFileProblem::Missing: return Tr(QT_TRANSLATE_NOOP("FileProblems", "The file \"%1\" does not exist.")).arg(FileName);
    case TFileProblem::Unreadable: return Tr(QT_TRANSLATE_NOOP("FileProblems", "The file \"%1\" cannot be read.")).arg(FileName);
    case TFileProblem::Empty: return Tr(QT_TRANSLATE_NOOP("FileProblems", "The file \"%1\" is empty.")).arg(FileName);
    case TFileProblem::CutShort: return Tr(QT_TRANSLATE_NOOP("FileProblems", "The file \"%1\" is cut short: it ends before its content does.")).arg(FileName);
    case TFileProblem::NotThisKind:
        if (!KindName.isEmpty())
            return Tr(QT_TRANSLATE_NOOP("FileProblems", "The file \"%1\" is not %2.")).arg(FileName, KindName);
        return Tr(QT_TRANSLATE_NOOP("FileProblems", "The file \"%1\" is not a file of the kind expected here.")).arg(FileName);
    case TFileProblem::Damaged: return Tr(QT_TRANSLATE_NOOP("FileProblems", "The file \"%1\" is damaged: its content does not read.")).arg(FileName);
    case TFileProblem::Checksum:
        return Tr(QT_TRANSLATE_NOOP("FileProblems", "The file \"%1\" does not match its checksum: it was changed or damaged.")).arg(FileName);
    case TFileProblem::TooBig:
        return Tr(QT_TRANSLATE_NOOP("FileProblems", "The file \"%1\" is too big (%2) for a file of its kind."))
            .arg(FileName, QLocale().formattedDataSize(QFileInfo(FileName).size()));
    case TFileProblem::NoValues:
        return Tr(QT_TRANSLATE_NOOP("FileProblems", "The file \"%1\" holds no values: they had not been read from the device when it was saved.")).arg(FileName);
    }
    return QString();
}
