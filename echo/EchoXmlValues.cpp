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
bool AttrRange(pugi::xml_node aNode, const char* aName, T& aValue, long long aMin, long long aMax)
{
    const pugi::xml_attribute attribute = aNode.attribute(aName);
    if (!attribute)
        return false;
    long long value = 0;
    if (!PlainInt(attribute.value(), value))
        return TextToRange(FromPugi(attribute.value()), aValue, aMin, aMax);
    if (value < aMin || value > aMax)
        return false;
    aValue = T(value);
    return true;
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
    if (!attribute)
        return false;
    const char* text = attribute.value();
    if (std::strcmp(text, "true") == 0) {
        aValue = true;
        return true;
    }
    if (std::strcmp(text, "false") == 0) {
        aValue = false;
        return true;
    }
    return TextToBool(FromPugi(text), aValue);
}

bool AttrDouble(pugi::xml_node aNode, const char* aName, double& aValue)
{
    const pugi::xml_attribute attribute = aNode.attribute(aName);
    if (!attribute)
        return false;
    return PlainDouble(attribute.value(), aValue) || TextToDouble(FromPugi(attribute.value()), aValue);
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

// Decodes the text straight into aData, whose storage is reused when it is large enough. Line breaks and blanks
// are skipped wherever they stand. Padding, when there is any, ends the digits and makes them a whole number of
// groups of four; without it a last group of two or three digits gives its one or two bytes. A single digit
// left over, any other character or no digits at all refuse the text.
// The digits of aText written as bytes from aOut on, which may be aText itself: the bytes never overtake the
// digits they come from. The end of the bytes, or null for a text that does not decode.
unsigned char* DecodeBase64Into(const char* aText, qsizetype aSize, unsigned char* aOut)
{
    unsigned char* out = aOut;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(aText);
    const unsigned char* const end = p + aSize;
    const unsigned char* const table = kBase64Digits.Value;
    quint32 group = 0;
    int inGroup = 0;
    bool any = false;
    int pads = 0;
    while (p != end) {
        // A whole group of four digits at once: the usual case between the line breaks.
        if (inGroup == 0 && pads == 0 && end - p >= 4) {
            const unsigned a = table[p[0]], b = table[p[1]], c = table[p[2]], d = table[p[3]];
            if (((a | b | c | d) & 0xC0) == 0) {
                const quint32 v = (a << 18) | (b << 12) | (c << 6) | d;
                out[0] = static_cast<unsigned char>(v >> 16);
                out[1] = static_cast<unsigned char>(v >> 8);
                out[2] = static_cast<unsigned char>(v);
                out += 3;
                p += 4;
                any = true;
                continue;
            }
        }
        const unsigned char value = table[*p++];
        if (value < 64) {
            if (pads > 0)
                return nullptr;
            any = true;
            group = (group << 6) | value;
            if (++inGroup == 4) {
                out[0] = static_cast<unsigned char>(group >> 16);
                out[1] = static_cast<unsigned char>(group >> 8);
                out[2] = static_cast<unsigned char>(group);
                out += 3;
                group = 0;
                inGroup = 0;
            }
        } else if (value == kBase64Pad) {
            ++pads;
        } else if (value != kBase64Skip) {
            return nullptr;
        }
    }
    if (!any)
        return nullptr;
    if (pads > 0 && (pads > 2 || inGroup + pads != 4))
        return nullptr;
    switch (inGroup) {
    case 1: return nullptr;
    case 2: *out++ = static_cast<unsigned char>(group >> 4); break;
    case 3:
        out[0] = static_cast<unsigned char>(group >> 10);
        out[1] = static_cast<unsigned char>(group >> 2);
        out += 2;
        break;
    default: break;
    }
    return out;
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
