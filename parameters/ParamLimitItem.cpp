/*
 * Keeps the limits that parameter values and versions are tested against: numeric, text and
 * version items, the collections that own them, and their XML form. A collection puts a value to
 * its items in turn, and an item remembers the outcome of its last test. Setters store first and
 * then call Changed, and the collection marks itself modified and has its owning parameter look at
 * its limits again. Copying and XML reading pick the class and equal mode of a new item before its
 * values are assigned. The dependence functions work out a bound from another parameter's value
 * plus an offset and hand it to the item together with its unit code.
 */
#include "parameters/ParamLimitItem.h"

#include "foundation/BaseValueConverter.h"
#include "parameters/ItemChangeHelpers.h"
#include "parameters/ParamXmlAttributes.h"
#include "parameters/ParameterHolderV3.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"

#include <cmath>
#include <limits>

namespace {

// Starts from the invariant settings, so the texts do not follow the regional settings of the
// machine. For ',' as aSeparator the pair becomes decimal ',' and thousands '.'; any other
// separator gets ',' for the thousands.
TFormatSettings SettingsWithSeparator(QChar aSeparator)
{
    TFormatSettings fs = TFormatSettings::Invariant();
    fs.DecimalSeparator = aSeparator;
    // A thousands separator equal to the decimal one would make the texts ambiguous; neither the writer nor
    // the reader uses it.
    fs.ThousandSeparator = aSeparator == u',' ? QChar(u'.') : QChar(u',');
    return fs;
}

// Dependence values are both written and parsed with this separator, which lets number and text be
// turned into each other on any machine.
const QChar kDot = QLatin1Char('.');

// Element and attribute names of the saved form, shared by the writers and the readers below. A
// changed name makes data saved under the old one fail to load wherever the reader requires that
// attribute.
const QString kItem = QStringLiteral("Item");
const QString kID = QStringLiteral("ID");
const QString kNoIndex = QStringLiteral("NoIndex");
const QString kValueType = QStringLiteral("ValueType");
const QString kItemsCount = QStringLiteral("ItemsCount");
const QString kModified = QStringLiteral("Modified");
const QString kLimitCaption = QStringLiteral("LimitCaption");
const QString kEqModeOn = QStringLiteral("EqModeOn");
const QString kLimitCheckOnEnabled = QStringLiteral("LimitCheckOnEnabled");
const QString kLimitCheckOn = QStringLiteral("LimitCheckOn");
const QString kAutoConvertAtUnitCodeOn = QStringLiteral("AutoConvertAtUnitCodeOn");
const QString kDependenceModeOn = QStringLiteral("DependenceModeOn");
const QString kDependenceValueInFloat = QStringLiteral("DependenceValueInFloat");
const QString kDependenceValueInStr = QStringLiteral("DependenceValueInStr");
const QString kCheckUnitCodeOn = QStringLiteral("CheckUnitCodeOn");
const QString kMaxValueCheckOn = QStringLiteral("MaxValueCheckOn");
const QString kMaxValueUnitCode = QStringLiteral("MaxValueUnitCode");
const QString kMinValueCheckOn = QStringLiteral("MinValueCheckOn");
const QString kMinValueUnitCode = QStringLiteral("MinValueUnitCode");
const QString kEqualValue = QStringLiteral("EqualValue");
const QString kEqualValueUnitCode = QStringLiteral("EqualValueUnitCode");
const QString kMaxValue = QStringLiteral("MaxValue");
const QString kMinValue = QStringLiteral("MinValue");
const QString kUseable = QStringLiteral("Useable");
const QString kEditable = QStringLiteral("Editable");

// A floating compare in which a value that is no number differs from everything, itself included.
bool SameDouble(double a, double b)
{
    return a == b;
}

// Stores one bound; in equal items the other bound is the same value written twice. Whether anything changed.
template <class T>
bool StoreBound(T& aBound, T& aOtherBound, bool aEqModeOn, const T& aValue)
{
    // In equal mode a value that matches aBound still goes on when the other bound lags behind:
    // with the bounds at 5 and 7, storing 5 again brings both to 5 and counts as a change.
    if (aValue == aBound && (!aEqModeOn || aValue == aOtherBound))
        return false;
    aBound = aValue;
    if (aEqModeOn)
        aOtherBound = aValue;
    return true;
}

// The new item moved to aIndex: the collections' Insert forms.
template <class TItem>
TItem* MovedTo(TItem* aItem, Integer aIndex)
{
    // The item was appended before this call and took its FNoIndex from that last place; this
    // helper moves it but does not renew that number.
    aItem->SetIndex(aIndex);
    return aItem;
}

// Equal items only: both checks follow aValue; whether anything changed.
bool SwitchBothChecks(bool aEqModeOn, bool aLimitCheckOn, bool& aMaxCheckOn, bool& aMinCheckOn, bool aValue)
{
    // With separate bounds the request is ignored, because there the two checks are switched one
    // by one through their own setters.
    if (!aEqModeOn || aValue == aLimitCheckOn)
        return false;
    // The caller's aLimitCheckOn may disagree with the two flags. When both flags already hold
    // aValue there is nothing to store, so no change may be reported.
    if (aValue == aMaxCheckOn && aValue == aMinCheckOn)
        return false;
    aMaxCheckOn = aValue;
    aMinCheckOn = aValue;
    return true;
}

// "<prefix>_03_caption", or "<prefix>_03" without a caption.
QString LimitItemDisplayName(const QString& aPrefix, Integer aNoIndex, const QString& aCaption)
{
    // The precision pads the number to two digits, so 3 gives "03" while 123 keeps its three
    // digits. aPrefix becomes part of the format string and must therefore hold no percent sign.
    if (aCaption.isEmpty())
        return Format(aPrefix + QStringLiteral("_%0.2d"), {aNoIndex}, TFormatSettings::Invariant());
    // The caption goes in as an argument and not as part of the format string, so a percent sign
    // typed by a user stays plain text.
    return Format(aPrefix + QStringLiteral("_%0.2d_%s"), {aNoIndex, aCaption}, TFormatSettings::Invariant());
}

// The test of a value against an item's bounds once its check is known to be on: equal to the maximum in
// equal items, else within the bounds whose checks are on.
template <class T>
bool BoundsAccept(bool aEqModeOn, bool aMaxCheckOn, bool aMinCheckOn, const T& aValue, const T& aMax, const T& aMin)
{
    // StoreBound keeps the two bounds of equal items alike, so comparing with one of them is
    // enough.
    if (aEqModeOn)
        return aValue == aMax;
    if (aMaxCheckOn && aMinCheckOn)
        return aMin <= aValue && aValue <= aMax;
    if (aMaxCheckOn)
        return aValue <= aMax;
    // What is left is taken to be the minimum check alone. The caller has to rule out that both
    // checks are off, since the minimum would then be applied although it is not being checked.
    return aValue >= aMin;
}

} // namespace

// Forms a pair with TryStrToFloatWithSeparator: a text has to be read back with the separator it
// was written with, because the settings know one decimal separator at a time.
QString FloatToStrWithSeparator(QChar aSeparator, double aValue)
{
    return FloatToStr(static_cast<Extended>(aValue), SettingsWithSeparator(aSeparator));
}

bool TryStrToFloatWithSeparator(const QString& aText, double& aValue, QChar aSeparator)
{
    return TryStrToFloat(aText, aValue, SettingsWithSeparator(aSeparator));
}

Integer TruncToInteger(double aValue)
{
    // Needs its own test, since the range comparisons below are false for such a value and it
    // would reach the cast.
    if (std::isnan(aValue))
        return 0;
    const double t = std::trunc(aValue);
    // The range is tested while the value is still floating, because casting a double that does
    // not fit into an Integer is undefined behaviour.
    if (t <= static_cast<double>(std::numeric_limits<Integer>::min()))
        return std::numeric_limits<Integer>::min();
    if (t >= static_cast<double>(std::numeric_limits<Integer>::max()))
        return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(t);
}

// Goes through TruncToInteger, so that huge values are already limited before the byte range is
// applied and nothing wraps: 300.7 becomes 300 and then 255, -4 becomes 0, and a value that is no
// number becomes 0.
Byte TruncToByte(double aValue)
{
    const Integer v = TruncToInteger(aValue);
    return static_cast<Byte>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// ---------------------------------------------------------------------------------------------------------
// TBaseMaxMinEqLimitItem

void TBaseMaxMinEqLimitItem::AfterConstruction()
{
    TBaseItem::AfterConstruction();
    // An index means something only inside a collection, so a free-standing item keeps its initial
    // number. It is taken once, at creation; when neighbours are moved or deleted later this does
    // not run again, and FNoIndex may then differ from the item's place.
    if (Collection())
        FNoIndex = Index();
}

// Like the setters that follow, this stores first and reports second, so that whoever reacts to
// Changed already finds the new value. An equal value is not reported, which spares the owner a
// pointless re-check.
void TBaseMaxMinEqLimitItem::SetLimitCaption(const QString& Value)
{
    if (StoreIfDiffers(FLimitCaption, Value))
        Changed(false);
}

void TBaseMaxMinEqLimitItem::SetLimitCheckOnEnabled(bool Value)
{
    if (StoreIfDiffers(FLimitCheckOnEnabled, Value))
        Changed(false);
}

void TBaseMaxMinEqLimitItem::SetCheckUnitCodeOn(bool Value)
{
    if (StoreIfDiffers(FLimitCheckUnitCodeOn, Value))
        Changed(false);
}

void TBaseMaxMinEqLimitItem::SetAutoConvertAtUnitCodeOn(bool Value)
{
    if (StoreIfDiffers(FAutoConvertAtUnitCodeOn, Value))
        Changed(false);
}

void TBaseMaxMinEqLimitItem::SetMaxValueCheckOn(bool Value)
{
    if (StoreIfDiffers(FMaxValueCheckOn, Value))
        Changed(false);
}

// In equal mode the code goes to both bounds under one report: codes 1 and 1 become 2 and 2 after
// setting 2. With separate bounds the minimum keeps its own code.
void TBaseMaxMinEqLimitItem::SetMaxValueUnitCode(Byte Value)
{
    if (StoreBound(FMaxValueUnitCode, FMinValueUnitCode, FEqModeOn, Value))
        Changed(false);
}

void TBaseMaxMinEqLimitItem::SetMinValueCheckOn(bool Value)
{
    if (StoreIfDiffers(FMinValueCheckOn, Value))
        Changed(false);
}

// Mirror of the maximum's setter, with the bounds handed over in the other order. In equal mode
// whichever of the two setters runs last decides the code for both.
void TBaseMaxMinEqLimitItem::SetMinValueUnitCode(Byte Value)
{
    if (StoreBound(FMinValueUnitCode, FMaxValueUnitCode, FEqModeOn, Value))
        Changed(false);
}

void TBaseMaxMinEqLimitItem::SetNoIndex(Integer Value)
{
    if (StoreIfDiffers(FNoIndex, Value))
        Changed(false);
}

void TBaseMaxMinEqLimitItem::SetDependenceModeEnabled(bool Value)
{
    if (StoreIfDiffers(FDependenceModeEnabled, Value))
        Changed(false);
}

// In numeric items the number leads and the text is formed from it. Text items ignore this call,
// because there the text leads and SetDependenceValueInStr derives the number.
void TBaseMaxMinEqLimitItem::SetDependenceValueInFloat(double Value)
{
    if (FMaxMinEqType == mmLvT_String)
        return;
    const QString text = FloatToStrWithSeparator(kDot, Value);
    // Number and text must both match before the call counts as no change, so a stored text that
    // has drifted from the number is put right even when the number is the same. A value that is
    // no number differs from itself and is reported at every call.
    if (SameDouble(Value, FDependenceValueInFloat) && text == FDependenceValueInStr)
        return;
    FDependenceValueInFloat = Value;
    FDependenceValueInStr = text;
    Changed(false);
}

// Numeric items form the text anew from the number at each call, so what callers see cannot
// disagree with it.
QString TBaseMaxMinEqLimitItem::DependenceValueInStr() const
{
    if (FMaxMinEqType == mmLvT_String)
        return FDependenceValueInStr;
    return FloatToStrWithSeparator(kDot, FDependenceValueInFloat);
}

// In a numeric item "2.50" is parsed to 2.5 and passed to the float setter, so the kept text is
// the formatted 2.5 and not the one typed; a text that does not parse changes nothing. In a text
// item "abc" is kept as it is, with -1 as its number.
void TBaseMaxMinEqLimitItem::SetDependenceValueInStr(const QString& Value)
{
    double number = -1;
    const bool isNumber = TryStrToFloatWithSeparator(Value, number, kDot);
    if (FMaxMinEqType != mmLvT_String) {
        if (isNumber)
            SetDependenceValueInFloat(number);
        return;
    }
    // Set again so that the number is -1 whatever a failed parse left behind. The number alone
    // does not tell such a text from the text "-1"; the text itself has to be consulted for that.
    if (!isNumber)
        number = -1;
    if (Value == FDependenceValueInStr && SameDouble(number, FDependenceValueInFloat))
        return;
    FDependenceValueInStr = Value;
    FDependenceValueInFloat = number;
    Changed(false);
}

// Acts on equal items only, where one switch stands for both checks; SwitchBothChecks ignores the
// request for items with separate bounds.
void TBaseMaxMinEqLimitItem::SetLimitCheckOn(bool Value)
{
    if (SwitchBothChecks(FEqModeOn, LimitCheckOn(), FMaxValueCheckOn, FMinValueCheckOn, Value))
        Changed(false);
}

QString TBaseMaxMinEqLimitItem::GetDisplayName() const
{
    return LimitItemDisplayName(QStringLiteral("LimitItem"), FNoIndex, FLimitCaption);
}

// Writes the target's fields directly instead of going through its setters, so the steps are not
// reported one by one and no setter rule, such as equal mode writing both bounds, interferes
// halfway. The bounds follow through AssignBoundsTo, which the numeric and text kinds each define
// for their own fields.
void TBaseMaxMinEqLimitItem::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TBaseMaxMinEqLimitItem*>(Dest);
    if (!dest) {
        TBaseItem::AssignTo(Dest);
        return;
    }
    dest->FLimitCaption = FLimitCaption;
    dest->FLimitCheckOnEnabled = FLimitCheckOnEnabled;
    dest->FLimitCheckUnitCodeOn = FLimitCheckUnitCodeOn;
    dest->FAutoConvertAtUnitCodeOn = FAutoConvertAtUnitCodeOn;
    dest->FIsValueCheckOkAtLast = FIsValueCheckOkAtLast;
    dest->FMaxValueCheckOn = FMaxValueCheckOn;
    dest->FMaxValueUnitCode = FMaxValueUnitCode;
    dest->FMinValueCheckOn = FMinValueCheckOn;
    dest->FMinValueUnitCode = FMinValueUnitCode;
    // An item of an equal class stays one; any other takes the mode of the source.
    if (!dynamic_cast<TFloatParamEqualLimitItem*>(dest) && !dynamic_cast<TIntegerParamEqualLimitItem*>(dest)
        && !dynamic_cast<TByteParamEqualLimitItem*>(dest) && !dynamic_cast<TStringParamEqualLimitItem*>(dest))
        dest->FEqModeOn = FEqModeOn;
    dest->FNoIndex = FNoIndex;
    dest->FDependenceModeEnabled = FDependenceModeEnabled;
    dest->FDependenceValueInFloat = FDependenceValueInFloat;
    // Goes through the getter, so a numeric source hands over the text that belongs to its number
    // even if its stored text is out of step.
    dest->FDependenceValueInStr = DependenceValueInStr();
    // A numeric source and a text target have no bounds in common. The cast inside AssignBoundsTo
    // then fails and the target keeps its own bounds, while the general fields above are still
    // taken over.
    AssignBoundsTo(dest);
    TBaseItem::AssignTo(Dest);
}

// ---------------------------------------------------------------------------------------------------------
// TNumTypeMaxMinLimitItem

void TNumTypeMaxMinLimitItem::SetMaxValueInFloat(double Value)
{
    // In equal mode the minimum moves along. A value that is no number never equals the stored
    // one, so storing it is reported as a change each time.
    if (StoreBound(FMaxValue, FMinValue, FEqModeOn, Value))
        Changed(false);
}

void TNumTypeMaxMinLimitItem::SetMinValueInFloat(double Value)
{
    if (StoreBound(FMinValue, FMaxValue, FEqModeOn, Value))
        Changed(false);
}

// Goes through the maximum's setter, which in equal mode writes the code to both bounds and
// reports once; items with separate bounds ignore the call.
void TNumTypeMaxMinLimitItem::SetEqualValueUnitCode(Byte Value)
{
    if (FEqModeOn)
        SetMaxValueUnitCode(Value);
}

// The converter is looked up from the item over its collection to the parameter owning that
// collection, and a gap on this way makes the conversion fail. Equal codes are settled before the
// lookup, so an item without an owner can still handle values in its own unit.
bool TNumTypeMaxMinLimitItem::ConvertLimitValueByUnitCodes(double aValue, Byte aFromUnitCode, Byte aToUnitCode,
                                                           double& aResult) const
{
    if (aFromUnitCode == aToUnitCode) {
        aResult = aValue;
        return true;
    }
    auto* limits = dynamic_cast<TBaseMaxMinEqLimitItems*>(Collection());
    TBaseParamItem* owner = limits ? limits->OwnerParamItem() : nullptr;
    TBaseValueConverter* converter = owner ? owner->ValueConverterComp() : nullptr;
    if (!converter)
        return false;
    // Converted into a local first, so that aResult stays untouched when the converter fails.
    double converted = aValue;
    if (!converter->ConvertValueByUnitCode(aValue, aFromUnitCode, aToUnitCode, converted))
        return false;
    aResult = converted;
    return true;
}

// The unit flags choose between three ways. With the unit check off the bare numbers are compared;
// with it on but without conversion a foreign code is refused; with both on the value is first
// converted to the unit of the bound. Each way out stores its result in FIsValueCheckOkAtLast,
// which a new early return has to do as well.
bool TNumTypeMaxMinLimitItem::CheckValueInLimit(double v, Byte u)
{
    bool result = true;
    if (!LimitCheckOn()) {
        FIsValueCheckOkAtLast = true;
        return true;
    }
    // Stays v unless a conversion below replaces it, so the final comparison serves all the ways
    // that reach it.
    double value = v;
    if (FLimitCheckUnitCodeOn && !FAutoConvertAtUnitCodeOn) {
        // Counts only the codes of bounds whose check is on: with the maximum checked in code 1
        // and the minimum unchecked in code 2, a value in code 1 gets past this step.
        if ((FMaxValueCheckOn && u != FMaxValueUnitCode) || (FMinValueCheckOn && u != FMinValueUnitCode)) {
            FIsValueCheckOkAtLast = false;
            return false;
        }
    } else if (FLimitCheckUnitCodeOn && FAutoConvertAtUnitCodeOn) {
        bool converted = true;
        if (FEqModeOn) {
            // One conversion is enough, as both bounds of an equal item share value and unit code.
            converted = ConvertLimitValueByUnitCodes(v, u, FMaxValueUnitCode, value);
        } else if (FMaxValueCheckOn && FMinValueCheckOn) {
            // One conversion to each bound's code; the test ends with them.
            double forMax = v;
            double forMin = v;
            // The two bounds may stand in different units, so the value is converted separately
            // for each. The chain stops at the first failure, and a conversion that fails refuses
            // the value just as a broken bound does.
            result = ConvertLimitValueByUnitCodes(v, u, FMaxValueUnitCode, forMax)
                     && ConvertLimitValueByUnitCodes(v, u, FMinValueUnitCode, forMin) && forMax <= FMaxValue
                     && forMin >= FMinValue;
            FIsValueCheckOkAtLast = result;
            return result;
        } else if (FMaxValueCheckOn) {
            converted = ConvertLimitValueByUnitCodes(v, u, FMaxValueUnitCode, value);
        } else {
            converted = ConvertLimitValueByUnitCodes(v, u, FMinValueUnitCode, value);
        }
        // A value that cannot be brought to the bound's unit is refused, not compared with its
        // bare number.
        if (!converted) {
            FIsValueCheckOkAtLast = false;
            return false;
        }
    }
    // Comparisons with a value that is no number are all false.
    result = BoundsAccept(FEqModeOn, FMaxValueCheckOn, FMinValueCheckOn, value, FMaxValue, FMinValue);
    FIsValueCheckOkAtLast = result;
    return result;
}

// Offers a bound as a replacement value: the common value of equal items, the minimum when both
// checks are on, else the one bound that is checked. With 2 to 8 and both checks on it gives 2.
// Without a check it returns false and leaves both outputs alone.
bool TNumTypeMaxMinLimitItem::GetFirstOkValue(double& aOkValue, Byte& aOkValueUnitCode)
{
    double value = 0;
    Byte unit = 0;
    if (FEqModeOn && (FMaxValueCheckOn || FMinValueCheckOn)) {
        value = FMaxValue;
        unit = FMaxValueUnitCode;
    } else if (FMaxValueCheckOn && FMinValueCheckOn) {
        value = FMinValue;
        unit = FMinValueUnitCode;
    } else if (FMaxValueCheckOn) {
        value = FMaxValue;
        unit = FMaxValueUnitCode;
    } else if (FMinValueCheckOn) {
        value = FMinValue;
        unit = FMinValueUnitCode;
    } else {
        return false;
    }
    aOkValue = value;
    // The unit is handed out only when the item pays attention to unit codes; otherwise the
    // caller's variable keeps its value and must hold something sensible beforehand.
    if (FLimitCheckUnitCodeOn)
        aOkValueUnitCode = unit;
    return true;
}

bool TNumTypeMaxMinLimitItem::GetFirstOkValue(Single& aOkValue, Byte& aOkValueUnitCode)
{
    double value = 0;
    if (!GetFirstOkValue(value, aOkValueUnitCode))
        return false;
    // The result is the Single nearest to the bound, which need not be the exact double.
    aOkValue = static_cast<Single>(value);
    return true;
}

// Takes the double form and cuts it: a bound of 7.9 gives 7, and one beyond the range gives the
// nearest end of it. aOkValue is written on success only.
bool TNumTypeMaxMinLimitItem::GetFirstOkValue(Integer& aOkValue, Byte& aOkValueUnitCode)
{
    double value = 0;
    if (!GetFirstOkValue(value, aOkValueUnitCode))
        return false;
    aOkValue = TruncToInteger(value);
    return true;
}

// Takes the double form and limits it to a byte, so a bound of 300 gives 255 and one of -5 gives
// 0.
bool TNumTypeMaxMinLimitItem::GetFirstOkValue(Byte& aOkValue, Byte& aOkValueUnitCode)
{
    double value = 0;
    if (!GetFirstOkValue(value, aOkValueUnitCode))
        return false;
    aOkValue = TruncToByte(value);
    return true;
}

// Stores a bound given in some unit by the same unit rules that CheckValueInLimit uses for values:
// a foreign code is refused, converted to the bound's unit, or not looked at. The unit code of the
// bound itself stays as it is. True means that the value was accepted, not that it differed from
// the old one.
bool TNumTypeMaxMinLimitItem::SetBoundFromUnit(bool aMax, double aValue, Byte aValueUnitCode)
{
    const Byte boundUnit = aMax ? FMaxValueUnitCode : FMinValueUnitCode;
    double value = aValue;
    if (FLimitCheckUnitCodeOn && !FAutoConvertAtUnitCodeOn) {
        if (aValueUnitCode != boundUnit)
            return false;
    } else if (FLimitCheckUnitCodeOn) {
        if (!ConvertLimitValueByUnitCodes(aValue, aValueUnitCode, boundUnit, value))
            return false;
    }
    // The float setters do the storing, so equal items keep their bounds alike and a change is
    // reported.
    if (aMax)
        SetMaxValueInFloat(value);
    else
        SetMinValueInFloat(value);
    return true;
}

bool TNumTypeMaxMinLimitItem::SetMaxValue(double aValue, Byte aValueUnitCode)
{
    return SetBoundFromUnit(true, aValue, aValueUnitCode);
}

bool TNumTypeMaxMinLimitItem::SetMinValue(double aValue, Byte aValueUnitCode)
{
    return SetBoundFromUnit(false, aValue, aValueUnitCode);
}

// Float, whole-number and byte items keep their bounds in the same double fields, so bounds pass
// between these kinds uncut: 2.5 from a float item stays 2.5 in a whole-number item. A text item
// is no valid target and keeps its own bounds.
void TNumTypeMaxMinLimitItem::AssignBoundsTo(TBaseMaxMinEqLimitItem* Dest) const
{
    if (auto* dest = dynamic_cast<TNumTypeMaxMinLimitItem*>(Dest)) {
        dest->FMaxValue = FMaxValue;
        dest->FMinValue = FMinValue;
    }
}

// ---------------------------------------------------------------------------------------------------------
// The typed numeric items

TFloatParamMaxMinLimitItem::TFloatParamMaxMinLimitItem(TCollection* Collection)
    : TCustomNumTypeMaxMinLimitItem(Collection)
{
    // Set at construction, because the dependence setters go by it when they decide whether number
    // or text leads.
    FMaxMinEqType = mmLvT_Float;
}

TFloatParamEqualLimitItem::TFloatParamEqualLimitItem(TCollection* Collection) : TFloatParamMaxMinLimitItem(Collection)
{
    // An equal item is the ranged class with the mode switched on from the start. AssignTo leaves
    // the mode of these classes alone, so assigning a ranged item does not turn it off.
    FEqModeOn = true;
}

TIntegerParamMaxMinLimitItem::TIntegerParamMaxMinLimitItem(TCollection* Collection)
    : TCustomNumTypeMaxMinLimitItem(Collection)
{
    FMaxMinEqType = mmLvT_Integer;
}

void TIntegerParamMaxMinLimitItem::SetMaxValue(Integer Value)
{
    // The field is a double and may hold a fraction, for example 2.5 after an assignment from a
    // float item. The comparison with the field itself makes sure that setting 2 then replaces the
    // 2.5, even where MaxValue() already reads as 2.
    if (Value != MaxValue() || !SameDouble(FMaxValue, Value))
        SetMaxValueInFloat(Value);
}

void TIntegerParamMaxMinLimitItem::SetMinValue(Integer Value)
{
    if (Value != MinValue() || !SameDouble(FMinValue, Value))
        SetMinValueInFloat(Value);
}

TIntegerParamEqualLimitItem::TIntegerParamEqualLimitItem(TCollection* Collection)
    : TIntegerParamMaxMinLimitItem(Collection)
{
    FEqModeOn = true;
}

TByteParamMaxMinLimitItem::TByteParamMaxMinLimitItem(TCollection* Collection)
    : TCustomNumTypeMaxMinLimitItem(Collection)
{
    FMaxMinEqType = mmLvT_Byte;
}

void TByteParamMaxMinLimitItem::SetMaxValue(Byte Value)
{
    // Compares with the double field as well, for the same reason as in whole-number items: a
    // fraction or a value outside the byte range may have come in by assignment.
    if (Value != MaxValue() || !SameDouble(FMaxValue, Value))
        SetMaxValueInFloat(Value);
}

void TByteParamMaxMinLimitItem::SetMinValue(Byte Value)
{
    if (Value != MinValue() || !SameDouble(FMinValue, Value))
        SetMinValueInFloat(Value);
}

TByteParamEqualLimitItem::TByteParamEqualLimitItem(TCollection* Collection) : TByteParamMaxMinLimitItem(Collection)
{
    FEqModeOn = true;
}

// ---------------------------------------------------------------------------------------------------------
// The text items

TStringParamMaxMinLimitItem::TStringParamMaxMinLimitItem(TCollection* Collection) : TBaseMaxMinEqLimitItem(Collection)
{
    // For this type the dependence text leads and the dependence number is derived from it, with
    // -1 when the text is no number.
    FMaxMinEqType = mmLvT_String;
}

void TStringParamMaxMinLimitItem::SetMaxValue(QChar Value)
{
    // The two characters are set separately even in equal mode, unlike the numeric bounds. A
    // caller that wants them alike sets both, as the XML reader does.
    if (Value == FMaxCharValue)
        return;
    FMaxCharValue = Value;
    Changed(false);
}

void TStringParamMaxMinLimitItem::SetMinValue(QChar Value)
{
    if (Value == FMinCharValue)
        return;
    FMinCharValue = Value;
    Changed(false);
}

// Tests character by character and stops at the first one refused: with 'a' to 'f', "cab" passes
// and "cat" fails at the 't'. An empty text passes, as there is nothing to refuse. Characters
// compare by their UTF-16 code, so 'B' lies outside 'a' to 'f'.
bool TStringParamMaxMinLimitItem::CheckValueInLimit(const QString& aValue)
{
    bool result = true;
    if (LimitCheckOn()) {
        for (const QChar c : aValue) {
            if (FMaxValueCheckOn && FMinValueCheckOn)
                result = FMinCharValue <= c && c <= FMaxCharValue;
            else if (FMaxValueCheckOn)
                result = c <= FMaxCharValue;
            else
                result = c >= FMinCharValue;
            if (!result)
                break;
        }
    }
    FIsValueCheckOkAtLast = result;
    return result;
}

// Gives a text of one character: the maximum in equal mode or when it alone is checked, and the
// minimum when it is checked alone or together with the maximum. False, with the output untouched,
// when no check is on.
bool TStringParamMaxMinLimitItem::GetFirstOkValue(QString& aOkValue)
{
    if ((FEqModeOn && (FMaxValueCheckOn || FMinValueCheckOn)) || (FMaxValueCheckOn && !FMinValueCheckOn)) {
        aOkValue = QString(FMaxCharValue);
        return true;
    }
    if (FMinValueCheckOn) {
        aOkValue = QString(FMinCharValue);
        return true;
    }
    return false;
}

void TStringParamMaxMinLimitItem::AssignBoundsTo(TBaseMaxMinEqLimitItem* Dest) const
{
    if (auto* dest = dynamic_cast<TStringParamMaxMinLimitItem*>(Dest)) {
        dest->FMaxCharValue = FMaxCharValue;
        dest->FMinCharValue = FMinCharValue;
    }
}

TStringParamEqualLimitItem::TStringParamEqualLimitItem(TCollection* Collection)
    : TStringParamMaxMinLimitItem(Collection)
{
    FEqModeOn = true;
}

void TStringParamEqualLimitItem::SetEqualValue(const QString& Value)
{
    if (StoreIfDiffers(FEqualValue, Value))
        Changed(false);
}

// Compares the whole text where the ranged class looks at single characters. With the check on, an
// empty text therefore passes only if the expected text is empty too.
bool TStringParamEqualLimitItem::CheckValueInLimit(const QString& aValue)
{
    const bool result = !LimitCheckOn() || aValue == FEqualValue;
    FIsValueCheckOkAtLast = result;
    return result;
}

// Hands out the whole expected text, which may be empty; the return value and not the text tells
// whether there was one.
bool TStringParamEqualLimitItem::GetFirstOkValue(QString& aOkValue)
{
    if (!FMaxValueCheckOn && !FMinValueCheckOn)
        return false;
    aOkValue = FEqualValue;
    return true;
}

void TStringParamEqualLimitItem::AssignBoundsTo(TBaseMaxMinEqLimitItem* Dest) const
{
    // The characters go over to any text item, the whole text only to a target that is an equal
    // text item itself.
    TStringParamMaxMinLimitItem::AssignBoundsTo(Dest);
    if (auto* dest = dynamic_cast<TStringParamEqualLimitItem*>(Dest))
        dest->FEqualValue = FEqualValue;
}

// ---------------------------------------------------------------------------------------------------------
// Version limit items

void TBaseVersionLimitMaxMinEqItem::AfterConstruction()
{
    TBaseItem::AfterConstruction();
    // As with the value limit items, the number is taken from the place at creation and does not
    // follow later moves.
    if (Collection())
        FNoIndex = Index();
}

void TBaseVersionLimitMaxMinEqItem::SetNoIndex(Integer Value)
{
    if (StoreIfDiffers(FNoIndex, Value))
        Changed(false);
}

void TBaseVersionLimitMaxMinEqItem::SetLimitCaption(const QString& Value)
{
    if (StoreIfDiffers(FLimitCaption, Value))
        Changed(false);
}

void TBaseVersionLimitMaxMinEqItem::SetLimitCheckOnEnabled(bool Value)
{
    if (StoreIfDiffers(FLimitCheckOnEnabled, Value))
        Changed(false);
}

void TBaseVersionLimitMaxMinEqItem::SetMaxValueCheckOn(bool Value)
{
    if (StoreIfDiffers(FMaxValueCheckOn, Value))
        Changed(false);
}

void TBaseVersionLimitMaxMinEqItem::SetMinValueCheckOn(bool Value)
{
    if (StoreIfDiffers(FMinValueCheckOn, Value))
        Changed(false);
}

void TBaseVersionLimitMaxMinEqItem::SetUseable(bool Value)
{
    if (StoreIfDiffers(FVisibleOnUseable, Value))
        Changed(false);
}

void TBaseVersionLimitMaxMinEqItem::SetEditable(bool Value)
{
    if (StoreIfDiffers(FEditableOn, Value))
        Changed(false);
}

void TBaseVersionLimitMaxMinEqItem::SetLimitCheckOn(bool Value)
{
    if (SwitchBothChecks(FEqModeOn, LimitCheckOn(), FMaxValueCheckOn, FMinValueCheckOn, Value))
        Changed(false);
}

QString TBaseVersionLimitMaxMinEqItem::GetDisplayName() const
{
    return LimitItemDisplayName(QStringLiteral("VerLItem"), FNoIndex, FLimitCaption);
}

// Works like the AssignTo of the value limit items: direct field writes, the bounds through
// AssignBoundsTo, and the base last. A target outside the version items is left to the base
// altogether.
void TBaseVersionLimitMaxMinEqItem::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TBaseVersionLimitMaxMinEqItem*>(Dest);
    if (!dest) {
        TBaseItem::AssignTo(Dest);
        return;
    }
    dest->FNoIndex = FNoIndex;
    dest->FLimitCaption = FLimitCaption;
    dest->FLimitCheckOnEnabled = FLimitCheckOnEnabled;
    dest->FIsValueCheckOkAtLast = FIsValueCheckOkAtLast;
    dest->FMaxValueCheckOn = FMaxValueCheckOn;
    dest->FMinValueCheckOn = FMinValueCheckOn;
    // An equal version item keeps its mode whatever the source holds; any other target takes over
    // the mode together with the bounds.
    if (!dynamic_cast<TVersionLimitEqualItem*>(dest))
        dest->FEqModeOn = FEqModeOn;
    dest->FVisibleOnUseable = FVisibleOnUseable;
    dest->FEditableOn = FEditableOn;
    AssignBoundsTo(dest);
    TBaseItem::AssignTo(Dest);
}

// True is returned also when the value was already there, so the result says nothing about a
// change. In equal mode the minimum moves along.
bool TNumTypeVersionLimitMaxMinItem::SetMaxValue(Cardinal Value)
{
    if (StoreBound(FMaxValue, FMinValue, FEqModeOn, Value))
        Changed(false);
    return true;
}

bool TNumTypeVersionLimitMaxMinItem::SetMinValue(Cardinal Value)
{
    if (StoreBound(FMinValue, FMaxValue, FEqModeOn, Value))
        Changed(false);
    return true;
}

// Versions have no units, so the bare numbers are compared with both ends included: in 100 to 200
// with both checks on, 200 passes and 201 does not. With the check off the value passes, and that
// is recorded too.
bool TNumTypeVersionLimitMaxMinItem::CheckValueInLimit(Cardinal aValue)
{
    bool result = true;
    if (LimitCheckOn())
        result = BoundsAccept(FEqModeOn, FMaxValueCheckOn, FMinValueCheckOn, aValue, FMaxValue, FMinValue);
    FIsValueCheckOkAtLast = result;
    return result;
}

void TNumTypeVersionLimitMaxMinItem::AssignBoundsTo(TBaseVersionLimitMaxMinEqItem* Dest) const
{
    if (auto* dest = dynamic_cast<TNumTypeVersionLimitMaxMinItem*>(Dest)) {
        dest->FMaxValue = FMaxValue;
        dest->FMinValue = FMinValue;
    }
}

TVersionLimitEqualItem::TVersionLimitEqualItem(TCollection* Collection) : TVersionLimitMaxMinItem(Collection)
{
    FEqModeOn = true;
}

// ---------------------------------------------------------------------------------------------------------
// Moving limits by dependences

double GetDependenceOffsetValue(TBaseParamItem* T, TParamItemMaxMinEqBaseDependenceSettings* aSettings, Byte u)
{
    // Without settings, or with the offset switched off, the offset is 0 and the bound follows the
    // source's value unshifted.
    if (!T || !aSettings || !aSettings->IsOffsetValueModeOn())
        return 0;
    const double offset = aSettings->OffsetValue();
    // Brings the offset from its unit to u. Without a converter, or with equal codes, the number
    // is used as it stands; a conversion that was tried and failed gives 0, so a number in the
    // wrong unit is not added.
    auto converted = [&](Byte from) -> double {
        TBaseValueConverter* converter = T->ValueConverterComp();
        if (!converter || from == u)
            return offset;
        double result = offset;
        return converter->ConvertValueByUnitCode(offset, from, u, result) ? result : 0;
    };
    // The modes differ in the unit the offset is taken to be in: a code of its own, no unit at
    // all, or the unit of the target parameter T. An unknown mode gives no offset.
    switch (aSettings->OffsetValueMode()) {
    case dpeMMEqOffsetVMode_OnWithSelfUnitCode: return converted(aSettings->OffsetValueUnitCode());
    case dpeMMEqOffsetVMode_OnWithoutUnitCode: return offset;
    case dpeMMEqOffsetVMode_SelfParamItemUnitCode: return converted(T->ValueUnitCode());
    default: return 0;
    }
}

namespace {

// Equal refers to the parameter's separate EqualValueLimit, while Max and Min pick an item out of
// its ValueLimits.
enum class TBoundKind { Max, Min, Equal };

// S's value plus the offset, in the form the target takes: truncated for whole-number and byte targets. A
// byte or whole-number source adds the truncated offset exactly, without wrapping at 8 bits.
bool DependenceBoundValue(TBaseParamItem* S, TBaseParamItem* T, double aOffset, double& aValue)
{
    const bool wholeTarget = dynamic_cast<TIntegerParamItem*>(T) || dynamic_cast<TByteParamItem*>(T);
    // A target of another kind has no numeric bound to move, so the dependence is refused before
    // the source is looked at.
    if (!wholeTarget && !dynamic_cast<TFloatParamItem*>(T))
        return false;
    if (auto* s = dynamic_cast<TFloatParamItem*>(S)) {
        const double sum = s->Value() + aOffset;
        // For a float source the cut comes after the addition: 2.7 plus 0.6 is 3.3 and gives 3.
        // Whole-number and byte sources cut the offset before adding, so 2 plus 0.6 gives 2.
        aValue = wholeTarget ? std::trunc(sum) : sum;
        return true;
    }
    // A whole-number offset: beyond any limit's range the sum keeps its sign and stays a number.
    const double offset = std::isnan(aOffset) ? 0 : std::trunc(aOffset);
    if (auto* s = dynamic_cast<TIntegerParamItem*>(S)) {
        // Added as doubles, so a large value with a large offset cannot overflow; SetMaxValue and
        // SetMinValue take a double as well.
        aValue = offset + static_cast<double>(s->Value());
        return true;
    }
    if (auto* s = dynamic_cast<TByteParamItem*>(S)) {
        aValue = offset + static_cast<double>(s->Value());
        return true;
    }
    return false;
}

// Finds the limit item and the offset settings in the target, computes the new bound in the
// source's unit and lets the limit item fit it to its own unit. False means that no bound was
// accepted: an object was missing, the kinds did not suit, or the item refused the unit.
bool ApplyDependenceToLimit(TBaseParamItem* S, TBaseParamItem* T, Integer WhichLimitItem, TBoundKind aKind)
{
    if (!S || !T)
        return false;
    TBaseParamItemDependenceSettings* all = T->DependenceSettings();
    TNumTypeMaxMinLimitItem* limit = nullptr;
    TParamItemMaxMinEqBaseDependenceSettings* settings = nullptr;
    switch (aKind) {
    case TBoundKind::Equal:
        limit = dynamic_cast<TNumTypeMaxMinLimitItem*>(T->EqualValueLimit());
        // Missing settings are no reason to give up; GetDependenceOffsetValue then yields 0 and
        // the bound equals the source's value.
        settings = all ? all->EqValueDependenceSettings() : nullptr;
        break;
    case TBoundKind::Max:
    case TBoundKind::Min:
        // Items can be addressed from index 1 on; 0 and negative numbers are refused before the
        // collection is asked.
        if (WhichLimitItem <= 0 || !T->ValueLimits())
            return false;
        limit = dynamic_cast<TNumTypeMaxMinLimitItem*>(T->ValueLimits()->GetItem(WhichLimitItem));
        if (all && aKind == TBoundKind::Max)
            settings = all->MaxValueDependenceSettings();
        else if (all)
            settings = all->MinValueDependenceSettings();
        break;
    }
    // Also met when the chosen item is a text limit, since the cast to a numeric one gives null.
    if (!limit)
        return false;
    // Both steps must use this one code: the offset is converted to the source's unit before it is
    // added, and the sum is then handed over as a value in that unit.
    const Byte u = S->ValueUnitCode();
    double value = 0;
    if (!DependenceBoundValue(S, T, GetDependenceOffsetValue(T, settings, u), value))
        return false;
    // The equal case goes through the maximum, whose setter writes both bounds of an item in equal
    // mode.
    return aKind == TBoundKind::Min ? limit->SetMinValue(value, u) : limit->SetMaxValue(value, u);
}

} // namespace

bool ApplyMaxDependenceToLimit(TBaseParamItem* S, TBaseParamItem* T, Integer WhichLimitItem)
{
    return ApplyDependenceToLimit(S, T, WhichLimitItem, TBoundKind::Max);
}

bool ApplyMinDependenceToLimit(TBaseParamItem* S, TBaseParamItem* T, Integer WhichLimitItem)
{
    return ApplyDependenceToLimit(S, T, WhichLimitItem, TBoundKind::Min);
}

bool ApplyEqDependenceToLimit(TBaseParamItem* S, TBaseParamItem* T)
{
    // The 0 only fills the parameter; the equal case does not look at the index.
    return ApplyDependenceToLimit(S, T, 0, TBoundKind::Equal);
}

// Gives -1 for a null item, for a kind without a number and for a float that is no number. An item
// whose value really is -1 gives the same, so callers cannot tell these cases apart.
Integer GetValueTruncated(TBaseParamItem* aItem)
{
    // Tested here because TruncToInteger would turn such a value into 0, which looks like a real
    // one.
    if (auto* item = dynamic_cast<TFloatParamItem*>(aItem))
        return std::isnan(item->Value()) ? -1 : TruncToInteger(item->Value());
    if (auto* item = dynamic_cast<TIntegerParamItem*>(aItem))
        return item->Value();
    if (auto* item = dynamic_cast<TByteParamItem*>(aItem))
        return item->Value();
    return -1;
}

// ---------------------------------------------------------------------------------------------------------
// TParamLimitItemsCollection

TParamLimitItemsCollection::TParamLimitItemsCollection(TPersistent* AOwner, const TMyCollectionItemClass& ItemClass)
    : TMyOwnedCollection(AOwner, ItemClass), FOwnerParamItem(dynamic_cast<TBaseParamItem*>(AOwner))
{
}

void TParamLimitItemsCollection::BeforeDestruction()
{
    // The items leave one by one; nobody is told of that.
    FDestroying = true;
    // Cleared before the base runs, so the notifications sent while the items leave find no
    // parameter to call.
    FOwnerParamItem = nullptr;
    TMyOwnedCollection::BeforeDestruction();
}

void TParamLimitItemsCollection::DelAllItems()
{
    // Assign calls this inside a bracket of its own, so the brackets must be able to nest.
    InUpdate(this, [&] {
        while (Count() > 0)
            Delete(0);
    });
}

void TParamLimitItemsCollection::TellOwner()
{
    // Marked before the early exit, so that a collection without an owner also records that it was
    // changed.
    FModified = true;
    // The scratch collections used for reading XML are created without an owner and end here, so
    // filling them makes no parameter check anything.
    if (FDestroying || !FOwnerParamItem)
        return;
    // The owner's re-check must not break the change that caused it.
    try {
        // The derived collections decide what the owner does: value limits make it check its
        // value, version limits tell it that they changed.
        OwnerLimitsChanged();
    } catch (...) {
    }
}

void TParamLimitItemsCollection::Notify(TCollectionItem* Item, TCollectionNotification Action)
{
    TMyOwnedCollection::Notify(Item, Action);
    // Items that come or go alter what the limits accept, so they count as changes just like an
    // edited item. Other notifications pass through to the base without marking the collection.
    if (Action == cnAdded || Action == cnExtracting || Action == cnDeleting)
        TellOwner();
}

void TParamLimitItemsCollection::Update(TCollectionItem* Item)
{
    // While the collection is being destroyed the base's update is skipped too, not just the word
    // to the owner.
    if (FDestroying)
        return;
    TellOwner();
    TMyOwnedCollection::Update(Item);
}

void TParamLimitItemsCollection::DoChanged()
{
    if (OnChanged)
        OnChanged(this);
}

// Writes the kind, the item count and the modified flag first and then one "Item" element per
// item. The reader uses the kind and the count to refuse a node that belongs to other limits or
// has lost items. When an item cannot be written the result is false, and the node keeps what was
// written up to then.
bool TParamLimitItemsCollection::AddMaxMinEqLimitItemsToXMLNode(pugi::xml_node aMaxMinEqLimitItemsXMLRoot) const
{
    if (!aMaxMinEqLimitItemsXMLRoot)
        return false;
    using namespace ParamXml;
    WriteInteger(aMaxMinEqLimitItemsXMLRoot, kValueType, XmlValueType());
    WriteInteger(aMaxMinEqLimitItemsXMLRoot, kItemsCount, static_cast<Integer>(Count()));
    WriteBool(aMaxMinEqLimitItemsXMLRoot, kModified, FModified);
    for (int i = 0; i < Count(); ++i)
        if (!AddItemToXMLNode(i, AppendChildElement(aMaxMinEqLimitItemsXMLRoot, kItem)))
            return false;
    return true;
}

// Reads into a fresh collection and takes that over only after the whole node has been read, so a
// node that does not read leaves the present items in place.
bool TParamLimitItemsCollection::GetMaxMinEqLimitItemsFromXMLNode(pugi::xml_node aMaxMinEqLimitItemsXMLRoot)
{
    if (!aMaxMinEqLimitItemsXMLRoot)
        return false;
    using namespace ParamXml;
    try {
        Integer valueType = -1;
        Integer itemsCount = 0;
        bool modified = false;
        if (!ReadInteger(aMaxMinEqLimitItemsXMLRoot, kValueType, valueType) || valueType != XmlValueType())
            return false;
        if (!ReadInteger(aMaxMinEqLimitItemsXMLRoot, kItemsCount, itemsCount)
            || !ReadBool(aMaxMinEqLimitItemsXMLRoot, kModified, modified))
            return false;
        TOwnedPtr<TParamLimitItemsCollection> fresh(CreateEmptyCopy());
        Integer read = 0;
        for (pugi::xml_node child = aMaxMinEqLimitItemsXMLRoot.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            // An element of another name is passed over, so extra elements do no harm. A failed
            // element called "Item" spoils the whole node, since a limit would otherwise be lost
            // without notice.
            if (fresh->GetItemFromXMLNode(child))
                ++read;
            else if (IsElementNamed(child, kItem))
                return false; // a damaged "Item"
        }
        // Catches items that were dropped or added by hand: an ItemsCount of 3 with two readable
        // items is refused.
        if (read != itemsCount)
            return false;
        // Set after the items, because adding them has marked the fresh collection as modified.
        fresh->FModified = modified;
        Assign(fresh.get());
        return true;
    } catch (...) {
        // Exceptions from reading or from taking over the items end here as a plain false, so
        // callers have one kind of failure to deal with.
        return false;
    }
}

// ---------------------------------------------------------------------------------------------------------
// TBaseMaxMinEqLimitItems

TBaseMaxMinEqLimitItems::TBaseMaxMinEqLimitItems(TPersistent* AOwner) : TBaseMaxMinEqLimitItems(AOwner, mmLvT_Float) {}

TBaseMaxMinEqLimitItems::TBaseMaxMinEqLimitItems(TPersistent* AOwner, TMaxMinEqLimitValueType aValueType)
    // Items of any kind may stand in the collection (AddFromOtherItem follows the other item's kind).
    : TParamLimitItemsCollection(AOwner, TMyCollectionItemClass::Of<TBaseMaxMinEqLimitItem>()), FValueType(aValueType)
{
}

// Follows the same split as the items: in a numeric collection the number leads and carries the
// text with it, while a text collection ignores the call.
void TBaseMaxMinEqLimitItems::SetSelectedDependenceValueInFloat(double Value)
{
    if (FValueType == mmLvT_String)
        return;
    if (SameDouble(Value, FSelectedDependenceValueInFloat))
        return;
    FSelectedDependenceValueInFloat = Value;
    FSelectedDependenceValueInStr = FloatToStrWithSeparator(kDot, Value);
    Changed();
}

QString TBaseMaxMinEqLimitItems::SelectedDependenceValueInStr() const
{
    if (FValueType == mmLvT_String)
        return FSelectedDependenceValueInStr;
    return FloatToStrWithSeparator(kDot, FSelectedDependenceValueInFloat);
}

// A numeric collection parses the text and goes on through the float setter, so "2.50" is kept as
// the formatted 2.5 and a text that does not parse changes nothing. A text collection keeps the
// text as given and puts -1 beside it when it is no number.
void TBaseMaxMinEqLimitItems::SetSelectedDependenceValueInStr(const QString& Value)
{
    if (Value == FSelectedDependenceValueInStr)
        return;
    double number = -1;
    const bool isNumber = TryStrToFloatWithSeparator(Value, number, kDot);
    if (FValueType != mmLvT_String) {
        if (isNumber)
            SetSelectedDependenceValueInFloat(number);
        return;
    }
    FSelectedDependenceValueInStr = Value;
    FSelectedDependenceValueInFloat = isNumber ? number : -1;
    Changed();
}

TBaseMaxMinEqLimitItem* TBaseMaxMinEqLimitItems::Add()
{
    return static_cast<TBaseMaxMinEqLimitItem*>(TMyOwnedCollection::Add());
}

TBaseMaxMinEqLimitItem* TBaseMaxMinEqLimitItems::AddEqual()
{
    TBaseMaxMinEqLimitItem* item = Add();
    // Written straight to the field, so this step is not reported by itself; adding the item has
    // already notified the collection.
    item->FEqModeOn = true;
    return item;
}

TBaseMaxMinEqLimitItem* TBaseMaxMinEqLimitItems::Insert(Integer Index)
{
    return MovedTo(Add(), Index);
}

TBaseMaxMinEqLimitItem* TBaseMaxMinEqLimitItems::InsertEqual(Integer Index)
{
    return MovedTo(AddEqual(), Index);
}

// Creating an item with this collection as its parent also puts it in. The casts in the first
// branches give both sides of each choice a common pointer type.
TBaseMaxMinEqLimitItem* TBaseMaxMinEqLimitItems::AddOfKind(TMaxMinEqLimitValueType aValueType, bool aEqual)
{
    switch (aValueType) {
    case mmLvT_Float:
        return aEqual ? static_cast<TBaseMaxMinEqLimitItem*>(Create<TFloatParamEqualLimitItem>(this))
                      : Create<TFloatParamMaxMinLimitItem>(this);
    case mmLvT_Integer:
        return aEqual ? static_cast<TBaseMaxMinEqLimitItem*>(Create<TIntegerParamEqualLimitItem>(this))
                      : Create<TIntegerParamMaxMinLimitItem>(this);
    case mmLvT_Byte:
        return aEqual ? static_cast<TBaseMaxMinEqLimitItem*>(Create<TByteParamEqualLimitItem>(this))
                      : Create<TByteParamMaxMinLimitItem>(this);
    case mmLvT_String:
        return aEqual ? static_cast<TBaseMaxMinEqLimitItem*>(Create<TStringParamEqualLimitItem>(this))
                      : Create<TStringParamMaxMinLimitItem>(this);
    }
    // Reached for a type outside the four known ones; the collection's own item class is used
    // then.
    return aEqual ? AddEqual() : Add();
}

// Class and mode are picked from the other item before Assign, because assigning cannot change
// what an item is: a text limit assigned to a float item would lose its bounds. The result is a
// copy, and aOtherItem stays where it is.
bool TBaseMaxMinEqLimitItems::AddFromOtherItem(TBaseMaxMinEqLimitItem* aOtherItem)
{
    if (!aOtherItem)
        return false;
    TBaseMaxMinEqLimitItem* item = AddOfKind(aOtherItem->ValueType(), aOtherItem->EqModeOn());
    item->Assign(aOtherItem);
    return true;
}

bool TBaseMaxMinEqLimitItems::IsAnyCheckOn() const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->LimitCheckOn())
            return true;
    return false;
}

// Without an owner there are no dependence settings, so an unowned collection applies its items
// regardless of the selected value. When DependenceSettings() gives an object, its
// ValueLimitsDependenceSettings() must not be null.
bool TBaseMaxMinEqLimitItems::IsDependenceOn() const
{
    if (!FOwnerParamItem)
        return false;
    TBaseParamItemDependenceSettings* settings = FOwnerParamItem->DependenceSettings();
    return settings && settings->ValueLimitsDependenceSettings()->DependenceOn();
}

// An item without dependence mode does not match any selection; IsValueInLimitsOf gives it a turn
// in its second pass. Numbers compare exactly, so a selection computed as 0.1 + 0.2 does not find
// an item for 0.3.
bool TBaseMaxMinEqLimitItems::ItemMatchesSelection(const TBaseMaxMinEqLimitItem* aItem, bool aCompareTexts) const
{
    if (!aItem->DependenceModeEnabled())
        return false;
    if (aCompareTexts)
        return aItem->DependenceValueInStr() == SelectedDependenceValueInStr();
    return aItem->DependenceValueInFloat() == FSelectedDependenceValueInFloat;
}

// aText decides which kind of item may accept: with a text only text items, without one only
// numeric items. An item of the other kind refuses, and is then counted among the refusing ones.
bool TBaseMaxMinEqLimitItems::IsItemValueInLimit(TBaseMaxMinEqLimitItem* aItem, Byte aValueUnitCode, double aValue,
                                                 const QString* aText) const
{
    if (aText) {
        auto* item = dynamic_cast<TStringParamMaxMinLimitItem*>(aItem);
        return item && item->CheckValueInLimit(*aText);
    }
    auto* item = dynamic_cast<TNumTypeMaxMinLimitItem*>(aItem);
    return item && item->CheckValueInLimit(aValue, aValueUnitCode);
}

// The refusing items are recorded as the passes go, so that a window can name the limit a value broke.
bool TBaseMaxMinEqLimitItems::IsValueInLimitsOf(Byte aValueUnitCode, double aValue, const QString* aText)
{
    // The first pass asks the items that match the selected dependence value, or with dependences
    // off those with their check on, and one acceptance is enough. The second pass runs only with
    // dependences on and falls back to checked items that are not tied to a dependence value.
    const bool dependence = IsDependenceOn();
    const bool compareTexts = FValueType == mmLvT_String;
    // Starts as true so that an empty collection, or one with its checks off, accepts any value.
    // With dependences on and items present it starts as false, and the value is refused unless an
    // item accepts it in one of the passes.
    bool result = !(Count() > 0 && dependence);
    FLastNotInLimitsSelectedLimitItemIndex = -1;
    for (int i = 0; i < Count(); ++i) {
        TBaseMaxMinEqLimitItem* item = GetItem(i);
        if (!item->LimitCheckOn() || (dependence && !ItemMatchesSelection(item, compareTexts)))
            continue;
        if (IsItemValueInLimit(item, aValueUnitCode, aValue, aText))
            return true;
        result = false;
        // Holds the latest refusal even if a later item accepts: when items 0 and 1 refuse and
        // item 2 accepts, the result is true and the index stays at 1. It is therefore of use only
        // after a false.
        FLastNotInLimitsSelectedLimitItemIndex = i;
    }
    if (result || !dependence)
        return result;
    for (int i = 0; i < Count(); ++i) {
        TBaseMaxMinEqLimitItem* item = GetItem(i);
        if (!item->LimitCheckOn() || item->DependenceModeEnabled())
            continue;
        if (IsItemValueInLimit(item, aValueUnitCode, aValue, aText))
            return true;
        FLastNotInLimitsSelectedLimitItemIndex = i;
    }
    return false;
}

bool TBaseMaxMinEqLimitItems::IsValueInLimits(Byte aValueUnitCode, double aValue)
{
    return IsValueInLimitsOf(aValueUnitCode, aValue, nullptr);
}

bool TBaseMaxMinEqLimitItems::IsValueInLimits(const QString& aValue)
{
    // The zeros only fill the parameters; with a text given, the unit code and the number are not
    // looked at.
    return IsValueInLimitsOf(0, 0, &aValue);
}

// Takes the first item that can offer a bound; text items and items with both checks off are
// passed over. With dependences on only items matching the selected value count, and there is no
// second pass over the others as in IsValueInLimitsOf.
bool TBaseMaxMinEqLimitItems::GetFirstLimitInOkValue(double& aOkValue, Byte& aOkValueUnitCode)
{
    const bool dependence = IsDependenceOn();
    for (int i = 0; i < Count(); ++i) {
        TBaseMaxMinEqLimitItem* item = GetItem(i);
        if (dependence && !ItemMatchesSelection(item, false))
            continue;
        if (auto* numeric = dynamic_cast<TNumTypeMaxMinLimitItem*>(item))
            if (numeric->GetFirstOkValue(aOkValue, aOkValueUnitCode))
                return true;
    }
    return false;
}

bool TBaseMaxMinEqLimitItems::GetFirstLimitInOkValue(QString& aOkValue)
{
    // The selection compares the numbers here, in the text collection as well.
    const bool dependence = IsDependenceOn();
    for (int i = 0; i < Count(); ++i) {
        TBaseMaxMinEqLimitItem* item = GetItem(i);
        if (dependence && !ItemMatchesSelection(item, false))
            continue;
        if (auto* text = dynamic_cast<TStringParamMaxMinLimitItem*>(item))
            if (text->GetFirstOkValue(aOkValue))
                return true;
    }
    return false;
}

bool TIntegerParamMaxMinEqLimitItems::GetFirstLimitInOkValue(Integer& aOkValue, Byte& aOkValueUnitCode)
{
    double value = 0;
    // Called by its class name so that the double search of the base runs and its result can be
    // cut to an Integer here.
    if (!TBaseMaxMinEqLimitItems::GetFirstLimitInOkValue(value, aOkValueUnitCode))
        return false;
    aOkValue = TruncToInteger(value);
    return true;
}

bool TByteParamMaxMinEqLimitItems::GetFirstLimitInOkValue(Byte& aOkValue, Byte& aOkValueUnitCode)
{
    double value = 0;
    if (!TBaseMaxMinEqLimitItems::GetFirstLimitInOkValue(value, aOkValueUnitCode))
        return false;
    // A bound outside 0 to 255 is moved to the nearest end, so a limit of 300 offers 255.
    aOkValue = TruncToByte(value);
    return true;
}

void TBaseMaxMinEqLimitItems::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TBaseMaxMinEqLimitItems*>(Source);
    if (!source) {
        TMyOwnedCollection::Assign(Source);
        return;
    }
    // Without this test DelAllItems would empty the source before it is copied.
    if (source == this)
        return;
    InUpdate(this, [&] {
        DelAllItems();
        // Items are added by their own kind and not by that of this collection, so a mixed source
        // keeps its kinds.
        for (int i = 0; i < source->Count(); ++i)
            AddFromOtherItem(source->GetItem(i));
        // Stays valid as an index, because the items were added in the order of the source.
        FLastNotInLimitsSelectedLimitItemIndex = source->FLastNotInLimitsSelectedLimitItemIndex;
        // Number and text are both handed over, because it depends on this collection's type which
        // of them counts: a numeric one settles both with this first call, a text one ignores it
        // and takes both from the text.
        SetSelectedDependenceValueInFloat(source->SelectedDependenceValueInFloat());
        SetSelectedDependenceValueInStr(source->SelectedDependenceValueInStr());
        FModified = source->FModified;
    });
}

TBaseMaxMinEqLimitItems* TBaseMaxMinEqLimitItems::CreateEmptyCopy() const
{
    // Created without an owner, so that filling the copy makes no parameter check its value.
    return Create<TBaseMaxMinEqLimitItems>(nullptr);
}

void TBaseMaxMinEqLimitItems::OwnerLimitsChanged()
{
    // Needs no null test here, as TellOwner has already made sure that there is an owner.
    FOwnerParamItem->CheckValueValidIfLimitsOn();
}

// Attributes common to the kinds come first, then the bounds in the form the kind needs.
// GetItemFromXMLNode demands most of them, so an attribute dropped here can make the item
// unreadable there.
bool TBaseMaxMinEqLimitItems::AddItemToXMLNode(Integer aIndex, pugi::xml_node aItemNode) const
{
    TBaseMaxMinEqLimitItem* item = GetItem(aIndex);
    if (!item || !aItemNode)
        return false;
    using namespace ParamXml;
    // Repeats the NoIndex number; the reader takes the NoIndex attribute.
    WriteInteger(aItemNode, kID, item->NoIndex());
    WriteInteger(aItemNode, kNoIndex, item->NoIndex());
    WriteInteger(aItemNode, kValueType, static_cast<Integer>(item->ValueType()));
    WriteText(aItemNode, kLimitCaption, item->LimitCaption());
    WriteBool(aItemNode, kEqModeOn, item->EqModeOn());
    WriteBool(aItemNode, kLimitCheckOnEnabled, item->LimitCheckOnEnabled());
    WriteBool(aItemNode, kLimitCheckOn, item->LimitCheckOn());
    WriteBool(aItemNode, kAutoConvertAtUnitCodeOn, item->AutoConvertAtUnitCodeOn());
    WriteBool(aItemNode, kDependenceModeOn, item->DependenceModeEnabled());
    WriteFloat(aItemNode, kDependenceValueInFloat, item->DependenceValueInFloat());
    WriteText(aItemNode, kDependenceValueInStr, item->DependenceValueInStr());
    if (auto* text = dynamic_cast<TStringParamMaxMinLimitItem*>(item)) {
        WriteBool(aItemNode, kMaxValueCheckOn, text->MaxValueCheckOn());
        WriteBool(aItemNode, kMinValueCheckOn, text->MinValueCheckOn());
        if (text->EqModeOn()) {
            auto* equal = dynamic_cast<TStringParamEqualLimitItem*>(text);
            // An equal text item has a whole text to write. A ranged text item that merely has the
            // mode switched on has just its character.
            return WriteText(aItemNode, kEqualValue, equal ? equal->EqualValue() : QString(text->MaxValue()));
        }
        WriteText(aItemNode, kMaxValue, QString(text->MaxValue()));
        return WriteText(aItemNode, kMinValue, QString(text->MinValue()));
    }
    auto* numeric = dynamic_cast<TNumTypeMaxMinLimitItem*>(item);
    if (!numeric)
        return false;
    WriteBool(aItemNode, kCheckUnitCodeOn, numeric->CheckUnitCodeOn());
    WriteBool(aItemNode, kMaxValueCheckOn, numeric->MaxValueCheckOn());
    // Both codes are written in equal mode too, because the reader asks for them before it looks
    // at the mode.
    WriteInteger(aItemNode, kMaxValueUnitCode, static_cast<Integer>(numeric->MaxValueUnitCode()));
    WriteBool(aItemNode, kMinValueCheckOn, numeric->MinValueCheckOn());
    WriteInteger(aItemNode, kMinValueUnitCode, static_cast<Integer>(numeric->MinValueUnitCode()));
    // Whole-number and byte bounds as their kind reads them.
    auto boundText = [&](double bound) {
        switch (numeric->ValueType()) {
        // Cut to the form that ReadBound expects for this kind: a field holding 2.9 is written as
        // "2", since a fraction would not be a whole number on reading.
        case mmLvT_Integer: return IntToStr(TruncToInteger(bound));
        case mmLvT_Byte: return IntToStr(static_cast<Integer>(TruncToByte(bound)));
        default: return FloatText(bound);
        }
    };
    // An equal item has one value, so it gets EqualValue and its unit code in place of the two
    // bounds.
    if (numeric->EqModeOn()) {
        WriteText(aItemNode, kEqualValue, boundText(numeric->MaxValueInFloat()));
        return WriteInteger(aItemNode, kEqualValueUnitCode, static_cast<Integer>(numeric->EqualValueUnitCode()));
    }
    WriteText(aItemNode, kMaxValue, boundText(numeric->MaxValueInFloat()));
    return WriteText(aItemNode, kMinValue, boundText(numeric->MinValueInFloat()));
}

namespace {

// One bound of a value limit "Item" in the collection's kind.
bool ReadBound(pugi::xml_node aNode, const QString& aName, TMaxMinEqLimitValueType aType, double& aValue)
{
    // Reads in the type that the writer used and then widens to double. For whole-number and byte
    // bounds aValue is left alone when reading fails.
    switch (aType) {
    case mmLvT_Integer: {
        Integer v = 0;
        if (!ParamXml::ReadInteger(aNode, aName, v))
            return false;
        aValue = v;
        return true;
    }
    case mmLvT_Byte: {
        Byte v = 0;
        if (!ParamXml::ReadByte(aNode, aName, v))
            return false;
        aValue = v;
        return true;
    }
    default: return ParamXml::ReadFloat(aNode, aName, aValue);
    }
}

// One character of a text bound: the first of the text, which must be a whole character.
bool ReadCharBound(pugi::xml_node aNode, const QString& aName, QChar& aValue)
{
    QString text;
    // A QChar holds one UTF-16 unit, and a surrogate is just half of a character, so it cannot
    // serve as a bound. Further characters are ignored: "abc" gives 'a'.
    if (!ParamXml::ReadText(aNode, aName, text) || text.isEmpty() || text.at(0).isSurrogate())
        return false;
    aValue = text.at(0);
    return true;
}

} // namespace

// Fills a scratch item and copies it into this collection as the last step. Any required attribute
// that is missing or does not parse ends the reading with false, and the scratch collection goes
// away together with the half-filled item.
bool TBaseMaxMinEqLimitItems::GetItemFromXMLNode(pugi::xml_node aItemNode)
{
    if (!ParamXml::IsElementNamed(aItemNode, kItem))
        return false;
    using namespace ParamXml;
    bool eqMode = false;
    if (!ReadBool(aItemNode, kEqModeOn, eqMode))
        return false;
    // Read into a scratch collection of this kind, so that an item read in part never stands anywhere.
    TOwnedPtr<TBaseMaxMinEqLimitItems> scratch(CreateEmptyCopy());
    // The mode has to be known before the item exists, because it selects the way the item is
    // created; the class that comes out then picks the branch below.
    TBaseMaxMinEqLimitItem* item = eqMode ? scratch->AddEqual() : scratch->Add();
    bool maxCheck = false;
    bool minCheck = false;
    if (!ReadBool(aItemNode, kMaxValueCheckOn, maxCheck) || !ReadBool(aItemNode, kMinValueCheckOn, minCheck))
        return false;
    if (auto* text = dynamic_cast<TStringParamMaxMinLimitItem*>(item)) {
        text->SetMaxValueCheckOn(maxCheck);
        text->SetMinValueCheckOn(minCheck);
        if (auto* equal = dynamic_cast<TStringParamEqualLimitItem*>(text)) {
            QString value;
            if (!ReadText(aItemNode, kEqualValue, value))
                return false;
            equal->SetEqualValue(value);
        } else if (text->EqModeOn()) {
            QChar value;
            if (!ReadCharBound(aItemNode, kEqualValue, value))
                return false;
            // Both characters are set, since the character setters do not carry the other bound
            // along in equal mode.
            text->SetMaxValue(value);
            text->SetMinValue(value);
        } else {
            QChar maxValue;
            QChar minValue;
            if (!ReadCharBound(aItemNode, kMaxValue, maxValue) || !ReadCharBound(aItemNode, kMinValue, minValue))
                return false;
            text->SetMaxValue(maxValue);
            text->SetMinValue(minValue);
        }
    } else if (auto* numeric = dynamic_cast<TNumTypeMaxMinLimitItem*>(item)) {
        bool checkUnit = false;
        Byte maxUnit = 0;
        Byte minUnit = 0;
        if (!ReadBool(aItemNode, kCheckUnitCodeOn, checkUnit) || !ReadByte(aItemNode, kMaxValueUnitCode, maxUnit)
            || !ReadByte(aItemNode, kMinValueUnitCode, minUnit))
            return false;
        numeric->SetCheckUnitCodeOn(checkUnit);
        numeric->SetMaxValueCheckOn(maxCheck);
        numeric->SetMinValueCheckOn(minCheck);
        // In equal mode each of these two setters writes both codes, so the order counts: with
        // codes 1 and 2 the item stands at 2 and 2 afterwards, and SetEqualValueUnitCode further
        // down puts the final code in both.
        numeric->SetMaxValueUnitCode(maxUnit);
        numeric->SetMinValueUnitCode(minUnit);
        if (numeric->EqModeOn()) {
            double value = 0;
            Byte unit = 0;
            if (!ReadBound(aItemNode, kEqualValue, FValueType, value)
                || !ReadByte(aItemNode, kEqualValueUnitCode, unit))
                return false;
            // The minimum follows by itself, because the item is in equal mode.
            numeric->SetMaxValueInFloat(value);
            numeric->SetEqualValueUnitCode(unit);
        } else {
            double maxValue = 0;
            double minValue = 0;
            if (!ReadBound(aItemNode, kMaxValue, FValueType, maxValue)
                || !ReadBound(aItemNode, kMinValue, FValueType, minValue))
                return false;
            numeric->SetMaxValueInFloat(maxValue);
            numeric->SetMinValueInFloat(minValue);
        }
    } else {
        return false;
    }
    Integer noIndex = 0;
    bool checkEnabled = true;
    bool checkOn = false;
    if (!ReadInteger(aItemNode, kNoIndex, noIndex) || !ReadBool(aItemNode, kLimitCheckOnEnabled, checkEnabled)
        || !ReadBool(aItemNode, kLimitCheckOn, checkOn))
        return false;
    item->SetNoIndex(noIndex);
    item->SetLimitCheckOnEnabled(checkEnabled);
    // Comes after the two separate checks, as it may overrule both in equal mode. In an item with
    // separate bounds it has no effect, and the two checks stand as read.
    item->SetLimitCheckOn(checkOn);
    // May be absent, in which case the item keeps its initial setting. If it is there it has to
    // parse, or the whole item is refused.
    if (HasAttribute(aItemNode, kAutoConvertAtUnitCodeOn)) {
        bool autoConvert = true;
        if (!ReadBool(aItemNode, kAutoConvertAtUnitCodeOn, autoConvert))
            return false;
        item->SetAutoConvertAtUnitCodeOn(autoConvert);
    }
    // Stands for a whole group: when it is present the two dependence values and the caption
    // become required as well, and when it is absent none of them is read, the caption included.
    if (HasAttribute(aItemNode, kDependenceModeOn)) {
        bool dependence = false;
        double dependenceValue = -1;
        QString dependenceText;
        QString caption;
        if (!ReadBool(aItemNode, kDependenceModeOn, dependence)
            || !ReadFloat(aItemNode, kDependenceValueInFloat, dependenceValue)
            || !ReadText(aItemNode, kDependenceValueInStr, dependenceText)
            || !ReadText(aItemNode, kLimitCaption, caption))
            return false;
        item->SetDependenceModeEnabled(dependence);
        // The number goes first and the text second. A text item ignores the number and derives
        // its own from the text; in a numeric item a text that parses has the last word.
        item->SetDependenceValueInFloat(dependenceValue);
        item->SetDependenceValueInStr(dependenceText);
        item->SetLimitCaption(caption);
    }
    // Copies the finished item into this collection, in the class that its type and mode call for;
    // the scratch original is freed with its collection.
    return AddFromOtherItem(item);
}

// ---------------------------------------------------------------------------------------------------------
// TBaseVersionLimitMaxMinEqItems

TBaseVersionLimitMaxMinEqItems::TBaseVersionLimitMaxMinEqItems(TPersistent* AOwner)
    : TBaseVersionLimitMaxMinEqItems(AOwner, TMyCollectionItemClass::Of<TBaseVersionLimitMaxMinEqItem>())
{
}

TBaseVersionLimitMaxMinEqItems::TBaseVersionLimitMaxMinEqItems(TPersistent* AOwner,
                                                               const TMyCollectionItemClass& ItemClass)
    : TParamLimitItemsCollection(AOwner, ItemClass)
{
}

TBaseVersionLimitMaxMinEqItem* TBaseVersionLimitMaxMinEqItems::Add()
{
    return static_cast<TBaseVersionLimitMaxMinEqItem*>(TMyOwnedCollection::Add());
}

TBaseVersionLimitMaxMinEqItem* TBaseVersionLimitMaxMinEqItems::AddEqual()
{
    TBaseVersionLimitMaxMinEqItem* item = Add();
    // Set in the field without a report of its own, after adding the item has already notified the
    // collection.
    item->FEqModeOn = true;
    return item;
}

TBaseVersionLimitMaxMinEqItem* TBaseVersionLimitMaxMinEqItems::Insert(Integer Index)
{
    return MovedTo(Add(), Index);
}

TBaseVersionLimitMaxMinEqItem* TBaseVersionLimitMaxMinEqItems::InsertEqual(Integer Index)
{
    return MovedTo(AddEqual(), Index);
}

bool TBaseVersionLimitMaxMinEqItems::AddFromOtherItem(TBaseVersionLimitMaxMinEqItem* aOtherItem)
{
    if (!aOtherItem)
        return false;
    // The class comes from this collection's Add or AddEqual, and the source contributes its mode.
    // That choice has to come before Assign, which leaves the mode of an equal version item as it
    // is.
    TBaseVersionLimitMaxMinEqItem* item = aOtherItem->EqModeOn() ? AddEqual() : Add();
    item->Assign(aOtherItem);
    return true;
}

bool TBaseVersionLimitMaxMinEqItems::IsAnyCheckOn() const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->LimitCheckOn())
            return true;
    return false;
}

// Usable (editable) when an item with its check on accepts the version; an empty collection accepts every
// version, one whose items all have their check off none.
bool TBaseVersionLimitMaxMinEqItems::IsValueInLimitsFor(Cardinal aValue, bool aEditable)
{
    bool result = Count() == 0;
    for (int i = 0; i < Count(); ++i) {
        // An item without the version tests is passed over just like one whose check is off, so it
        // neither accepts nor refuses.
        auto* item = dynamic_cast<TVersionLimitMaxMinItem*>(GetItem(i));
        if (!item || !item->LimitCheckOn())
            continue;
        // One acceptance is enough. The item's own method combines its bounds with the wanted use,
        // so the same version may be usable and yet not editable.
        if (aEditable ? item->IsValueInLimitEditable(aValue) : item->IsValueInLimitUseable(aValue))
            return true;
        result = false;
    }
    return result;
}

bool TBaseVersionLimitMaxMinEqItems::IsValueInLimitsUseable(Cardinal aValue)
{
    return IsValueInLimitsFor(aValue, false);
}

bool TBaseVersionLimitMaxMinEqItems::IsValueInLimitsEditable(Cardinal aValue)
{
    return IsValueInLimitsFor(aValue, true);
}

void TBaseVersionLimitMaxMinEqItems::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TBaseVersionLimitMaxMinEqItems*>(Source);
    if (!source) {
        TMyOwnedCollection::Assign(Source);
        return;
    }
    // Keeps DelAllItems from emptying the collection that is about to be copied.
    if (source == this)
        return;
    InUpdate(this, [&] {
        DelAllItems();
        for (int i = 0; i < source->Count(); ++i)
            AddFromOtherItem(source->GetItem(i));
        FModified = source->FModified;
    });
}

TBaseVersionLimitMaxMinEqItems* TBaseVersionLimitMaxMinEqItems::CreateEmptyCopy() const
{
    return Create<TBaseVersionLimitMaxMinEqItems>(nullptr);
}

void TBaseVersionLimitMaxMinEqItems::OwnerLimitsChanged()
{
    // Runs from TellOwner, which has made sure of the owner and swallows exceptions thrown here.
    FOwnerParamItem->VersionLimitsChanged();
}

bool TBaseVersionLimitMaxMinEqItems::AddItemToXMLNode(Integer aIndex, pugi::xml_node aItemNode) const
{
    TBaseVersionLimitMaxMinEqItem* item = GetItem(aIndex);
    if (!item || !aItemNode)
        return false;
    using namespace ParamXml;
    WriteInteger(aItemNode, kID, item->NoIndex());
    WriteInteger(aItemNode, kNoIndex, item->NoIndex());
    // Version items come in a single number kind, so this is a constant, and the reader below does
    // not ask for it.
    WriteInteger(aItemNode, kValueType, Integer(0));
    WriteText(aItemNode, kLimitCaption, item->LimitCaption());
    WriteBool(aItemNode, kEqModeOn, item->EqModeOn());
    WriteBool(aItemNode, kLimitCheckOnEnabled, item->LimitCheckOnEnabled());
    WriteBool(aItemNode, kLimitCheckOn, item->LimitCheckOn());
    WriteBool(aItemNode, kUseable, item->Useable());
    WriteBool(aItemNode, kEditable, item->Editable());
    WriteBool(aItemNode, kMaxValueCheckOn, item->MaxValueCheckOn());
    WriteBool(aItemNode, kMinValueCheckOn, item->MinValueCheckOn());
    auto* numeric = dynamic_cast<TNumTypeVersionLimitMaxMinItem*>(item);
    // An item without numeric bounds is written with zeros, so that the attributes the reader
    // demands are there.
    const Cardinal maxValue = numeric ? numeric->MaxValue() : 0;
    const Cardinal minValue = numeric ? numeric->MinValue() : 0;
    if (item->EqModeOn())
        return WriteCardinal(aItemNode, kEqualValue, maxValue);
    WriteCardinal(aItemNode, kMaxValue, maxValue);
    return WriteCardinal(aItemNode, kMinValue, minValue);
}

// Parses all attributes before a scratch item is made, and all of them are required; unlike the
// value limits, no group may be left out, and the caption is demanded as well.
bool TBaseVersionLimitMaxMinEqItems::GetItemFromXMLNode(pugi::xml_node aItemNode)
{
    if (!ParamXml::IsElementNamed(aItemNode, kItem))
        return false;
    using namespace ParamXml;
    bool eqMode = false;
    bool maxCheck = false;
    bool minCheck = false;
    if (!ReadBool(aItemNode, kEqModeOn, eqMode) || !ReadBool(aItemNode, kMaxValueCheckOn, maxCheck)
        || !ReadBool(aItemNode, kMinValueCheckOn, minCheck))
        return false;
    Cardinal maxValue = 0;
    Cardinal minValue = 0;
    if (eqMode) {
        if (!ReadCardinal(aItemNode, kEqualValue, maxValue))
            return false;
        // Needed for the two setters below: in equal mode SetMinValue writes both bounds, so a
        // minimum left at 0 would overwrite the maximum that was just set.
        minValue = maxValue;
    } else if (!ReadCardinal(aItemNode, kMaxValue, maxValue) || !ReadCardinal(aItemNode, kMinValue, minValue)) {
        return false;
    }
    Integer noIndex = 0;
    bool checkEnabled = true;
    bool checkOn = false;
    QString caption;
    bool useable = true;
    bool editable = true;
    if (!ReadInteger(aItemNode, kNoIndex, noIndex) || !ReadBool(aItemNode, kLimitCheckOnEnabled, checkEnabled)
        || !ReadBool(aItemNode, kLimitCheckOn, checkOn) || !ReadText(aItemNode, kLimitCaption, caption)
        || !ReadBool(aItemNode, kUseable, useable) || !ReadBool(aItemNode, kEditable, editable))
        return false;
    TOwnedPtr<TBaseVersionLimitMaxMinEqItems> scratch(CreateEmptyCopy());
    TBaseVersionLimitMaxMinEqItem* item = eqMode ? scratch->AddEqual() : scratch->Add();
    item->SetMaxValueCheckOn(maxCheck);
    item->SetMinValueCheckOn(minCheck);
    if (auto* numeric = dynamic_cast<TNumTypeVersionLimitMaxMinItem*>(item)) {
        numeric->SetMaxValue(maxValue);
        numeric->SetMinValue(minValue);
    }
    item->SetNoIndex(noIndex);
    item->SetLimitCheckOnEnabled(checkEnabled);
    // After the separate checks, because in equal mode it may switch both of them; other items
    // keep the checks as read.
    item->SetLimitCheckOn(checkOn);
    item->SetLimitCaption(caption);
    item->SetUseable(useable);
    item->SetEditable(editable);
    return AddFromOtherItem(item);
}

TVersionLimitMaxMinEqItems::TVersionLimitMaxMinEqItems(TPersistent* AOwner)
    : TBaseVersionLimitMaxMinEqItems(AOwner, TMyCollectionItemClass::Of<TBaseVersionLimitMaxMinEqItem>())
{
}

// Makes the concrete class with bounds and version tests. IsValueInLimitsFor looks only at items
// of this class, and the equal item made by AddEqual is derived from it.
TBaseVersionLimitMaxMinEqItem* TVersionLimitMaxMinEqItems::Add()
{
    return Create<TVersionLimitMaxMinItem>(this);
}

TBaseVersionLimitMaxMinEqItem* TVersionLimitMaxMinEqItems::AddEqual()
{
    return Create<TVersionLimitEqualItem>(this);
}
