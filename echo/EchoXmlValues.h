// Values as the echo and threshold files write them: integers in decimal, Booleans "true" or "false",
// floating values in general form with up to 15 significant digits and '.' as the decimal separator, texts
// as they are; the attribute and Base64 helpers those files share.
#pragma once

#include "platform/Types.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

#include <pugixml.hpp>

namespace EchoXml {

QString IntText(long long aValue);
QString BoolText(bool aValue);
QString DoubleText(double aValue);
// DoubleText's characters appended to a buffer, without making a string: the writers of long item lists.
void AppendDoubleText(QByteArray& aOut, double aValue);
// The same characters put at aOut, which has room for kDoubleTextMax of them; gives the end of the text.
constexpr int kDoubleTextMax = 32;
char* PutDoubleText(char* aOut, double aValue);

// Each is false, aValue untouched, for a text that is not a whole value of the type (a number outside the
// type's range included). Booleans read "true"/"false" in any letter case, or an integer (0 is false).
bool TextToInt(const QString& aText, Integer& aValue);
bool TextToWord(const QString& aText, Word& aValue);
bool TextToByte(const QString& aText, Byte& aValue);
bool TextToBool(const QString& aText, bool& aValue);
bool TextToDouble(const QString& aText, double& aValue);

// An attribute's value as the parser gives it (references replaced), read as the Attr readers below read it.
bool ValueInt(const char* aText, Integer& aValue);
bool ValueWord(const char* aText, Word& aValue);
bool ValueBool(const char* aText, bool& aValue);
bool ValueDouble(const char* aText, double& aValue);

// The attribute as the type: false when it is missing or does not convert.
bool AttrInt(pugi::xml_node aNode, const char* aName, Integer& aValue);
bool AttrWord(pugi::xml_node aNode, const char* aName, Word& aValue);
bool AttrByte(pugi::xml_node aNode, const char* aName, Byte& aValue);
bool AttrBool(pugi::xml_node aNode, const char* aName, bool& aValue);
bool AttrDouble(pugi::xml_node aNode, const char* aName, double& aValue);
bool HasAttr(pugi::xml_node aNode, const char* aName);
QString AttrText(pugi::xml_node aNode, const char* aName);
// Appends the attribute (the writers create each once, in their order).
void SetAttr(pugi::xml_node aNode, const char* aName, const QString& aValue);

// Base64 of the standard alphabet in lines of 76 characters separated by CR LF.
QByteArray Base64Lines(const QByteArray& aData);
// Decodes such a text; line breaks and blanks are skipped. False for any other character, a broken end or
// no data at all.
bool DecodeBase64Lines(const QByteArray& aText, QByteArray& aData);
// The same, the bytes written over the text from its start (they never overtake the digits they come from): the
// end of the bytes, or null for a text that does not decode.
char* DecodeBase64InPlace(char* aText, qsizetype aSize);
// Such a text decoded as it comes, in pieces, with the same answer as the whole text decoded at once; the bytes
// go to aOut, which is emptied first and keeps its room.
class TBase64Decoder
{
public:
    explicit TBase64Decoder(std::vector<char>& aOut);
    ~TBase64Decoder();
    TBase64Decoder(const TBase64Decoder&) = delete;
    TBase64Decoder& operator=(const TBase64Decoder&) = delete;

    // The next piece. False once the text holds a character no such text may hold (the rest is not looked at).
    bool Add(const char* aText, std::size_t aSize);
    // The text ends: false when it does not decode.
    bool Finish();

private:
    struct TState;
    std::vector<char>& FOut;
    std::unique_ptr<TState> FState;
    bool FBroken = false;
};
// A text whose lines were turned into bare LF by a reader gets its CR LF back.
QString RestoreCrLf(const QString& aText);

// Replaces the children and attributes of the element by the Base64 text of the element's own XML (without
// its attributes, with its children, indented). False for a null node.
bool EncodeXmlNodeData(pugi::xml_node aNode);
// The reverse: the element's text, decoded and parsed, gives the element its children back; of its own
// attributes only "Encoded" goes. False, when the element has no text or the text does not decode or parse
// as XML.
bool DecodeXmlNodeData(pugi::xml_node aNode);

// An encoded element's items read where they are decoded, without copying them into the element: the decoded
// text and its parsed document.
struct TDecodedXml
{
    QByteArray Bytes;
    pugi::xml_document Document;
};
// Decodes and parses the element's text into aInto as DecodeXmlNodeData does, leaving the element as it is.
// The answer is the decoded element, whose element children are those DecodeXmlNodeData gives the element;
// null when DecodeXmlNodeData would fail.
pugi::xml_node DecodeXmlNodeItems(pugi::xml_node aNode, TDecodedXml& aInto);
// The same, decoded where the element's text stands and parsed there: no memory is taken for the bytes. The
// element's text is used up (it no longer reads as it did); aInto parses within it, so the element's document
// must outlive aInto's.
pugi::xml_node DecodeXmlNodeItemsInPlace(pugi::xml_node aNode, TDecodedXml& aInto);

} // namespace EchoXml
