/*
 * Converts device parameters to and from XML in two forms: full definitions and bare values. The
 * writers build a pugi tree item by item, take the number format from the settings passed in, and
 * report how many items went out or whether it worked. The loaders check the whole element before
 * they change the list, so a refused input leaves the list alone. Definitions then go through
 * ReadParameterDefinitionXMLItem, where the type has to be set before the values that depend on
 * it. Each overload without settings forwards to its twin with the user's number format.
 */
#include "parameters/ParameterDefinitionBlock.h"

#include "parameters/parametercontener.h"
#include "platform/DateUtils.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <QBuffer>
#include <QFile>

#include <cmath>
#include <limits>
#include <vector>

using namespace ParameterDefinitionBlock;

// The position is the group ordinal, so inserting or reordering names changes the group that
// existing blocks read as. The definition writer stores the ordinal; the names matter only when
// reading a block that spells the group out, for example "Calibration" for 3.
const char* const ParamGroupXMLNames[9] = {
    "", "Normal", "Information", "Calibration", "Service", "Test", "Simulation", "User_Calibration", "Hidden",
};

namespace {

// These names are the stored format. The definition reader skips an attribute it does not find, so
// a renamed one would drop out of existing blocks without an error.
const QString kID = QStringLiteral("ID");
const QString kUsed = QStringLiteral("Used");
const QString kName = QStringLiteral("Name");
const QString kDescription = QStringLiteral("Description");
const QString kDigitSegmentedType = QStringLiteral("DigitSegmentedType");
const QString kGroup = QStringLiteral("Group");
const QString kType = QStringLiteral("Type");
const QString kDefaultValue = QStringLiteral("DefaultValue");
const QString kMaxValue = QStringLiteral("MaxValue");
const QString kMaxValueCheck = QStringLiteral("MaxValueCheck");
const QString kMinValue = QStringLiteral("MinValue");
const QString kMinValueCheck = QStringLiteral("MinValueCheck");
const QString kValue = QStringLiteral("Value");
const QString kMaxStrLength = QStringLiteral("MaxStrLength");
const QString kDecimal = QStringLiteral("Decimal");
const QString kUnit = QStringLiteral("Unit");
const QString kUnitCode = QStringLiteral("UnitCode");
const QString kUnitVisible = QStringLiteral("UnitVisible");
const QString kSLCode = QStringLiteral("SLCode");
const QString kExceptTimeStampON = QStringLiteral("ExceptTimeStampON");
const QString kVersion = QStringLiteral("Version");
const QString kCreation = QStringLiteral("Creation");
const QString kDate = QStringLiteral("Date");
const QString kTime = QStringLiteral("Time");
// An element of its own in the definition block and in the values text, but an attribute of the
// caller's element in the values-only node form.
const QString kRecordNumber = QStringLiteral("Record_Number");

QString BoolText(bool Value)
{
    return Value ? QStringLiteral("true") : QStringLiteral("false");
}

// A single-precision value widened to double, general format, 15 significant digits.
QString FloatText(Single Value, const TFormatSettings& FS)
{
    // The widening shows the digits the single really holds: 0.1F comes out as 0.100000001490116.
    // That is enough digits for the same single to be read back.
    return FloatToStr(static_cast<Extended>(static_cast<double>(Value)), FS);
}

// An attribute counts as present when it exists and its text is not empty.
bool Present(pugi::xml_node node, const QString& name, QString& text)
{
    // With the attribute missing, text keeps what an earlier call left in it. Callers share one
    // buffer for many attributes, so they must test the result before using the text.
    if (!HasAttribute(node, name))
        return false;
    text = AttributeText(node, name);
    return !text.isEmpty();
}

bool ReadInt(const QString& text, Integer& value)
{
    return TryStrToInt(text, value);
}

// An integer within [low, high].
bool ReadIntIn(const QString& text, Integer low, Integer high, Integer& value)
{
    // Parsed into a local so that a number outside the range leaves the caller's value as it was.
    Integer v = 0;
    if (!TryStrToInt(text, v) || v < low || v > high)
        return false;
    value = v;
    return true;
}

// A floating value with the settings' decimal separator or, failing that, with the other of "," and ".".
// A value beyond the single-precision range does not convert.
bool ReadFloat(const QString& text, Single& value, const TFormatSettings& FS)
{
    Extended v = 0;
    bool ok = TryStrToFloat(text, v, FS);
    if (!ok) {
        // Second attempt with the two separators exchanged: under a "," format the text "1.5"
        // fails above and is read here with "." as decimal separator.
        TFormatSettings other = FS;
        other.DecimalSeparator = FS.DecimalSeparator == u',' ? QChar(u'.') : QChar(u',');
        // The two separators must differ. If the new decimal separator was the thousand separator,
        // the old decimal separator takes that role instead.
        if (other.ThousandSeparator == other.DecimalSeparator)
            other.ThousandSeparator = FS.DecimalSeparator;
        ok = TryStrToFloat(text, v, other);
    }
    if (!ok)
        return false;
    // The range is tested before the cast, because converting a finite double beyond the Single
    // range is undefined in C++. 1E39 is refused here, the limit being about 3.4E38.
    if (std::isfinite(static_cast<double>(v)) && std::fabs(static_cast<double>(v)) > std::numeric_limits<Single>::max())
        return false;
    // A negative zero, also one that a value too small for a Single becomes, is the 0 the block writes.
    value = static_cast<Single>(v) + 0.0F;
    return true;
}

// "true"/"false" in any case, or a whole number (0 false, any other true).
bool ReadBool(const QString& text, bool& value)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    // Reached only by text that is neither word, so "2" gives true and "yes" fails with value
    // untouched.
    Integer n = 0;
    if (!TryStrToInt(t, n))
        return false;
    value = n != 0;
    return true;
}

// A group given as an ordinal or as a group name; pt_NotDefined when it is neither.
Byte ReadGroup(const QString& text)
{
    Integer n = 0;
    // Numeric text is settled here and never compared with the names. An ordinal outside the range
    // gives pt_NotDefined, as an unknown name does.
    if (TryStrToInt(text, n))
        return (n >= 0 && n < ParamGroupCount) ? static_cast<Byte>(n) : Byte(pt_NotDefined);
    return ParamGroupNameToGroup(text);
}

} // namespace

QString ParameterValueXMLText(const TParameterItem* item, const TFormatSettings& FS)
{
    switch (item->ValueType()) {
    case t_pvalue_single: return FloatText(item->Value(), FS);
    case t_pvalue_integer: {
        // Cuts towards zero, so -2.7 is written as -2 and not -3.
        const double whole = std::trunc(static_cast<double>(item->Value()));
        // Beyond a 64-bit integer (a single can hold 1E38) the general form keeps the number exactly.
        if (!std::isfinite(whole) || std::fabs(whole) >= 9.0e18)
            return FloatText(item->Value(), FS);
        return IntToStr(static_cast<long long>(whole));
    }
    default: return item->ValueInStr();
    }
}

namespace {

bool IsElementNamed(pugi::xml_node node, const QString& name)
{
    // The type test matters because children also include text and comment nodes. The name
    // comparison is case-sensitive.
    return node && node.type() == pugi::node_element && FromPugi(node.name()) == name;
}

} // namespace

Byte ParamGroupNameToGroup(const QString& Name)
{
    // Starts at 1 because entry 0 is the empty string that stands for "not defined"; empty text
    // falls through to the same answer. ParamGroupCount must not exceed the nine entries of the
    // table.
    for (int g = 1; g < ParamGroupCount; ++g)
        if (Name == QLatin1String(ParamGroupXMLNames[g]))
            return static_cast<Byte>(g);
    return pt_NotDefined;
}

// ---------------------------------------------------------------------------------------------------------
// Items

bool AddParameterDefinitionXMLItem(const TParameterItem* item, pugi::xml_node node)
{
    return AddParameterDefinitionXMLItem(item, node, UserFormatSettings());
}

bool AddParameterDefinitionXMLItem(const TParameterItem* item, pugi::xml_node node, const TFormatSettings& FS)
{
    if (!item || !node)
        return false;
    pugi::xml_node x = AppendChildElement(node, ItemName);
    if (!x)
        return false;
    const TParamValueType type = item->ValueType();
    bool ok = true;
    // The call stands before "&& ok" so that it runs even after an earlier failure. With the
    // operands swapped, the first failed attribute would suppress all later ones.
    const auto put = [&](const QString& name, const QString& value) { ok = SetAttributeText(x, name, value) && ok; };
    put(kID, IntToStr(item->ParameterNumberID()));
    put(kUsed, BoolText(item->Used()));
    put(kName, item->Name());
    put(kDescription, item->Description());
    put(kDigitSegmentedType, IntToStr(static_cast<int>(item->DigitSegmentedType())));
    put(kGroup, IntToStr(static_cast<int>(item->ParamGroup())));
    put(kType, IntToStr(static_cast<int>(type)));
    // Only t_pvalue_string stores its default as text; every other type, t_pvalue_string4
    // included, stores a number. The reader branches on the same condition, so both must change
    // together.
    put(kDefaultValue, type == t_pvalue_string ? item->DefaultValueInStr() : FloatText(item->DefaultValue(), FS));
    put(kMaxValue, FloatText(item->MaxValue(), FS));
    put(kMaxValueCheck, BoolText(item->MaxValueCheck()));
    put(kMinValue, FloatText(item->MinValue(), FS));
    put(kMinValueCheck, BoolText(item->MinValueCheck()));
    put(kValue, ParameterValueXMLText(item, FS));
    if (type == t_pvalue_string)
        put(kMaxStrLength, IntToStr(static_cast<int>(item->ValueInStrMaxLength())));
    put(kDecimal, IntToStr(static_cast<int>(item->ValueDecimalNum())));
    put(kUnit, item->ValueUnitDim());
    put(kUnitCode, IntToStr(static_cast<int>(item->ValueUnitDimCode())));
    put(kUnitVisible, BoolText(item->ValueUnitDimVisible()));
    put(kSLCode, IntToStr(static_cast<int>(item->SecurityLevel())));
    // Written only when set. When it is absent, the reader does not call the setter at all and the
    // item keeps its initial state.
    if (item->LastChangedExcludedOn())
        put(kExceptTimeStampON, BoolText(true));
    return ok;
}

bool AddParameterValueXMLItem(const TParameterItem* item, pugi::xml_node node)
{
    return AddParameterValueXMLItem(item, node, UserFormatSettings());
}

bool AddParameterValueXMLItem(const TParameterItem* item, pugi::xml_node node, const TFormatSettings& FS)
{
    if (!item || !node)
        return false;
    pugi::xml_node x = AppendChildElement(node, ItemName);
    if (!x)
        return false;
    bool ok = SetAttributeText(x, kID, IntToStr(item->ParameterNumberID()));
    // The type goes out beside the value because the readers of this form need it to decide
    // whether the text has to convert to a number.
    ok = SetAttributeText(x, kType, IntToStr(static_cast<int>(item->ValueType()))) && ok;
    ok = SetAttributeText(x, kValue, ParameterValueXMLText(item, FS)) && ok;
    return ok;
}

bool ReadParameterDefinitionXMLItem(pugi::xml_node node, TParameterItems* list)
{
    return ReadParameterDefinitionXMLItem(node, list, UserFormatSettings());
}

// Fills one parameter from its element. Apart from the two early refusals, an attribute that is
// missing, empty or unreadable is passed over and the rest is still applied, so the item keeps
// what Init or AddUsed gave it unless a line below resets it first.
bool ReadParameterDefinitionXMLItem(pugi::xml_node node, TParameterItems* list, const TFormatSettings& FS)
{
    if (!list || !IsElementNamed(node, ItemName))
        return false;
    QString text;
    // An absent or empty "ID" is no error here: the item is looked up, and if need be created,
    // under the number -1.
    Integer id = -1;
    if (Present(node, kID, text) && !ReadInt(text, id))
        return false;

    // A second element with the same number re-initialises the parameter the first one filled, so
    // the last one wins and nothing is merged.
    TParameterItem* item = list->GetItemByPID(id);
    if (item) {
        item->Init();
    } else {
        item = list->AddUsed();
        item->SetParameterNumberID(id);
    }

    // Paired with EndUpdate at the end; no path between the two may return early.
    item->BeginUpdate();
    bool flag = false;
    Integer n = 0;
    Single number = 0;

    // Reset first because AddUsed hands out a used item, while an element without a readable
    // "Used" must end up unused.
    item->SetUsed(false);
    if (Present(node, kUsed, text) && ReadBool(text, flag))
        item->SetUsed(flag);
    if (Present(node, kName, text))
        item->SetName(text);
    if (Present(node, kDescription, text))
        item->SetDescription(text);

    item->SetParamGroup(pt_NotDefined);
    if (Present(node, kGroup, text))
        item->SetParamGroup(static_cast<TParamItemBesorolasType>(ReadGroup(text)));

    // The type comes before the values because the code below picks its setters by it. A number
    // beyond t_pvalue_string is ignored and the type stays as it was.
    if (Present(node, kType, text) && ReadIntIn(text, 0, t_pvalue_string, n))
        item->SetValueType(static_cast<TParamValueType>(n));
    // After the type: a floating parameter stays not segmented.
    if (Present(node, kDigitSegmentedType, text) && ReadIntIn(text, 0, ParamDigitSegmentedTypeCount - 1, n))
        item->SetDigitSegmentedType(static_cast<TParamDigitSegmentedType>(n));

    // Asked of the item rather than taken from n, since "Type" may have been missing or rejected.
    const TParamValueType type = item->ValueType();
    if (Present(node, kDefaultValue, text)) {
        if (type == t_pvalue_string)
            item->SetDefaultValueInStr(text);
        else if (ReadFloat(text, number, FS))
            item->SetDefaultValue(number);
    }
    if (Present(node, kMaxValue, text) && ReadFloat(text, number, FS))
        item->SetMaxValue(number);
    if (Present(node, kMaxValueCheck, text) && ReadBool(text, flag))
        item->SetMaxValueCheck(flag);
    if (Present(node, kMinValue, text) && ReadFloat(text, number, FS))
        item->SetMinValue(number);
    if (Present(node, kMinValueCheck, text) && ReadBool(text, flag))
        item->SetMinValueCheck(flag);

    // Applied after the limits and their check flags, so that any test a setter makes meets the
    // limits of this element and not former ones.
    if (Present(node, kValue, text)) {
        if (type == t_pvalue_single) {
            if (ReadFloat(text, number, FS))
                item->SetValueChecked(number);
        } else if (type == t_pvalue_integer) {
            // Whole numbers are read as floating values because the writer uses the general form
            // for very large ones; text such as 1E20 would not convert as an integer.
            if (ReadFloat(text, number, FS))
                item->SetValueTrunc(number);
        } else {
            item->SetValueInStr(text);
        }
    }

    // Limited to 4 before the cast: 300 becomes 4, whereas casting first would leave 44. A
    // negative number is ignored.
    if (Present(node, kDecimal, text) && ReadIntIn(text, 0, std::numeric_limits<Integer>::max(), n))
        item->SetValueDecimalNum(static_cast<Byte>(std::min<Integer>(n, 4)));
    // The limit belongs to text parameters only: the writer stores it for them alone, and a four-character
    // value has its fixed limit of 4. Taken on another type it would be lost on the next save.
    if (type == t_pvalue_string && Present(node, kMaxStrLength, text) && ReadIntIn(text, 0, 65535, n))
        item->SetValueInStrMaxLength(static_cast<Word>(n));
    if (Present(node, kUnit, text))
        item->SetValueUnitDim(text);
    // The range is that of a Byte. A larger number is ignored rather than wrapped, as 256 would
    // otherwise turn into 0.
    if (Present(node, kUnitCode, text) && ReadIntIn(text, 0, 255, n))
        item->SetValueUnitDimCode(static_cast<Byte>(n));
    if (Present(node, kUnitVisible, text) && ReadBool(text, flag))
        item->SetValueUnitDimVisible(flag);
    if (Present(node, kSLCode, text) && ReadIntIn(text, 0, 255, n))
        item->SetSecurityLevel(static_cast<Byte>(n));

    // An information parameter without a level of its own is read-only for every user.
    if (item->ParamGroup() == pt_Info && item->SecurityLevel() == 0)
        item->SetReadOnlyParameter(true);

    // An attribute that is present but unreadable counts as false. The flag may still hold the
    // result of an earlier attribute, so it is looked at only after ReadBool succeeds.
    if (Present(node, kExceptTimeStampON, text))
        item->SetLastChangedExcludedOn(ReadBool(text, flag) && flag);

    // Has to follow the value setters, so that the value just loaded counts as accepted and not as
    // a pending change.
    item->ValueChangeOK();
    item->EndUpdate();
    return true;
}

bool ReadParameterValueXMLItem(pugi::xml_node node, Integer& ID, Byte& Group, Word& SLCode, Byte& Type,
                               QString& ValueText, Single& Value)
{
    return ReadParameterValueXMLItem(node, ID, Group, SLCode, Type, ValueText, Value, UserFormatSettings());
}

// The output parameters are filled step by step, so after a false result ID, Group and SLCode may
// already have been overwritten and must not be used. Type, ValueText and Value are set only on
// success.
bool ReadParameterValueXMLItem(pugi::xml_node node, Integer& ID, Byte& Group, Word& SLCode, Byte& Type,
                               QString& ValueText, Single& Value, const TFormatSettings& FS)
{
    if (!IsElementNamed(node, ItemName))
        return false;
    QString text;
    Integer n = 0;
    if (Present(node, kID, text)) {
        if (!ReadInt(text, n))
            return false;
        ID = n;
    }
    Group = Present(node, kGroup, text) ? ReadGroup(text) : Byte(pt_NotDefined);
    // A level above 255 reads as 0, which the next test turns into 128 for an information
    // parameter. That test therefore has to come after both Group and SLCode are known.
    SLCode = (Present(node, kSLCode, text) && ReadIntIn(text, 0, 255, n)) ? static_cast<Word>(n) : Word(0);
    if (Group == pt_Info && SLCode == 0)
        SLCode = 128;

    // A text value may be empty; the attribute itself must be there.
    QString typeText;
    if (!Present(node, kType, typeText) || !HasAttribute(node, kValue))
        return false;
    const QString valueText = AttributeText(node, kValue);
    Integer type = 0;
    if (!ReadInt(typeText, type))
        return false;
    Single number = 0;
    switch (type) {
    case t_pvalue_single:
    case t_pvalue_integer:
        if (!ReadFloat(valueText, number, FS))
            return false;
        Value = number;
        // Formatted anew instead of copied, so that the text follows the caller's settings: "1,5"
        // read under a "." format is returned as "1.5".
        ValueText = FloatText(number, FS);
        Type = static_cast<Byte>(type);
        return true;
    case t_pvalue_string4:
    case t_pvalue_string:
        Value = 0;
        ValueText = valueText;
        Type = static_cast<Byte>(type);
        return true;
    // A type number not listed above is accepted if its value is numeric. It is reported as a
    // single with an empty ValueText, so the caller finds the number in Value alone.
    default:
        if (!ReadFloat(valueText, number, FS))
            return false;
        Value = number;
        ValueText.clear();
        Type = t_pvalue_single;
        return true;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Definition block of the holder

int TParameterHolder::SaveToStream(QIODevice* aStream) const
{
    return SaveToStream(aStream, UserFormatSettings());
}

int TParameterHolder::SaveToStream(QIODevice* aStream, const TFormatSettings& FS) const
{
    if (!aStream || !aStream->isWritable() || !FParameters || FParameters->Count() == 0)
        return 0;
    pugi::xml_document doc;
    pugi::xml_node root = AppendChildElement(doc, RootElementName);
    AppendTextElement(root, kVersion, VersionText);
    // Taken once for both attributes, so that date and time belong to the same moment even around
    // midnight.
    const TDateTime now = Now();
    pugi::xml_node creation = AppendChildElement(root, kCreation);
    SetAttributeText(creation, kDate, FormatDateTime(QStringLiteral("yyyy.mm.dd"), now, FS));
    SetAttributeText(creation, kTime, FormatDateTime(QStringLiteral("h:mm:ss"), now, FS));
    // The length of the list, whereas the return value counts the items written without an error.
    // The loader does not compare the two.
    AppendTextElement(root, kRecordNumber, IntToStr(FParameters->Count()));
    pugi::xml_node data = AppendChildElement(root, ParametersDataName);
    int written = 0;
    for (int i = 0; i < FParameters->Count(); ++i)
        if (AddParameterDefinitionXMLItem(FParameters->GetItem(i), data, FS))
            ++written;
    const QByteArray bytes = XmlSaveToBytes(doc, TXmlFormat::Indented);
    // A short write counts as a failure and gives 0, the same answer as for an empty list.
    if (aStream->write(bytes) != bytes.size())
        return 0;
    return written;
}

int TParameterHolder::SaveToFile(const QString& File_Name, bool IfFileExitOwerride) const
{
    return SaveToFile(File_Name, IfFileExitOwerride, UserFormatSettings());
}

int TParameterHolder::SaveToFile(const QString& File_Name, bool IfFileExitOwerride, const TFormatSettings& FS) const
{
    if (File_Name.isEmpty())
        return 0;
    if (FileExists(File_Name) && !IfFileExitOwerride)
        return 0;
    // The block is built in memory first, so the target file is not touched until the complete
    // content is known.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const int written = SaveToStream(&buffer, FS);
    buffer.close();
    // Nothing to write leaves an existing file as it was rather than replacing it by an empty one.
    if (written == 0)
        return 0;
    if (!AtomicSaveFile(File_Name, bytes))
        return 0;
    return written;
}

int TParameterHolder::LoadFromStream(QIODevice* aStream)
{
    return LoadFromStream(aStream, UserFormatSettings());
}

int TParameterHolder::LoadFromStream(QIODevice* aStream, const TFormatSettings& FS)
{
    if (!aStream || !FParameters)
        return 0;
    pugi::xml_document doc;
    if (!XmlLoadFromDevice(doc, *aStream))
        return 0;
    const pugi::xml_node root = ChildByName(doc, RootElementName);
    if (!root)
        return 0;
    // "Version", "Creation" and "Record_Number" are informative; the items are counted as they are read.
    const pugi::xml_node data = ChildByName(root, ParametersDataName);
    if (!data)
        return 0;
    // A number that does not convert marks a damaged block, and a block without a single "Item" has nothing
    // to replace the list with: both are refused before the list is cleared, so that 0 always means the
    // list is as it was.
    int items = 0;
    // This first pass makes the same tests by which ReadParameterDefinitionXMLItem can refuse an
    // element: its name and a bad "ID". The two must stay in step, since a refusal found only in
    // the second pass would come after the list was cleared.
    for (pugi::xml_node child : data.children()) {
        if (!IsElementNamed(child, ItemName))
            continue;
        QString text;
        Integer id = 0;
        if (Present(child, kID, text) && !ReadInt(text, id))
            return 0;
        ++items;
    }
    if (items == 0)
        return 0;

    FParameters->BeginUpdate();
    FParameters->Clear();
    FParameters->EndUpdate();
    int applied = 0;
    // The result counts elements, not distinct numbers: items numbered 5, 5 and 7 give 3, although
    // both 5s fill the same parameter.
    for (pugi::xml_node child : data.children())
        if (ReadParameterDefinitionXMLItem(child, FParameters, FS))
            ++applied;
    return applied;
}

int TParameterHolder::LoadFromFile(const QString& File_Name)
{
    return LoadFromFile(File_Name, UserFormatSettings());
}

int TParameterHolder::LoadFromFile(const QString& File_Name, const TFormatSettings& FS)
{
    if (File_Name.isEmpty() || !FileExists(File_Name))
        return 0;
    QFile file(File_Name);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return LoadFromStream(&file, FS);
}

// ---------------------------------------------------------------------------------------------------------
// Values-only form under an element of the caller

bool TParameterHolder::GetParameterValuesInXmlNode(pugi::xml_node aXmlRootItem, Word aSecurityLevel) const
{
    return GetParameterValuesInXmlNode(aXmlRootItem, aSecurityLevel, UserFormatSettings());
}

bool TParameterHolder::GetParameterValuesInXmlNode(pugi::xml_node aXmlRootItem, Word aSecurityLevel,
                                                   const TFormatSettings& FS) const
{
    if (!aXmlRootItem || !FParameters)
        return false;
    // Shows early whether the element takes attributes. If the loop below stops halfway, the 0
    // stays beside items already appended, and the loader refuses the element once it counts one
    // of them. The real number is set at the end.
    if (!SetAttributeText(aXmlRootItem, kRecordNumber, QStringLiteral("0")))
        return false;
    int written = 0;
    for (int i = 0; i < FParameters->Count(); ++i) {
        const TParameterItem* item = FParameters->GetItem(i);
        // Skipped parameters are left out of "Record_Number" too, because the loader compares that
        // number with the items it accepts.
        if (!item->Used() || !item->IsVisibleMe(aSecurityLevel) || item->ParamGroup() == pt_Hidden)
            continue;
        // A value never read is none to keep: left out, it is not read where the values are read back either,
        // where a 0 written for it would stand for a value the device gave.
        if (item->ValueNotRead())
            continue;
        // Unlike the definition writer, which passes over a failed item, this stops at once: the
        // values are complete or the answer is false.
        if (!AddParameterValueXMLItem(item, aXmlRootItem, FS))
            return false;
        ++written;
    }
    return SetAttributeText(aXmlRootItem, kRecordNumber, IntToStr(written));
}

bool TParameterHolder::LoadParameterValuesFromXmlNode(pugi::xml_node aXmlRootItem, bool aCreateNotExistItem)
{
    return LoadParameterValuesFromXmlNode(aXmlRootItem, aCreateNotExistItem, UserFormatSettings());
}

bool TParameterHolder::LoadParameterValuesFromXmlNode(pugi::xml_node aXmlRootItem, bool aCreateNotExistItem,
                                                      const TFormatSettings& FS)
{
    if (!aXmlRootItem || !FParameters)
        return false;
    QString text;
    Integer recordNumber = 0;
    if (!Present(aXmlRootItem, kRecordNumber, text) || !ReadInt(text, recordNumber))
        return false;

    // Everything is read and counted first; the list is touched only when the whole element is sound.
    struct TPlanned
    {
        Integer ID;
        TParamValueType Type;
        QString Text;
        // Filled for single and integer entries only; it stays 0 for text, whose content is in
        // Text.
        Single Number;
    };
    std::vector<TPlanned> planned;
    for (pugi::xml_node child : aXmlRootItem.children()) {
        if (child.type() != pugi::node_element)
            continue;
        Integer id = 0;
        // The number is mandatory here, with no fallback to -1, and child elements are taken
        // whatever their name is.
        if (!Present(child, kID, text) || !ReadInt(text, id))
            return false;
        const TParameterItem* item = FParameters->GetItemByPID(id);
        // A parameter created for an earlier child of the same number is found by the later one.
        const bool counted = item ? item->Used() : aCreateNotExistItem;
        // Children whose parameter is unused, or unknown while none may be created, are passed
        // over before their type and value are checked, so a fault in those does not matter.
        if (!counted)
            continue;
        Integer type = 0;
        if (!Present(child, kType, text) || !ReadIntIn(text, 0, t_pvalue_string, type))
            return false;
        if (!HasAttribute(child, kValue))
            return false;
        TPlanned entry{id, static_cast<TParamValueType>(type), AttributeText(child, kValue), 0};
        // Text entries need no conversion and may be empty. One numeric entry that does not
        // convert refuses the whole element.
        if (entry.Type == t_pvalue_single || entry.Type == t_pvalue_integer)
            if (!ReadFloat(entry.Text, entry.Number, FS))
                return false;
        planned.push_back(entry);
    }
    // Skipped children do not count. With "Record_Number" 3 and one child unknown to the list, two
    // entries are planned and the load is refused unless aCreateNotExistItem is set.
    if (static_cast<Integer>(planned.size()) != recordNumber)
        return false;

    FParameters->BeginUpdate();
    FParameters->ValuesChangedOK();
    for (const TPlanned& entry : planned) {
        // Looked up again instead of keeping a pointer from the first pass, because an earlier
        // entry of this loop may have created the parameter.
        TParameterItem* item = FParameters->GetItemByPID(entry.ID);
        if (!item) {
            item = FParameters->AddUsed();
            item->SetParameterNumberID(entry.ID);
        }
        // The stored type replaces the parameter's own, and does so before the value, because the
        // setter is chosen by it.
        item->SetValueType(entry.Type);
        if (entry.Type == t_pvalue_single || entry.Type == t_pvalue_integer)
            item->SetValueChecked(entry.Number);
        else
            item->SetValueInStr(entry.Text);
    }
    // Called again after the loop so that the values just set are accepted as well.
    FParameters->ValuesChangedOK();
    FParameters->EndUpdate();
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Values-only text of the list

int TParameterItems::SaveParametersToXML_STR(QString& xml_str, const QString& root_item) const
{
    return SaveParametersToXML_STR(xml_str, root_item, UserFormatSettings());
}

int TParameterItems::SaveParametersToXML_STR(QString& xml_str, const QString& root_item,
                                             const TFormatSettings& FS) const
{
    xml_str.clear();
    if (root_item.isEmpty() || Count() == 0)
        return 0;
    pugi::xml_document doc;
    pugi::xml_node root = AppendChildElement(doc, root_item);
    // Counts the whole list, while the loop below leaves out unused and read-only parameters, so
    // it can be higher than the number of items that follow.
    AppendTextElement(root, kRecordNumber, IntToStr(Count()));
    pugi::xml_node data = AppendChildElement(root, ParametersDataName);
    if (!data)
        return 0;
    int written = 0;
    for (int i = 0; i < Count(); ++i) {
        const TParameterItem* item = GetItem(i);
        if (item->Used() && !item->ReadOnlyParameter() && AddParameterValueXMLItem(item, data, FS))
            ++written;
    }
    // xml_str was cleared at the start, so a result of 0 goes with an empty string and not with a
    // document without items.
    if (written == 0)
        return 0;
    xml_str = XmlSaveToString(doc, TXmlFormat::Raw);
    return written;
}

int TParameterItems::LoadParametersFromXML_STR(const QString& xml_str, const QString& root_item)
{
    return LoadParametersFromXML_STR(xml_str, root_item, UserFormatSettings());
}

int TParameterItems::LoadParametersFromXML_STR(const QString& xml_str, const QString& root_item,
                                               const TFormatSettings& FS)
{
    if (xml_str.isEmpty() || root_item.isEmpty())
        return 0;
    pugi::xml_document doc;
    if (!XmlLoadFromString(doc, xml_str))
        return 0;
    const pugi::xml_node root = ChildByName(doc, root_item);
    if (!root)
        return 0;
    // "Record_Number" and "CRC" are informative only.
    const pugi::xml_node data = ChildByName(root, ParametersDataName);
    if (!data)
        return 0;

    struct TRead
    {
        Integer ID;
        QString Text;
        Single Number;
    };
    // Every item is parsed before the first one is applied, so a single unreadable item gives 0
    // with no parameter changed.
    std::vector<TRead> entries;
    for (pugi::xml_node child : data.children()) {
        if (!IsElementNamed(child, ItemName))
            continue;
        // ID starts at -1 because the reader leaves it alone when the attribute is missing.
        TRead entry{-1, QString(), 0};
        Byte group = 0;
        Word level = 0;
        Byte type = 0;
        if (!ReadParameterValueXMLItem(child, entry.ID, group, level, type, entry.Text, entry.Number, FS))
            return 0;
        entries.push_back(entry);
    }

    int found = 0;
    for (const TRead& entry : entries) {
        TParameterItem* item = GetItemByPID(entry.ID);
        if (!item)
            continue;
        // Counts a match before the filter below. For a writable, a read-only and an unknown
        // parameter the result is 2, though only the first one is changed.
        ++found;
        if (!item->Used() || item->ReadOnlyParameter())
            continue;
        // The parameter's own type decides and is kept; the type in the text only governed how the
        // entry was parsed. LoadParameterValuesFromXmlNode, in contrast, takes over the stored
        // type.
        if (item->ValueType() == t_pvalue_single || item->ValueType() == t_pvalue_integer)
            item->SetValueChecked(entry.Number);
        else
            item->SetValueInStr(entry.Text);
        item->SetCheckedForDownloadUpload(true);
    }
    return found;
}

// ---------------------------------------------------------------------------------------------------------

int LoadBuiltInParameterList(TParameterHolder* holder, const QString& resourceName)
{
    if (!holder || resourceName.isEmpty())
        return 0;
    QFile file(QStringLiteral(":/parameters/%1.xml").arg(resourceName));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Read with the user's number format. The "," in the built-in lists still converts under a "."
    // format, because ReadFloat tries both separators.
    return holder->LoadFromStream(&file);
}
