// The ten dependence settings of a parameter item of the second model and their XML element.
#include "foundation/BaseValueConverter.h"
#include "parameters/ItemChangeHelpers.h"
#include "parameters/ParamXmlAttributes.h"
#include "parameters/ParameterHolderV3.h"
#include "platform/XmlDoc.h"

#include <algorithm>
#include <cmath>

using namespace ParameterHolderV3;

namespace {

// Runs a handler unless the same setting is already inside one: a change that comes back to a setting
// through a loop of dependences is ignored instead of recursing without end.
class TReentryGuard
{
public:
    // FEntered is fixed from the old flag before the body sets it. A nested guard thus finds the
    // flag set, reports Entered() as false and leaves the flag alone on its way out, so only the
    // outermost guard clears it, also when an exception passes through.
    explicit TReentryGuard(bool& aBusy) : FBusy(aBusy), FEntered(!aBusy) { FBusy = true; }
    ~TReentryGuard()
    {
        if (FEntered)
            FBusy = false;
    }
    bool Entered() const { return FEntered; }

private:
    bool& FBusy;
    bool FEntered;
};

// The source's value as a number; false for a text item or no item.
bool SourceNumber(TBaseParamItem* aSource, double& aValue)
{
    if (!aSource || aSource->ParameterType() == pvt_String)
        return false;
    return aSource->ReadValueAsDouble(aValue);
}

// Accepts ordinals from 0 to aLast and leaves aValue untouched on failure, so a caller may pass
// its field directly. The enum must run without gaps from 0 to aLast for the range check to mean
// anything.
template <class TEnum>
bool ReadEnum(pugi::xml_node aNode, const char* aName, TEnum aLast, TEnum& aValue)
{
    Integer ordinal = 0;
    if (!ParamXml::ReadInteger(aNode, QString::fromLatin1(aName), ordinal) || ordinal < 0
        || ordinal > static_cast<Integer>(aLast))
        return false;
    aValue = static_cast<TEnum>(ordinal);
    return true;
}

bool WriteEnum(pugi::xml_node aNode, const char* aName, int aOrdinal)
{
    return ParamXml::WriteInteger(aNode, QString::fromLatin1(aName), aOrdinal);
}

// Position i names the element of FSettings[i], so this order must match the array built in the
// container's constructor. Swapping two entries in only one of the places would write one setting
// under the other's name.
const char* const kElementNames[TBaseParamItemDependenceSettings::SettingsCount] = {
    "EnabledDependenceSettings",        "SecondaryEnabledDependenceSettings",
    "MaxValueDependenceSettings",       "MinValueDependenceSettings",
    "EqValueDependenceSettings",        "UnitDependenceSettings",
    "ValueNameTableDependenceSettings", "ValueNameTableSecondaryDependenceSettings",
    "ValueLimitsDependenceSettings",    "GetValueDependenceSettings",
};

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TBaseDependenceSettings

TBaseDependenceSettings::TBaseDependenceSettings(TBaseParamItemDependenceSettings* AOwner,
                                                 TBaseParamItem* AOwnerParamItem)
    : FOwner(AOwner), FOwnerParamItem(AOwnerParamItem)
{
}

TBaseDependenceSettings::~TBaseDependenceSettings()
{
    if (FDependenceParamItem)
        FDependenceParamItem->UnRegisterLink(FLinks);
    FDependenceParamItem = nullptr;
    Free(FLinks);
}

// The link is set up here and not in the constructor, because SetLinkEvents is overridden by the
// derived settings and a call from the base constructor would not reach them. The destroy handler
// is attached after SetLinkEvents, so it is the one that stays in place.
void TBaseDependenceSettings::AfterConstruction()
{
    TPersistent::AfterConstruction();
    FLinks = Create<TParamItemEventLink>(this);
    SetLinkEvents();
    // A source that goes is forgotten; the ID stays, so that a rebuild can find a new item of it.
    FLinks->OnBeforeDestroy = [this](TObject* Sender) {
        if (Sender == FDependenceParamItem)
            FDependenceParamItem = nullptr;
    };
}

TPersistent* TBaseDependenceSettings::GetOwner()
{
    return FOwner;
}

// The gate in front of the source handlers: the setting needs an owner, must be active, and the
// notice must come from the present source. The handlers then use the source without testing it
// for null, so IsActive has to be false when there is none. The refresh methods pass the source
// itself as sender to get through the same gate.
bool TBaseDependenceSettings::Acts(TObject* Sender) const
{
    return FOwnerParamItem && IsActive() && Sender == FDependenceParamItem;
}

// The owner resolves all its settings again. Without an owner this does nothing, which lets the
// container be filled from XML on its own and be torn down without rebuilds.
void TBaseDependenceSettings::DependenceSettingsChanged()
{
    if (FOwnerParamItem)
        FOwnerParamItem->ReBuildDepencenceSettings();
}

// Moves the link from the old source to the new one and takes over the new one's ID. Setting
// nullptr keeps the old ID, so the dependence is cut for now but can still be resolved again. The
// same item again returns early and causes no rebuild.
void TBaseDependenceSettings::SetDependenceParamItem(TBaseParamItem* Value)
{
    if (Value == FDependenceParamItem)
        return;
    if (FDependenceParamItem)
        FDependenceParamItem->UnRegisterLink(FLinks);
    FDependenceParamItem = Value;
    if (Value) {
        Value->RegisterLink(FLinks);
        FDependenceParamItemID = Value->ParameterID();
    }
    DependenceSettingsChanged();
}

void TBaseDependenceSettings::SetDependenceParamItemID(Integer Value)
{
    StoreSetting(FDependenceParamItemID, Value);
}

void TBaseDependenceSettings::SetDependenceOn(bool Value)
{
    StoreSetting(FDependenceOn, Value);
}

// Fields are written directly instead of through the setters, so the destination rebuilds once at
// the end and not after every field. The destination registers its own link record with the shared
// source, and this setting's link stays where it is.
void TBaseDependenceSettings::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TBaseDependenceSettings*>(Dest);
    if (!dest) {
        TPersistent::AssignTo(Dest);
        return;
    }
    AssignOwnFieldsTo(dest);
    dest->FDependenceOn = GetDependenceOn();
    dest->FDependenceParamItemID = FDependenceParamItemID;
    if (dest->FDependenceParamItem != FDependenceParamItem) {
        if (dest->FDependenceParamItem)
            dest->FDependenceParamItem->UnRegisterLink(dest->FLinks);
        dest->FDependenceParamItem = FDependenceParamItem;
        if (FDependenceParamItem)
            FDependenceParamItem->RegisterLink(dest->FLinks);
    }
    dest->DependenceSettingsChanged();
}

// A setting without attributes of its own, such as the value-name table, keeps this default and
// the one below; true means there was nothing that could fail.
bool TBaseDependenceSettings::AddOwnAttributes(pugi::xml_node) const
{
    return true;
}

bool TBaseDependenceSettings::GetOwnAttributes(pugi::xml_node)
{
    return true;
}

bool TBaseDependenceSettings::AddToXMLNode(pugi::xml_node aNode) const
{
    return ParamXml::WriteBool(aNode, QStringLiteral("DependenceOn"), GetDependenceOn())
           && ParamXml::WriteInteger(aNode, QStringLiteral("DependenceParamItemID"), FDependenceParamItemID)
           && AddOwnAttributes(aNode);
}

// The kind's own attributes are read first, then the two common ones, which are stored only when
// both were readable. A failure can thus leave new own fields beside old common ones, so the
// container reads into a temporary object. No rebuild starts here, and no source item is looked
// up.
bool TBaseDependenceSettings::GetFromXMLNode(pugi::xml_node aNode)
{
    if (!GetOwnAttributes(aNode))
        return false;
    bool on = false;
    Integer id = -1;
    if (!ParamXml::ReadBool(aNode, QStringLiteral("DependenceOn"), on)
        || !ParamXml::ReadInteger(aNode, QStringLiteral("DependenceParamItemID"), id))
        return false;
    // The switch comes from its own attribute and is not derived from the mode, unlike in the
    // SetDependenceMode methods.
    FDependenceOn = on;
    FDependenceParamItemID = id;
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Enabled

void TParamItemEnabledDependenceSettingsBase::SetDependenceMode(TDependenceEnabledMode Value)
{
    // Stored before the mode, so that anything the change of mode sets off already finds switch
    // and mode in agreement.
    FDependenceOn = Value != dpeMode_Off;
    StoreSetting(FDependenceMode, Value);
}

void TParamItemEnabledDependenceSettingsBase::SetLinkEvents()
{
    FLinks->OnValueChanged = [this](TObject* Sender) { SourceValueChanged(Sender); };
    FLinks->OnEnabledStateChanged = [this](TObject* Sender) { SourceEnabledChanged(Sender); };
}

// Works out the state this setting alone asks for, without touching the owner. An inactive
// setting, and a text source in any mode but dpeMode_Normal, give false, which means disabled.
bool TParamItemEnabledDependenceSettingsBase::CalcEnabledState() const
{
    if (!IsActive())
        return false;
    TBaseParamItem* source = FDependenceParamItem;
    if (FDependenceMode == dpeMode_Normal)
        return source->Enabled();
    double v = 0;
    if (!SourceNumber(source, v))
        return false;
    const bool e = source->Enabled();
    const bool useAnd = FUseAndDependenceParamEnabledState;
    // The list is the owner's, not the source's: the two table modes ask whether the source's
    // value occurs in the list now selected on the owner.
    TValueNameList* list = FOwnerParamItem ? FOwnerParamItem->SelectedValueNameList() : nullptr;
    switch (FDependenceMode) {
    case dpeMode_OnValue: return v == FDependenceOnValue && (!useAnd || e);
    case dpeMode_OffValue: return v != FDependenceOffValue && (!useAnd || e);
    // Here the on and off values are the two ends of a range, both included: with 2 and 5 the
    // source values 2 to 5 enable the item and 6 does not. An on value above the off value never
    // matches.
    case dpeMode_OnOffValue: return FDependenceOnValue <= v && v <= FDependenceOffValue && (!useAnd || e);
    case dpeMode_OnValueSelfVNLTable: return list && list->GetItemByValue(v) && (!useAnd || e);
    case dpeMode_OffValueSelfVNLTable:
        if (!list)
            return false;
        return useAnd ? !(list->GetItemByValue(v) && e) : !list->GetItemByValue(v);
    default: return false;
    }
}

// Joins this setting's state with that of its partner and sets the owner once. It runs the same
// way from either side, so a change of either source leads to the same result.
void TParamItemEnabledDependenceSettingsBase::ApplyEnabledState()
{
    bool state = CalcEnabledState();
    TParamItemEnabledDependenceSettingsBase* other = OtherSetting();
    // IsOn is asked here, not IsActive: a partner that is switched on but cannot act gives false
    // from CalcEnabledState, and in the AND case that disables the owner.
    if (other && other->IsOn()) {
        TParamItemEnabledDependenceSettings* primary = FOwner ? FOwner->EnabledDependenceSettings() : nullptr;
        // The way of joining is always read from the primary setting, also when the secondary one
        // runs this, because only the primary stores it. With states true and false, OR enables
        // the owner and AND, the default, disables it.
        const bool useOr = primary && primary->SecDepEnabledCalcMode() == sdepCalMode_LogicOR;
        const bool otherState = other->CalcEnabledState();
        state = useOr ? (state || otherState) : (state && otherState);
    }
    FOwnerParamItem->SetEnabled(state);
}

// dpeMode_Normal follows only the enabled state of the source, so its value changes are ignored.
// The comparison expects all value modes to stand from dpeMode_OnValue upwards in the enum.
void TParamItemEnabledDependenceSettingsBase::SourceValueChanged(TObject* Sender)
{
    if (Acts(Sender) && FDependenceMode >= dpeMode_OnValue)
        ApplyEnabledState();
}

void TParamItemEnabledDependenceSettingsBase::SourceEnabledChanged(TObject* Sender)
{
    if (!Acts(Sender))
        return;
    // The value modes depend on the source's enabled state only when it is joined to the
    // condition; otherwise the result could not have changed and the owner is left alone.
    if (FDependenceMode == dpeMode_Normal || (FDependenceMode >= dpeMode_OnValue && FUseAndDependenceParamEnabledState))
        ApplyEnabledState();
}

// Both handlers are run because each covers different modes. With a value mode and the joined
// enabled state both apply, and the second pass gives the same result again.
void TParamItemEnabledDependenceSettingsBase::RefreshDependence()
{
    SourceValueChanged(FDependenceParamItem);
    SourceEnabledChanged(FDependenceParamItem);
}

void TParamItemEnabledDependenceSettingsBase::AssignOwnFieldsTo(TBaseDependenceSettings* Dest) const
{
    if (auto* dest = dynamic_cast<TParamItemEnabledDependenceSettingsBase*>(Dest)) {
        dest->FDependenceMode = FDependenceMode;
        dest->FDependenceOnValue = FDependenceOnValue;
        dest->FDependenceOffValue = FDependenceOffValue;
        dest->FUseAndDependenceParamEnabledState = FUseAndDependenceParamEnabledState;
    }
}

bool TParamItemEnabledDependenceSettingsBase::AddOwnAttributes(pugi::xml_node aNode) const
{
    return WriteEnum(aNode, "DependenceMode", FDependenceMode)
           && ParamXml::WriteFloat(aNode, QStringLiteral("DependenceOffValue"), FDependenceOffValue)
           && ParamXml::WriteFloat(aNode, QStringLiteral("DependenceOnValue"), FDependenceOnValue)
           && ParamXml::WriteBool(aNode, QStringLiteral("UseAndDependenceParamEnabledState"),
                                  FUseAndDependenceParamEnabledState);
}

// Everything is read into locals and stored only at the end, so a failed read leaves the setting
// as it was. Mode and both values are required. The joined enabled state may be missing and is
// then false, but if it is there it must be readable.
bool TParamItemEnabledDependenceSettingsBase::GetOwnAttributes(pugi::xml_node aNode)
{
    TDependenceEnabledMode mode = dpeMode_Off;
    double offValue = 0;
    double onValue = 0;
    if (!ReadEnum(aNode, "DependenceMode", dpeMode_OffValueSelfVNLTable, mode)
        || !ParamXml::ReadFloat(aNode, QStringLiteral("DependenceOffValue"), offValue)
        || !ParamXml::ReadFloat(aNode, QStringLiteral("DependenceOnValue"), onValue))
        return false;
    bool useAnd = false;
    const QString useAndName = QStringLiteral("UseAndDependenceParamEnabledState");
    if (HasAttribute(aNode, useAndName) && !ParamXml::ReadBool(aNode, useAndName, useAnd))
        return false;
    FDependenceMode = mode;
    FDependenceOffValue = offValue;
    FDependenceOnValue = onValue;
    FUseAndDependenceParamEnabledState = useAnd;
    return true;
}

// The primary and the secondary setting name each other as partner, which is how ApplyEnabledState
// can start from either of them.
TParamItemEnabledDependenceSettingsBase* TParamItemEnabledDependenceSettings::OtherSetting() const
{
    return FOwner ? FOwner->SecondaryEnabledDependenceSettings() : nullptr;
}

void TParamItemEnabledDependenceSettings::AssignOwnFieldsTo(TBaseDependenceSettings* Dest) const
{
    TParamItemEnabledDependenceSettingsBase::AssignOwnFieldsTo(Dest);
    if (auto* dest = dynamic_cast<TParamItemEnabledDependenceSettings*>(Dest))
        dest->FSecDepEnabledCalcMode = FSecDepEnabledCalcMode;
}

bool TParamItemEnabledDependenceSettings::AddOwnAttributes(pugi::xml_node aNode) const
{
    return TParamItemEnabledDependenceSettingsBase::AddOwnAttributes(aNode)
           && WriteEnum(aNode, "SecDepEnabledCalcMode", FSecDepEnabledCalcMode);
}

// A missing SecDepEnabledCalcMode means AND. It is read before the base attributes but stored
// after them, so a failure in either part changes nothing.
bool TParamItemEnabledDependenceSettings::GetOwnAttributes(pugi::xml_node aNode)
{
    TSecDepEnabledCalcMode mode = sdepCalMode_LogicAND;
    if (HasAttribute(aNode, QStringLiteral("SecDepEnabledCalcMode"))
        && !ReadEnum(aNode, "SecDepEnabledCalcMode", sdepCalMode_LogicOR, mode))
        return false;
    if (!TParamItemEnabledDependenceSettingsBase::GetOwnAttributes(aNode))
        return false;
    FSecDepEnabledCalcMode = mode;
    return true;
}

TParamItemEnabledDependenceSettingsBase* TParamItemSecondaryEnabledDependenceSettings::OtherSetting() const
{
    return FOwner ? FOwner->EnabledDependenceSettings() : nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Maximum, minimum, equal

void TParamItemMaxMinEqBaseDependenceSettings::SetWhichLimitItem(Integer Value)
{
    // Values below 1 are ignored without notice and the former choice stays; reading from XML
    // applies the same rule.
    if (Value > 0)
        StoreSetting(FWhichLimitItem, Value);
}

void TParamItemMaxMinEqBaseDependenceSettings::SetLinkEvents()
{
    FLinks->OnValueChanged = [this](TObject* Sender) { SourceValueChanged(Sender); };
}

// A text owner has no numeric limit to follow, so notices are dropped for it. Otherwise the
// derived class decides in ApplyToLimit whether the maximum, the minimum or the equal value is
// meant.
void TParamItemMaxMinEqBaseDependenceSettings::SourceValueChanged(TObject* Sender)
{
    if (Acts(Sender) && FOwnerParamItem->ParameterType() != pvt_String)
        ApplyToLimit();
}

void TParamItemMaxMinEqBaseDependenceSettings::RefreshDependence()
{
    SourceValueChanged(FDependenceParamItem);
}

void TParamItemMaxMinEqBaseDependenceSettings::AssignOwnFieldsTo(TBaseDependenceSettings* Dest) const
{
    if (auto* dest = dynamic_cast<TParamItemMaxMinEqBaseDependenceSettings*>(Dest)) {
        dest->FWhichLimitItem = FWhichLimitItem;
        dest->FOffsetValueMode = FOffsetValueMode;
        dest->FOffsetValue = FOffsetValue;
        dest->FOffsetValueUnitCode = FOffsetValueUnitCode;
    }
}

bool TParamItemMaxMinEqBaseDependenceSettings::AddOwnAttributes(pugi::xml_node aNode) const
{
    return ParamXml::WriteInteger(aNode, QStringLiteral("WhichLimitItem"), FWhichLimitItem)
           && WriteEnum(aNode, "OffsetValueMode", FOffsetValueMode)
           && ParamXml::WriteFloat(aNode, QStringLiteral("OffsetValue"), FOffsetValue)
           && ParamXml::WriteInteger(aNode, QStringLiteral("OffsetValueUnitCode"), FOffsetValueUnitCode);
}

// A missing WhichLimitItem counts as 1. The three offset attributes belong together: without
// OffsetValueMode there is no offset and the other two are not looked at, while with it both must
// be readable.
bool TParamItemMaxMinEqBaseDependenceSettings::GetOwnAttributes(pugi::xml_node aNode)
{
    Integer which = 1;
    if (HasAttribute(aNode, QStringLiteral("WhichLimitItem"))
        && !ParamXml::ReadInteger(aNode, QStringLiteral("WhichLimitItem"), which))
        return false;
    Byte mode = dpeMMEqOffsetVMode_Off;
    double offset = 0;
    Byte offsetUnitCode = 0;
    if (HasAttribute(aNode, QStringLiteral("OffsetValueMode"))) {
        if (!ParamXml::ReadByte(aNode, QStringLiteral("OffsetValueMode"), mode)
            || !ParamXml::ReadFloat(aNode, QStringLiteral("OffsetValue"), offset)
            || !ParamXml::ReadByte(aNode, QStringLiteral("OffsetValueUnitCode"), offsetUnitCode))
            return false;
    }
    if (which > 0)
        FWhichLimitItem = which;
    FOffsetValueMode = static_cast<TDependenceMaxMinEqOffsetValueMode>(mode);
    FOffsetValue = offset;
    FOffsetValueUnitCode = offsetUnitCode;
    return true;
}

void TParamItemMaxDependenceSettings::ApplyToLimit()
{
    ApplyMaxDependenceToLimit(FDependenceParamItem, FOwnerParamItem, FWhichLimitItem);
}

void TParamItemMinDependenceSettings::ApplyToLimit()
{
    ApplyMinDependenceToLimit(FDependenceParamItem, FOwnerParamItem, FWhichLimitItem);
}

void TParamItemEqDependenceSettings::ApplyToLimit()
{
    ApplyEqDependenceToLimit(FDependenceParamItem, FOwnerParamItem);
}

// ---------------------------------------------------------------------------------------------------------
// Unit

TParamItemUnitDependenceSettings::~TParamItemUnitDependenceSettings()
{
    // The record leaves every item it was registered with as it goes.
    FAnyOtherParamItems.clear();
    Free(FAnyOtherParamLink);
}

void TParamItemUnitDependenceSettings::SetDependenceMode(TDependenceUnitMode Value)
{
    FDependenceOn = Value != dpuMode_Off;
    StoreSetting(FDependenceMode, Value);
}

// Uses two link records. FLinks sits on the source, while FAnyOtherParamLink sits on the items
// that ApplyFromThirdItem has found. The second needs its own test of the sender, since Acts would
// turn away everything but the source.
void TParamItemUnitDependenceSettings::SetLinkEvents()
{
    FLinks->OnValueChanged = [this](TObject* Sender) { SourceValueChanged(Sender); };
    FLinks->OnValueUnitChanged = [this](TObject* Sender) { SourceUnitChanged(Sender); };
    FAnyOtherParamLink = Create<TParamItemEventLink>(this);
    FAnyOtherParamLink->OnValueChanged = [this](TObject* Sender) {
        if (FOwnerParamItem && IsActive() && FDependenceMode == dpuMode_OtherParamValueAndSelfVNLTableATParamID
            && std::find(FAnyOtherParamItems.begin(), FAnyOtherParamItems.end(), Sender) != FAnyOtherParamItems.end())
            ApplyFromThirdItem();
    };
    FAnyOtherParamLink->OnBeforeDestroy = [this](TObject* Sender) {
        // A third item that goes must leave the list, because the list holds plain pointers and a
        // later search would compare against a dead one.
        FAnyOtherParamItems.erase(std::remove(FAnyOtherParamItems.begin(), FAnyOtherParamItems.end(), Sender),
                                  FAnyOtherParamItems.end());
    };
}

// Gives the owner text and code of the unit in one update, so observers do not see the new text
// with the old code. The guard lives until the method returns and therefore also covers the
// notices sent by EndUpdate.
void TParamItemUnitDependenceSettings::ApplyUnit(const QString& aUnit, Byte aUnitCode)
{
    // The owner tells its unit observers, whose dependences may lead back here: one pass is enough.
    TReentryGuard guard(FInHandler);
    if (!guard.Entered())
        return;
    TBaseParamItem* owner = FOwnerParamItem;
    owner->BeginUpdate();
    // Lowered for the time of the unit change and raised again only after EndUpdate, on the normal
    // path and on the exception path alike. It ends up true whatever it was before.
    owner->FDisabledAutoValueConvertAtUpdateInProgress = false;
    try {
        owner->SetValueUnit(aUnit);
        owner->SetValueUnitCode(aUnitCode);
    } catch (...) {
        owner->EndUpdate();
        owner->FDisabledAutoValueConvertAtUpdateInProgress = true;
        throw;
    }
    owner->EndUpdate();
    owner->FDisabledAutoValueConvertAtUpdateInProgress = true;
}

// Follows two steps to a unit: the source's value picks an entry in the owner's list, and that
// entry's code names a third item, whose own value then gives unit text and code. If any step
// finds nothing, the owner keeps its unit.
void TParamItemUnitDependenceSettings::ApplyFromThirdItem()
{
    auto* items = dynamic_cast<TParameterItemsPHV3*>(FOwnerParamItem->Collection());
    if (!items)
        return;
    // Without an entry for the source's value there is no identifier to follow.
    TValueNameList* list = FOwnerParamItem->SelectedValueNameList();
    TValueNameListItem* entry = list ? list->GetItemByValue(GetValueTruncated(FDependenceParamItem)) : nullptr;
    // Only the low 16 bits hold the parameter ID: an entry code of 0x10005 leads to the item with
    // ID 5.
    TBaseParamItem* third = entry ? items->GetItemByParamID(entry->Code() & 0xFFFF) : nullptr;
    if (!third)
        return;
    // Each third item is registered once, however often the source comes back to it. Earlier third
    // items stay registered; a notice from one of them only resolves the present one again.
    if (std::find(FAnyOtherParamItems.begin(), FAnyOtherParamItems.end(), third) == FAnyOtherParamItems.end()) {
        third->RegisterLink(FAnyOtherParamLink);
        FAnyOtherParamItems.push_back(third);
    }
    ApplyUnit(third->GetNameFromSelectedVNListBySelfValue(),
              static_cast<Byte>(third->GetCodeFromSelectedVNListBySelfValue()));
}

// The three value modes differ in whose list names the unit: the source's own list, the owner's
// list looked up with the source's truncated value, or the list of a third item. The mode that
// copies the source's unit is handled in SourceUnitChanged.
void TParamItemUnitDependenceSettings::SourceValueChanged(TObject* Sender)
{
    if (!Acts(Sender))
        return;
    TBaseParamItem* source = FDependenceParamItem;
    switch (FDependenceMode) {
    case dpuMode_OtherParamValueAndNameListTable:
        ApplyUnit(source->GetNameFromSelectedVNListBySelfValue(),
                  static_cast<Byte>(source->GetCodeFromSelectedVNListBySelfValue()));
        break;
    case dpuMode_OtherParamValueAndSelfNameListTable: {
        const Integer value = GetValueTruncated(source);
        ApplyUnit(FOwnerParamItem->GetNameFromSelectedVNListByValue(value),
                  static_cast<Byte>(FOwnerParamItem->GetCodeFromSelectedVNListByValue(value)));
        break;
    }
    case dpuMode_OtherParamValueAndSelfVNLTableATParamID: ApplyFromThirdItem(); break;
    default: break;
    }
}

void TParamItemUnitDependenceSettings::SourceUnitChanged(TObject* Sender)
{
    if (Acts(Sender) && FDependenceMode == dpuMode_OtherParamUnit)
        ApplyUnit(FDependenceParamItem->ValueUnit(), FDependenceParamItem->ValueUnitCode());
}

// Calls both handlers, but each acts only for its own modes, so the unit is applied by one of them
// at most.
void TParamItemUnitDependenceSettings::RefreshDependence()
{
    SourceValueChanged(FDependenceParamItem);
    SourceUnitChanged(FDependenceParamItem);
}

void TParamItemUnitDependenceSettings::AssignOwnFieldsTo(TBaseDependenceSettings* Dest) const
{
    if (auto* dest = dynamic_cast<TParamItemUnitDependenceSettings*>(Dest))
        dest->FDependenceMode = FDependenceMode;
}

bool TParamItemUnitDependenceSettings::AddOwnAttributes(pugi::xml_node aNode) const
{
    return WriteEnum(aNode, "DependenceMode", FDependenceMode);
}

bool TParamItemUnitDependenceSettings::GetOwnAttributes(pugi::xml_node aNode)
{
    return ReadEnum(aNode, "DependenceMode", dpuMode_OtherParamValueAndSelfVNLTableATParamID, FDependenceMode);
}

// ---------------------------------------------------------------------------------------------------------
// Value-name table

void TParamItemValueNameListTablesDependenceSettings::SetLinkEvents()
{
    FLinks->OnValueChanged = [this](TObject* Sender) { SourceValueChanged(Sender); };
}

// Uses the source's truncated value as the index of the list to select on the owner, then sees to
// it that the owner's value fits the new list. There are four outcomes: the value taken from
// another item, the saved value, the first value the limits allow, or no new value while a device
// write is running.
void TParamItemValueNameListTablesDependenceSettings::SourceValueChanged(TObject* Sender)
{
    if (!Acts(Sender))
        return;
    // The owner tells its value observers, whose dependences may lead back here: one pass is enough.
    TReentryGuard guard(FInHandler);
    if (!guard.Entered())
        return;
    const Integer source = GetValueTruncated(FDependenceParamItem);
    // The source moved back to the value it was saved with (the device's) from another, and stays there. Its
    // changed flag follows only after its observers heard of the value: the saved value itself tells.
    bool savedKnown = false;
    const double saved = FDependenceParamItem->SavedValueInStr().toDouble(&savedKnown);
    // Detects a return to the saved value. With 2 saved, a move from 5 to 2 sets the flag, a
    // repeated notice of 2 keeps it, and a move to 3 clears it. The first notice after creation
    // does not count as a return, which the test for a last value of at least 0 ensures.
    if (!savedKnown || Integer(std::trunc(saved)) != source)
        FSourceChosenBack = false;
    else if (FLastSourceValue >= 0 && FLastSourceValue != source)
        FSourceChosenBack = true;
    FLastSourceValue = source;
    const bool chosenBack = FSourceChosenBack;
    SelectOnOwner(source);
    // An item that always takes its value from another keeps it: the list chosen anew names that value (a flow
    // unit is the volume unit per the time unit chosen), where the list's first value would name another.
    TBaseParamItemDependenceSettings* settings = FOwnerParamItem->DependenceSettings();
    TParamItemValueGetDependenceSettings* get = settings ? settings->ValueGetDependenceSettings() : nullptr;
    // A part of the device value being written whole takes its own part of it, not the value a list chosen anew
    // would give it (the flume 10 written over 9 is the shape 0 and the bottom 1, not the bottom saved).
    const TRealParamItem* device = FOwnerParamItem->MyRealParamItem();
    // True when source and owner are parts of the same device parameter and that parameter is just
    // being written. The owner's own part is then set by the write itself, so only the list is
    // selected here.
    const bool partOfAWrite =
        device && device == FDependenceParamItem->MyRealParamItem() && device->ValueChangeingProgress();
    // The order of the tests matters: a value dependence that always applies wins over the saved
    // value, and the saved value wins over the first allowed one.
    if (get && get->IsActive() && get->DependenceMode() == dpVMode_OnAlways)
        get->SetOwnerValueFromDependence();
    else if (chosenBack && !partOfAWrite)
        // The list chosen is the one the owner's saved value was saved under, and the owner takes that value again
        // (a calculation system chosen and chosen back gives back the device's volume unit, not the system's first).
        FOwnerParamItem->SetValueToSavedWithUnit();
    else if (!partOfAWrite)
        FOwnerParamItem->SetValueToFirstLimitOkValueWithUnit();
    // Sent in all four cases, because even an unchanged number can carry another name in the newly
    // selected list, and items that show or follow that name must hear of it.
    FOwnerParamItem->NotifyLinksValueChanged();
}

void TParamItemValueNameListTablesDependenceSettings::SelectOnOwner(Integer aIndex)
{
    FOwnerParamItem->SetSelectedValueNameListIndex(aIndex);
}

// The secondary setting shares the whole course above and differs only in choosing the list group
// instead of the list.
void TParamItemValueNameListTablesSecondaryDependenceSettings::SelectOnOwner(Integer aIndex)
{
    FOwnerParamItem->SetSelectedValueNameListGroupIndex(aIndex);
}

// A refresh is more than a selection of the list: it takes the full path and can replace the
// owner's value.
void TParamItemValueNameListTablesDependenceSettings::RefreshDependence()
{
    SourceValueChanged(FDependenceParamItem);
}

// ---------------------------------------------------------------------------------------------------------
// Value limits

void TParamItemValueLimitsDependenceSettings::SetDependenceMode(TDependenceValueLimitsMode Value)
{
    FDependenceOn = Value != dpVLMode_Off;
    StoreSetting(FDependenceMode, Value);
}

void TParamItemValueLimitsDependenceSettings::SetLinkEvents()
{
    FLinks->OnValueChanged = [this](TObject* Sender) { SourceValueChanged(Sender); };
}

// Tells the owner's limits which value to select their entry by. This is either the source's
// value, as number or text, or the NoIndex of the value-name list now selected on the source. An
// owner without limits and a source without a selected list leave everything as it is.
void TParamItemValueLimitsDependenceSettings::SourceValueChanged(TObject* Sender)
{
    if (!Acts(Sender))
        return;
    TBaseMaxMinEqLimitItems* limits = FOwnerParamItem->ValueLimits();
    if (!limits)
        return;
    TBaseParamItem* source = FDependenceParamItem;
    if (FDependenceMode == dpVLMode_ParamValue) {
        double number = 0;
        if (SourceNumber(source, number))
            limits->SetSelectedDependenceValueInFloat(number);
        else if (source->ParameterType() == pvt_String)
            limits->SetSelectedDependenceValueInStr(source->ValueInStr());
    } else if (FDependenceMode == dpVLMode_ParamValueNameListNoIndex) {
        TValueNameListsItem* entry = source->SelectedValueNameListsItem();
        if (!entry)
            return;
        // The key is given in the owner's kind, so a text owner gets the index as text, for
        // instance "3" instead of 3.
        if (FOwnerParamItem->ParameterType() == pvt_String)
            limits->SetSelectedDependenceValueInStr(QString::number(entry->NoIndex()));
        else
            limits->SetSelectedDependenceValueInFloat(entry->NoIndex());
    }
}

void TParamItemValueLimitsDependenceSettings::RefreshDependence()
{
    SourceValueChanged(FDependenceParamItem);
}

void TParamItemValueLimitsDependenceSettings::AssignOwnFieldsTo(TBaseDependenceSettings* Dest) const
{
    if (auto* dest = dynamic_cast<TParamItemValueLimitsDependenceSettings*>(Dest))
        dest->FDependenceMode = FDependenceMode;
}

bool TParamItemValueLimitsDependenceSettings::AddOwnAttributes(pugi::xml_node aNode) const
{
    return WriteEnum(aNode, "DependenceMode", FDependenceMode);
}

bool TParamItemValueLimitsDependenceSettings::GetOwnAttributes(pugi::xml_node aNode)
{
    return ReadEnum(aNode, "DependenceMode", dpVLMode_ParamValueNameListNoIndex, FDependenceMode);
}

// ---------------------------------------------------------------------------------------------------------
// Value

void TParamItemValueGetDependenceSettings::SetDependenceMode(TDependenceValueMode Value)
{
    FDependenceOn = Value != dpVMode_Off;
    StoreSetting(FDependenceMode, Value);
}

void TParamItemValueGetDependenceSettings::SetLinkEvents()
{
    FLinks->OnValueChanged = [this](TObject* Sender) { SourceValueChanged(Sender); };
    FLinks->OnEnabledStateChanged = [this](TObject* Sender) { SourceEnabledChanged(Sender); };
    FLinks->OnValueUnitChanged = [this](TObject* Sender) { SourceUnitChanged(Sender); };
}

void TParamItemValueGetDependenceSettings::SourceValueChanged(TObject* Sender)
{
    if (Acts(Sender))
        SetOwnerValueFromDependence();
}

void TParamItemValueGetDependenceSettings::SourceEnabledChanged(TObject* Sender)
{
    if (Acts(Sender)
        && (FDependenceMode == dpVMode_OnlyDepParamEnabled || FDependenceMode == dpVMode_OnlySelfAndDepParamEnabled))
        SetOwnerValueFromDependence();
}

// A unit change of the source matters only when the unit is taken over. In that case the value is
// copied again together with it, so number and unit stay a pair.
void TParamItemValueGetDependenceSettings::SourceUnitChanged(TObject* Sender)
{
    if (Acts(Sender) && FUnitUseSettings == dpVUnitUSet_UseUnitCode)
        SetOwnerValueFromDependence();
}

void TParamItemValueGetDependenceSettings::RefreshDependence()
{
    SourceValueChanged(FDependenceParamItem);
    SourceUnitChanged(FDependenceParamItem);
    SourceEnabledChanged(FDependenceParamItem);
}

// Carries the source's value over to the owner, if the mode allows it in the present enabled
// states. It is called by the source handlers and also directly by the value-name table setting
// after a new list was selected.
void TParamItemValueGetDependenceSettings::SetOwnerValueFromDependence()
{
    TBaseParamItem* owner = FOwnerParamItem;
    TBaseParamItem* source = FDependenceParamItem;
    if (!owner || !source)
        return;
    // The source's whole device value, while it is being given to its parts, is a mix of the new parts and the
    // old (the flume 104's units digit taken, its hundreds not yet, is the flume 4): the notices of the write's end
    // bring the whole.
    if (const TRealParamItem* device = source->MyRealParamItem();
        device && device->SpreadingOverSegments()
        && (FWhichValueUseSettings == dpVWhichValueSet_RealToReal
            || FWhichValueUseSettings == dpVWhichValueSet_RealParamValue))
        return;
    switch (FDependenceMode) {
    case dpVMode_OnAlways: break;
    case dpVMode_OnlySelfEnabled:
        if (!owner->Enabled())
            return;
        break;
    case dpVMode_OnlyDepParamEnabled:
        if (!source->Enabled())
            return;
        break;
    case dpVMode_OnlySelfAndDepParamEnabled:
        if (!owner->Enabled() || !source->Enabled())
            return;
        break;
    default: return;
    }
    // Suspended meanwhile: a change that flows back through a loop of dependences is ignored.
    const bool wasDisabled = FTemporaryDisabled;
    FTemporaryDisabled = true;
    owner->BeginUpdate();
    try {
        // The unit goes first, so that the number copied next arrives in an owner that already has
        // the source's unit.
        if (FUnitUseSettings == dpVUnitUSet_UseUnitCode) {
            owner->SetValueUnitCode(source->ValueUnitCode());
            owner->SetValueUnit(source->ValueUnit());
        }
        // A conversion function of the owner may do the copying instead. It must be enabled in
        // this setting and assigned, and when it returns false the plain copy is made after all.
        if (!(FMyConvertFunctionEnabled && owner->MySpecValueConvertFunction
              && owner->CallSpecValueConvertFunction(source, FWhichValueUseSettings)))
            CopyValue();
    } catch (...) {
        owner->EndUpdate();
        if (!wasDisabled)
            FTemporaryDisabled = false;
        throw;
    }
    // Ends the update before the suspension is lifted. The notices go out at this point, and one
    // that comes back through a loop has to find this setting still suspended.
    owner->EndUpdate();
    if (!wasDisabled)
        FTemporaryDisabled = false;
}

// Copies by one of three routes: from item to item, from the source's whole device value to the
// owner item, or from whole device value to whole device value. With segments the difference
// counts: where the parts together make 104, the first route copies one digit and the second the
// full 104.
void TParamItemValueGetDependenceSettings::CopyValue()
{
    TBaseParamItem* owner = FOwnerParamItem;
    TBaseParamItem* source = FDependenceParamItem;
    // A number (or, for a text source, its text) into the owner of whatever kind.
    auto assignNumber = [owner](double aNumber) {
        if (auto* f = dynamic_cast<TFloatParamItem*>(owner))
            f->SetValue(aNumber);
        else if (auto* i = dynamic_cast<TIntegerParamItem*>(owner))
            i->SetValue(TruncToInteger(aNumber));
        else if (auto* b = dynamic_cast<TByteParamItem*>(owner))
            b->SetValue(TByteParamItem::LowByteOfTruncated(aNumber));
    };
    switch (FWhichValueUseSettings) {
    case dpVWhichValueSet_SubParamValue: {
        // A text on either side makes this a text copy; only two numeric items go through
        // assignNumber. The text owner is tested first, as assignNumber has no branch for it and
        // would leave it unchanged.
        if (auto* s = dynamic_cast<TStringParamItem*>(owner)) {
            s->SetValue(source->ValueInStr());
        } else if (source->ParameterType() == pvt_String) {
            owner->SetValueInStr(source->ValueInStr());
        } else {
            double number = 0;
            source->ReadValueAsDouble(number);
            assignNumber(number);
        }
        owner->NotifyLinksValueChanged();
        break;
    }
    case dpVWhichValueSet_RealParamValue: {
        TRealParamItem* device = source->MyRealParamItem();
        if (!device)
            return;
        if (auto* s = dynamic_cast<TStringParamItem*>(owner))
            s->SetValue(device->ValueInStr());
        else
            assignNumber(device->Value());
        owner->NotifyLinksValueChanged();
        break;
    }
    case dpVWhichValueSet_RealToReal: {
        TRealParamItem* from = source->MyRealParamItem();
        TRealParamItem* to = owner->MyRealParamItem();
        if (!from || !to)
            return;
        // An owner that keeps its own unit takes the number in that unit: a length copied in m into an item
        // still in inches (the two following the same unit setting, one converted before the other) would be
        // converted a second time when the owner's unit follows.
        double number = from->Value();
        TBaseValueConverter* converter = owner->ValueConverterComp();
        // Converts only if the owner keeps its own unit, the source is numeric, a converter is
        // there, and both unit codes are set and differ. If one of these fails, or the converter
        // reports failure, the plain copy below is made with the untouched source value.
        if (FUnitUseSettings != dpVUnitUSet_UseUnitCode && source->ParameterType() != pvt_String && converter
            && source->ValueUnitCode() != 0 && owner->ValueUnitCode() != 0
            && source->ValueUnitCode() != owner->ValueUnitCode()
            && converter->ConvertValueByUnitCode(from->Value(), source->ValueUnitCode(), owner->ValueUnitCode(),
                                                 number, -1)) {
            // The text is not copied on this path: it shows the number in the source's unit and
            // would undo the conversion just made.
            to->SetValue(number);
            break;
        }
        to->SetValue(from->Value());
        to->SetValueInStr(from->ValueInStr());
        break;
    }
    }
}

void TParamItemValueGetDependenceSettings::AssignOwnFieldsTo(TBaseDependenceSettings* Dest) const
{
    if (auto* dest = dynamic_cast<TParamItemValueGetDependenceSettings*>(Dest)) {
        dest->FDependenceMode = FDependenceMode;
        dest->FUnitUseSettings = FUnitUseSettings;
        dest->FWhichValueUseSettings = FWhichValueUseSettings;
        dest->FMyConvertFunctionEnabled = FMyConvertFunctionEnabled;
    }
}

bool TParamItemValueGetDependenceSettings::AddOwnAttributes(pugi::xml_node aNode) const
{
    return WriteEnum(aNode, "DependenceMode", FDependenceMode) && WriteEnum(aNode, "UnitUseSettings", FUnitUseSettings)
           && WriteEnum(aNode, "WhichValueUseSettings", FWhichValueUseSettings)
           && ParamXml::WriteBool(aNode, QStringLiteral("MyConvertFunctionEnabled"), FMyConvertFunctionEnabled);
}

// The three modes are required, and each must lie within its enum. The conversion switch may be
// missing and is then off. Nothing is stored until all of it has been read.
bool TParamItemValueGetDependenceSettings::GetOwnAttributes(pugi::xml_node aNode)
{
    TDependenceValueMode mode = dpVMode_Off;
    TDependenceValueUnitUseSettings unitUse = dpVUnitUSet_UseUnitCode;
    TDependenceValueWhichValueSettings which = dpVWhichValueSet_SubParamValue;
    bool convert = false;
    if (!ReadEnum(aNode, "DependenceMode", dpVMode_OnlySelfAndDepParamEnabled, mode)
        || !ReadEnum(aNode, "UnitUseSettings", dpVUnitUSet_NotUseDisableUnitCode, unitUse)
        || !ReadEnum(aNode, "WhichValueUseSettings", dpVWhichValueSet_RealToReal, which))
        return false;
    const QString convertName = QStringLiteral("MyConvertFunctionEnabled");
    if (HasAttribute(aNode, convertName) && !ParamXml::ReadBool(aNode, convertName, convert))
        return false;
    FDependenceMode = mode;
    FUnitUseSettings = unitUse;
    FWhichValueUseSettings = which;
    FMyConvertFunctionEnabled = convert;
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// The container

TBaseParamItemDependenceSettings::TBaseParamItemDependenceSettings(TBaseParamItem* AOwner) : FOwner(AOwner)
{
    // Each setting gets the container, through which partners find each other, and the item it
    // acts on. AOwner may be null: GetDependenceSettingsFromXMLNode builds such a container just
    // to read into.
    FEnabled = Create<TParamItemEnabledDependenceSettings>(this, AOwner);
    FSecondaryEnabled = Create<TParamItemSecondaryEnabledDependenceSettings>(this, AOwner);
    FMax = Create<TParamItemMaxDependenceSettings>(this, AOwner);
    FMin = Create<TParamItemMinDependenceSettings>(this, AOwner);
    FEq = Create<TParamItemEqDependenceSettings>(this, AOwner);
    FUnit = Create<TParamItemUnitDependenceSettings>(this, AOwner);
    FVNTable = Create<TParamItemValueNameListTablesDependenceSettings>(this, AOwner);
    FVNTableSecondary = Create<TParamItemValueNameListTablesSecondaryDependenceSettings>(this, AOwner);
    FValueLimits = Create<TParamItemValueLimitsDependenceSettings>(this, AOwner);
    FValueGet = Create<TParamItemValueGetDependenceSettings>(this, AOwner);
    // The array order is used three times: it pairs each setting with its name in kElementNames,
    // fixes the order of RefreshAllDependences, and matches settings one to one in AssignTo. A new
    // setting needs a place here, in the names and in SettingsCount.
    TBaseDependenceSettings* all[SettingsCount] = {FEnabled, FSecondaryEnabled, FMax,         FMin,     FEq, FUnit,
                                                   FVNTable, FVNTableSecondary, FValueLimits, FValueGet};
    std::copy(std::begin(all), std::end(all), std::begin(FSettings));
}

TBaseParamItemDependenceSettings::~TBaseParamItemDependenceSettings()
{
    // No setting may re-resolve through an owner that is going.
    for (TBaseDependenceSettings* setting : FSettings)
        setting->FOwnerParamItem = nullptr;
    for (int i = SettingsCount - 1; i >= 0; --i)
        Free(FSettings[i]);
}

TPersistent* TBaseParamItemDependenceSettings::GetOwner()
{
    return FOwner;
}

// Settings are paired by position, and each one triggers its own rebuild on the destination's
// owner when it has been copied.
void TBaseParamItemDependenceSettings::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TBaseParamItemDependenceSettings*>(Dest);
    if (!dest) {
        TPersistent::AssignTo(Dest);
        return;
    }
    for (int i = 0; i < SettingsCount; ++i)
        dest->FSettings[i]->Assign(FSettings[i]);
}

// Runs in array order, so the value-name lists and the limits are selected before the value
// dependence, which comes last, writes the owner's value.
void TBaseParamItemDependenceSettings::RefreshAllDependences()
{
    for (TBaseDependenceSettings* setting : FSettings)
        setting->RefreshDependence();
}

void TBaseParamItemDependenceSettings::SetTemporaryDisabled(bool Value)
{
    for (TBaseDependenceSettings* setting : FSettings)
        setting->SetTemporaryDisabled(Value);
}

// Stops at the first element that cannot be written. Elements already added stay under the root,
// so after false the caller has an incomplete node on its hands.
bool TBaseParamItemDependenceSettings::AddDependenceSettingsToXMLNode(pugi::xml_node aDependenceSettingsXMLRoot) const
{
    if (!aDependenceSettingsXMLRoot)
        return false;
    for (int i = 0; i < SettingsCount; ++i) {
        pugi::xml_node child = AppendChildElement(aDependenceSettingsXMLRoot, QString::fromLatin1(kElementNames[i]));
        if (!child || !FSettings[i]->AddToXMLNode(child))
            return false;
    }
    return true;
}

// Reads all ten settings into a temporary container and takes them over only if the whole element
// was usable, so a failure leaves the present settings untouched. The temporary one has no owner
// item, and the mode changes made while reading therefore start no rebuild.
bool TBaseParamItemDependenceSettings::GetDependenceSettingsFromXMLNode(pugi::xml_node aDependenceSettingsXMLRoot)
{
    if (!ParamXml::IsElementNamed(aDependenceSettingsXMLRoot, QStringLiteral("DependenceSettings")))
        return false;
    auto fresh = CreateOwned<TBaseParamItemDependenceSettings>(nullptr);
    for (int i = 0; i < SettingsCount; ++i) {
        pugi::xml_node child = ChildByName(aDependenceSettingsXMLRoot, QString::fromLatin1(kElementNames[i]));
        // The fallback below serves for a missing element as well as for an unreadable one. Only
        // the secondary enabled and the value setting have it; for the other eight either case
        // ends the reading with false.
        if (child && fresh->FSettings[i]->GetFromXMLNode(child))
            continue;
        // The secondary enabled and the value dependences came later: without them they are off.
        if (fresh->FSettings[i] == fresh->FSecondaryEnabled) {
            fresh->FSecondaryEnabled->SetDependenceMode(dpeMode_Off);
        } else if (fresh->FSettings[i] == fresh->FValueGet) {
            fresh->FValueGet->SetDependenceMode(dpVMode_Off);
        } else {
            return false;
        }
    }
    // The temporary settings carry IDs but no source items, so this also unregisters the links to
    // the former sources. The rebuild on the owner that follows each copy is what has to find the
    // items for the new IDs.
    Assign(fresh.get());
    return true;
}
