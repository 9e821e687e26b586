/*
 * Converts scalar values to and from text held in the attributes of a pugixml node. Writers turn
 * the value into text and pass it through WriteText, whose result they return. Readers fetch the
 * text through ReadText, then parse it, and return false when the attribute is absent or its text
 * is rejected. No state is kept between calls.
 */
#include "parameters/ParamXmlAttributes.h"

#include "parameters/ParamLimitItem.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

namespace ParamXml {

QString BoolText(bool aValue)
{
    return aValue ? QStringLiteral("true") : QStringLiteral("false");
}

QString FloatText(double aValue)
{
    // The separator is fixed to a point here and in ReadFloat, so the two must change together or
    // written values will not read back.
    return FloatToStrWithSeparator(QLatin1Char('.'), aValue);
}

bool WriteText(pugi::xml_node aNode, const QString& aName, const QString& aText)
{
    return SetAttributeText(aNode, aName, aText);
}

bool WriteBool(pugi::xml_node aNode, const QString& aName, bool aValue)
{
    return WriteText(aNode, aName, BoolText(aValue));
}

bool WriteInteger(pugi::xml_node aNode, const QString& aName, Integer aValue)
{
    return WriteText(aNode, aName, IntToStr(aValue));
}

bool WriteCardinal(pugi::xml_node aNode, const QString& aName, Cardinal aValue)
{
    return WriteText(aNode, aName, UIntToStr(aValue));
}

bool WriteFloat(pugi::xml_node aNode, const QString& aName, double aValue)
{
    return WriteText(aNode, aName, FloatText(aValue));
}

bool ReadText(pugi::xml_node aNode, const QString& aName, QString& aValue)
{
    // Testing presence first lets callers tell a missing attribute from an empty one; when
    // missing, aValue keeps its earlier content, such as a preset default.
    if (!HasAttribute(aNode, aName))
        return false;
    aValue = AttributeText(aNode, aName);
    return true;
}

bool ReadBool(pugi::xml_node aNode, const QString& aName, bool& aValue)
{
    QString text;
    if (!ReadText(aNode, aName, text))
        return false;
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        aValue = true;
        return true;
    }
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        aValue = false;
        return true;
    }
    // Text other than true or false may still be a whole number: "0" gives false, "2" gives true,
    // while "yes" fails and leaves aValue untouched.
    Integer n = 0;
    if (!TryStrToInt(t, n))
        return false;
    aValue = n != 0;
    return true;
}

bool ReadInteger(pugi::xml_node aNode, const QString& aName, Integer& aValue)
{
    QString text;
    return ReadText(aNode, aName, text) && TryStrToInt(text, aValue);
}

namespace {

bool ReadWholeIn(pugi::xml_node aNode, const QString& aName, Int64 aLow, Int64 aHigh, Int64& aValue)
{
    QString text;
    Int64 v = 0;
    // Parsing in 64 bits lets the bounds, both inclusive, be checked before the callers narrow the
    // value. For ReadByte, "300" is refused here instead of wrapping to 44 in the cast.
    if (!ReadText(aNode, aName, text) || !TryStrToInt64(text, v) || v < aLow || v > aHigh)
        return false;
    aValue = v;
    return true;
}

} // namespace

bool ReadByte(pugi::xml_node aNode, const QString& aName, Byte& aValue)
{
    Int64 v = 0;
    if (!ReadWholeIn(aNode, aName, 0, 255, v))
        return false;
    aValue = static_cast<Byte>(v);
    return true;
}

bool ReadCardinal(pugi::xml_node aNode, const QString& aName, Cardinal& aValue)
{
    Int64 v = 0;
    // The upper bound, 4294967295, exceeds a signed 32-bit integer, hence the Int64 path instead
    // of ReadInteger.
    if (!ReadWholeIn(aNode, aName, 0, 0xFFFFFFFFLL, v))
        return false;
    aValue = static_cast<Cardinal>(v);
    return true;
}

bool ReadFloat(pugi::xml_node aNode, const QString& aName, double& aValue)
{
    QString text;
    return ReadText(aNode, aName, text) && TryStrToFloatWithSeparator(text, aValue, QLatin1Char('.'));
}

bool IsElementNamed(pugi::xml_node aNode, const QString& aName)
{
    // A null node yields false, as do comments and text nodes; the name match is case-sensitive.
    return aNode && aNode.type() == pugi::node_element && FromPugi(aNode.name()) == aName;
}

} // namespace ParamXml
