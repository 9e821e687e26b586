// The program's XML layer: loading and saving pugixml documents safely, and the few helpers that bridge
// pugixml's UTF-8 text and QString. Code works on pugi::xml_document and pugi::xml_node directly.
//
// Loading
// - Accepted input: UTF-8 (a BOM is allowed; the bytes are checked and a broken sequence is an error),
//   UTF-16 and UTF-32 with a BOM, and documents that declare ISO-8859-1. Any other declared encoding is
//   refused. A QString is taken as it is, whatever its declaration says.
// - Whitespace-only text of a text-only element is kept (<a> </a> reads " "); the text of every element is
//   kept exactly, line ends normalised to "\n" as XML requires.
// - Entities: only the five predefined ones and character references are expanded. A document whose
//   DOCTYPE declares entities (internal or external) is refused, so neither an entity bomb nor a reference
//   to a local file can act; a DOCTYPE without declarations is accepted and dropped. Comments and
//   processing instructions are dropped; the program's files carry none.
// - On failure the document is left empty and the result carries an error text and, where the parser knows
//   one, the offset of the fault in the input.
//
// Saving
// - UTF-8 without BOM, starting with <?xml version="1.0" encoding="utf-8"?> whatever declaration the
//   document held; indented by two blanks per level with "\n" line ends, or raw (no whitespace added).
// - Attributes and elements are written in document order; a text-only element stays on one line.
// - Files are written atomically (FileUtils).
#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <string>
#include <string_view>

class QIODevice;

struct TXmlLoadResult
{
    bool Ok = false;
    // A readable reason, empty when Ok.
    QString Error;
    // Offset of the fault in the input (bytes of the UTF-8 text), -1 when the fault has no position.
    qint64 Offset = -1;

    explicit operator bool() const { return Ok; }
};

enum class TXmlFormat {
    Indented, // two blanks per level, one element per line
    Raw,      // no whitespace added
};

TXmlLoadResult XmlLoadFromBytes(pugi::xml_document& doc, const QByteArray& data);
// The same, parsing the bytes where they are instead of copying them: the document's texts point into data,
// which must neither change nor go while the document lives. For the long documents read once. After a
// failure the bytes from the fault on are as they were (the parser ends names and texts before it in place).
TXmlLoadResult XmlLoadInPlace(pugi::xml_document& doc, QByteArray& data);
// The same for bytes the caller has found to be well-formed UTF-8: the document is not searched for a broken
// sequence again.
TXmlLoadResult XmlLoadInPlaceOfValidUtf8(pugi::xml_document& doc, QByteArray& data);
// The same on size bytes of memory the caller owns, which must outlive the document.
TXmlLoadResult XmlLoadInPlace(pugi::xml_document& doc, char* data, qsizetype size);
TXmlLoadResult XmlLoadFromString(pugi::xml_document& doc, const QString& text);
// Reads the device from its current position to its end; the device must be open for reading.
TXmlLoadResult XmlLoadFromDevice(pugi::xml_document& doc, QIODevice& device);
TXmlLoadResult XmlLoadFromFile(pugi::xml_document& doc, const QString& path);

// Offset of the first byte that does not start a well-formed UTF-8 sequence, or -1 when all are valid.
// Overlong forms, surrogates and values above U+10FFFF are refused as the standard demands; a UTF-8 document
// with such a byte does not load.
qint64 FindInvalidUtf8(const QByteArray& data, qsizetype from);

// The whole document with the declaration, as UTF-8 bytes or as text.
QByteArray XmlSaveToBytes(const pugi::xml_document& doc, TXmlFormat format = TXmlFormat::Indented);
QString XmlSaveToString(const pugi::xml_document& doc, TXmlFormat format = TXmlFormat::Indented);
// Saves atomically; on failure the old file is untouched and *error (when given) tells why, *reason (when
// given) the system's reason alone (as AtomicSaveFile).
bool XmlSaveToFile(const pugi::xml_document& doc, const QString& path, QString* error = nullptr,
                   TXmlFormat format = TXmlFormat::Indented, QString* reason = nullptr);
// One node and everything below it, without a declaration (empty for a null node). Indented, the node is
// printed as it stands depth levels down in a document, so its bytes are those it has in the whole document.
QByteArray XmlNodeToBytes(pugi::xml_node node, TXmlFormat format = TXmlFormat::Indented, unsigned depth = 0);
// The same appended to out: a writer printing many small nodes one after the other.
void XmlAppendNodeBytes(QByteArray& out, pugi::xml_node node, TXmlFormat format = TXmlFormat::Indented,
                        unsigned depth = 0);

// Prints elements straight into bytes, each exactly as XmlAppendNodeBytes prints the same element made in a
// tree (indented): a writer of many small elements needs no tree. Names are written as they are; texts and
// attribute values are UTF-8 and escaped as the tree's printer escapes them (a text, like one in the tree, ends
// at a NUL). An element is Open, its attributes, then one of the two closings.
class TXmlDirectPrinter
{
public:
    explicit TXmlDirectPrinter(std::string& Out) : FOut(Out) {}

    // "<Name" on a new line Depth levels in.
    void Open(std::string_view Name, unsigned Depth);
    void Attribute(std::string_view Name, std::string_view Value);
    void Attribute(std::string_view Name, long long Value);
    // The element without content: " />" and the line end.
    void CloseEmpty();
    // The element holding only Text (an empty one too), on the same line, and the line end.
    void CloseWithText(std::string_view Text);

private:
    std::string& FOut;
    std::string_view FName;
};

// The UTF-8 bytes of the last text asked for, converted again only when the text differs: a writer of many
// elements that mostly carry the same unit text.
class TUtf8TextCache
{
public:
    std::string_view Utf8(const QString& Text);

private:
    QString FText;
    QByteArray FUtf8;
    bool FKnown = false;
};

// UTF-8 to QString as it stands. QString::fromUtf8 drops a U+FEFF at the start as a byte order mark; in a value
// or a text it is a character of that text, kept and summed as any other.
QString TextOfUtf8(QByteArrayView aUtf8);
// pugixml text (UTF-8) to QString; null gives an empty text.
inline QString FromPugi(const pugi::char_t* text)
{
    return text ? TextOfUtf8(text) : QString();
}
// QString to pugixml text (UTF-8).
inline std::string ToPugi(const QString& text)
{
    return text.toStdString();
}

// The first child element named exactly name; null when there is none or node is null.
pugi::xml_node ChildByName(pugi::xml_node node, const QString& name);
// True for an element whose only child is one text or CDATA node. An empty element is not a text element.
bool IsTextElement(pugi::xml_node node);
// The text of an element (its first text or CDATA child), or the value of a text or CDATA node itself;
// empty otherwise.
QString NodeText(pugi::xml_node node);
// Sets the text of an element: its first text or CDATA child takes the value, or a text child is appended.
// False for a null node or one that is not an element.
bool SetNodeText(pugi::xml_node node, const QString& text);

bool HasAttribute(pugi::xml_node node, const QString& name);
// The attribute's value, or defaultValue when the attribute is missing.
QString AttributeText(pugi::xml_node node, const QString& name, const QString& defaultValue = QString());
// Sets an existing attribute in place or appends a new one after the others, so attributes stay in the
// order the writer creates them. False for a null node, a node that is not an element or an empty name.
bool SetAttributeText(pugi::xml_node node, const QString& name, const QString& value);

// Appends a child element (null when parent is null or cannot hold elements).
pugi::xml_node AppendChildElement(pugi::xml_node parent, const QString& name);
// Appends a child element holding text (null on failure).
pugi::xml_node AppendTextElement(pugi::xml_node parent, const QString& name, const QString& text);
