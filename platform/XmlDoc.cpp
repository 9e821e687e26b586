/*
 * Turns bytes, strings, devices and files into pugixml trees and back, and offers small helpers
 * for reading and editing nodes with QString. The loaders that take bytes settle the encoding
 * first, check UTF-8 unless the caller vouches for it, and then meet in ParseBuffer, which also
 * refuses entity declarations; text from a QString goes there directly. Saving runs through
 * PrintNode, which lets pugixml print and then repairs the carriage returns in what was just
 * added. A separate printer writes simple elements without a tree, and its escaping tables must
 * stay in step with the tree's output.
 */
#include "platform/XmlDoc.h"

#include "platform/FileUtils.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <sys/stat.h>

namespace {

// The single-whitespace option keeps a blank text only where it is its element's sole child, so
// indentation between elements makes no nodes. The DOCTYPE option is needed for the entity check
// in ParseBuffer: without it the parser would skip the DOCTYPE and leave nothing to inspect.
constexpr unsigned ParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_doctype;
const char XmlDeclaration[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

class TByteArrayWriter : public pugi::xml_writer
{
public:
    explicit TByteArrayWriter(QByteArray& out) : FOut(out) {}
    // pugixml hands over its output in pieces, so each call must append to what is already there.
    void write(const void* data, size_t size) override
    {
        FOut.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }

private:
    QByteArray& FOut;
};

TXmlLoadResult Failure(QString error, qint64 offset = -1)
{
    TXmlLoadResult result;
    result.Error = std::move(error);
    result.Offset = offset;
    return result;
}

enum class TInputEncoding {
    Utf8,
    Wide, // UTF-16 or UTF-32; pugixml recognises and converts them
    Latin1,
    Unsupported,
};

// The encoding name of an XML declaration at the start of data, empty when there is none.
QByteArray DeclaredEncoding(const QByteArray& data, qsizetype from)
{
    if (!data.mid(from, 5).startsWith("<?xml"))
        return {};
    // A declaration that is never closed, or whose encoding value is not quoted, gives an empty
    // name here; DetectEncoding then takes the document for UTF-8 and leaves the syntax error to
    // the parser.
    const qsizetype end = data.indexOf("?>", from);
    if (end < 0)
        return {};
    const QByteArray declaration = data.mid(from, end - from);
    qsizetype pos = declaration.indexOf("encoding");
    if (pos < 0)
        return {};
    // Steps over the 8 letters of "encoding", then over blanks and the equals sign, to the opening
    // quote. From encoding = 'ISO-8859-1' the result is iso-8859-1; the lower case lets
    // DetectEncoding compare names exactly.
    pos += 8;
    while (pos < declaration.size()
           && (declaration[pos] == ' ' || declaration[pos] == '\t' || declaration[pos] == '\r'
               || declaration[pos] == '\n' || declaration[pos] == '='))
        ++pos;
    if (pos >= declaration.size() || (declaration[pos] != '"' && declaration[pos] != '\''))
        return {};
    const char quote = declaration[pos];
    const qsizetype close = declaration.indexOf(quote, pos + 1);
    if (close < 0)
        return {};
    return declaration.mid(pos + 1, close - pos - 1).trimmed().toLower();
}

// Looks at the byte pattern first, because a declaration can be read as ASCII only once the wide
// encodings are ruled out. For Wide, *declared is left as it was; *textStart is 3 after a UTF-8
// BOM and otherwise 0.
TInputEncoding DetectEncoding(const QByteArray& data, qsizetype* textStart, QByteArray* declared)
{
    *textStart = 0;
    // Past the end this answers 0x100, which equals no byte value, so inputs shorter than four
    // bytes need no length checks of their own.
    const auto b = [&data](qsizetype i) { return i < data.size() ? static_cast<unsigned char>(data[i]) : 0x100; };
    if (b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) {
        *textStart = 3;
    } else if ((b(0) == 0xFE && b(1) == 0xFF) || (b(0) == 0xFF && b(1) == 0xFE)
               || (b(0) == 0 && b(1) == 0 && b(2) == 0xFE && b(3) == 0xFF) || (b(0) == 0 && b(1) == '<')
               || (b(0) == '<' && b(1) == 0) || (b(0) == 0 && b(1) == 0 && b(2) == 0 && b(3) == '<')) {
        return TInputEncoding::Wide;
    }
    *declared = DeclaredEncoding(data, *textStart);
    if (declared->isEmpty() || *declared == "utf-8" || *declared == "utf8")
        return TInputEncoding::Utf8;
    // Latin-1 is accepted only without a BOM: a UTF-8 BOM followed by a Latin-1 declaration
    // contradicts itself and ends as Unsupported.
    if (*textStart == 0
        && (*declared == "iso-8859-1" || *declared == "iso8859-1" || *declared == "latin1" || *declared == "latin-1"))
        return TInputEncoding::Latin1;
    return TInputEncoding::Unsupported;
}

// Expects the encoding to be settled by the caller. With inPlace, the pointer must address the
// same bytes as data, and the tree then keeps pointing into them; without it pugixml works on its
// own copy. Whatever the failure, doc is empty on return.
TXmlLoadResult ParseBuffer(pugi::xml_document& doc, const QByteArray& data, pugi::xml_encoding encoding,
                           char* inPlace = nullptr)
{
    // In place the parser takes the last byte for its end mark; a failed parse puts it back, so that the
    // caller can still tell from the bytes where the document ended.
    const char last = inPlace && !data.isEmpty() ? inPlace[data.size() - 1] : 0;
    const pugi::xml_parse_result parsed =
        inPlace ? doc.load_buffer_inplace(inPlace, static_cast<size_t>(data.size()), ParseOptions, encoding)
                : doc.load_buffer(data.constData(), static_cast<size_t>(data.size()), ParseOptions, encoding);
    if (!parsed) {
        // After an error pugixml may hold the part it had parsed so far; the reset keeps a caller
        // from using half a document.
        doc.reset();
        if (inPlace && !data.isEmpty())
            inPlace[data.size() - 1] = last;
        if (parsed.status == pugi::status_no_document_element)
            return Failure(QStringLiteral("The document has no root element"));
        return Failure(
            QStringLiteral("%1 at offset %2").arg(QString::fromLatin1(parsed.description())).arg(parsed.offset),
            parsed.offset);
    }
    // A DOCTYPE may only name the root; entity declarations are refused rather than expanded or kept as
    // unexpanded references that would read as wrong data.
    for (pugi::xml_node child = doc.first_child(); child;) {
        // The next sibling is fetched before the node can be removed, since a removed node no
        // longer leads anywhere.
        const pugi::xml_node next = child.next_sibling();
        if (child.type() == pugi::node_doctype) {
            // A plain substring search, so it also catches parameter entities, and even a
            // declaration standing inside a comment of the DOCTYPE.
            if (std::strstr(child.value(), "<!ENTITY")) {
                doc.reset();
                return Failure(QStringLiteral("The document declares entities, which are not accepted"));
            }
            doc.remove_child(child);
        }
        child = next;
    }
    TXmlLoadResult result;
    result.Ok = true;
    return result;
}

// A parser turns every CR of the text it reads into LF (CR LF into LF), so a CR written as it stands would not
// come back. Outside CDATA sections the printer leaves a CR only in element text (attribute values it already
// escapes), and "<![CDATA[" cannot occur in escaped text, so the sections are found exactly.
void EscapeCarriageReturns(QByteArray& out, qsizetype from)
{
    if (out.indexOf('\r', from) < 0)
        return;
    // Only the part printed from `from` on is made again: what is before it may be long.
    QByteArray escaped;
    qsizetype pos = from;
    qsizetype cdata = out.indexOf("<![CDATA[", pos);
    while (pos < out.size()) {
        // The known section start is searched again only once pos has passed it; when none is left
        // it stays -1 and the search is not repeated.
        if (cdata >= 0 && cdata < pos)
            cdata = out.indexOf("<![CDATA[", pos);
        const qsizetype next = out.indexOf('\r', pos);
        if (next < 0)
            break;
        // A CDATA section that starts before the next CR is copied whole, including the 3 bytes of
        // its end mark. A character reference inside it would be read back as literal characters,
        // not as a CR.
        if (cdata >= 0 && cdata < next) {
            const qsizetype close = out.indexOf("]]>", cdata);
            const qsizetype end = close < 0 ? out.size() : close + 3;
            escaped.append(out.constData() + pos, end - pos);
            pos = end;
            continue;
        }
        // Copies up to the CR, then puts the reference in its place: the text a, CR, b becomes
        // a&#13;b.
        escaped.append(out.constData() + pos, next - pos);
        escaped.append("&#13;");
        pos = next + 1;
    }
    if (pos < out.size())
        escaped.append(out.constData() + pos, out.size() - pos);
    out.truncate(from);
    out.append(escaped);
}

void PrintNode(pugi::xml_node node, QByteArray& out, TXmlFormat format, unsigned depth = 0)
{
    // Marks where this node's bytes begin, so that many nodes can be appended to one buffer
    // without searching the earlier ones again each time.
    const qsizetype from = out.size();
    TByteArrayWriter writer(out);
    const unsigned flags = format == TXmlFormat::Indented ? pugi::format_indent : pugi::format_raw;
    node.print(writer, "  ", flags, pugi::encoding_utf8, depth);
    EscapeCarriageReturns(out, from);
}

} // namespace

// Walks sequence by sequence and returns the offset of the lead byte of the first bad one, counted
// from the start of data and not from `from`. In the bytes 61 E2 82 the sequence at 1 needs three
// bytes but only two are left, so the answer is 1.
qint64 FindInvalidUtf8(const QByteArray& data, qsizetype from)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData());
    const qsizetype n = data.size();
    qsizetype i = from;
    while (i < n) {
        // Plain ASCII, what the files mostly hold, eight bytes at a time.
        if (i + 8 <= n) {
            std::uint64_t block;
            // memcpy because p + i need not be aligned for a 64-bit read. The mask tests the top
            // bit of all eight bytes at once; if one is set, the block is taken byte by byte
            // below.
            std::memcpy(&block, p + i, sizeof block);
            if ((block & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        // Bounds for the second byte only; the lead bytes E0, ED, F0 and F4 narrow them. E0 needs
        // at least A0, as a smaller value would be an overlong form; ED stops at 9F, since ED A0
        // 80 would be the surrogate U+D800; F0 starts at 90 to exclude overlong forms, and F4 ends
        // at 8F, because F4 8F BF BF is U+10FFFF.
        unsigned char lowest = 0x80;
        unsigned char highest = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                lowest = 0xA0;
            else if (c == 0xED)
                highest = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                lowest = 0x90;
            else if (c == 0xF4)
                highest = 0x8F;
        } else {
            // Reached by a continuation byte without a lead (80 to BF), by C0 and C1, which could
            // only begin overlong forms, and by F5 to FF, which lie beyond the Unicode range.
            return i;
        }
        if (i + length > n)
            return i;
        if (p[i + 1] < lowest || p[i + 1] > highest)
            return i;
        for (int k = 2; k < length; ++k) {
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return i;
        }
        i += length;
    }
    return -1;
}

namespace {

// The document's encoding checked, then parsed; a UTF-8 document is parsed where its bytes are when inPlace
// is given (the other encodings are converted, so they are parsed from a copy).
TXmlLoadResult LoadChecked(pugi::xml_document& doc, const QByteArray& data, char* inPlace)
{
    // Cleared before any check, so a refusal for the encoding or for a bad byte also leaves no
    // earlier content behind.
    doc.reset();
    qsizetype textStart = 0;
    QByteArray declared;
    switch (DetectEncoding(data, &textStart, &declared)) {
    case TInputEncoding::Wide: return ParseBuffer(doc, data, pugi::encoding_auto);
    case TInputEncoding::Latin1: return ParseBuffer(doc, data, pugi::encoding_latin1);
    case TInputEncoding::Unsupported:
        return Failure(
            QStringLiteral("The document's encoding \"%1\" is not supported").arg(QString::fromLatin1(declared)));
    case TInputEncoding::Utf8: break;
    }
    // The search starts behind the BOM, but the offset it reports still counts from the first byte
    // of the input.
    const qint64 bad = FindInvalidUtf8(data, textStart);
    if (bad >= 0)
        return Failure(QStringLiteral("Invalid UTF-8 byte sequence at offset %1").arg(bad), bad);
    return ParseBuffer(doc, data, pugi::encoding_utf8, inPlace);
}

} // namespace

TXmlLoadResult XmlLoadFromBytes(pugi::xml_document& doc, const QByteArray& data)
{
    return LoadChecked(doc, data, nullptr);
}

// The non-const data() detaches a shared QByteArray first, so the parser's changes do not reach
// other copies of the same bytes. Later non-const access to data while the tree lives could move
// the buffer the tree points into.
TXmlLoadResult XmlLoadInPlace(pugi::xml_document& doc, QByteArray& data)
{
    return LoadChecked(doc, data, data.data());
}

TXmlLoadResult XmlLoadInPlaceOfValidUtf8(pugi::xml_document& doc, QByteArray& data)
{
    qsizetype textStart = 0;
    QByteArray declared;
    // Anything but UTF-8 takes the ordinary route, which detects the encoding again and converts
    // or refuses the document.
    if (DetectEncoding(data, &textStart, &declared) != TInputEncoding::Utf8)
        return XmlLoadInPlace(doc, data);
    doc.reset();
    return ParseBuffer(doc, data, pugi::encoding_utf8, data.data());
}

TXmlLoadResult XmlLoadInPlace(pugi::xml_document& doc, char* data, qsizetype size)
{
    // fromRawData wraps the caller's memory without copying, so the view that is checked and the
    // pointer that is parsed mean the same bytes. The wrapper ends with this call; the memory must
    // not.
    return LoadChecked(doc, QByteArray::fromRawData(data, size), data);
}

TXmlLoadResult XmlLoadFromString(pugi::xml_document& doc, const QString& text)
{
    // The text is already decoded: its declaration, if any, no longer describes these bytes.
    doc.reset();
    return ParseBuffer(doc, text.toUtf8(), pugi::encoding_utf8);
}

TXmlLoadResult XmlLoadFromDevice(pugi::xml_document& doc, QIODevice& device)
{
    doc.reset();
    if (!device.isReadable())
        return Failure(QStringLiteral("The device is not open for reading"));
    const QByteArray data = device.readAll();
    return XmlLoadFromBytes(doc, data);
}

TXmlLoadResult XmlLoadFromFile(pugi::xml_document& doc, const QString& path)
{
    doc.reset();
    if (DirectoryExists(path))
        return Failure(QStringLiteral("\"%1\" is a folder, not a file").arg(path));
    if (!FileExists(path))
        return Failure(QStringLiteral("File not found: \"%1\"").arg(path));
    // A device or a pipe would be read without end.
    struct stat st
    {};
    // stat follows symbolic links, so a link to a regular file is accepted. The check comes before
    // the open because opening a pipe can itself block.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return Failure(QStringLiteral("\"%1\" is not a regular file").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure(QStringLiteral("Cannot open \"%1\": %2").arg(path, file.errorString()));
    const QByteArray data = file.readAll();
    // readAll reports no failure by its result, so the error state is what tells a failed read
    // from a short or empty file.
    if (file.error() != QFileDevice::NoError)
        return Failure(QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()));
    TXmlLoadResult result = XmlLoadFromBytes(doc, data);
    // Only the message gains the path; the offset from the parser or the UTF-8 check is passed on
    // unchanged.
    if (!result)
        result.Error = QStringLiteral("\"%1\": %2").arg(path, result.Error);
    return result;
}

// Prints the top-level nodes one by one behind a fixed declaration. Raw output has no line end
// after the declaration either.
QByteArray XmlSaveToBytes(const pugi::xml_document& doc, TXmlFormat format)
{
    QByteArray out(XmlDeclaration);
    if (format == TXmlFormat::Indented)
        out.append('\n');
    for (pugi::xml_node child = doc.first_child(); child; child = child.next_sibling()) {
        // The declaration is always ours; a loaded one (perhaps naming another encoding) is not repeated.
        if (child.type() == pugi::node_declaration || child.type() == pugi::node_doctype)
            continue;
        PrintNode(child, out, format);
    }
    return out;
}

QString XmlSaveToString(const pugi::xml_document& doc, TXmlFormat format)
{
    return QString::fromUtf8(XmlSaveToBytes(doc, format));
}

bool XmlSaveToFile(const pugi::xml_document& doc, const QString& path, QString* error, TXmlFormat format,
                   QString* reason)
{
    return AtomicSaveFile(path, XmlSaveToBytes(doc, format), error, reason);
}

QByteArray XmlNodeToBytes(pugi::xml_node node, TXmlFormat format, unsigned depth)
{
    QByteArray out;
    if (node)
        PrintNode(node, out, format, depth);
    return out;
}

void XmlAppendNodeBytes(QByteArray& out, pugi::xml_node node, TXmlFormat format, unsigned depth)
{
    if (node)
        PrintNode(node, out, format, depth);
}

pugi::xml_node ChildByName(pugi::xml_node node, const QString& name)
{
    // Converted once before the loop, as the comparison is made on UTF-8 bytes. For a null node
    // the loop does not run and a null node is returned.
    const std::string wanted = ToPugi(name);
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && wanted == child.name())
            return child;
    }
    return {};
}

bool IsTextElement(pugi::xml_node node)
{
    if (node.type() != pugi::node_element)
        return false;
    const pugi::xml_node child = node.first_child();
    // First and last child being the same node proves that there is exactly one, without counting.
    return child && child == node.last_child()
           && (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata);
}

QString TextOfUtf8(QByteArrayView aUtf8)
{
    static constexpr char kMark[] = "\xEF\xBB\xBF";
    qsizetype marks = 0;
    // Counts every leading mark, not just one, because fromUtf8 would drop the next one in turn.
    // The bytes EF BB BF 61 give one mark and then "a". A text of marks alone ends the loop on an
    // empty view, which cannot start with a mark.
    while (aUtf8.sliced(marks * 3).startsWith(kMark))
        ++marks;
    if (marks == 0)
        return QString::fromUtf8(aUtf8);
    return QString(marks, QChar(0xFEFF)) + QString::fromUtf8(aUtf8.sliced(marks * 3));
}

QString NodeText(pugi::xml_node node)
{
    switch (node.type()) {
    case pugi::node_element: return FromPugi(node.text().get());
    case pugi::node_pcdata:
    case pugi::node_cdata: return FromPugi(node.value());
    default: return {};
    }
}

bool SetNodeText(pugi::xml_node node, const QString& text)
{
    if (node.type() != pugi::node_element)
        return false;
    // Passed on as a C string, so a text containing a NUL is stored only up to it.
    return node.text().set(ToPugi(text).c_str());
}

bool HasAttribute(pugi::xml_node node, const QString& name)
{
    return !name.isEmpty() && node.attribute(ToPugi(name).c_str());
}

QString AttributeText(pugi::xml_node node, const QString& name, const QString& defaultValue)
{
    const pugi::xml_attribute attribute = name.isEmpty() ? pugi::xml_attribute() : node.attribute(ToPugi(name).c_str());
    // An attribute that is present but empty gives an empty text; defaultValue stands in only for
    // a missing attribute or an empty name.
    return attribute ? FromPugi(attribute.value()) : defaultValue;
}

bool SetAttributeText(pugi::xml_node node, const QString& name, const QString& value)
{
    if (node.type() != pugi::node_element || name.isEmpty())
        return false;
    const std::string key = ToPugi(name);
    pugi::xml_attribute attribute = node.attribute(key.c_str());
    if (!attribute)
        attribute = node.append_attribute(key.c_str());
    return attribute && attribute.set_value(ToPugi(value).c_str());
}

pugi::xml_node AppendChildElement(pugi::xml_node parent, const QString& name)
{
    if (!parent || name.isEmpty())
        return {};
    return parent.append_child(ToPugi(name).c_str());
}

pugi::xml_node AppendTextElement(pugi::xml_node parent, const QString& name, const QString& text)
{
    pugi::xml_node child = AppendChildElement(parent, name);
    // If the text cannot be stored, the new element is taken out again, so a failure leaves no
    // empty child in parent.
    if (child && !child.text().set(ToPugi(text).c_str())) {
        parent.remove_child(child);
        return {};
    }
    return child;
}

// ---------------------------------------------------------------------------------------------------------
// Direct printing

namespace {

// What the tree's printer does with each byte: 0 writes it as it is, 1 escapes it, 2 ends the text (NUL).
// Attribute values escape every control character (a parser would turn a tab or a line end into a blank)
// and '&', '<' and '"'; texts keep tabs and line feeds and escape '&', '<', '>', the other control characters
// and the carriage return (which a parser would drop).
struct TEscapeTables
{
    unsigned char Attribute[256] = {};
    unsigned char Text[256] = {};
    constexpr TEscapeTables()
    {
        // Only the values 1 to 31 are marked here. Bytes from 80 up stay 0, so multi-byte UTF-8
        // sequences pass through unchanged.
        for (int c = 1; c < 32; ++c) {
            Attribute[c] = 1;
            Text[c] = c == '\t' || c == '\n' ? 0 : 1;
        }
        Attribute[0] = Text[0] = 2;
        Attribute[static_cast<unsigned char>('&')] = Attribute[static_cast<unsigned char>('<')] = 1;
        Attribute[static_cast<unsigned char>('"')] = 1;
        Text[static_cast<unsigned char>('&')] = Text[static_cast<unsigned char>('<')] = 1;
        Text[static_cast<unsigned char>('>')] = 1;
    }
};
constexpr TEscapeTables EscapeTables;

// Copies runs of plain bytes in one append and stops only at bytes the table marks. For a&b it
// appends a, then &amp;, then b. What follows a NUL is left out, as pugixml's C strings would end
// there too.
void AppendEscaped(std::string& out, std::string_view text, const unsigned char (&table)[256])
{
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end) {
        const char* run = p;
        while (p != end && table[static_cast<unsigned char>(*p)] == 0)
            ++p;
        out.append(run, static_cast<size_t>(p - run));
        // The end test must come first, since p may not be read once it equals end.
        if (p == end || table[static_cast<unsigned char>(*p)] == 2)
            return;
        const auto c = static_cast<unsigned char>(*p++);
        switch (c) {
        case '&': out.append("&amp;"); break;
        case '<': out.append("&lt;"); break;
        case '>': out.append("&gt;"); break;
        case '"': out.append("&quot;"); break;
        // Only control characters below 32 get here, so two digits are enough: 13 gives &#13; and
        // 9 gives &#09;.
        default: {
            // Two digits, as the tree's printer writes a control character.
            const char reference[] = {'&', '#', static_cast<char>('0' + c / 10), static_cast<char>('0' + c % 10), ';'};
            out.append(reference, sizeof reference);
            break;
        }
        }
    }
}

} // namespace

// Writes no line break itself but relies on the one that ended the previous element. FName is only
// a view, so the characters of Name must live until CloseWithText has written the end tag; a
// second Open before that would replace the name. Depth 3 gives six blanks.
void TXmlDirectPrinter::Open(std::string_view Name, unsigned Depth)
{
    FName = Name;
    FOut.append(2 * static_cast<size_t>(Depth), ' ');
    FOut.push_back('<');
    FOut.append(Name);
}

void TXmlDirectPrinter::Attribute(std::string_view Name, std::string_view Value)
{
    FOut.push_back(' ');
    FOut.append(Name);
    FOut.append("=\"");
    AppendEscaped(FOut, Value, EscapeTables.Attribute);
    FOut.push_back('"');
}

void TXmlDirectPrinter::Attribute(std::string_view Name, long long Value)
{
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, Value);
    Attribute(Name, std::string_view(digits, static_cast<size_t>(result.ptr - digits)));
}

void TXmlDirectPrinter::CloseEmpty()
{
    FOut.append(" />\n");
}

// An empty Text still gives a start and an end tag, as in <a></a>, unlike CloseEmpty, which gives
// <a />.
void TXmlDirectPrinter::CloseWithText(std::string_view Text)
{
    FOut.push_back('>');
    AppendEscaped(FOut, Text, EscapeTables.Text);
    FOut.append("</");
    FOut.append(FName);
    FOut.append(">\n");
}

// The returned view points into FUtf8: it holds until a call with a different text or the end of
// the cache, so it must be used or copied before the next text is asked for.
std::string_view TUtf8TextCache::Utf8(const QString& Text)
{
    if (!FKnown || Text != FText) {
        FText = Text;
        FUtf8 = Text.toUtf8();
        FKnown = true;
    }
    return {FUtf8.constData(), static_cast<size_t>(FUtf8.size())};
}
