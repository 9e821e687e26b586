#include "echo/EchoXmlValues.h"

#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace EchoXml {

namespace {

const TFormatSettings& FileFormat()
{
    static const TFormatSettings settings = TFormatSettings::Invariant();
    return settings;
}

template <class T>
bool TextToRange(const QString& aText, T& aValue, long long aMin, long long aMax)
{
    Int64 value = 0;
    if (!TryStrToInt64(aText, value) || value < aMin || value > aMax)
        return false;
    aValue = T(value);
    return true;
}

// The attribute readers take the forms the writers print straight from the parser's bytes; any other form
// (blanks, a sign "+", hexadecimal, "INF", letters in another case) goes the general way through a text, so
// both ways accept and refuse the same texts.

// A plain decimal integer: an optional "-" and 1 to 18 digits, nothing else.
bool PlainInt(const char* aText, long long& aValue)
{
    const char* p = aText;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    long long value = 0;
    int digits = 0;
    for (; *p >= '0' && *p <= '9'; ++p, ++digits) {
        if (digits == 18)
            return false;
        value = value * 10 + (*p - '0');
    }
    if (digits == 0 || *p != '\0')
        return false;
    aValue = negative ? -value : value;
    return true;
}

// A plain decimal number: an optional "-", digits with at most one '.', and an exponent of "e" or "E", an
// optional sign and digits; nothing else. The value is the correctly rounded one, as the general way gives.
bool PlainDouble(const char* aText, double& aValue)
{
    const char* p = aText;
    if (*p == '-')
        ++p;
    int mantissa = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        ++mantissa;
    if (*p == '.')
        for (++p; *p >= '0' && *p <= '9'; ++p)
            ++mantissa;
    if (mantissa == 0)
        return false;
    if (*p == 'e' || *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-')
            ++p;
        int exponent = 0;
        for (; *p >= '0' && *p <= '9'; ++p)
            ++exponent;
        if (exponent == 0)
            return false;
    }
    if (*p != '\0')
        return false;
    double value = 0;
    const auto result = std::from_chars(aText, p, value);
    if (result.ec != std::errc() || result.ptr != p)
        return false;
    aValue = value;
    return true;
}

template <class T>
bool ValueRange(const char* aText, T& aValue, long long aMin, long long aMax)
{
    long long value = 0;
    if (!PlainInt(aText, value))
        return TextToRange(FromPugi(aText), aValue, aMin, aMax);
    if (value < aMin || value > aMax)
        return false;
    aValue = T(value);
    return true;
}

template <class T>
bool AttrRange(pugi::xml_node aNode, const char* aName, T& aValue, long long aMin, long long aMax)
{
    const pugi::xml_attribute attribute = aNode.attribute(aName);
    return attribute && ValueRange(attribute.value(), aValue, aMin, aMax);
}

} // namespace

QString IntText(long long aValue)
{
    return QString::number(aValue);
}

QString BoolText(bool aValue)
{
    return aValue ? QStringLiteral("true") : QStringLiteral("false");
}

QString DoubleText(double aValue)
{
    return FloatToStr(aValue, FileFormat());
}

namespace {

// The significant digits of a finite, non-zero magnitude as a scientific text gives them ("d.ddde+x"), and
// the exponent of a number written 0.ddd; false when there are more than 48 digits.
bool SplitScientific(const char* aFrom, const char* aTo, char (&aDigits)[48], int& aCount, int& aExponent)
{
    aCount = 0;
    const char* p = aFrom;
    for (; p < aTo && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            if (aCount == 48)
                return false;
            aDigits[aCount++] = *p;
        }
    }
    aExponent = 0;
    if (p < aTo) {
        ++p;
        if (*p == '+')
            ++p;
        std::from_chars(p, aTo, aExponent);
    }
    aExponent += 1;
    while (aCount > 0 && aDigits[aCount - 1] == '0')
        --aCount;
    return true;
}

} // namespace

char* PutDoubleText(char* aOut, double aValue)
{
    if (std::isnan(aValue)) {
        std::memcpy(aOut, "NAN", 3);
        return aOut + 3;
    }
    if (std::isinf(aValue)) {
        if (aValue < 0) {
            std::memcpy(aOut, "-INF", 4);
            return aOut + 4;
        }
        std::memcpy(aOut, "INF", 3);
        return aOut + 3;
    }
    if (aValue == 0) {
        *aOut = '0';
        return aOut + 1;
    }
    constexpr int kPrecision = 15;
    char digits[48];
    int count = 0;
    int exponent = 0;
    char buffer[96];
    // The shortest text that reads back as the number is, among those, the one nearest to it: within half a
    // unit of its last digit. For a double of full precision (a subnormal one has fewer bits) a text of 15
    // digits or fewer is then the exact value rounded to 15 digits, and one of 16 or 17 rounds as the exact
    // value does unless its 16th and 17th digits are about the half (50), where only the exact value tells.
    const double magnitude = std::fabs(aValue);
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    bool exact = magnitude < std::numeric_limits<double>::min()
                 || !SplitScientific(buffer, result.ptr, digits, count, exponent);
    bool up = false;
    if (!exact && count > kPrecision) {
        const int tail = (digits[kPrecision] - '0') * 10 + (count > kPrecision + 1 ? digits[kPrecision + 1] - '0' : 0);
        exact = tail >= 50 - 1 && tail <= 50 + 1;
        up = tail > 50;
    }
    if (exact) {
        // The exact value correctly rounded to 40 digits, then to 15 with halves away from zero, as the
        // general number text of the files rounds it.
        result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 40);
        SplitScientific(buffer, result.ptr, digits, count, exponent);
        up = count > kPrecision && digits[kPrecision] >= '5';
    }
    if (count > kPrecision) {
        count = kPrecision;
        if (up) {
            while (count > 0 && digits[count - 1] == '9')
                --count;
            if (count == 0) {
                digits[0] = '1';
                count = 1;
                exponent += 1;
            } else {
                ++digits[count - 1];
            }
        }
        while (count > 0 && digits[count - 1] == '0')
            --count;
    }
    char* text = aOut;
    if (std::signbit(aValue))
        *text++ = '-';
    if (exponent > kPrecision || exponent < -3) {
        *text++ = digits[0];
        if (count > 1) {
            *text++ = '.';
            std::memcpy(text, digits + 1, std::size_t(count - 1));
            text += count - 1;
        }
        *text++ = 'E';
        return std::to_chars(text, text + 8, exponent - 1).ptr;
    }
    if (exponent <= 0) {
        *text++ = '0';
        *text++ = '.';
        for (int i = 0; i < -exponent; ++i)
            *text++ = '0';
        std::memcpy(text, digits, std::size_t(count));
        return text + count;
    }
    for (int i = 0; i < exponent; ++i)
        *text++ = i < count ? digits[i] : '0';
    if (count > exponent) {
        *text++ = '.';
        std::memcpy(text, digits + exponent, std::size_t(count - exponent));
        text += count - exponent;
    }
    return text;
}

void AppendDoubleText(QByteArray& aOut, double aValue)
{
    char text[kDoubleTextMax];
    aOut.append(text, PutDoubleText(text, aValue) - text);
}

bool TextToInt(const QString& aText, Integer& aValue)
{
    return TextToRange(aText, aValue, -2147483648LL, 2147483647LL);
}

bool TextToWord(const QString& aText, Word& aValue)
{
    return TextToRange(aText, aValue, 0, 65535);
}

bool TextToByte(const QString& aText, Byte& aValue)
{
    return TextToRange(aText, aValue, 0, 255);
}

bool TextToBool(const QString& aText, bool& aValue)
{
    if (aText.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        aValue = true;
        return true;
    }
    if (aText.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        aValue = false;
        return true;
    }
    Int64 number = 0;
    if (!TryStrToInt64(aText, number))
        return false;
    aValue = number != 0;
    return true;
}

bool TextToDouble(const QString& aText, double& aValue)
{
    double value = 0;
    if (!TryStrToFloat(aText, value, FileFormat()))
        return false;
    aValue = value;
    return true;
}

bool HasAttr(pugi::xml_node aNode, const char* aName)
{
    return bool(aNode.attribute(aName));
}

QString AttrText(pugi::xml_node aNode, const char* aName)
{
    return FromPugi(aNode.attribute(aName).value());
}

bool ValueInt(const char* aText, Integer& aValue)
{
    return ValueRange(aText, aValue, -2147483648LL, 2147483647LL);
}

bool ValueWord(const char* aText, Word& aValue)
{
    return ValueRange(aText, aValue, 0, 65535);
}

bool ValueBool(const char* aText, bool& aValue)
{
    if (std::strcmp(aText, "true") == 0) {
        aValue = true;
        return true;
    }
    if (std::strcmp(aText, "false") == 0) {
        aValue = false;
        return true;
    }
    return TextToBool(FromPugi(aText), aValue);
}

bool ValueDouble(const char* aText, double& aValue)
{
    return PlainDouble(aText, aValue) || TextToDouble(FromPugi(aText), aValue);
}

bool AttrInt(pugi::xml_node aNode, const char* aName, Integer& aValue)
{
    return AttrRange(aNode, aName, aValue, -2147483648LL, 2147483647LL);
}

bool AttrWord(pugi::xml_node aNode, const char* aName, Word& aValue)
{
    return AttrRange(aNode, aName, aValue, 0, 65535);
}

bool AttrByte(pugi::xml_node aNode, const char* aName, Byte& aValue)
{
    return AttrRange(aNode, aName, aValue, 0, 255);
}

bool AttrBool(pugi::xml_node aNode, const char* aName, bool& aValue)
{
    const pugi::xml_attribute attribute = aNode.attribute(aName);
    return attribute && ValueBool(attribute.value(), aValue);
}

bool AttrDouble(pugi::xml_node aNode, const char* aName, double& aValue)
{
    const pugi::xml_attribute attribute = aNode.attribute(aName);
    return attribute && ValueDouble(attribute.value(), aValue);
}

void SetAttr(pugi::xml_node aNode, const char* aName, const QString& aValue)
{
    aNode.append_attribute(aName).set_value(ToPugi(aValue).c_str());
}

QByteArray Base64Lines(const QByteArray& aData)
{
    const QByteArray plain = aData.toBase64();
    QByteArray lines;
    lines.reserve(plain.size() + plain.size() / 76 * 2 + 2);
    for (qsizetype at = 0; at < plain.size(); at += 76) {
        if (at > 0)
            lines.append("\r\n");
        lines.append(plain.constData() + at, qMin<qsizetype>(76, plain.size() - at));
    }
    return lines;
}

namespace {

// What a character of an encoded text stands for: its digit value, a line break or blank the text may carry
// anywhere, the padding mark, or nothing allowed.
constexpr unsigned char kBase64Skip = 64;
constexpr unsigned char kBase64Pad = 65;
constexpr unsigned char kBase64Bad = 255;

struct TBase64Digits
{
    unsigned char Value[256];
};

constexpr TBase64Digits MakeBase64Digits()
{
    TBase64Digits digits{};
    for (unsigned char& value : digits.Value)
        value = kBase64Bad;
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (unsigned char i = 0; i < 64; ++i)
        digits.Value[static_cast<unsigned char>(alphabet[i])] = i;
    for (const char c : {'\r', '\n', ' ', '\t'})
        digits.Value[static_cast<unsigned char>(c)] = kBase64Skip;
    digits.Value[static_cast<unsigned char>('=')] = kBase64Pad;
    return digits;
}

constexpr TBase64Digits kBase64Digits = MakeBase64Digits();

// Where a decoding of a text in pieces stands between them.
struct TBase64State
{
    quint32 Group = 0;
    int InGroup = 0;
    int Pads = 0;
    bool Any = false;
};

// Decodes a piece of the text from aOut on, which may be the piece itself: the bytes never overtake the digits
// they come from. Line breaks and blanks are skipped wherever they stand. The end of the bytes, or null for a
// character that no text may hold, or a digit after padding.
unsigned char* DecodeBase64Piece(TBase64State& s, const unsigned char* p, const unsigned char* const end,
                                 unsigned char* out)
{
    const unsigned char* const table = kBase64Digits.Value;
    while (p != end) {
        // A whole group of four digits at once: the usual case between the line breaks.
        if (s.InGroup == 0 && s.Pads == 0 && end - p >= 4) {
            const unsigned a = table[p[0]], b = table[p[1]], c = table[p[2]], d = table[p[3]];
            if (((a | b | c | d) & 0xC0) == 0) {
                const quint32 v = (a << 18) | (b << 12) | (c << 6) | d;
                out[0] = static_cast<unsigned char>(v >> 16);
                out[1] = static_cast<unsigned char>(v >> 8);
                out[2] = static_cast<unsigned char>(v);
                out += 3;
                p += 4;
                s.Any = true;
                continue;
            }
        }
        const unsigned char value = table[*p++];
        if (value < 64) {
            if (s.Pads > 0)
                return nullptr;
            s.Any = true;
            s.Group = (s.Group << 6) | value;
            if (++s.InGroup == 4) {
                out[0] = static_cast<unsigned char>(s.Group >> 16);
                out[1] = static_cast<unsigned char>(s.Group >> 8);
                out[2] = static_cast<unsigned char>(s.Group);
                out += 3;
                s.Group = 0;
                s.InGroup = 0;
            }
        } else if (value == kBase64Pad) {
            ++s.Pads;
        } else if (value != kBase64Skip) {
            return nullptr;
        }
    }
    return out;
}

// The end of the text. Padding, when there is any, ends the digits and makes them a whole number of groups of
// four; without it a last group of two or three digits gives its one or two bytes. A single digit left over, or
// no digits at all, refuse the text: null. Else the end of the bytes.
unsigned char* DecodeBase64End(const TBase64State& s, unsigned char* out)
{
    if (!s.Any)
        return nullptr;
    if (s.Pads > 0 && (s.Pads > 2 || s.InGroup + s.Pads != 4))
        return nullptr;
    switch (s.InGroup) {
    case 1: return nullptr;
    case 2: *out++ = static_cast<unsigned char>(s.Group >> 4); break;
    case 3:
        out[0] = static_cast<unsigned char>(s.Group >> 10);
        out[1] = static_cast<unsigned char>(s.Group >> 2);
        out += 2;
        break;
    default: break;
    }
    return out;
}

// The digits of aText written as bytes from aOut on, which may be aText itself. The end of the bytes, or null for
// a text that does not decode.
unsigned char* DecodeBase64Into(const char* aText, qsizetype aSize, unsigned char* aOut)
{
    TBase64State state;
    const auto* const p = reinterpret_cast<const unsigned char*>(aText);
    unsigned char* const out = DecodeBase64Piece(state, p, p + aSize, aOut);
    return out ? DecodeBase64End(state, out) : nullptr;
}

bool DecodeBase64Text(const char* aText, qsizetype aSize, QByteArray& aData)
{
    aData.resize(aSize / 4 * 3 + 3);
    unsigned char* const first = reinterpret_cast<unsigned char*>(aData.data());
    unsigned char* const end = DecodeBase64Into(aText, aSize, first);
    if (!end)
        return false;
    aData.truncate(end - first);
    return true;
}

} // namespace

struct TBase64Decoder::TState : TBase64State
{
};

TBase64Decoder::TBase64Decoder(std::vector<char>& aOut) : FOut(aOut), FState(std::make_unique<TState>())
{
    FOut.clear();
}

TBase64Decoder::~TBase64Decoder() = default;

bool TBase64Decoder::Add(const char* aText, std::size_t aSize)
{
    if (FBroken)
        return false;
    const std::size_t at = FOut.size();
    FOut.resize(at + aSize / 4 * 3 + 3);
    auto* const first = reinterpret_cast<unsigned char*>(FOut.data());
    const auto* const p = reinterpret_cast<const unsigned char*>(aText);
    unsigned char* const end = DecodeBase64Piece(*FState, p, p + aSize, first + at);
    FBroken = !end;
    FOut.resize(end ? std::size_t(end - first) : at);
    return !FBroken;
}

bool TBase64Decoder::Finish()
{
    if (FBroken)
        return false;
    const std::size_t at = FOut.size();
    FOut.resize(at + 2);
    auto* const first = reinterpret_cast<unsigned char*>(FOut.data());
    unsigned char* const end = DecodeBase64End(*FState, first + at);
    FBroken = !end;
    FOut.resize(end ? std::size_t(end - first) : at);
    return !FBroken;
}

char* DecodeBase64InPlace(char* aText, qsizetype aSize)
{
    auto* const first = reinterpret_cast<unsigned char*>(aText);
    unsigned char* const end = DecodeBase64Into(aText, aSize, first);
    return end ? reinterpret_cast<char*>(end) : nullptr;
}

bool DecodeBase64Lines(const QByteArray& aText, QByteArray& aData)
{
    return DecodeBase64Text(aText.constData(), aText.size(), aData);
}

QString RestoreCrLf(const QString& aText)
{
    if (!aText.contains(QLatin1Char('\n')))
        return aText;
    QString result;
    result.reserve(aText.size() + aText.size() / 64);
    for (qsizetype i = 0; i < aText.size(); ++i) {
        const QChar c = aText.at(i);
        if (c == QLatin1Char('\n') && (i == 0 || aText.at(i - 1) != QLatin1Char('\r')))
            result.append(QLatin1Char('\r'));
        result.append(c);
    }
    return result;
}

bool EncodeXmlNodeData(pugi::xml_node aNode)
{
    if (!aNode || aNode.type() != pugi::node_element)
        return false;
    pugi::xml_document copy;
    pugi::xml_node element = copy.append_copy(aNode);
    while (element.first_attribute())
        element.remove_attribute(element.first_attribute());
    const QByteArray text = Base64Lines(XmlNodeToBytes(element, TXmlFormat::Indented));
    while (aNode.first_child())
        aNode.remove_child(aNode.first_child());
    return aNode.text().set(text.constData());
}

pugi::xml_node DecodeXmlNodeItems(pugi::xml_node aNode, TDecodedXml& aInto)
{
    aInto.Document.reset();
    aInto.Bytes.clear();
    if (!aNode || aNode.type() != pugi::node_element || !IsTextElement(aNode))
        return {};
    const char* text = aNode.text().get();
    if (!DecodeBase64Text(text, qsizetype(std::strlen(text)), aInto.Bytes)
        || !XmlLoadInPlace(aInto.Document, aInto.Bytes))
        return {};
    return aInto.Document.document_element();
}

pugi::xml_node DecodeXmlNodeItemsInPlace(pugi::xml_node aNode, TDecodedXml& aInto)
{
    aInto.Document.reset();
    aInto.Bytes.clear();
    if (!aNode || aNode.type() != pugi::node_element || !IsTextElement(aNode))
        return {};
    // The text's own characters, which the parsed element keeps in writable memory of its document.
    char* text = const_cast<char*>(aNode.first_child().value());
    const std::size_t size = std::strlen(text);
    auto* const first = reinterpret_cast<unsigned char*>(text);
    unsigned char* const end = DecodeBase64Into(text, qsizetype(size), first);
    if (!end || !XmlLoadInPlace(aInto.Document, text, end - first))
        return {};
    return aInto.Document.document_element();
}

bool DecodeXmlNodeData(pugi::xml_node aNode)
{
    if (!aNode || aNode.type() != pugi::node_element || !IsTextElement(aNode))
        return false;
    const QByteArray text = QByteArray(aNode.text().get());
    while (aNode.first_child())
        aNode.remove_child(aNode.first_child());
    // The element's own attributes are values of its own (the descriptor's scalar settings ride on its data
    // element); only the mark of the encoding goes.
    aNode.remove_attribute("Encoded");
    QByteArray data;
    if (!DecodeBase64Lines(text, data))
        return false;
    pugi::xml_document inner;
    if (!XmlLoadFromBytes(inner, data))
        return false;
    for (pugi::xml_node child = inner.document_element().first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element)
            aNode.append_copy(child);
    }
    return true;
}

} // namespace EchoXml
