/*
 * Keeps a 32-bit word of feature flags in three copies (current, default and saved), and the lists
 * of descriptions that give single bits or runs of bits in it a caption, a state and a value. A
 * description stores no value itself: it finds the holder through its list and reads or writes one
 * byte there. A write travels from description to holder, which replaces the byte in the word,
 * compares the word with the saved copy and notifies its event links; the description then marks
 * itself modified. Nested update brackets gather the change notices into one at the close, while
 * value changes are also announced immediately.
 */
#include "parameters/FeaturesFlagsHolder.h"

#include "foundation/UpdateScope.h"
#include "parameters/ValueNameLists.h"

#include <algorithm>
#include <cmath>

namespace {

// The word has four bytes, so byte indexes run from 0 (lowest) to 3, and bit indexes within a byte
// from 0 to 7. Descriptions accept larger numbers; it is the holder's accessors that then refuse
// the read or write.
constexpr Byte kLastByteIndex = 3;
constexpr Byte kLastBitIndex = 7;

// The low byte of the number truncated to an integer, as two's complement keeps it (-1 gives 255); false
// for a value that is not a number.
bool LowByteOfTruncated(double Value, Integer& Result)
{
    // NaN and the infinities have no integer part to keep, so they are turned away here and Result
    // stays as it was.
    if (!std::isfinite(Value))
        return false;
    // The remainder is taken while the number is still a double, because casting a double beyond
    // the integer range is undefined. fmod keeps the sign of its first operand, hence the
    // correction below: 300.7 truncates to 300 and gives 44, while -1.5 truncates to -1 and gives
    // -1 + 256 = 255.
    double low = std::fmod(std::trunc(Value), 256.0);
    if (low < 0)
        low += 256.0;
    Result = static_cast<Integer>(low);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
void TBaseDevFeatureFlagsHolder::AfterConstruction()
{
    // InitValues is run from here and not from a constructor, since a call made while the base
    // part is being constructed would not reach the derived holder's override.
    TMyComponent::AfterConstruction();
    InitValues();
}

// Opens a bracket. Just the outermost call clears the two change flags and tells the observers; a
// nested call must leave the flags alone, or changes already gathered by the outer bracket would
// be lost.
void TBaseDevFeatureFlagsHolder::BeginUpdate()
{
    if (FUpdateCount == 0) {
        FAnyChanged = false;
        FValueChanged = false;
        DoBeginUpdate();
    }
    ++FUpdateCount;
}

// Closes a bracket; a call without a matching BeginUpdate is ignored. When the outermost one
// closes, the count is already 0, so DoValueChanged or DoChanged now passes OnChanged through to
// the observers, once for all the changes gathered. OnEndUpdate follows as the last notice, and it
// is sent even when nothing changed.
void TBaseDevFeatureFlagsHolder::EndUpdate()
{
    if (FUpdateCount <= 0)
        return;
    --FUpdateCount;
    if (FUpdateCount != 0)
        return;
    if (FAnyChanged) {
        if (FValueChanged)
            DoValueChanged();
        else
            DoChanged();
        // DoChanged has just set the flag again while reporting, so both flags are cleared after
        // the notices and not before them.
        FAnyChanged = false;
        FValueChanged = false;
    }
    DoEndUpdate();
}

void TBaseDevFeatureFlagsHolder::DoBeginUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnBeginUpdate, this);
}

void TBaseDevFeatureFlagsHolder::DoEndUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnEndUpdate, this);
}

// Records the change in any case, but notifies only outside a bracket. Inside one, the flag is
// what makes the closing EndUpdate send the notice.
void TBaseDevFeatureFlagsHolder::DoChanged()
{
    FAnyChanged = true;
    if (FUpdateCount == 0)
        FEventLinks.Notify(&TBaseEventLink::OnChanged, this);
}

// Observers hear a value change at once, inside a bracket too.
void TBaseDevFeatureFlagsHolder::DoValueChanged()
{
    // The flag also makes the closing EndUpdate repeat the notice, so an observer of
    // OnValueChanged may be called more than once for a single change and should read the present
    // value each time.
    FValueChanged = true;
    FEventLinks.Notify(&TBaseDevFeatureFlagsEventLink::OnValueChanged, this);
    DoChanged();
}

void TBaseDevFeatureFlagsHolder::DoEnabledChanged()
{
    FEventLinks.Notify(&TBaseEventLink::OnEnabledChanged, this);
    DoChanged();
}

// Reads a bit by fetching its whole byte through Get, which selects the current or the saved word.
// When the bit index is above 7 or the byte cannot be read, the result is false and aBitValue is
// left untouched.
bool TBaseDevFeatureFlagsHolder::GetBitOf(TByteGetter Get, Byte aByteIndex, Byte aBitIndexAtByte, bool& aBitValue)
{
    Byte byteValue = 0;
    if (aBitIndexAtByte > kLastBitIndex || !(this->*Get)(aByteIndex, byteValue))
        return false;
    aBitValue = ((byteValue >> aBitIndexAtByte) & 1) != 0;
    return true;
}

// Common path for writing a byte of the current or the saved word: Get and Set choose the word,
// After recomputes the states that depend on it. The result tells whether the byte was accepted,
// not whether it changed; writing the value already there also returns true.
bool TBaseDevFeatureFlagsHolder::SetByteOf(TByteGetter Get, TByteSetter Set, void (TBaseDevFeatureFlagsHolder::*After)(),
                                           Byte aByteIndex, Byte aByteValue)
{
    // The old byte has to be read before Set replaces it, as it decides below whether the value
    // changed. A byte that cannot be read counts as 0.
    Byte oldByte = 0;
    if (!(this->*Get)(aByteIndex, oldByte))
        oldByte = 0;
    TUpdateScope<TBaseDevFeatureFlagsHolder> update(this);
    if (!(this->*Set)(aByteIndex, aByteValue))
        return false;
    (this->*After)();
    // Comes after the states have been recomputed, so an observer called from here sees them up to
    // date. For the saved word this is the step that raises OnValueChanged, because storing that
    // word reports just a plain change.
    if (aByteValue != oldByte)
        DoValueChanged();
    return true;
}

// Writes one bit by reading its byte, altering the bit and storing the byte again, which keeps the
// seven neighbours. Unlike SetByteOf, it refuses when the byte cannot be read, since the
// neighbours would then be unknown. The bracket is opened before the checks, so a refused write
// may still produce the begin and end notices.
bool TBaseDevFeatureFlagsHolder::SetBitOf(TByteGetter Get, TByteSetter Set, void (TBaseDevFeatureFlagsHolder::*After)(),
                                          Byte aByteIndex, Byte aBitIndexAtByte, bool aBitValue)
{
    TUpdateScope<TBaseDevFeatureFlagsHolder> update(this);
    Byte byteValue = 0;
    if (aBitIndexAtByte > kLastBitIndex || !(this->*Get)(aByteIndex, byteValue))
        return false;
    const bool oldBit = ((byteValue >> aBitIndexAtByte) & 1) != 0;
    // For bit 3 the mask is 0x08: setting it turns 0x50 into 0x58, and clearing it turns 0x58 back
    // into 0x50. The operators work on int, so the result is cast back to a byte.
    const Byte mask = static_cast<Byte>(1u << aBitIndexAtByte);
    const Byte newByte = aBitValue ? static_cast<Byte>(byteValue | mask) : static_cast<Byte>(byteValue & ~mask);
    if (!(this->*Set)(aByteIndex, newByte))
        return false;
    (this->*After)();
    if (oldBit != aBitValue)
        DoValueChanged();
    return true;
}

bool TBaseDevFeatureFlagsHolder::GetValue(Byte aByteIndex, Byte aBitIndexAtByte, bool& aBitValue)
{
    return GetBitOf(&TBaseDevFeatureFlagsHolder::GetByteValue, aByteIndex, aBitIndexAtByte, aBitValue);
}

bool TBaseDevFeatureFlagsHolder::GetSavedValue(Byte aByteIndex, Byte aBitIndexAtByte, bool& aBitValue)
{
    return GetBitOf(&TBaseDevFeatureFlagsHolder::GetSavedByteValue, aByteIndex, aBitIndexAtByte, aBitValue);
}

bool TBaseDevFeatureFlagsHolder::SetValue(Byte aByteIndex, Byte aByteValue)
{
    return SetByteOf(&TBaseDevFeatureFlagsHolder::GetByteValue, &TBaseDevFeatureFlagsHolder::SetByteValue,
                     &TBaseDevFeatureFlagsHolder::UpdateStates, aByteIndex, aByteValue);
}

bool TBaseDevFeatureFlagsHolder::SetValue(Byte aByteIndex, Byte aBitIndexAtByte, bool aBitValue)
{
    return SetBitOf(&TBaseDevFeatureFlagsHolder::GetByteValue, &TBaseDevFeatureFlagsHolder::SetByteValue,
                    &TBaseDevFeatureFlagsHolder::UpdateStates, aByteIndex, aBitIndexAtByte, aBitValue);
}

bool TBaseDevFeatureFlagsHolder::SetSavedValue(Byte aByteIndex, Byte aByteValue)
{
    return SetByteOf(&TBaseDevFeatureFlagsHolder::GetSavedByteValue, &TBaseDevFeatureFlagsHolder::SetSavedByteValue,
                     &TBaseDevFeatureFlagsHolder::UpdateSavedStates, aByteIndex, aByteValue);
}

bool TBaseDevFeatureFlagsHolder::SetSavedValue(Byte aByteIndex, Byte aBitIndexAtByte, bool aBitValue)
{
    return SetBitOf(&TBaseDevFeatureFlagsHolder::GetSavedByteValue, &TBaseDevFeatureFlagsHolder::SetSavedByteValue,
                    &TBaseDevFeatureFlagsHolder::UpdateSavedStates, aByteIndex, aBitIndexAtByte, aBitValue);
}

// The bracket makes the copying and the state update reach observers as one closing change. The
// derived holder supplies the copying in DoSetValueToSaved; the default and ok-saved variants
// below follow the same pattern.
void TBaseDevFeatureFlagsHolder::SetValueToSaved()
{
    TUpdateScope<TBaseDevFeatureFlagsHolder> update(this);
    DoSetValueToSaved();
    UpdateStates();
}

void TBaseDevFeatureFlagsHolder::SetValueToDefault()
{
    TUpdateScope<TBaseDevFeatureFlagsHolder> update(this);
    DoSetValueToDefault();
    UpdateStates();
}

void TBaseDevFeatureFlagsHolder::SetValueOkSaved()
{
    TUpdateScope<TBaseDevFeatureFlagsHolder> update(this);
    DoSetValueOkSaved();
    UpdateStates();
}

// Takes the current word as saved and marks the descriptions as downloaded. Both calls open
// brackets of their own; the outer one here joins them, so OnChanged is sent once after both
// steps.
void TBaseDevFeatureFlagsHolder::SetValueOkSavedAndDownloadedOk()
{
    TUpdateScope<TBaseDevFeatureFlagsHolder> update(this);
    SetValueOkSaved();
    SetAllByteDownloadedOk();
}

void TBaseDevFeatureFlagsHolder::SetUsedOn(bool Value)
{
    if (Value == FUsedOn)
        return;
    FUsedOn = Value;
    DoChanged();
}

// The enabled state has its own notice, which goes out at once even inside a bracket; the general
// OnChanged that follows it waits for the close.
void TBaseDevFeatureFlagsHolder::SetEnabled(bool Value)
{
    if (Value == FEnabledState)
        return;
    FEnabledState = Value;
    DoEnabledChanged();
}

void TBaseDevFeatureFlagsHolder::SetDownloadedOk(bool Value)
{
    if (Value == FDownloadedOk)
        return;
    FDownloadedOk = Value;
    DoChanged();
}

// Copies the state flags straight into the fields, so the destination's observers are not notified
// by this step. The words and descriptions are added by the derived holder's AssignTo. A
// destination that is no feature flags holder is left to the inherited method.
void TBaseDevFeatureFlagsHolder::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TBaseDevFeatureFlagsHolder*>(Dest);
    if (!dest) {
        TMyComponent::AssignTo(Dest);
        return;
    }
    dest->FValid = FValid;
    dest->FUsedOn = FUsedOn;
    dest->FChangedState = FChangedState;
    dest->FEnabledState = FEnabledState;
    dest->FDownloadedOk = FDownloadedOk;
}

// ---------------------------------------------------------------------------------------------------------
void TFeatureFlagsItem::InitValues()
{
    TBaseItem::InitValues();
    FUsedOn = true;
    FEnabled = true;
    FByteIndex = 0;
    FCaptionName.clear();
    FModified = false;
    FDownloadedOk = false;
}

void TFeatureFlagsItem::SetUsedOn(bool Value)
{
    if (Value == FUsedOn)
        return;
    FUsedOn = Value;
    Changed(false);
}

// Reports twice: first the general change, which Changed holds back from the event links during an
// update, then OnEnabledChanged, which is sent regardless of one.
void TFeatureFlagsItem::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    Changed(false);
    FEventLinkList.Notify(&TBaseEventLink::OnEnabledChanged, this);
}

void TFeatureFlagsItem::SetByteIndex(Byte Value)
{
    if (Value == FByteIndex)
        return;
    FByteIndex = Value;
    Changed(false);
}

void TFeatureFlagsItem::SetCaptionName(const QString& Value)
{
    if (Value == FCaptionName)
        return;
    FCaptionName = Value;
    Changed(false);
}

void TFeatureFlagsItem::SetModified(bool Value)
{
    if (Value == FModified)
        return;
    FModified = Value;
    Changed(false);
}

void TFeatureFlagsItem::SetDownloadedOk(bool Value)
{
    if (Value == FDownloadedOk)
        return;
    FDownloadedOk = Value;
    Changed(false);
}

// The holder belongs to the list, not to the item. The result is null when the item is in no list
// or in one that is not a TFeatureItemsBase, so callers have to check it.
TBaseDevFeatureFlagsHolder* TFeatureFlagsItem::FeatureFlagsHolderObj() const
{
    auto* items = dynamic_cast<TFeatureItemsBase*>(Collection());
    return items ? items->FeatureFlagsHolderObj() : nullptr;
}

// Replaces the holder of the whole list, so the sibling descriptions read and write the new holder
// too. Without a suitable list the call does nothing.
void TFeatureFlagsItem::SetFeatureFlagsHolderObj(TBaseDevFeatureFlagsHolder* Value)
{
    if (auto* items = dynamic_cast<TFeatureItemsBase*>(Collection()))
        items->SetFeatureFlagsHolderObj(Value);
}

// The inherited part runs in any case; the item's own event links hear of the change only when no
// update of the item is open.
void TFeatureFlagsItem::Changed(bool AllItems)
{
    TBaseItem::Changed(AllItems);
    if (FUpdateCount == 0)
        FEventLinkList.Notify(&TBaseEventLink::OnChanged, this);
}

void TFeatureFlagsItem::DoBeforeDestroy()
{
    FEventLinkList.Notify(&TBaseEventLink::OnBeforeDestroy, this);
}

void TFeatureFlagsItem::DoValueChanged()
{
    TBaseItem::DoValueChanged();
    FEventLinkList.Notify(&TBaseItemEventLink::OnValueChanged, this);
}

void TFeatureFlagsItem::DoValidChanged()
{
    TBaseItem::DoValidChanged();
    FEventLinkList.Notify(&TBaseItemEventLink::OnValidChanged, this);
}

void TFeatureFlagsItem::DoBeginUpdate()
{
    FEventLinkList.Notify(&TBaseEventLink::OnBeginUpdate, this);
}

void TFeatureFlagsItem::DoEndUpdate()
{
    FEventLinkList.Notify(&TBaseEventLink::OnEndUpdate, this);
}

// Copies the fields common to bit and digit descriptions, including the modified and downloaded
// states. It bypasses the setters, so this step raises no notices on the destination.
void TFeatureFlagsItem::AssignSharedTo(TFeatureFlagsItem* Dest) const
{
    Dest->FUsedOn = FUsedOn;
    Dest->FEnabled = FEnabled;
    Dest->FByteIndex = FByteIndex;
    Dest->FCaptionName = FCaptionName;
    Dest->FModified = FModified;
    Dest->FDownloadedOk = FDownloadedOk;
}

// ---------------------------------------------------------------------------------------------------------
void TFeatureBitsItem::InitValues()
{
    TFeatureFlagsItem::InitValues();
    FBitIndex = 0;
    FTrueValueStr = QStringLiteral("true");
    FFalseValueStr = QStringLiteral("false");
}

void TFeatureBitsItem::SetBitIndex(Byte Value)
{
    if (Value == FBitIndex)
        return;
    FBitIndex = Value;
    Changed(false);
}

void TFeatureBitsItem::SetTrueStrValue(const QString& Value)
{
    if (Value == FTrueValueStr)
        return;
    FTrueValueStr = Value;
    Changed(false);
}

void TFeatureBitsItem::SetFalseStrValue(const QString& Value)
{
    if (Value == FFalseValueStr)
        return;
    FFalseValueStr = Value;
    Changed(false);
}

// A missing holder, an index outside the word and a cleared bit all give false, so false alone
// does not prove that the bit could be read.
bool TFeatureBitsItem::Value() const
{
    bool bit = false;
    TBaseDevFeatureFlagsHolder* holder = FeatureFlagsHolderObj();
    return holder && holder->GetValue(FByteIndex, FBitIndex, bit) && bit;
}

// Writes the bit through the holder, whose word then differs and loses its own downloaded state.
// The item becomes modified only if the holder accepted the write, and it stays so until the value
// is taken as saved or the state is set otherwise. Setting false on an unreadable bit ends at the
// first check, because Value() already gives false there.
void TFeatureBitsItem::SetValue(bool Value)
{
    TBaseDevFeatureFlagsHolder* holder = FeatureFlagsHolderObj();
    if (!holder || Value == this->Value())
        return;
    TUpdateScope<TFeatureBitsItem> update(this);
    // Set directly, without a notice of its own; the SetModified and DoValueChanged calls after a
    // successful write do the reporting.
    FDownloadedOk = false;
    if (holder->SetValue(FByteIndex, FBitIndex, Value)) {
        SetModified(true);
        DoValueChanged();
    }
}

// The text must equal one of the two configured texts exactly, including case; anything else
// leaves the bit alone. If both texts are the same, the true one wins.
void TFeatureBitsItem::SetValueInStr(const QString& Value)
{
    if (Value == FTrueValueStr)
        SetValue(true);
    else if (Value == FFalseValueStr)
        SetValue(false);
}

bool TFeatureBitsItem::SavedValue() const
{
    bool bit = false;
    TBaseDevFeatureFlagsHolder* holder = FeatureFlagsHolderObj();
    return holder && holder->GetSavedValue(FByteIndex, FBitIndex, bit) && bit;
}

// Changes the saved word alone: the current bit and this item's modified and downloaded states
// stay as they are.
void TFeatureBitsItem::SetSavedValue(bool Value)
{
    TBaseDevFeatureFlagsHolder* holder = FeatureFlagsHolderObj();
    if (!holder || Value == SavedValue())
        return;
    TUpdateScope<TFeatureBitsItem> update(this);
    if (holder->SetSavedValue(FByteIndex, FBitIndex, Value))
        Changed(false);
}

void TFeatureBitsItem::SetSavedValueInStr(const QString& Value)
{
    if (Value == FTrueValueStr)
        SetSavedValue(true);
    else if (Value == FFalseValueStr)
        SetSavedValue(false);
}

// The bit fields are copied when the destination is a bit description too. In either case the
// inherited AssignTo then runs for what the base classes hold.
void TFeatureBitsItem::AssignTo(TPersistent* Dest)
{
    if (auto* dest = dynamic_cast<TFeatureBitsItem*>(Dest)) {
        AssignSharedTo(dest);
        dest->FBitIndex = FBitIndex;
        dest->FTrueValueStr = FTrueValueStr;
        dest->FFalseValueStr = FFalseValueStr;
    }
    TFeatureFlagsItem::AssignTo(Dest);
}

// ---------------------------------------------------------------------------------------------------------
TFeatureDigitsItem::TFeatureDigitsItem(TCollection* Collection) : TFeatureFlagsItem(Collection)
{
    // Each digit description has a name table of its own, released in the destructor. That is why
    // tables are copied by content elsewhere and the pointer is never shared.
    FValueNameTable = Create<TValueNameLists>(nullptr);
}

TFeatureDigitsItem::~TFeatureDigitsItem()
{
    Free(FValueNameTable);
    FValueNameTable = nullptr;
}

void TFeatureDigitsItem::InitValues()
{
    TFeatureFlagsItem::InitValues();
    // Width 4 at start bit 0 would reach below the byte, so FieldIsValid refuses this initial
    // layout: a fresh description reads -1 and ignores writes until it is given a fitting start
    // bit, such as 3, or a smaller width.
    FBitStartIndex = 0;
    FBitsWidth = 4;
    FDigitID = -1;
}

void TFeatureDigitsItem::SetBitStartIndex(Byte Value)
{
    if (Value == FBitStartIndex)
        return;
    FBitStartIndex = Value;
    Changed(false);
}

void TFeatureDigitsItem::SetBitsWidth(Byte Value)
{
    if (Value == FBitsWidth)
        return;
    FBitsWidth = Value;
    Changed(false);
}

void TFeatureDigitsItem::SetDigitID(Integer Value)
{
    if (Value == FDigitID)
        return;
    FDigitID = Value;
    Changed(false);
}

// A field that reached below bit 0 would read and write bits of a shifted mask that the device never
// meant; it is refused like a field without width, so that a driver never sends it.
bool TFeatureDigitsItem::FieldIsValid() const
{
    // The start index names the highest bit of the field, which extends downwards from there.
    // Start 5 with width 3 covers bits 5, 4 and 3; start 2 is the lowest that still has room for
    // width 3, as 2 + 1 >= 3.
    return FBitsWidth >= 1 && FBitsWidth <= 8 && FBitStartIndex <= kLastBitIndex && FBitStartIndex + 1 >= FBitsWidth;
}

// Extracts the field from the current or saved byte, as Get decides. The result is -1 when there
// is no holder, the layout is invalid or the byte cannot be read; a real field lies between 0 and
// 255, so -1 cannot be mistaken for one.
Integer TFeatureDigitsItem::FieldOf(TByteGetter Get) const
{
    TBaseDevFeatureFlagsHolder* holder = FeatureFlagsHolderObj();
    Byte byteValue = 0;
    if (!holder || !FieldIsValid() || !(holder->*Get)(FByteIndex, byteValue))
        return -1;
    // With start 5 and width 3 the shift is 3 and the mask is 7, so byte 0xB6 (binary 10110110)
    // gives 0x16 after the shift and 6 after the mask.
    const int shift = FBitStartIndex - FBitsWidth + 1;
    const int mask = (1 << FBitsWidth) - 1;
    return (byteValue >> shift) & mask;
}

// Builds the byte that would hold Value in the field, without storing it; the caller sends it to
// the holder. A true result also guarantees that a holder exists, which the setters rely on.
// Negative values are refused, because -1 is the mark for an unreadable field.
bool TFeatureDigitsItem::ByteWithField(TByteGetter Get, Integer Value, Byte& NewByte) const
{
    TBaseDevFeatureFlagsHolder* holder = FeatureFlagsHolderObj();
    Byte byteValue = 0;
    if (Value < 0 || !holder || !FieldIsValid() || !(holder->*Get)(FByteIndex, byteValue))
        return false;
    const int shift = FBitStartIndex - FBitsWidth + 1;
    const int mask = (1 << FBitsWidth) - 1;
    // Clears the field, then inserts the value cut to the field's width. With byte 0xB6, shift 3
    // and mask 7, the value 9 is cut to 1: 0xB6 without bits 5 to 3 is 0x86, and adding 1 << 3
    // gives 0x8E.
    NewByte = static_cast<Byte>((byteValue & ~(mask << shift)) | ((Value & mask) << shift));
    return true;
}

// GetValue and GetSavedValue are overloaded; these pick the byte forms.
static constexpr bool (TBaseDevFeatureFlagsHolder::*kGetByte)(Byte, Byte&) = &TBaseDevFeatureFlagsHolder::GetValue;
static constexpr bool (TBaseDevFeatureFlagsHolder::*kGetSavedByte)(Byte, Byte&) =
    &TBaseDevFeatureFlagsHolder::GetSavedValue;

Integer TFeatureDigitsItem::Value() const
{
    return FieldOf(kGetByte);
}

// Writes the whole byte, with the neighbouring bits carried over by ByteWithField. An unchanged
// value, a negative one or an unusable field returns before the bracket opens, so the downloaded
// state survives such calls.
void TFeatureDigitsItem::SetValue(Integer Value)
{
    Byte newByte = 0;
    if (Value == this->Value() || !ByteWithField(kGetByte, Value, newByte))
        return;
    TUpdateScope<TFeatureDigitsItem> update(this);
    FDownloadedOk = false;
    // The holder needs no null check here, since ByteWithField has returned true and does so only
    // with a holder present.
    if (FeatureFlagsHolderObj()->SetValue(FByteIndex, newByte)) {
        SetModified(true);
        DoValueChanged();
    }
}

Integer TFeatureDigitsItem::SavedValue() const
{
    return FieldOf(kGetSavedByte);
}

// Takes the neighbouring bits from the saved byte, not the current one, so unsaved edits elsewhere
// in the byte do not slip into the saved word. The modified and downloaded states are left alone.
void TFeatureDigitsItem::SetSavedValue(Integer Value)
{
    Byte newByte = 0;
    if (Value == SavedValue() || !ByteWithField(kGetSavedByte, Value, newByte))
        return;
    TUpdateScope<TFeatureDigitsItem> update(this);
    if (FeatureFlagsHolderObj()->SetSavedValue(FByteIndex, newByte))
        Changed(false);
}

// Reduces the number to its low byte before the field width cuts it further: 300.7 becomes 44, and
// a 3-bit field then stores 4. A negative number is therefore not refused as in SetValue; -1
// becomes 255 and fills the field with ones. NaN and the infinities are ignored.
void TFeatureDigitsItem::SetValueInDouble(double Value)
{
    Integer lowByte = 0;
    if (LowByteOfTruncated(Value, lowByte))
        SetValue(lowByte);
}

void TFeatureDigitsItem::SetSavedValueInDouble(double Value)
{
    Integer lowByte = 0;
    if (LowByteOfTruncated(Value, lowByte))
        SetSavedValue(lowByte);
}

// Takes over the contents through Assign and keeps its own table object, so the caller's table
// stays the caller's. Null and the item's own table are ignored.
void TFeatureDigitsItem::SetValueNameListsTable(TValueNameLists* Value)
{
    if (Value && Value != FValueNameTable)
        FValueNameTable->Assign(Value);
}

void TFeatureDigitsItem::SetSelectedValueNameListIndex(Integer Value)
{
    if (Value == FMySelectedValueNameListIndexInTable)
        return;
    FMySelectedValueNameListIndexInTable = Value;
    Changed(false);
}

void TFeatureDigitsItem::SetSelectedValueNameListGroupIndex(Integer Value)
{
    if (Value == FMySelectedVNLGroupIndexInTable)
        return;
    FMySelectedVNLGroupIndexInTable = Value;
    Changed(false);
}

// Finds the list in two steps: choose the group in the table, then take the entry at the stored
// index among that group's lists. Although the method is const, it changes the table's selected
// group, so other code using the same table will find this item's group selected afterwards.
TValueNameListsItem* TFeatureDigitsItem::SelectedValueNameListsItem() const
{
    if (!FValueNameTable)
        return nullptr;
    // Despite the field's name, the value is passed as a group ID and not as a position.
    FValueNameTable->SetSelectedGroupID(FMySelectedVNLGroupIndexInTable);
    return FValueNameTable->SelectedGroupListsItems()->GetItem(FMySelectedValueNameListIndexInTable);
}

TValueNameList* TFeatureDigitsItem::SelectedValueNameList() const
{
    TValueNameListsItem* entry = SelectedValueNameListsItem();
    return entry ? entry->ValueNameList() : nullptr;
}

QString TFeatureDigitsItem::GetNameFromSelectedVNListByValue(Integer aValue) const
{
    return GetNameFromSelectedVNListByValue(static_cast<double>(aValue));
}

// Gives an empty text when no list is selected or the list has no entry for the value.
QString TFeatureDigitsItem::GetNameFromSelectedVNListByValue(double aValue) const
{
    TValueNameList* list = SelectedValueNameList();
    TValueNameListItem* entry = list ? list->GetItemByValue(aValue) : nullptr;
    return entry ? entry->Caption() : QString();
}

Word TFeatureDigitsItem::GetCodeFromSelectedVNListByValue(Integer aValue) const
{
    return GetCodeFromSelectedVNListByValue(static_cast<double>(aValue));
}

// A value without an entry gives 0, which cannot be told apart from an entry whose code is 0.
Word TFeatureDigitsItem::GetCodeFromSelectedVNListByValue(double aValue) const
{
    TValueNameList* list = SelectedValueNameList();
    TValueNameListItem* entry = list ? list->GetItemByValue(aValue) : nullptr;
    return entry ? static_cast<Word>(entry->Code()) : 0;
}

// Adds a value with its code and caption to the list of the given group, creating that list when
// it is not found. The group caption is used only for a new list; an existing one keeps its own.
// Forcing a new group skips the search, so several lists may then carry the same group ID.
bool TFeatureDigitsItem::AddNewValueNameListItemTo(Integer aVNListGroupID, const QString& aVNListGroupCaption,
                                                   bool aForcedNewGroup, double aValue, Integer aCode,
                                                   const QString& aCaption)
{
    if (!FValueNameTable)
        return false;
    TValueNameList* list = aForcedNewGroup ? nullptr : FValueNameTable->GetValueNameListByGroupID(aVNListGroupID);
    if (!list) {
        TValueNameListsItem* entry = FValueNameTable->Add();
        list = entry ? entry->ValueNameList() : nullptr;
        if (!list)
            return false;
        list->SetGroupID(aVNListGroupID);
        list->SetCaption(aVNListGroupCaption);
    }
    TValueNameListItem* item = list->Add();
    if (!item)
        return false;
    item->SetValue(aValue);
    item->SetCode(aCode);
    item->SetCaption(aCaption);
    return true;
}

bool TFeatureDigitsItem::AddNewValueNameListItemTo(double aValue, Integer aCode, const QString& aCaption)
{
    return AddNewValueNameListItemTo(0, QStringLiteral("Group0"), false, aValue, aCode, aCaption);
}

void TFeatureDigitsItem::AssignTo(TPersistent* Dest)
{
    if (auto* dest = dynamic_cast<TFeatureDigitsItem*>(Dest)) {
        AssignSharedTo(dest);
        dest->FBitStartIndex = FBitStartIndex;
        dest->FBitsWidth = FBitsWidth;
        dest->FDigitID = FDigitID;
        // Copied by content, because each item frees its own table; sharing the pointer would
        // release the same table twice.
        dest->FValueNameTable->Assign(FValueNameTable);
        dest->FMySelectedValueNameListIndexInTable = FMySelectedValueNameListIndexInTable;
        dest->FMySelectedVNLGroupIndexInTable = FMySelectedVNLGroupIndexInTable;
    }
    TFeatureFlagsItem::AssignTo(Dest);
}

// ---------------------------------------------------------------------------------------------------------
TFeatureItemsBase::TFeatureItemsBase(TPersistent* AOwner, const TMyCollectionItemClass& ItemClass)
    : TBaseItems(AOwner, ItemClass), FFeatureFlagsHolderObj(dynamic_cast<TBaseDevFeatureFlagsHolder*>(AOwner))
{
}

// A maximum of 0 means the list is full even without items, a positive one is the limit, and a
// negative one means no limit.
bool TFeatureItemsBase::IsFull() const
{
    if (FItemMaxCount == 0)
        return true;
    return FItemMaxCount > 0 && Count() >= FItemMaxCount;
}

// With a minimum set, empty means being exactly at that minimum: for a minimum of 2, a list of two
// items is empty, while a list of none is not. Code that needs to know whether there are items at
// all must use Count().
bool TFeatureItemsBase::IsEmpty() const
{
    if (FItemMinCount > 0)
        return Count() == FItemMinCount;
    return Count() == 0;
}

bool TFeatureItemsBase::IsMinimalSize() const
{
    return FItemMinCount > 0 && Count() == FItemMinCount;
}

TFeatureFlagsItem* TFeatureItemsBase::AddDescription()
{
    if (!IsItemAddingEnabled())
        return nullptr;
    return static_cast<TFeatureFlagsItem*>(TBaseItems::Add());
}

// Refuses to go below the minimum size. The bulk deletions in this class go through here and treat
// a refusal as their signal to stop.
bool TFeatureItemsBase::Delete(Integer Index)
{
    if (IsMinimalSize())
        return false;
    return TBaseItems::Delete(Index);
}

// Deletes from the front until the minimum is reached, so five items with a minimum of 2 leave the
// last two. Count() is tested as well, since IsEmpty is false for a list of no items when a
// minimum is set. The break keeps a refused deletion from looping forever.
void TFeatureItemsBase::DelAllItems()
{
    TUpdateScope<TFeatureItemsBase> update(this);
    while (Count() > 0 && !IsEmpty())
        if (!Delete(0))
            break;
}

bool TFeatureItemsBase::InitNewItem(TFeatureFlagsItem* Item)
{
    if (!Item)
        return false;
    Item->BeginUpdate();
    Item->EndUpdate();
    return true;
}

// Grows or shrinks the list at its end. A negative size, one above the maximum, or a maximum of 0
// is refused as a whole; later refusals stop the loop midway. With five items and a minimum of 2,
// asking for 1 deletes three and stops at 2.
void TFeatureItemsBase::SetItemCountSize(Integer Value)
{
    if (Value == Count() || Value < 0 || FItemMaxCount == 0 || (FItemMaxCount > 0 && Value > FItemMaxCount))
        return;
    const Integer before = Count();
    {
        // The bracket has a block of its own so that it is closed before Changed() below;
        // DoChanged drops the notice while an update is in progress.
        TUpdateScope<TFeatureItemsBase> update(this);
        if (Value > Count()) {
            for (Integer n = Value - Count(); n > 0; --n) {
                TFeatureFlagsItem* item = AddDescription();
                if (!item)
                    break;
                InitNewItem(item);
            }
        } else {
            for (Integer n = Count() - Value; n > 0; --n)
                if (!Delete(Count() - 1))
                    break;
        }
    }
    // Compares with the real count and not with the requested one, as the loops may have stopped
    // early or done nothing.
    if (Count() != before)
        Changed();
}

// Lowering the maximum trims surplus items from the end, though not below the minimum. The new
// limit must be stored first, because SetItemCountSize checks the size against it. Zero or a
// negative maximum trims nothing.
void TFeatureItemsBase::SetMaxItemCount(Integer Value)
{
    if (Value == FItemMaxCount)
        return;
    FItemMaxCount = Value;
    Changed();
    if (Value > 0 && Count() > Value)
        SetItemCountSize(Value);
}

// Raising the minimum fills up a list that already has items; an empty list stays empty. The
// filling is still subject to the maximum, so a minimum above it adds nothing.
void TFeatureItemsBase::SetMinItemCount(Integer Value)
{
    if (Value == FItemMinCount)
        return;
    FItemMinCount = Value;
    Changed();
    if (Value > 0 && Count() > 0 && Count() < Value)
        SetItemCountSize(Value);
}

bool TFeatureItemsBase::IsAnyItemModified() const
{
    for (Integer i = 0; i < Count(); ++i)
        if (Items(i)->Modified())
            return true;
    return false;
}

void TFeatureItemsBase::SetAllItemModifyState(bool aValue)
{
    TUpdateScope<TFeatureItemsBase> update(this);
    for (Integer i = 0; i < Count(); ++i)
        Items(i)->SetModified(aValue);
}

// An empty list gives false, as nothing in it was downloaded. Callers for which an empty list is
// no obstacle have to test Count() themselves.
bool TFeatureItemsBase::IsAllItemDownloadedOk() const
{
    if (Count() == 0)
        return false;
    for (Integer i = 0; i < Count(); ++i)
        if (!Items(i)->DownloadedOk())
            return false;
    return true;
}

void TFeatureItemsBase::SetAllItemDownloadedOkState(bool aValue)
{
    TUpdateScope<TFeatureItemsBase> update(this);
    for (Integer i = 0; i < Count(); ++i)
        Items(i)->SetDownloadedOk(aValue);
}

// Lets a caller walk the modified items by passing back the last index, starting with -1. With
// items 1 and 3 of four modified, -1 finds item 1, 1 finds item 3, and 3 gives null. Numbers below
// -1 start at the first item.
TFeatureFlagsItem* TFeatureItemsBase::FirstModifiedAfter(Integer aLastItemIndex) const
{
    if (Count() == 0 || aLastItemIndex >= Count() - 1)
        return nullptr;
    for (Integer i = std::max(aLastItemIndex + 1, 0); i < Count(); ++i)
        if (Items(i)->Modified())
            return Items(i);
    return nullptr;
}

// Replaces items and limits with those of Source, which must be another, existing list, as this
// one is cleared before the copying. The holder link is not taken over, so the copied descriptions
// work on this list's holder.
void TFeatureItemsBase::AssignFrom(TFeatureItemsBase* Source)
{
    TUpdateScope<TFeatureItemsBase> update(this);
    Clear();
    FItemMaxCount = Source->FItemMaxCount;
    FItemMinCount = Source->FItemMinCount;
    FItemAddingEnabled = Source->FItemAddingEnabled;
    // Past the lock and the limits just taken over: the copy holds all of the source.
    for (Integer i = 0; i < Source->Count(); ++i)
        TBaseItems::Add()->Assign(Source->GetItem(i));
}

void TFeatureItemsBase::DoBeginUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnBeginUpdate, this);
    if (OnBeginUpdate)
        OnBeginUpdate(this);
}

void TFeatureItemsBase::DoEndUpdate()
{
    FEventLinks.Notify(&TBaseEventLink::OnEndUpdate, this);
    if (OnEndUpdate)
        OnEndUpdate(this);
}

// During an update the notice is dropped and not remembered here, so code that needs one must call
// Changed() after its bracket has closed, as SetItemCountSize does.
void TFeatureItemsBase::DoChanged()
{
    if (UpdateInProgress())
        return;
    FEventLinks.Notify(&TBaseEventLink::OnChanged, this);
    if (OnChanged)
        OnChanged(this);
}

// A null item fails the cast, so no item event is raised for it and just the inherited handling
// runs.
void TFeatureItemsBase::Update(TCollectionItem* Item)
{
    if (auto* item = dynamic_cast<TFeatureFlagsItem*>(Item))
        DoItemEvent(ieChanged, item);
    TBaseItems::Update(Item);
}

// A deleted description reaches here twice (deleting, then extracting); it is reported once, as it leaves.
void TFeatureItemsBase::Notify(TCollectionItem* Item, TCollectionNotification Action)
{
    auto* item = dynamic_cast<TFeatureFlagsItem*>(Item);
    if (!item)
        return;
    if (Action == cnAdded)
        DoItemEvent(ieAdded, item);
    else if (Action == cnExtracting)
        DoItemEvent(ieDeleted, item);
}

// ---------------------------------------------------------------------------------------------------------
namespace {

// Fills in a new description within one update bracket and marks it valid as the last step. A null
// item, from a list that refused to add one, is passed on as null, so callers need no check of
// their own.
template <class TItem, class Init>
TItem* SetUpNewItem(TItem* Item, Init&& Initialise)
{
    if (!Item)
        return nullptr;
    TUpdateScope<TItem> update(Item);
    Initialise(Item);
    Item->SetValueOkValid(true);
    return Item;
}

} // namespace

// At most one description per byte and bit is created this way; a duplicate gives null, and so
// does a refused addition. The indexes are not checked against the word: a description for byte 4
// can be created, but it reads false and cannot be written.
TFeatureBitsItem* TFeatureBitsItems::AddNewItem(Byte aByteIndex, Byte aBitIndex, bool aUsedOn, bool aEnabled,
                                                const QString& aCaptionName)
{
    if (FoundItemByByteAndBitIndex(aByteIndex, aBitIndex))
        return nullptr;
    return SetUpNewItem(Add(), [&](TFeatureBitsItem* item) {
        item->SetByteIndex(aByteIndex);
        item->SetBitIndex(aBitIndex);
        item->SetUsedOn(aUsedOn);
        item->SetEnabled(aEnabled);
        item->SetCaptionName(aCaptionName);
    });
}

TFeatureBitsItem* TFeatureBitsItems::InsertNewItem(Integer aIndex, Byte aByteIndex, Byte aBitIndex, bool aUsedOn,
                                                   bool aEnabled, const QString& aCaptionName)
{
    if (FoundItemByByteAndBitIndex(aByteIndex, aBitIndex))
        return nullptr;
    return SetUpNewItem(Insert(aIndex), [&](TFeatureBitsItem* item) {
        item->SetByteIndex(aByteIndex);
        item->SetBitIndex(aBitIndex);
        item->SetUsedOn(aUsedOn);
        item->SetEnabled(aEnabled);
        item->SetCaptionName(aCaptionName);
    });
}

TFeatureBitsItem* TFeatureBitsItems::FoundItemByByteAndBitIndex(Byte aByteIndex, Byte aBitIndex) const
{
    for (Integer i = 0; i < Count(); ++i)
        if (GetItem(i)->ByteIndex() == aByteIndex && GetItem(i)->BitIndex() == aBitIndex)
            return GetItem(i);
    return nullptr;
}

TFeatureBitsItem* TFeatureBitsItems::FoundItemByByteBitID(Integer aByteBitID) const
{
    for (Integer i = 0; i < Count(); ++i)
        if (GetItem(i)->ByteBitID() == aByteBitID)
            return GetItem(i);
    return nullptr;
}

// Refuses only an exact repeat of byte, start bit and width. Overlapping fields are accepted and
// then share bits: start 7 with width 4 and start 4 with width 2 both contain bit 4. Neither the
// layout nor the digit ID is checked here.
TFeatureDigitsItem* TFeatureDigitsItems::AddNewItem(Integer aDigitID, Byte aByteIndex, Byte aBitStartIndex,
                                                    Byte aBitsWidth, bool aUsedOn, bool aEnabled,
                                                    const QString& aCaptionName)
{
    if (FoundItemByByteAndBitStartIndexAndBitsWidth(aByteIndex, aBitStartIndex, aBitsWidth))
        return nullptr;
    return SetUpNewItem(Add(), [&](TFeatureDigitsItem* item) {
        item->SetByteIndex(aByteIndex);
        item->SetBitStartIndex(aBitStartIndex);
        item->SetBitsWidth(aBitsWidth);
        item->SetDigitID(aDigitID);
        item->SetUsedOn(aUsedOn);
        item->SetEnabled(aEnabled);
        item->SetCaptionName(aCaptionName);
    });
}

TFeatureDigitsItem* TFeatureDigitsItems::InsertNewItem(Integer aIndex, Integer aDigitID, Byte aByteIndex,
                                                       Byte aBitStartIndex, Byte aBitsWidth, bool aUsedOn,
                                                       bool aEnabled, const QString& aCaptionName)
{
    if (FoundItemByByteAndBitStartIndexAndBitsWidth(aByteIndex, aBitStartIndex, aBitsWidth))
        return nullptr;
    return SetUpNewItem(Insert(aIndex), [&](TFeatureDigitsItem* item) {
        item->SetByteIndex(aByteIndex);
        item->SetBitStartIndex(aBitStartIndex);
        item->SetBitsWidth(aBitsWidth);
        item->SetDigitID(aDigitID);
        item->SetUsedOn(aUsedOn);
        item->SetEnabled(aEnabled);
        item->SetCaptionName(aCaptionName);
    });
}

TFeatureDigitsItem* TFeatureDigitsItems::FoundItemByByteAndBitStartIndexAndBitsWidth(Byte aByteIndex,
                                                                                     Byte aBitStartIndex,
                                                                                     Byte aBitsWidth) const
{
    for (Integer i = 0; i < Count(); ++i) {
        TFeatureDigitsItem* item = GetItem(i);
        if (item->ByteIndex() == aByteIndex && item->BitStartIndex() == aBitStartIndex &&
            item->BitsWidth() == aBitsWidth)
            return item;
    }
    return nullptr;
}

// Returns the first match in list order; digit IDs are not kept unique by the add and insert
// methods.
TFeatureDigitsItem* TFeatureDigitsItems::FoundItemByDigitID(Integer aDigitID) const
{
    for (Integer i = 0; i < Count(); ++i)
        if (GetItem(i)->DigitID() == aDigitID)
            return GetItem(i);
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------
TDevFeatureFlagsHolder::TDevFeatureFlagsHolder(TComponent* AOwner) : TBaseDevFeatureFlagsHolder(AOwner)
{
    // Made with the holder as owner, so that their descriptions read and write this holder.
    FFeatureFlagsBitsObj = CreateOwned<TFeatureBitsItems>(this);
    FFeatureFlagsDigitsObj = CreateOwned<TFeatureDigitsItems>(this);
}

// Sets the words directly, without notices. It runs from AfterConstruction, when the description
// lists already exist.
void TDevFeatureFlagsHolder::InitValues()
{
    FFeatureFlagsValue = 0;
    FDefaultFeatureFlagsValue = 0;
    FSavedFeatureFlagsValue = 0;
}

// ValueChanged follows the value at once: a word read from the device that differs from the saved one
// shows as changed until it is taken as saved.
void TDevFeatureFlagsHolder::SetFeatureFlagsValue(Cardinal Value)
{
    // An equal word returns before anything else, so it neither resets the downloaded state nor
    // marks the holder valid. Callers that need the latter run UpdateStates themselves.
    if (Value == FFeatureFlagsValue)
        return;
    TUpdateScope<TDevFeatureFlagsHolder> update(this);
    SetDownloadedOk(false);
    FFeatureFlagsValue = Value;
    // This notice goes out before UpdateStates, so an observer may still see the previous changed
    // state. The closing of the outermost bracket repeats it with the state brought up to date.
    DoValueChanged();
    UpdateStates();
}

void TDevFeatureFlagsHolder::SetDefaultFeatureFlagsValue(Cardinal Value)
{
    if (Value == FDefaultFeatureFlagsValue)
        return;
    FDefaultFeatureFlagsValue = Value;
    DoChanged();
}

// Stores the word and reports a plain change; the comparison with the current word is not made
// here. DoSetValueOkSaved calls UpdateStates afterwards for that reason.
void TDevFeatureFlagsHolder::SetSavedFeatureFlagsValue(Cardinal Value)
{
    if (Value == FSavedFeatureFlagsValue)
        return;
    FSavedFeatureFlagsValue = Value;
    DoChanged();
}

namespace {

// Replaces one byte of the word, index 0 being the lowest. For 0x11223344, index 1 and value 0xAB,
// the shift is 8 and the result 0x1122AB44. The index must be at most 3, which the callers check,
// because a shift of 32 or more is undefined. The byte is widened to Cardinal first, so that a
// shift by 24 does not overflow a signed int.
Cardinal WithByte(Cardinal Word32, Byte aByteIndex, Byte aByteValue)
{
    const unsigned shift = 8u * aByteIndex;
    return (Word32 & ~(Cardinal{0xFF} << shift)) | (Cardinal{aByteValue} << shift);
}

Byte ByteOf(Cardinal Word32, Byte aByteIndex)
{
    return static_cast<Byte>((Word32 >> (8u * aByteIndex)) & 0xFF);
}

} // namespace

// Goes through SetFeatureFlagsValue and not straight to the field, so a byte write has the same
// effects as a word write: downloaded state reset, notices sent, changed state compared. An
// unchanged byte still returns true.
bool TDevFeatureFlagsHolder::SetByteValue(Byte aByteIndex, Byte aByteValue)
{
    if (aByteIndex > kLastByteIndex)
        return false;
    SetFeatureFlagsValue(WithByte(FFeatureFlagsValue, aByteIndex, aByteValue));
    return true;
}

bool TDevFeatureFlagsHolder::GetByteValue(Byte aByteIndex, Byte& aByteValue)
{
    if (aByteIndex > kLastByteIndex)
        return false;
    aByteValue = ByteOf(FFeatureFlagsValue, aByteIndex);
    return true;
}

bool TDevFeatureFlagsHolder::SetSavedByteValue(Byte aByteIndex, Byte aByteValue)
{
    if (aByteIndex > kLastByteIndex)
        return false;
    SetSavedFeatureFlagsValue(WithByte(FSavedFeatureFlagsValue, aByteIndex, aByteValue));
    return true;
}

bool TDevFeatureFlagsHolder::GetSavedByteValue(Byte aByteIndex, Byte& aByteValue)
{
    if (aByteIndex > kLastByteIndex)
        return false;
    aByteValue = ByteOf(FSavedFeatureFlagsValue, aByteIndex);
    return true;
}

void TDevFeatureFlagsHolder::DoSetValueToSaved()
{
    TUpdateScope<TDevFeatureFlagsHolder> update(this);
    SetFeatureFlagsValue(FSavedFeatureFlagsValue);
    // Needed even though the setter does the same: when the current word already equals the saved
    // one, the setter returns early and this call alone marks the holder valid.
    UpdateStates();
}

void TDevFeatureFlagsHolder::DoSetValueToDefault()
{
    TUpdateScope<TDevFeatureFlagsHolder> update(this);
    SetFeatureFlagsValue(FDefaultFeatureFlagsValue);
    UpdateStates();
}

// The current word becomes the saved one, so no edit is pending any more and the modified marks
// are cleared in both lists. The downloaded states are not touched; SetValueOkSavedAndDownloadedOk
// sets those.
void TDevFeatureFlagsHolder::DoSetValueOkSaved()
{
    TUpdateScope<TDevFeatureFlagsHolder> update(this);
    SetSavedFeatureFlagsValue(FFeatureFlagsValue);
    FFeatureFlagsBitsObj->SetAllItemModifyState(false);
    FFeatureFlagsDigitsObj->SetAllItemModifyState(false);
    UpdateStates();
}

// Marks the holder valid at the first call and derives the changed state by comparing the current
// and saved words. Observers are told only when one of the two flips, so repeated calls are
// harmless.
void TDevFeatureFlagsHolder::UpdateStates()
{
    if (!FValid) {
        FValid = true;
        DoChanged();
    }
    const bool changed = FSavedFeatureFlagsValue != FFeatureFlagsValue;
    if (changed != FChangedState) {
        FChangedState = changed;
        DoChanged();
    }
}

// Visits the bit descriptions, then the digit descriptions. The holder and the list being visited
// are each held in a bracket, so their change notices wait for the close.
template <class F>
void TDevFeatureFlagsHolder::ForEachDescriptionInUpdate(F&& Visit)
{
    TUpdateScope<TDevFeatureFlagsHolder> update(this);
    for (TFeatureItemsBase* items : {static_cast<TFeatureItemsBase*>(FFeatureFlagsBitsObj.get()),
                                     static_cast<TFeatureItemsBase*>(FFeatureFlagsDigitsObj.get())}) {
        TUpdateScope<TFeatureItemsBase> itemsUpdate(items);
        for (Integer i = 0; i < items->Count(); ++i)
            Visit(items->Items(i));
    }
}

// Stops at the first description that satisfies the predicate; with both lists empty the answer is
// false.
template <class Pred>
bool TDevFeatureFlagsHolder::AnyDescription(Pred Predicate) const
{
    for (const TFeatureItemsBase* items : {static_cast<const TFeatureItemsBase*>(FFeatureFlagsBitsObj.get()),
                                           static_cast<const TFeatureItemsBase*>(FFeatureFlagsDigitsObj.get())})
        for (Integer i = 0; i < items->Count(); ++i)
            if (Predicate(items->Items(i)))
                return true;
    return false;
}

// One byte may be described by several bits and digits, in either list; all of them get the new
// state, as a write always covers the whole byte.
void TDevFeatureFlagsHolder::SetSelectedByteModifyState(Byte aByteIndex, bool aModified)
{
    ForEachDescriptionInUpdate([&](TFeatureFlagsItem* item) {
        if (item->ByteIndex() == aByteIndex)
            item->SetModified(aModified);
    });
}

bool TDevFeatureFlagsHolder::IsSelectedByteModified(Byte aByteIndex)
{
    return AnyDescription([&](TFeatureFlagsItem* item) { return item->ByteIndex() == aByteIndex && item->Modified(); });
}

bool TDevFeatureFlagsHolder::IsAnyByteModified()
{
    return AnyDescription([](TFeatureFlagsItem* item) { return item->Modified(); });
}

// The downloaded state of the holder itself is set along with the byte's descriptions, even if
// none of them refers to that byte. The outer bracket joins both parts into one closing notice.
void TDevFeatureFlagsHolder::SetSelectedByteDownloadedOk(Byte aByteIndex, bool aDownloadedOk)
{
    TUpdateScope<TDevFeatureFlagsHolder> update(this);
    SetDownloadedOk(aDownloadedOk);
    ForEachDescriptionInUpdate([&](TFeatureFlagsItem* item) {
        if (item->ByteIndex() == aByteIndex)
            item->SetDownloadedOk(aDownloadedOk);
    });
}

// One downloaded description of the byte is enough for true; a byte without descriptions gives
// false.
bool TDevFeatureFlagsHolder::IsSelectedByteDownloadedOk(Byte aByteIndex)
{
    return AnyDescription(
        [&](TFeatureFlagsItem* item) { return item->ByteIndex() == aByteIndex && item->DownloadedOk(); });
}

void TDevFeatureFlagsHolder::SetAllByteDownloadedOk()
{
    TUpdateScope<TDevFeatureFlagsHolder> update(this);
    SetDownloadedOk(true);
    ForEachDescriptionInUpdate([](TFeatureFlagsItem* item) { item->SetDownloadedOk(true); });
}

// An empty list must not block the answer, so it is let through before IsAllItemDownloadedOk,
// which would give false for it. A holder without any descriptions therefore counts as fully
// downloaded.
bool TDevFeatureFlagsHolder::IsAllByteDownlowdedOk()
{
    return (FFeatureFlagsBitsObj->Count() == 0 || FFeatureFlagsBitsObj->IsAllItemDownloadedOk()) &&
           (FFeatureFlagsDigitsObj->Count() == 0 || FFeatureFlagsDigitsObj->IsAllItemDownloadedOk());
}

// Copies the three words, then the descriptions, and lets the base class copy the states. The
// changed state needs no new comparison, because it comes from the same source as the words it
// describes. The words are written directly, so the word setters' notices are not raised.
void TDevFeatureFlagsHolder::AssignTo(TPersistent* Dest)
{
    if (auto* dest = dynamic_cast<TDevFeatureFlagsHolder*>(Dest)) {
        dest->FFeatureFlagsValue = FFeatureFlagsValue;
        dest->FDefaultFeatureFlagsValue = FDefaultFeatureFlagsValue;
        dest->FSavedFeatureFlagsValue = FSavedFeatureFlagsValue;
        dest->FFeatureFlagsBitsObj->Assign(FFeatureFlagsBitsObj.get());
        dest->FFeatureFlagsDigitsObj->Assign(FFeatureFlagsDigitsObj.get());
    }
    TBaseDevFeatureFlagsHolder::AssignTo(Dest);
}
