// The device parameter list: one TParameterItem per parameter of a device, kept in the TParameterItems
// collection of a TParameterHolder component. Drivers write values read from the device into it by
// parameter number; windows show, select and edit it; parameter files are written from it and read into it.
//
// A value is a single-precision number, a whole number kept in that number, four 8-bit characters packed
// into its 32 bits (first character in the lowest byte) or a text. The packed form is kept as its raw bit
// pattern, so that no float conversion (NaN quieting, flush of tiny numbers) can alter the characters.
//
// Update brackets of this list differ from the rest of the object model: a parameter and the list report a
// change at every outermost EndUpdate, whether anything changed or not, and also at an EndUpdate that has
// no matching BeginUpdate. Observers of the parameter list rely on that closing report as a refresh signal.
#pragma once

#include "foundation/BaseEventLink.h"
#include "platform/Classes.h"
#include "platform/Types.h"

#include <QString>

#include <functional>
#include <initializer_list>

class QIODevice;
struct TFormatSettings;
namespace pugi {
class xml_node;
}

// ---------------------------------------------------------------------------------------------------------
// Enumerations and sets

enum TParamValueType : Byte {
    t_pvalue_single = 0,  // floating value
    t_pvalue_integer = 1, // whole number kept in the floating value
    t_pvalue_string4 = 2, // four 8-bit characters in the 32 bits of the value, first in the lowest byte
    t_pvalue_string = 3,  // text value; the number is not used
};

// The group of a parameter.
enum TParamItemBesorolasType : Byte {
    pt_NotDefined = 0,
    pt_Normal = 1,
    pt_Info = 2,
    pt_Calibrate = 3,
    pt_Service = 4,
    pt_Test = 5,
    pt_Szimulacios = 6,
    pt_UserCalibrate = 7,
    pt_Hidden = 8,
};
constexpr int ParamGroupCount = 9;

// A set of groups as a mask: bit n stands for the group of ordinal n.
using TParamItemBesorolasTypes = Word;
constexpr TParamItemBesorolasTypes ParamGroupBit(TParamItemBesorolasType Group)
{
    return static_cast<TParamItemBesorolasTypes>(1u << static_cast<unsigned>(Group));
}
inline TParamItemBesorolasTypes ParamGroupSet(std::initializer_list<TParamItemBesorolasType> Groups)
{
    TParamItemBesorolasTypes set = 0;
    for (TParamItemBesorolasType g : Groups)
        set |= ParamGroupBit(g);
    return set;
}

// Digit layout of a whole-number parameter.
enum TParamDigitSegmentedType : Byte {
    pdst_single_not_segmented = 0,
    pdst_integer_not_segmented = 1,
    pdst_string4_not_segmented = 2,
    pdst_digit_A = 3,
    pdst_digit_B = 4,
    pdst_digit_C = 5,
    pdst_digit_D = 6,
    pdst_digit4 = 7,
    pdst_digit2Lower = 8,
    pdst_digit2LowerUSegmented = 9,
    pdst_digit2Lower2Upper = 10,
    pdst_digit2Center = 11,
    pdst_digit2Upper = 12,
    pdst_digit2UpperUSegmented = 13,
    pdst_digit3Lower = 14,
    pdst_digit3LowerUSegmented = 15,
    pdst_digit3Upper = 16,
    pdst_digit3UpperUSegmented = 17,
};
constexpr int ParamDigitSegmentedTypeCount = 18;

// The four decimal digits of a whole number, DigitA the units.
enum TParamDigitSegmentedItems : Byte { DigitA = 0, DigitB = 1, DigitC = 2, DigitD = 3 };
// A set of digits as a mask: bit 0 DigitA .. bit 3 DigitD.
using TParamDigitSegmentedSet = Byte;

// The digits a layout leaves free for editing.
extern const TParamDigitSegmentedSet DigitSegmentedTypeUsedFreeTable[ParamDigitSegmentedTypeCount];

// What a change notification is about.
enum TParamChangedState : Byte {
    pChangedAll = 0,
    pChangeAny = 1,
    pChangedValue = 2,
    pChangedName = 3,
    pChangedDescriptor = 4,
    pChangedDefaultValue = 5,
    pChangedMaxValue = 6,
    pChangedMinValue = 7,
    pChangedStatusStr = 8,
    pChangedStatusStateIndex = 9,
    pChangedCheckedState = 10,
};

// Which item changes move the list's time stamp.
enum TTimeStampMode : Byte {
    tsm_All,
    tsm_ExceptReadOnly,
    tsm_ExceptManual,
    tsm_AllPValue,
    tsm_ExceptReadOnlyPValue,
    tsm_ExceptManualPValue,
};

// The user-level bits of a parameter as set members; the ordinals are those of the stored sets.
enum TParamAttrTypusok : Byte {
    ptAttrAllUser_ReadOnlyParam = 0,
    ptAttrServiceUser_VisibleParamANDEdit = 1,
    ptAttrCalUser_EditParam = 2,
    ptAttrSuperUser_EditParam = 3,
    ptAttrNormalUser_EditParam = 4,
    ptAttrCalUser_VisibleParam = 5,
    ptAttrSuperUser_VisibleParam = 6,
    ptAttrNormalUser_VisibleParam = 7,
};
// A set of TParamAttrTypusok as a mask: bit n for the member of ordinal n.
using TParamAttributeType = Byte;
constexpr TParamAttributeType ParamAttrBit(TParamAttrTypusok Member)
{
    return static_cast<TParamAttributeType>(1u << static_cast<unsigned>(Member));
}

// The user masks of the program, in the layout of a parameter's security level.
constexpr Word ParamUserLevel_Normal = 17;
constexpr Word ParamUserLevel_Super = 51;
constexpr Word ParamUserLevel_Calibration = 119;
constexpr Word ParamUserLevel_Service = 127;

// Security level and attribute set are two views of one byte.
TParamAttributeType SecurityLevelToAttribute(Byte Level);
Byte AttributeToSecurityLevel(TParamAttributeType Attribute);

// ---------------------------------------------------------------------------------------------------------
// Four-character values

// The first four characters of Text packed into 32 bits, first character in the lowest byte, missing
// characters 0. A character above 255 is packed as '?'.
Cardinal String4ToBits(const QString& Text);
// The packed characters, lowest byte first, up to the first 0 byte (an empty text for 0).
QString BitsToString4(Cardinal Bits);
// The same on the float that carries the bits.
Single String4ToSingle(const QString& Text);
QString SingleToString4(Single Value);
Cardinal SingleToBits(Single Value);
Single BitsToSingle(Cardinal Bits);

// ---------------------------------------------------------------------------------------------------------
class TParameterItem;
class TParameterItems;

using TParamItemChangeEvent = std::function<void(TObject* Sender, int Index)>;
using TParamItemValueChangeEvent = std::function<void(TObject* Sender, Single NewValue, Single OldValue)>;
using TParamItemValueTooBigEvent = std::function<void(TObject* Sender, Single PossibleMaxValue, Single SetMaxValue)>;
using TParamItemValueTooSmallEvent = std::function<void(TObject* Sender, Single PossibleMinValue, Single SetMinValue)>;
using TParamItemSpecChangeEvent =
    std::function<void(TObject* Sender, int chindex, TParamChangedState ChangeState, bool UpdateModeOn)>;
using TParamItemsChangedEvent = std::function<void(TObject* Sender, int ItemIndexID, TParameterItem* ParamItem)>;
using TParamItemDelEvent = std::function<void(TObject* Sender, int ItemIndexID)>;

// Observer record of one parameter, created, registered and freed by the subscriber. Its OnChanged carries
// the parameter's position; the base record's notify handler of that name is hidden and never called.
class TParamEventsLink : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;

    TParamItemChangeEvent OnChanged;
    TParamItemValueChangeEvent OnValueChange;
    TParamItemValueTooBigEvent OnValueTooBig;
    TParamItemValueTooSmallEvent OnValueTooSmall;
};

// Observer record of a parameter list: item-level handlers besides the base's OnChanged, OnBeginUpdate
// and OnEndUpdate.
class TParameterHolderEventLinks : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;

    TParamItemsChangedEvent OnItemChanged;
    TParamItemsChangedEvent OnAddItem;
    TParamItemsChangedEvent OnInsertItem;
    TParamItemDelEvent OnDelItem;
};

// ---------------------------------------------------------------------------------------------------------
// One device parameter.
class TParameterItem : public TCollectionItem
{
public:
    explicit TParameterItem(TCollection* Collection);

    // Resets the definition (name, limits, unit, type, layout, value 0 ...). Status text, value-change
    // time, number, Used and observers stay. No notification.
    void Init();

    // --- identity
    Integer ParameterNumberID() const { return FParameterNumberID; }
    // Sets NumStr to "P%0.2d" (empty for a negative number) and reports pChangeAny.
    void SetParameterNumberID(Integer Value);
    const QString& NumStr() const { return FNumStr; }
    // "P7"/"p7" sets NumStr "P7" and number 7; an empty text clears both (number -1); others are ignored.
    void SetNumStr(const QString& Value);
    bool Used() const { return FUsed; }
    void SetUsed(bool Value);
    const QString& Name() const { return FName; }
    void SetName(const QString& Value);
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value);
    Integer IndexID_SetByUser() const { return FIndexID_SetByUser; }
    void SetIndexID_SetByUser(Integer Value) { FIndexID_SetByUser = Value; }
    TParamItemBesorolasType ParamGroup() const { return FParamGroup; }
    void SetParamGroup(TParamItemBesorolasType Value) { FParamGroup = Value; }
    // NumStr, or "Pxx" without a number.
    QString GetDisplayName() const override;

    // --- value
    Single Value() const { return BitsToSingle(FValueBits); }
    // The raw 32 bits of the value (the packed characters of a four-character value).
    Cardinal ValueBits() const { return FValueBits; }
    // The limit-tested assignment.
    bool SetValue(Single Value) { return SetValueChecked(Value); }
    bool SetValueChecked(Single x);
    // The value the device holds, taken whatever the limits say (they test what the user or a file gives, not what
    // the device has): a list never keeps a number the device does not hold. False when x lies beyond the
    // limits (the caller may tell so).
    bool TakeDeviceValue(Single x);
    // SetValueChecked with the whole part of x (truncated towards 0).
    bool SetValueTrunc(Single x);
    Single OldValue() const { return BitsToSingle(FOldValueBits); }
    Single LastOkValue() const { return BitsToSingle(FLastOkValueBits); }
    Single BeforeLastOkValue() const { return BitsToSingle(FBeforeLastOkValueBits); }
    void SetLastOkValue(Single Value) { FLastOkValueBits = SingleToBits(Value); }
    // The text of a text parameter as it was last accepted (ValueChangeOK), as LastOkValue is a number's.
    const QString& LastOkValueInStr() const { return FLastOkValueInStr; }
    void SetLastOkValueInStr(const QString& Value) { FLastOkValueInStr = Value; }
    // Whether the value (a text parameter's text) is the one last accepted.
    bool HoldsLastOkValue() const;
    // The value last accepted comes back, a text parameter's text too, whatever the limits say (they test what
    // the user or a file gives, and the value accepted last came from the device where the device was read):
    // ValueChanged false and the status text cleared. Reports the change when the value was another. True when
    // it was.
    bool BackToLastOkValue();
    // False for text parameters; else whether x passes the enabled limits.
    bool ThisValueIsPossibleAssignIn(Single new_value) const;

    const QString& ValueInStr() const { return FValueInStr; }
    void SetValueInStr(const QString& Value);
    Word ValueInStrMaxLength() const { return FValueInStrMaxLength; }
    void SetValueInStrMaxLength(Word Value);

    Single DefaultValue() const { return FDefaultValue; }
    void SetDefaultValue(Single Value);
    const QString& DefaultValueInStr() const { return FDefaultValueInStr; }
    void SetDefaultValueInStr(const QString& Value);

    TParamValueType ValueType() const { return FValueType; }
    // A change to a four-character value packs the present value's bits as its text, limit 4; a change
    // between floating and whole numbers rebuilds the value and default texts in the new type's form.
    // Silent.
    void SetValueType(TParamValueType Value);
    TParamDigitSegmentedType DigitSegmentedType() const { return FDigitSegmentedType; }
    void SetDigitSegmentedType(TParamDigitSegmentedType Value);
    TParamDigitSegmentedSet DigitSegmentedTypeUsedFree() const { return FDigitSegmentedTypeUsedFree; }

    // Four-character values.
    void SetString4Text(const QString& Text);
    bool SetString4Value(Single x);
    bool SetString4ValueBits(Cardinal Bits);

    // Digit access. Code form: 0 plain write, 1..4 one digit, 11 two digits at 2 and 1, 1100 two digits at
    // 4 and 3, 1111 truncated write, 9999 four-character value.
    bool SetValueATDigit(Word digit_num, Single new_value);
    // Writes new_value (0..99) at position digit_num (1 units .. 4 thousands); see the .cpp.
    bool SetValueATDigit(Byte new_value, Byte digit_num, bool write_double_dgitnum);
    bool GetValueATDigit(Word melyik_digit, Integer& param_value) const;

    void ResetValueDefault();
    void ResetValueToLastOkValue();
    // Accepts the present value: ValueChanged false, the accepted values move on; reports pChangeAny.
    void ValueChangeOK();
    void ValueChangeOKAndClearCheckedState();

    bool ValueChanged() const { return FValueChanged; }
    void SetValueChanged(bool Value) { FValueChanged = Value; }
    // The value is one no one gave: the device was never read for it, no file brought it and the user typed none
    // (a device's list holds the 0 of its definition until then). Any value stored ends it; the value accepted
    // last keeps the state it had, so that going back to it goes back to "not read" too.
    bool ValueNotRead() const { return FValueNotRead; }
    // The value and the value accepted last become "not read"; reports pChangedValue.
    void MarkValueNotRead();
    bool ValueChangedAtLastAssign() const { return FValueChangedAtLastAssign; }

    // --- unit and display
    // Unit text and code are stored and read only while the unit is visible.
    QString ValueUnitDim() const;
    void SetValueUnitDim(const QString& Value);
    Byte ValueUnitDimCode() const;
    void SetValueUnitDimCode(Byte Value);
    bool ValueUnitDimVisible() const { return FValueUnitDimVisible; }
    void SetValueUnitDimVisible(bool Value) { FValueUnitDimVisible = Value; }
    Byte ValueDecimalNum() const { return FValueDecimalNum; }
    // Values above 4 become 4.
    void SetValueDecimalNum(Byte Value);
    Byte Attrib() const { return FAttrib; }
    void SetAttrib(Byte Value) { FAttrib = Value; }

    // --- user levels
    Byte SecurityLevel() const { return static_cast<Byte>(FSecurityLevel); }
    void SetSecurityLevel(Byte Value);
    TParamAttributeType SecurityLevelAttribute() const { return FSecurityLevelAttribute; }
    void SetSecurityLevelAttribute(TParamAttributeType Value);
    bool ReadOnlyParameter() const { return FReadOnlyParameter; }
    void SetReadOnlyParameter(bool Value);
    Byte GetParamUserVisibilityLevel() const { return static_cast<Byte>(FSecurityLevel & 0x0F); }
    bool IsVisibleMe(Word user_security_level) const;
    bool IsEditableMe(Word user_security_level) const;

    // --- limits
    Single MaxValue() const { return FMaxValue; }
    void SetMaxValue(Single Value);
    Single MinValue() const { return FMinValue; }
    void SetMinValue(Single Value);
    bool MaxValueCheck() const { return FMaxValueCheck; }
    void SetMaxValueCheck(bool Value) { FMaxValueCheck = Value; }
    bool MinValueCheck() const { return FMinValueCheck; }
    void SetMinValueCheck(bool Value) { FMinValueCheck = Value; }

    // --- selection and status
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    bool CheckedForDownloadUpload() const { return FCheckedForDownloadUpload; }
    void SetCheckedForDownloadUpload(bool Value) { FCheckedForDownloadUpload = Value; }
    const QString& Status() const { return FStatus; }
    void SetStatus(const QString& Value);
    Integer StatusIndex() const { return FStatusIndex; }
    void SetStatusIndex(Integer Value);

    // --- time stamps
    TDateTime ValueChangedTime() const { return FValueChangedTime; }
    TDateTime LastChanged() const { return FLastChanged; }
    bool LastChangedExcludedOn() const { return FLastChangedExcludedOn; }
    void SetLastChangedExcludedOn(bool Value) { FLastChangedExcludedOn = Value; }

    // --- observers and brackets
    void RegisterLink(TParamEventsLink* AParamEventLink) { FEventLinks.Register(AParamEventLink); }
    void UnRegisterLink(TParamEventsLink* AParamEventLink) { FEventLinks.UnRegister(AParamEventLink); }
    void BeginUpdate();
    // Reports pChangedAll whenever the depth is 0 afterwards, also without a matching BeginUpdate.
    void EndUpdate();
    bool UpdateModeOn() const { return FUpdateModeOn; }
    int UpdateCount() const { return FUpdateCount; }

    // Copies the whole definition, value and state (not observers, events or the owner hook); silent.
    void AssignTo(TPersistent* Dest) override;

    TParamItemChangeEvent OnItemChanged;
    TParamItemValueChangeEvent OnItemValueChange;
    TParamItemValueTooBigEvent OnItemValueTooBig;
    TParamItemValueTooSmallEvent OnItemValueTooSmall;
    // The owner's hook; the list installs it on every parameter it adds. Runs inside brackets too.
    TParamItemSpecChangeEvent OnSpecChange;

    // The value text of a number for this parameter: "%0.4d" of the whole part for whole numbers, else
    // the number rounded to four decimals with thousands separators and ValueDecimalNum decimals in the
    // user's number format. False when the number cannot be formatted.
    bool NumberToValueText(Single Number, QString& Text) const;

protected:
    void DoChanged(TParamChangedState ChangeState);
    void DoValueTooBig(Single PossibleMaxValue, Single SetMaxValue);
    void DoValueTooSmall(Single PossibleMinValue, Single SetMinValue);

private:
    bool WriteDigits(unsigned composed);
    // Stores x, refusing a number beyond the enabled limits when CheckLimits; true when stored.
    bool StoreValue(Single x, bool CheckLimits);

    Integer FParameterNumberID = -1;
    QString FNumStr;
    bool FUsed = false;
    QString FName;
    QString FDescription;
    Single FDefaultValue = 0;
    QString FDefaultValueInStr;
    Cardinal FValueBits = 0;
    Cardinal FOldValueBits = 0;
    Cardinal FLastOkValueBits = 0;
    Cardinal FBeforeLastOkValueBits = 0;
    QString FLastOkValueInStr;
    QString FValueInStr;
    Word FValueInStrMaxLength = 0;
    TParamValueType FValueType = t_pvalue_single;
    TParamDigitSegmentedType FDigitSegmentedType = pdst_single_not_segmented;
    TParamDigitSegmentedSet FDigitSegmentedTypeUsedFree = 15;
    QString FValueUnitDim;
    Byte FValueUnitDimCode = 0;
    bool FValueUnitDimVisible = true;
    Byte FValueDecimalNum = 3;
    bool FValueChanged = false;
    bool FValueChangedAtLastAssign = false;
    bool FValueNotRead = false;
    bool FLastOkValueNotRead = false;
    Byte FAttrib = 0;
    Word FSecurityLevel = 0;
    TParamAttributeType FSecurityLevelAttribute = 0;
    bool FReadOnlyParameter = false;
    Single FMaxValue = 0;
    Single FMinValue = 0;
    bool FMaxValueCheck = false;
    bool FMinValueCheck = false;
    bool FChecked = false;
    bool FCheckedForDownloadUpload = false;
    QString FStatus;
    Integer FStatusIndex = -1;
    TDateTime FValueChangedTime = 0;
    TDateTime FLastChanged = 0;
    bool FLastChangedExcludedOn = false;
    TParamItemBesorolasType FParamGroup = pt_Normal;
    Integer FIndexID_SetByUser = -1;
    int FUpdateCount = 0;
    bool FUpdateModeOn = false;
    TEventLinkList FEventLinks;
};

// ---------------------------------------------------------------------------------------------------------
// The parameter list. Positions are collection positions; parameter numbers are looked up as 16-bit
// unsigned values (the first parameter with the number wins), except GetItemByPID.
class TParameterItems : public TCollection
{
public:
    TParameterItems(TPersistent* AOwner, TCollectionItemClass ItemClass = TCollectionItemClass::Of<TParameterItem>());

    TPersistent* GetOwner() override { return FOwner; }

    // A new parameter, its IndexID_SetByUser set to its position and the list's hook installed; reported
    // as an addition.
    TParameterItem* Add();
    // The same with Used set before the hook is installed.
    TParameterItem* AddUsed();
    // Add (reported at the last position), then moved to Index and reported as an insertion there. A bad
    // Index raises the list-index error and leaves the new parameter last.
    TParameterItem* Insert(int Index);
    // Raises the list-index error outside the list.
    void Delete(int Index);
    // Raises the list-index error outside the list.
    TParameterItem* GetItem(int Index) const;
    TParameterItem* Items(int Index) const { return GetItem(Index); }

    // --- lookups by number
    int GetItemIndexByPID(Word param_index_num) const;
    bool GetItemIsExist(Word param_ID) const { return GetItemIndexByPID(param_ID) >= 0; }
    // Null for a negative number or when there is none.
    TParameterItem* GetItemByPID(Integer pID) const;
    bool GetPValue(Word param_index_num, Single& value) const;
    Single GetPValueATDigitSingle(Word num) const;
    QString GetPValueATString(Word num) const;
    // The parameter's position, or -1 when not found (a refused value still gives the position).
    int SetPValue(Word num, Single new_value);
    // The device's value of the parameter, taken whatever its limits (TParameterItem::TakeDeviceValue); the item's
    // index, -1 when the list has no such parameter.
    int SetPDeviceValue(Word num, Single new_value);
    int SetPStrValue(Word num, const QString& new_value);
    int SetPStatus(Word num, const QString& new_status);
    bool SetPCheckedState(Word num, bool param_checked);
    bool GetPCheckedState(Word num) const;
    bool SetPChangedOK(Word num);
    bool SetPChangedOKAndClearCheckedState(Word num);
    bool SetPDwlUplCheckedState(Word num, bool param_DwlUplChecked);
    bool GetPDwlUplCheckedState(Word num) const;
    bool SetPValueATDigit(Word num, Word melyik_digit, Single new_value);
    bool GetPValueATDigit(Word num, Word melyik_digit, Integer& param_value) const;
    Integer GetPValueATDigitInteger(Word num, Word melyik_digit) const;

    // --- counts
    int GetUsedParamNum() const;
    int GetNotReadOnlyItemNum() const;
    // Among the used parameters; -1 for an empty list.
    int GetParamCheckedNum() const;
    int GetParamChangedNum() const;
    int GetDownloadUploadCheckedNum() const;

    // --- whole-list operations
    void ResetValueToDefault();
    void ResetValueToLastOkValue();
    void ValuesChangedOK();
    void AllCheckedStateClear();
    void AllValuesChangedOKAndClearCheckedState();
    void ClearAll_DownloadUploadCheckedState();
    void AllValuesChangedOKAndClearCheckedStateWhenDownloadUploadStateChecked();
    void ClearAllStatusStr();
    void ClearAllStatusIndex();
    void ClearAllStatusStrWhenChecked();
    void ClearAllStatusIndexWhenChecked();
    void ClearAllStatusStrAndIndex();
    void ClearAllStatusStrAndIndexWhenChecked();
    void CheckedAll();
    void UnCheckedAll();
    void CheckedAllByGroups(TParamItemBesorolasTypes aGroupsTypes);
    void CheckedAllNOTReadOnly();
    void CheckedAllNotReadOnlyByGroups(TParamItemBesorolasTypes aGroupsTypes);
    void CheckAllDwlUplByGroups(TParamItemBesorolasTypes aGroupsTypes);
    void CheckAllDwnlUplNotReadOnlyByGroups(TParamItemBesorolasTypes aGroupsTypes);

    // Installs the list's hook on every parameter (after the list was streamed or copied).
    void HookAllItems();

    bool Valid() const { return FValid; }
    void SetValidState(bool aValid) { FValid = aValid; }
    TDateTime LastChangedTimeStamp() const { return FLastChangedTimeStamp; }
    TTimeStampMode LastChangedTimeStampMode() const { return FLastChangedTimeStampMode; }
    void SetLastChangedTimeStampMode(TTimeStampMode Value) { FLastChangedTimeStampMode = Value; }

    void RegisterLink(TParameterHolderEventLinks* aParameterEventLink) { FEventLinks.Register(aParameterEventLink); }
    void UnRegisterLink(TParameterHolderEventLinks* aParameterEventLink)
    {
        FEventLinks.UnRegister(aParameterEventLink);
    }

    // BeginUpdate tells the records at depth 0. EndUpdate reports a change (records, then OnChanged) and
    // the end of the update whenever the depth is 0 afterwards, also without a matching BeginUpdate.
    void BeginUpdate() override;
    void EndUpdate() override;

    // A values-only XML text (not indented) of the used, writable parameters under an element named
    // root_item; the number of items written (0 and an empty text when there is nothing to write).
    int SaveParametersToXML_STR(QString& xml_str, const QString& root_item) const;
    int SaveParametersToXML_STR(QString& xml_str, const QString& root_item, const TFormatSettings& FS) const;
    // Applies such a text to the used, writable parameters and marks them for transfer; the number of
    // items whose number exists in the list. A text that does not parse, lacks the root or
    // "Parameters_Data", or holds an unreadable item changes nothing and gives 0.
    int LoadParametersFromXML_STR(const QString& xml_str, const QString& root_item);
    int LoadParametersFromXML_STR(const QString& xml_str, const QString& root_item, const TFormatSettings& FS);

    TNotifyEvent OnChanged;
    TParamItemsChangedEvent OnItemChanged;
    TParamItemsChangedEvent OnItemAdd;
    TParamItemsChangedEvent OnItemInsert;
    TParamItemDelEvent OnItemDel;

protected:
    // The hook every parameter of the list reports to.
    void ItemSpecChange(TObject* Sender, int chindex, TParamChangedState ChangeState, bool UpdateModeOn);
    void UpdateChangedTimeStamp(const TParameterItem* Item);
    void DoChanged();
    void DoItemChanged(int Index, TParameterItem* Item);
    void DoItemAdded(int Index, TParameterItem* Item);
    void DoItemInserted(int Index, TParameterItem* Item);
    void DoItemDeleted(int Index);

private:
    void Hook(TParameterItem* Item);
    TParameterItem* FindByNum(Word num) const;

    TPersistent* FOwner = nullptr;
    TDateTime FLastChangedTimeStamp = 0;
    TTimeStampMode FLastChangedTimeStampMode = tsm_All;
    bool FValid = false;
    TEventLinkList FEventLinks;
};

// ---------------------------------------------------------------------------------------------------------
// The parameter list of a device object.
class TParameterHolder : public TComponent
{
public:
    explicit TParameterHolder(TComponent* AOwner);
    ~TParameterHolder() override;

    TParameterItems* Parameters() const { return FParameters; }
    // Copies the given list's parameters into the holder's own list.
    void SetParameters(TParameterItems* Value);
    bool LoadDefaultValueATInit() const { return FLoadDefaultValueATInit; }
    void SetLoadDefaultValueATInit(bool Value) { FLoadDefaultValueATInit = Value; }

    // The definition block of the whole list; the number of "Item" elements written, 0 for a null stream,
    // an empty list or a failed write.
    int SaveToStream(QIODevice* aStream) const;
    int SaveToStream(QIODevice* aStream, const TFormatSettings& FS) const;
    // 0 for an empty name, an existing file without IfFileExitOwerride, an empty list or a failed save
    // (the file is then untouched); otherwise saves atomically and returns the number of items written.
    int SaveToFile(const QString& File_Name, bool IfFileExitOwerride) const;
    int SaveToFile(const QString& File_Name, bool IfFileExitOwerride, const TFormatSettings& FS) const;
    // Reads a definition block into the list; the number of "Item" elements applied. A block that does not
    // parse, lacks its root or "Parameters_Data", holds no "Item" or an "ID" that is not a number gives 0
    // and leaves the list unchanged.
    int LoadFromStream(QIODevice* aStream);
    int LoadFromStream(QIODevice* aStream, const TFormatSettings& FS);
    int LoadFromFile(const QString& File_Name);
    int LoadFromFile(const QString& File_Name, const TFormatSettings& FS);
    // Writes the values-only form of the used parameters visible to aSecurityLevel (not hidden), leaving out those
    // never read, under the element, with its "Record_Number" attribute. False for a null element.
    bool GetParameterValuesInXmlNode(pugi::xml_node aXmlRootItem, Word aSecurityLevel) const;
    bool GetParameterValuesInXmlNode(pugi::xml_node aXmlRootItem, Word aSecurityLevel, const TFormatSettings& FS) const;
    // Applies a values-only form, all or nothing: every child must carry a readable number, the counted
    // children a readable type and value, and their count must equal "Record_Number"; otherwise false and
    // the list is untouched.
    bool LoadParameterValuesFromXmlNode(pugi::xml_node aXmlRootItem, bool aCreateNotExistItem);
    bool LoadParameterValuesFromXmlNode(pugi::xml_node aXmlRootItem, bool aCreateNotExistItem,
                                        const TFormatSettings& FS);

    TNotifyEvent OnLoadInitDefaultValueComplete;

protected:
    // With LoadDefaultValueATInit: default values, accepted, then OnLoadInitDefaultValueComplete; always
    // re-hooks the parameters.
    void Loaded() override;

private:
    TParameterItems* FParameters = nullptr;
    bool FLoadDefaultValueATInit = false;
};
