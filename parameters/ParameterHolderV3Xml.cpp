// The "Item" elements of the parameter collection of the second model: parameter items with their limits,
// dependences and value names, and device parameters. Numbers carry "." whatever the user's format is.
#include "parameters/ItemChangeHelpers.h"
#include "parameters/ParamXmlAttributes.h"
#include "parameters/ParameterHolderV3.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <cmath>

using namespace ParameterHolderV3;
using namespace ParamXml;

namespace {

// Works by enumerator order, so pst_SegmentedA to pst_SegmentedD have to stay adjacent.
// GetParamItemFromXMLNode uses it to pick a kind for elements without "RType".
bool IsSegment(TParamSegmentedType aType)
{
    return aType >= pst_SegmentedA && aType <= pst_SegmentedD;
}

QString N(const char* aName)
{
    return QString::fromLatin1(aName);
}

// The unit, default and saved attributes that every kind writes after its value.
template <class TItem, class TWriteValue>
bool WriteValueBlock(pugi::xml_node aNode, TItem* aItem, TWriteValue aWriteValue)
{
    // The && chain stops at the first write that fails and leaves the attributes before it in
    // place. aWriteValue carries the value's type, so one body serves float, integer and byte
    // items. ReadValueBlock looks for the same ten names, so a name changed here has to change
    // there too, and in the string branch of AddParamItemToXMLNode.
    return aWriteValue("Value", aItem->Value()) && WriteText(aNode, N("Unit"), aItem->ValueUnit())
           && WriteInteger(aNode, N("UnitCode"), aItem->ValueUnitCode())
           && WriteBool(aNode, N("UnitVisible"), aItem->ValueUnitVisible())
           && aWriteValue("DefaultValue", aItem->DefaultValue())
           && WriteText(aNode, N("DefaultUnit"), aItem->DefaultValueUnit())
           && WriteInteger(aNode, N("DefaultUnitCode"), aItem->DefaultValueUnitCode())
           && aWriteValue("SavedValue", aItem->SavedValue())
           && WriteText(aNode, N("SavedUnit"), aItem->SavedValueUnit())
           && WriteInteger(aNode, N("SavedUnitCode"), aItem->SavedValueUnitCode());
}

// What the element's value attributes say, read whole before anything is applied.
template <class T>
struct TValueBlock
{
    // A block lives between ReadValueBlock and ApplyValueBlock, so an element with one bad
    // attribute is refused before any of these ten values reach an item.
    T Value{};
    QString Unit;
    Byte UnitCode = 0;
    bool UnitVisible = true;
    T DefaultValue{};
    QString DefaultUnit;
    Byte DefaultUnitCode = 0;
    T SavedValue{};
    QString SavedUnit;
    Byte SavedUnitCode = 0;
};

// None of the ten attributes is optional. On false the block may be partly filled, which is why
// callers hand it to ApplyValueBlock only after a true result.
template <class T, class TReadValue>
bool ReadValueBlock(pugi::xml_node aNode, TValueBlock<T>& aBlock, TReadValue aReadValue)
{
    return aReadValue("Value", aBlock.Value) && ReadText(aNode, N("Unit"), aBlock.Unit)
           && ReadByte(aNode, N("UnitCode"), aBlock.UnitCode) && ReadBool(aNode, N("UnitVisible"), aBlock.UnitVisible)
           && aReadValue("DefaultValue", aBlock.DefaultValue) && ReadText(aNode, N("DefaultUnit"), aBlock.DefaultUnit)
           && ReadByte(aNode, N("DefaultUnitCode"), aBlock.DefaultUnitCode)
           && aReadValue("SavedValue", aBlock.SavedValue) && ReadText(aNode, N("SavedUnit"), aBlock.SavedUnit)
           && ReadByte(aNode, N("SavedUnitCode"), aBlock.SavedUnitCode);
}

template <class TItem, class T>
void ApplyValueBlock(TItem* aItem, const TValueBlock<T>& aBlock)
{
    // The value goes in before its unit text and unit code, and the default and saved groups
    // follow the same order. In GetParamItemFromXMLNode the element's conversion flags are set
    // after this call, so these setters run with the flags the new item started with.
    aItem->SetValue(aBlock.Value);
    aItem->SetValueUnit(aBlock.Unit);
    aItem->SetValueUnitCode(aBlock.UnitCode);
    aItem->SetValueUnitVisible(aBlock.UnitVisible);
    aItem->SetDefaultValue(aBlock.DefaultValue);
    aItem->SetDefaultValueUnit(aBlock.DefaultUnit);
    aItem->SetDefaultValueUnitCode(aBlock.DefaultUnitCode);
    aItem->SetSavedValue(aBlock.SavedValue);
    aItem->SetSavedValueUnit(aBlock.SavedUnit);
    aItem->SetSavedValueUnitCode(aBlock.SavedUnitCode);
}

// A missing attribute counts as success and leaves aValue as the caller set it, so the caller's
// starting value is the default. An attribute that is present but unreadable is still an error.
bool ReadOptionalByte(pugi::xml_node aNode, const char* aName, Byte& aValue)
{
    return !HasAttribute(aNode, N(aName)) || ReadByte(aNode, N(aName), aValue);
}

} // namespace

// Month, day, minute and second are padded to two digits but the hour is not, giving for example
// 2024.03.07@9:05:02. Milliseconds are decoded but not written, so a stamp comes back from
// ParseTimeStampText cut to whole seconds.
QString TParameterItemsPHV3::TimeStampText(TDateTime aStamp)
{
    Word y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    DecodeDateTime(aStamp, y, mo, d, h, mi, s, ms);
    return QString::asprintf("%04u.%02u.%02u@%u:%02u:%02u", y, mo, d, h, mi, s);
}

// The reverse of TimeStampText. Padding is not required, so 2024.3.7@9:5:2 gives the same stamp as
// 2024.03.07@9:05:02. aStamp is written only on success, and a caller keeps its own value when the
// text is refused.
bool TParameterItemsPHV3::ParseTimeStampText(const QString& aText, TDateTime& aStamp)
{
    const qsizetype at = aText.indexOf(QLatin1Char('@'));
    if (at < 0)
        return false;
    const QStringList date = aText.left(at).split(QLatin1Char('.'));
    const QStringList time = aText.mid(at + 1).split(QLatin1Char(':'));
    if (date.size() != 3 || time.size() != 3)
        return false;
    Word parts[6] = {};
    const QStringList all = date + time;
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        const uint value = all[i].trimmed().toUInt(&ok);
        // The limit is tested before the narrowing to Word. Without it 65537 would wrap to 1 and
        // pass as a valid month or day.
        if (!ok || value > 0xFFFF)
            return false;
        parts[i] = static_cast<Word>(value);
    }
    // The platform's date and time together: before 1899 the time of day counts away from the date.
    TDateTime stamp = 0;
    // The loop above proves only that there are six numbers that fit a Word. Whether they form a
    // real date and time is decided here, with the milliseconds set to zero.
    if (!TryEncodeDateTime(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], 0, stamp))
        return false;
    aStamp = stamp;
    return true;
}

// Writes in three stages: the attributes common to every kind, the value attributes of the item's
// class, then the shared settings and four child elements. A failure after the element is appended
// returns false with the partly filled element still under the root, so the caller must not treat
// the tree as complete.
bool TParameterItemsPHV3::AddParamItemToXMLNode(TBaseParamItem* aItem, pugi::xml_node aParameterItemsXMLRoot) const
{
    if (!aItem || !aParameterItemsXMLRoot)
        return false;
    pugi::xml_node node = AppendChildElement(aParameterItemsXMLRoot, N("Item"));
    if (!node)
        return false;
    // "ID" is the item's own ParameterID here, while "PID" is the parameter number. "Type" and
    // "RType" are both stored because the reader creates the item from "RType" and then checks the
    // result against "Type".
    bool ok = WriteInteger(node, N("ID"), aItem->ParameterID()) && WriteInteger(node, N("Type"), aItem->ParameterType())
              && WriteInteger(node, N("RType"), aItem->RealParamTypeValue())
              && WriteInteger(node, N("PID"), aItem->ParameterNumberID())
              && WriteInteger(node, N("SegmentType"), aItem->ParameterSegmentedType())
              && WriteInteger(node, N("Group"), aItem->ParamGroup()) && WriteText(node, N("Caption"), aItem->Caption())
              && WriteBool(node, N("Used"), aItem->Used()) && WriteBool(node, N("Enabled"), aItem->Enabled())
              && WriteBool(node, N("Checked"), aItem->Checked())
              && WriteBool(node, N("UplDwnChecked"), aItem->UplDwnChecked())
              && WriteBool(node, N("Selected"), aItem->Selected())
              && WriteInteger(node, N("SLCode"), aItem->SecurityLevel())
              && WriteInteger(node, N("Attribute"), aItem->Attribute());
    if (!ok)
        return false;
    // These adapters bind the node and the attribute type, so WriteValueBlock needs to know just a
    // name and a value. They hold node by reference and must not outlive this call.
    auto writeFloat = [&](const char* aName, double aValue) { return WriteFloat(node, N(aName), aValue); };
    auto writeInteger = [&](const char* aName, Integer aValue) { return WriteInteger(node, N(aName), aValue); };
    auto writeText = [&](const char* aName, const QString& aValue) { return WriteText(node, N(aName), aValue); };
    // The branch is chosen by the object's class, not by the "Type" number written above. An item
    // of none of the four classes gets no value attributes but is still written with the rest.
    if (auto* f = dynamic_cast<TFloatParamItem*>(aItem)) {
        ok = WriteInteger(node, N("Decimal"), f->DecimalNum())
             && WriteInteger(node, N("ValueLeadingZeroNum"), f->LeadingZeroNum())
             && WriteInteger(node, N("ValueTrailingZeroNum"), f->TrailingZeroNum())
             && WriteValueBlock(node, f, writeFloat);
    } else if (auto* i = dynamic_cast<TIntegerParamItem*>(aItem)) {
        ok =
            WriteInteger(node, N("ValueLeadingZeroNum"), i->LeadingZeroNum()) && WriteValueBlock(node, i, writeInteger);
    } else if (auto* b = dynamic_cast<TByteParamItem*>(aItem)) {
        ok = WriteValueBlock(node, b, [&](const char* aName, Byte aValue) { return writeInteger(aName, aValue); });
    } else if (auto* s = dynamic_cast<TStringParamItem*>(aItem)) {
        // Written out by hand because "MaxStrLength" sits between the value and its unit. The
        // attribute names match those of WriteValueBlock, and the reader does use the shared
        // ReadValueBlock for strings, since it finds attributes by name and not by position.
        ok = writeText("Value", s->Value()) && WriteInteger(node, N("MaxStrLength"), s->StrMaxLength())
             && WriteText(node, N("Unit"), s->ValueUnit()) && WriteInteger(node, N("UnitCode"), s->ValueUnitCode())
             && WriteBool(node, N("UnitVisible"), s->ValueUnitVisible()) && writeText("DefaultValue", s->DefaultValue())
             && WriteText(node, N("DefaultUnit"), s->DefaultValueUnit())
             && WriteInteger(node, N("DefaultUnitCode"), s->DefaultValueUnitCode())
             && writeText("SavedValue", s->SavedValue()) && WriteText(node, N("SavedUnit"), s->SavedValueUnit())
             && WriteInteger(node, N("SavedUnitCode"), s->SavedValueUnitCode());
    }
    // The leading ok keeps a failure in the kind's branch from being overwritten by this second
    // chain. The reader requires these attributes, with "ValueInDateTimeModeOn" as the one
    // exception.
    ok = ok && WriteBool(node, N("DisabledWrongValueAssignment"), aItem->DisabledWrongValueAssigment())
         && WriteBool(node, N("AutoValueConvertOnByUnitCode"), aItem->AutoValueConvertOnByUnitCode())
         && WriteBool(node, N("AutoValueConvertEnabledByUnitCode"), aItem->AutoValueConvertEnabledByUnitCode())
         && WriteBool(node, N("AutoValueUnitByValueUnitCodeOn"), aItem->AutoValueUnitByValueUnitCodeOn())
         && WriteBool(node, N("ValueInDateTimeModeOn"), aItem->ValueInDateTimeModeOn())
         && WriteBool(node, N("ValueInsecure"), aItem->ValueInsecure())
         && WriteText(node, N("LastChangedTime"), TimeStampText(aItem->LastChangedTime()))
         && WriteText(node, N("LastValueChangedTime"), TimeStampText(aItem->LastValueChangedTime()))
         && WriteInteger(node, N("VisualGroupTag"), aItem->VisualGroupTag())
         && WriteBool(node, N("DisabledAutoValueConvertAtUpdateInProgress"),
                      aItem->DisabledAutoValueConvertAtUpdateInProgress())
         && WriteInteger(node, N("SelectedValueNameListIndex"), aItem->SelectedValueNameListIndex())
         && WriteInteger(node, N("SelectedValueNameListGroupIndex"), aItem->SelectedValueNameListGroupIndex());
    if (!ok)
        return false;
    pugi::xml_node limits = AppendChildElement(node, N("ValueLimits"));
    pugi::xml_node versions = AppendChildElement(node, N("ParamVersionLimits"));
    pugi::xml_node dependences = AppendChildElement(node, N("DependenceSettings"));
    pugi::xml_node names = AppendChildElement(node, N("ValueNameListsTable"));
    if (!limits || !versions || !dependences || !names)
        return false;
    if ((aItem->ValueLimits() && !aItem->ValueLimits()->AddMaxMinEqLimitItemsToXMLNode(limits))
        || (aItem->VersionLimits() && !aItem->VersionLimits()->AddMaxMinEqLimitItemsToXMLNode(versions))
        || !aItem->DependenceSettings()->AddDependenceSettingsToXMLNode(dependences)
        || !aItem->ValueNameListsTable()->AddValueNameListsToXMLNode(names))
        return false;
    // Written only when the flag is on. The reader takes a missing attribute as off, so leaving it
    // out loses nothing.
    if (aItem->LastChangedExcludedOn() && !WriteBool(node, N("ExceptTimeStampON"), true))
        return false;
    return true;
}

// Fills a temporary item from the element and touches the collection only once the whole element
// has been accepted. An element refused during reading therefore adds nothing. The order is:
// identify the kind, create the item, read into it, add a new entry, copy, then restore the time
// stamps.
bool TParameterItemsPHV3::GetParamItemFromXMLNode(pugi::xml_node aItemNode)
{
    if (!IsElementNamed(aItemNode, N("Item")))
        return false;
    Integer id = 0, pid = 0, type = 0, segment = 0;
    if (!ReadInteger(aItemNode, N("ID"), id) || !ReadInteger(aItemNode, N("PID"), pid)
        || !ReadInteger(aItemNode, N("Type"), type) || !ReadInteger(aItemNode, N("SegmentType"), segment))
        return false;
    // The range is tested while the number is still an Integer, so the cast below cannot yield a
    // value outside the enumeration's ends.
    if (segment < pst_NotDefined || segment > pst_SegmentedD)
        return false;
    const auto segmentType = static_cast<TParamSegmentedType>(segment);
    Integer rtype = 0;
    // Elements without "RType" get their kind from the other attributes. A segment becomes
    // ptype_Segmented; otherwise "Type" 1 gives integer, 2 byte, 3 string and anything else float.
    // An unknown number such as 9 therefore becomes a float item here, and the comparison with the
    // created item's own type decides whether it is accepted.
    if (HasAttribute(aItemNode, N("RType"))) {
        if (!ReadInteger(aItemNode, N("RType"), rtype))
            return false;
    } else if (IsSegment(segmentType)) {
        rtype = ptype_Segmented;
    } else {
        rtype = type == 1 ? ptype_Integer : type == 2 ? ptype_Byte : type == 3 ? ptype_String : ptype_Float;
    }
    if (rtype < ptype_Float || rtype > ptype_Segmented_D_C_BA)
        return false;
    // The temporary item stays owned by this function. The collection creates its own object later
    // and receives the contents through Assign, so this one must not be handed over.
    auto item = TOwnedPtr<TBaseParamItem>(CreateParamItemByRType(static_cast<TRParamType>(rtype), nullptr, id));
    // Values are read by "Type"; one that disagrees with the kind the element asks for is refused.
    if (item->ParameterType() != type)
        return false;
    item->SetRealParamTypeValue(static_cast<TRParamType>(rtype));

    // ok and the stamps are declared outside the lambda because they are needed after it. A return
    // inside the lambda leaves just the lambda, so InUpdate gets control back and the failure
    // travels out through ok.
    bool ok = true;
    TDateTime lastChanged = 0, lastValueChanged = 0;
    bool haveLastChanged = false, haveLastValueChanged = false;
    InUpdate(item.get(), [&] {
        Integer group = 0, attribute = -1, slCode = 0;
        QString caption;
        bool used = false, enabled = false, checked = false, uplDwn = false, selected = false;
        // "SLCode" is limited to 0..0xFFFF because it is cast to Word below, where 65536 would
        // silently become level 0. "Attribute" may be missing and then stays at -1. Nothing is set
        // on the item until the whole chain has succeeded.
        ok = ReadInteger(aItemNode, N("Group"), group) && group >= pt_NotDefined && group <= pt_Hidden
             && ReadText(aItemNode, N("Caption"), caption) && ReadBool(aItemNode, N("Used"), used)
             && ReadBool(aItemNode, N("Enabled"), enabled) && ReadBool(aItemNode, N("Checked"), checked)
             && ReadBool(aItemNode, N("UplDwnChecked"), uplDwn) && ReadBool(aItemNode, N("Selected"), selected)
             && ReadInteger(aItemNode, N("SLCode"), slCode) && slCode >= 0 && slCode <= 0xFFFF
             && (!HasAttribute(aItemNode, N("Attribute")) || ReadInteger(aItemNode, N("Attribute"), attribute));
        if (!ok)
            return;
        item->SetParameterNumberID(pid);
        item->SetParameterSegmentedType(segmentType);
        item->SetParamGroup(static_cast<TParamItemGroupType>(group));
        item->SetCaption(caption);
        item->SetUsed(used);
        item->SetEnabled(enabled);
        item->SetChecked(checked);
        item->SetUplDwnChecked(uplDwn);
        item->SetSelected(selected);
        item->SetSecurityLevel(static_cast<Word>(slCode));
        item->SetAttribute(attribute);

        auto readFloat = [&](const char* aName, double& aValue) { return ReadFloat(aItemNode, N(aName), aValue); };
        auto readInteger = [&](const char* aName, Integer& aValue) { return ReadInteger(aItemNode, N(aName), aValue); };
        auto readByte = [&](const char* aName, Byte& aValue) { return ReadByte(aItemNode, N(aName), aValue); };
        auto readText = [&](const char* aName, QString& aValue) { return ReadText(aItemNode, N(aName), aValue); };
        // The starting values come from the new item, so a missing zero-count attribute keeps what
        // that kind was created with. "Decimal" has no such fallback and must be present for float
        // items.
        Byte leading = item->LeadingZeroNum(), trailing = item->TrailingZeroNum(), decimals = item->DecimalNum();
        if (auto* f = dynamic_cast<TFloatParamItem*>(item.get())) {
            TValueBlock<double> block;
            ok = ReadOptionalByte(aItemNode, "ValueLeadingZeroNum", leading)
                 && ReadOptionalByte(aItemNode, "ValueTrailingZeroNum", trailing) && readByte("Decimal", decimals)
                 && ReadValueBlock(aItemNode, block, readFloat);
            if (ok) {
                // The display settings go in before the values, so the item already has the
                // element's digit counts when its value, default and saved value are set.
                f->SetLeadingZeroNum(leading);
                f->SetTrailingZeroNum(trailing);
                f->SetDecimalNum(decimals);
                ApplyValueBlock(f, block);
            }
        } else if (auto* i = dynamic_cast<TIntegerParamItem*>(item.get())) {
            TValueBlock<Integer> block;
            ok = ReadOptionalByte(aItemNode, "ValueLeadingZeroNum", leading)
                 && ReadValueBlock(aItemNode, block, readInteger);
            if (ok) {
                i->SetLeadingZeroNum(leading);
                ApplyValueBlock(i, block);
            }
        } else if (auto* b = dynamic_cast<TByteParamItem*>(item.get())) {
            TValueBlock<Byte> block;
            ok = ReadValueBlock(aItemNode, block, readByte);
            if (ok)
                ApplyValueBlock(b, block);
        } else if (auto* s = dynamic_cast<TStringParamItem*>(item.get())) {
            TValueBlock<QString> block;
            Integer maxLength = 0;
            // The length is checked before the cast to Word, where 65536 would turn into a limit
            // of 0. The limit is then set ahead of the texts, so the item holds the element's own
            // limit when they arrive.
            ok = readInteger("MaxStrLength", maxLength) && maxLength >= 0 && maxLength <= 0xFFFF
                 && ReadValueBlock(aItemNode, block, readText);
            if (ok) {
                s->SetStrMaxLength(static_cast<Word>(maxLength));
                ApplyValueBlock(s, block);
            }
        }
        if (!ok)
            return;

        bool disabledWrong = false, convertOn = false, convertEnabled = true, autoUnit = false, dateTime = false,
             insecure = false, disabledAtUpdate = true;
        Integer visualTag = 0, vnlIndex = 0, vnlGroup = 0;
        QString changedText, valueChangedText;
        // "ValueInDateTimeModeOn" may be missing and then reads as false; the other attributes are
        // required. The two stamps are read as plain text here, so a missing stamp attribute
        // refuses the element while an unparsable text does not.
        ok = ReadBool(aItemNode, N("DisabledWrongValueAssignment"), disabledWrong)
             && ReadBool(aItemNode, N("AutoValueConvertOnByUnitCode"), convertOn)
             && ReadBool(aItemNode, N("AutoValueConvertEnabledByUnitCode"), convertEnabled)
             && ReadBool(aItemNode, N("AutoValueUnitByValueUnitCodeOn"), autoUnit)
             && (!HasAttribute(aItemNode, N("ValueInDateTimeModeOn"))
                 || ReadBool(aItemNode, N("ValueInDateTimeModeOn"), dateTime))
             && ReadBool(aItemNode, N("ValueInsecure"), insecure)
             && ReadText(aItemNode, N("LastChangedTime"), changedText)
             && ReadText(aItemNode, N("LastValueChangedTime"), valueChangedText)
             && ReadInteger(aItemNode, N("VisualGroupTag"), visualTag)
             && ReadBool(aItemNode, N("DisabledAutoValueConvertAtUpdateInProgress"), disabledAtUpdate)
             && ReadInteger(aItemNode, N("SelectedValueNameListIndex"), vnlIndex)
             && ReadInteger(aItemNode, N("SelectedValueNameListGroupIndex"), vnlGroup);
        if (!ok)
            return;
        item->SetDisabledWrongValueAssigment(disabledWrong);
        item->SetAutoValueConvertOnByUnitCode(convertOn);
        item->SetAutoValueConvertEnabledByUnitCode(convertEnabled);
        item->SetAutoValueUnitByValueUnitCodeOn(autoUnit);
        item->SetValueInDateTimeModeOn(dateTime);
        item->SetValueInsecure(insecure);
        // A text that does not parse is not an error. The flag stays false, and the added item
        // keeps whatever stamp it has after Assign.
        haveLastChanged = ParseTimeStampText(changedText, lastChanged);
        haveLastValueChanged = ParseTimeStampText(valueChangedText, lastValueChanged);
        item->SetVisualGroupTag(visualTag);
        item->SetDisabledAutoValueConvertAtUpdateInProgress(disabledAtUpdate);
        item->SetSelectedValueNameListIndex(vnlIndex);
        item->SetSelectedValueNameListGroupIndex(vnlGroup);

        pugi::xml_node names = ChildByName(aItemNode, N("ValueNameListsTable"));
        pugi::xml_node limits = ChildByName(aItemNode, N("ValueLimits"));
        pugi::xml_node versions = ChildByName(aItemNode, N("ParamVersionLimits"));
        pugi::xml_node dependences = ChildByName(aItemNode, N("DependenceSettings"));
        // A missing child element is accepted and leaves that part of the item as it was created.
        // The chain stops at the first child that fails, so later ones are not read.
        ok = (!names || item->ValueNameListsTable()->GetValueNameListsFromXMLNode(names))
             && (!limits || (item->ValueLimits() && item->ValueLimits()->GetMaxMinEqLimitItemsFromXMLNode(limits)))
             && (!versions || item->VersionLimits()->GetMaxMinEqLimitItemsFromXMLNode(versions))
             && (!dependences || item->DependenceSettings()->GetDependenceSettingsFromXMLNode(dependences));
        if (!ok)
            return;
        bool excluded = false;
        // Mirrors the writer, which leaves the attribute out when the flag is off. If the read
        // fails, the setter below still runs, but the temporary item is then dropped.
        ok = !HasAttribute(aItemNode, N("ExceptTimeStampON")) || ReadBool(aItemNode, N("ExceptTimeStampON"), excluded);
        item->SetLastChangedExcludedOn(excluded);
    });
    if (!ok)
        return false;
    TBaseParamItem* added = Add(id, static_cast<TRParamType>(rtype), pid, segmentType);
    if (!added)
        return false;
    added->Assign(item.get());
    // The stored stamps, restored after the copy has stamped its own change.
    if (haveLastChanged)
        added->SetLastChangedTimeStamp(lastChanged);
    if (haveLastValueChanged)
        added->SetLastValueChangedTimeStamp(lastValueChanged);
    return true;
}

// Stores how the device parameter is described, not its value. Values go through
// AddRealParamValueToXMLNode or AddRealParamValueWithUnitToXMLNode.
bool TParameterItemsPHV3::AddRealParamItemToXMLNode(TRealParamItem* aItem,
                                                    pugi::xml_node aRealParameterItemsXMLRoot) const
{
    if (!aItem || !aRealParameterItemsXMLRoot)
        return false;
    pugi::xml_node node = AppendChildElement(aRealParameterItemsXMLRoot, N("Item"));
    return node && WriteInteger(node, N("PID"), aItem->ParameterNumberID())
           && WriteInteger(node, N("Type"), aItem->ParameterType())
           && WriteText(node, N("CaptionName"), aItem->CaptionName())
           && WriteText(node, N("Description"), aItem->Description())
           && WriteInteger(node, N("Group"), aItem->ParamGroup()) && WriteText(node, N("StatusStr"), aItem->StatusStr())
           && WriteInteger(node, N("StatusIndex"), aItem->StatusIndex());
}

// Updates the device parameter with this number, or adds one if there is none. "Type" is used only
// when adding; an existing parameter keeps its kind even if the element names another. The
// attributes are read and checked before the lookup, so a refused element changes nothing.
bool TParameterItemsPHV3::GetRealParamItemFromXMLNode(pugi::xml_node aItemNode)
{
    if (!IsElementNamed(aItemNode, N("Item")))
        return false;
    Integer pid = 0, type = 0, group = 0, statusIndex = 0;
    QString caption, description, status;
    if (!ReadInteger(aItemNode, N("PID"), pid) || !ReadInteger(aItemNode, N("Type"), type)
        || !ReadText(aItemNode, N("CaptionName"), caption) || !ReadText(aItemNode, N("Description"), description)
        || !ReadInteger(aItemNode, N("Group"), group) || !ReadText(aItemNode, N("StatusStr"), status)
        || !ReadInteger(aItemNode, N("StatusIndex"), statusIndex))
        return false;
    if (type < ptype_Float || type > ptype_Segmented_D_C_BA || pid < 0)
        return false;
    TRealParamItem* device = FRealParameterItems->GetItemByParamNumberID(pid);
    if (!device)
        device = FRealParameterItems->Add(pid, static_cast<TRParamType>(type));
    if (!device)
        return false;
    InUpdate(device, [&] {
        device->SetCaptionName(caption);
        device->SetDescription(description);
        device->SetStatusStr(status);
        device->SetStatusIndex(statusIndex);
    });
    return true;
}

// The holder's older value forms -----------------------------------------------------------------------

namespace {

// The value type the plain form names: the segmented kinds are whole numbers.
Integer PlainValueType(TRParamType aType)
{
    // These codes are the "Type" of the plain form and not TRParamType values.
    // ReadRealParamValueXMLNode spells out the same numbers, so the two have to change together.
    // The default branch covers integers and the segmented kinds.
    switch (aType) {
    case ptype_Float: return 0;
    case ptype_Byte: return 2;
    case ptype_String: return 3;
    default: return 1;
    }
}

// Indexed directly by TParamDigitType, so pDigT_SegmentA to pDigT_SegmentD must be 0 to 3 in this
// order.
const char* const kDigitNames[4] = {"DigA", "DigB", "DigC", "DigD"};

// The usual fifteen digits, or seventeen where fifteen would not read back to the same value.
QString ExactFloatText(double aValue, QChar aSeparator)
{
    // The short text is parsed back and kept if it gives the same double. 0.1 stays "0.1", but the
    // sum 0.1 + 0.2 shortens to 0.3, which is a different double, so it is written as
    // 0.30000000000000004.
    const QString text = FloatToStrWithSeparator(aSeparator, aValue);
    double back = 0;
    // Values that are not finite skip the comparison. NaN is unequal even to itself and would
    // otherwise fall through to the long form.
    if (!std::isfinite(aValue) || (TryStrToFloatWithSeparator(text, back, aSeparator) && back == aValue))
        return text;
    // QString::number uses "." whatever the locale, so the caller's separator has to be put in
    // afterwards.
    QString exact = QString::number(aValue, 'g', 17);
    exact.replace(QLatin1Char('.'), aSeparator);
    return exact;
}

} // namespace

// In this form "ID" holds the parameter number, which the other forms call "PID". The caller picks
// the decimal separator and must pass the same one when reading, as the element does not record
// it.
bool TParameterItemsPHV3::AddRealParamValueToXMLNode(TRealParamItem* aItem, pugi::xml_node aParentNode,
                                                     QChar aDecimalSeparator) const
{
    if (!aItem || !aParentNode)
        return false;
    const Integer type = PlainValueType(aItem->ParameterType());
    QString value;
    switch (type) {
    case 0: value = ExactFloatText(aItem->Value(), aDecimalSeparator); break;
    // A string parameter's number would lose its text.
    case 3: value = aItem->ValueInStr(); break;
    // The cast drops a fraction towards zero, so 12.9 is written as 12 and -3.7 as -3.
    default: value = QString::number(static_cast<long long>(aItem->Value())); break;
    }
    pugi::xml_node node = AppendChildElement(aParentNode, N("Item"));
    return node && WriteInteger(node, N("ID"), aItem->ParameterNumberID()) && WriteInteger(node, N("Type"), type)
           && WriteText(node, N("Value"), value);
}

// Parses without touching the collection, so a caller can check elements before it changes any
// parameter. The result is built in a local record and copied out at the end, which leaves aValue
// unchanged on false.
bool TParameterItemsPHV3::ReadRealParamValueXMLNode(pugi::xml_node aItemNode, QChar aDecimalSeparator,
                                                    TRealParamValueRecord& aValue)
{
    if (!IsElementNamed(aItemNode, N("Item")))
        return false;
    TRealParamValueRecord record;
    QString text;
    if (!ReadInteger(aItemNode, N("ID"), record.ParamNumberID) || !ReadInteger(aItemNode, N("Type"), record.Type)
        || !ReadText(aItemNode, N("Value"), text))
        return false;
    switch (record.Type) {
    case 0:
        if (!TryStrToFloatWithSeparator(text, record.Number, aDecimalSeparator))
            return false;
        break;
    case 1:
    case 2: {
        Integer whole = 0;
        // Both whole-number types share this parse, and type 2 must also fit a byte: "256" is
        // refused as type 2 but accepted as type 1. Text with a fraction such as "12.5" is refused
        // for both, whatever the separator.
        if (!TryStrToInt(text.trimmed(), whole) || (record.Type == 2 && (whole < 0 || whole > 255)))
            return false;
        record.Number = whole;
        break;
    }
    case 3: record.Text = text; break;
    default: return false;
    }
    aValue = record;
    return true;
}

// Sets a value on an existing parameter and does not add one; an unknown number returns false. The
// record's type alone chooses between text and number, and the device's own kind is not compared.
bool TParameterItemsPHV3::SetRealParamValue(const TRealParamValueRecord& aValue)
{
    TRealParamItem* device = FRealParameterItems->GetItemByParamNumberID(aValue.ParamNumberID);
    if (!device)
        return false;
    if (aValue.Type == 3)
        device->SetValueInStr(aValue.Text);
    else
        device->SetValue(aValue.Number);
    return true;
}

// The lookup happens after a successful parse. False can mean either a malformed element or an
// unknown parameter number.
bool TParameterItemsPHV3::SetRealParamValueFromXMLNode(pugi::xml_node aItemNode, QChar aDecimalSeparator)
{
    TRealParamValueRecord record;
    return ReadRealParamValueXMLNode(aItemNode, aDecimalSeparator, record) && SetRealParamValue(record);
}

// Differs from the plain form in three ways: the number is stored as "PID", "Type" is the device's
// real kind and not a plain code, and decimals use "." so no separator has to be agreed. The two
// forms cannot be read by each other's reader.
bool TParameterItemsPHV3::AddRealParamValueWithUnitToXMLNode(TRealParamItem* aItem, pugi::xml_node aParentNode) const
{
    if (!aItem || !aParentNode)
        return false;
    pugi::xml_node node = AppendChildElement(aParentNode, N("Item"));
    const QString value = aItem->ParameterType() == ptype_String ? aItem->ValueInStr()
                                                                 : ExactFloatText(aItem->Value(), QLatin1Char('.'));
    bool ok = node && WriteInteger(node, N("PID"), aItem->ParameterNumberID())
              && WriteText(node, N("CaptionName"), aItem->CaptionName())
              && WriteInteger(node, N("Type"), aItem->ParameterType()) && WriteText(node, N("Value"), value)
              && WriteInteger(node, N("UnitCode"), aItem->ValueUnitCode());
    // Leaves both on failure and for a finished unsegmented parameter. The "SubItems" element
    // exists only for segmented ones.
    if (!ok || !aItem->IsSegmented())
        return ok;
    pugi::xml_node segments = AppendChildElement(node, N("SubItems"));
    ok = bool(segments);
    // Segments the device lacks are skipped, so a parameter with just A and C gets DigA and DigC.
    // Having ok in the condition ends the loop at the first failed write.
    for (int digit = pDigT_SegmentA; ok && digit <= pDigT_SegmentD; ++digit) {
        TBaseParamItem* segment = aItem->GetParamSubItem(static_cast<TParamDigitType>(digit));
        if (!segment)
            continue;
        pugi::xml_node d = AppendChildElement(segments, N(kDigitNames[digit]));
        ok = d && WriteInteger(d, N("ID"), segment->ParameterID())
             && WriteInteger(d, N("UnitCode"), segment->ValueUnitCode());
    }
    return ok;
}

// Reads back four of the attributes written by AddRealParamValueWithUnitToXMLNode; "CaptionName"
// and "SubItems" are not consulted.
bool TParameterItemsPHV3::SetRealParamValueWithUnitFromXMLNode(pugi::xml_node aItemNode)
{
    if (!IsElementNamed(aItemNode, N("Item")))
        return false;
    Integer pid = 0, type = 0;
    QString text;
    Byte unitCode = 0;
    if (!ReadInteger(aItemNode, N("PID"), pid) || !ReadInteger(aItemNode, N("Type"), type)
        || !ReadText(aItemNode, N("Value"), text) || !ReadByte(aItemNode, N("UnitCode"), unitCode))
        return false;
    TRealParamItem* device = FRealParameterItems->GetItemByParamNumberID(pid);
    // Unlike SetRealParamValue, this form insists that the stored kind equals the device's,
    // because a value and unit code saved for one kind may not suit another.
    if (!device || device->ParameterType() != type)
        return false;
    double number = 0;
    // The number is parsed before the update begins, so a bad text leaves both the value and the
    // unit code as they were.
    if (type != ptype_String && !TryStrToFloatWithSeparator(text, number, QLatin1Char('.')))
        return false;
    InUpdate(device, [&] {
        if (type == ptype_String)
            device->SetValueInStr(text);
        else
            device->SetValue(number);
        // The unit code follows the value, the same order that ApplyValueBlock uses for parameter
        // items.
        device->SetValueUnitCode(unitCode);
    });
    return true;
}
