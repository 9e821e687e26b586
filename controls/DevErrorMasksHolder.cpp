/*
 * Keeps a 32-bit mask in a current, a default and a saved version, together with descriptions of
 * its bits. While a parameter item is bound, its texts are the source of the values and the
 * holder's fields are the last known copy: getters read the item, setters write field and item,
 * and the item's change report pulls the values back in. A second parameter can decide whether the
 * holder is enabled. FindParamItems looks both items up again when the model or its list changes.
 * The link records are made in AfterConstruction, so binding cannot start earlier.
 */
#include "controls/DevErrorMasksHolder.h"

#include "foundation/UpdateScope.h"
#include "platform/SysUtils.h"

#include <cmath>

using namespace ParameterHolderV3;

namespace {

// The highest byte of the 32-bit word. The byte methods of the holder refuse larger indexes,
// because the helpers below would then shift by 32 bits or more, which is undefined.
constexpr Byte kLastByteIndex = 3;

Cardinal WithByte(Cardinal Word32, Byte aByteIndex, Byte aByteValue)
{
    // Byte 0 is the lowest. Putting 0xAA into byte 1 of 0x11223344 shifts by 8, clears 0x3300 and
    // gives 0x1122AA44.
    const unsigned shift = 8u * aByteIndex;
    return (Word32 & ~(Cardinal{0xFF} << shift)) | (Cardinal{aByteValue} << shift);
}

Byte ByteOf(Cardinal Word32, Byte aByteIndex)
{
    return static_cast<Byte>((Word32 >> (8u * aByteIndex)) & 0xFF);
}

// A mask text read as a number in the program's number format and truncated; false for a text that is no
// number or lies outside the 32-bit range.
bool MaskOfText(const QString& aText, Cardinal& aMask)
{
    Extended value = 0;
    // NaN has to be refused here: its comparisons are false, so it would slip through the range
    // test below.
    if (!TryStrToFloat(aText, value, UserFormatSettings()) || !std::isfinite(value))
        return false;
    // Truncation comes before the range test: -0.5 becomes zero and passes, 4294967295.9 becomes
    // 4294967295 and passes, and 4294967296 fails.
    const Extended whole = std::trunc(value);
    if (whole < 0 || whole > 4294967295.0L)
        return false;
    // Converting a number outside the range to Cardinal is undefined, so this must stay behind the
    // test. On failure aMask keeps what the caller put there.
    aMask = static_cast<Cardinal>(whole);
    return true;
}

// An on or off text read as a number, its first full stop taken as the decimal separator.
bool NumberOfSwitchText(QString aText, double& aValue)
{
    const qsizetype dot = aText.indexOf(u'.');
    // With a comma as separator "1.5" becomes "1,5" and reads as one and a half. aText is a copy,
    // so the stored setting keeps its full stop.
    if (dot >= 0)
        aText[dot] = UserFormatSettings().DecimalSeparator;
    Extended value = 0;
    if (!TryStrToFloat(aText, value, UserFormatSettings()))
        return false;
    aValue = static_cast<double>(value);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
void TErrorMasksBitsItem::SetReadOnly(bool Value)
{
    // An equal value returns early, here and in the two setters below, so writing the same state
    // again causes no change report.
    if (Value == FReadOnly)
        return;
    FReadOnly = Value;
    Changed(false);
}

void TErrorMasksBitsItem::SetErrorClassID(Integer Value)
{
    if (Value == FErrorClassID)
        return;
    FErrorClassID = Value;
    Changed(false);
}

void TErrorMasksBitsItem::SetCommentHintInfo(const QString& Value)
{
    if (Value == FCommentHintInfo)
        return;
    FCommentHintInfo = Value;
    Changed(false);
}

TBaseDevErrorMasksHolder* TErrorMasksBitsItem::ErrorMasksHolderObj() const
{
    // Null when there is no holder or it is of another kind, so the result has to be tested.
    return dynamic_cast<TBaseDevErrorMasksHolder*>(FeatureFlagsHolderObj());
}

void TErrorMasksBitsItem::AssignTo(TPersistent* Dest)
{
    if (auto* dest = dynamic_cast<TErrorMasksBitsItem*>(Dest)) {
        // Written straight into the fields, without a change report for each. The base class is
        // called afterwards for a destination of either kind.
        dest->FReadOnly = FReadOnly;
        dest->FErrorClassID = FErrorClassID;
        dest->FCommentHintInfo = FCommentHintInfo;
    }
    TFeatureBitsItem::AssignTo(Dest);
}

// ---------------------------------------------------------------------------------------------------------
TErrorMasksBitsItem* TErrorMasksBitsItems::AddNewItem(Byte aByteIndex, Byte aBitIndex, bool aUsedOn, bool aEnabled,
                                                      const QString& aCaptionName, const QString& aCommentHintInfo,
                                                      Integer aErrorClassID)
{
    return InsertNewItem(-1, aByteIndex, aBitIndex, aUsedOn, aEnabled, aCaptionName, aCommentHintInfo,
                         aErrorClassID);
}

// Index -1 adds at the end under the adding lock and the maximum; a position inserts past them.
TErrorMasksBitsItem* TErrorMasksBitsItems::InsertNewItem(Integer aIndex, Byte aByteIndex, Byte aBitIndex,
                                                         bool aUsedOn, bool aEnabled, const QString& aCaptionName,
                                                         const QString& aCommentHintInfo, Integer aErrorClassID)
{
    // A byte and bit pair stands for one description, so a second one for the same pair is refused
    // before anything is added.
    if (FoundItemByByteAndBitIndex(aByteIndex, aBitIndex))
        return nullptr;
    TErrorMasksBitsItem* item = aIndex < 0 ? Add() : Insert(aIndex);
    // The list gave no item. The caller gets null just as for a duplicate and cannot tell the two
    // apart.
    if (!item)
        return nullptr;
    {
        // The inner block ends the item's update before the item is returned, so the caller
        // receives it with its fields filled and the update closed.
        TUpdateScope<TErrorMasksBitsItem> update(item);
        item->SetByteIndex(aByteIndex);
        item->SetBitIndex(aBitIndex);
        item->SetUsedOn(aUsedOn);
        item->SetEnabled(aEnabled);
        item->SetCaptionName(aCaptionName);
        item->SetValueOkValid(true);
        item->SetCommentHintInfo(aCommentHintInfo);
        item->SetErrorClassID(aErrorClassID);
    }
    return item;
}

TErrorMasksBitsItem* TErrorMasksBitsItems::FoundItemByByteAndBitIndex(Byte aByteIndex, Byte aBitIndex) const
{
    // The first match in list order wins; no match gives null, which InsertNewItem takes as leave
    // to add.
    for (Integer i = 0; i < Count(); ++i)
        if (GetItem(i)->ByteIndex() == aByteIndex && GetItem(i)->BitIndex() == aBitIndex)
            return GetItem(i);
    return nullptr;
}

TErrorMasksBitsItem* TErrorMasksBitsItems::FoundItemByByteBitID(Integer aByteBitID) const
{
    for (Integer i = 0; i < Count(); ++i)
        if (GetItem(i)->ByteBitID() == aByteBitID)
            return GetItem(i);
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------
void TBaseDevErrorMasksHolder::DoBeginUpdate()
{
    TBaseDevFeatureFlagsHolder::DoBeginUpdate();
    if (OnBeginUpdate)
        OnBeginUpdate(this);
}

void TBaseDevErrorMasksHolder::DoEndUpdate()
{
    TBaseDevFeatureFlagsHolder::DoEndUpdate();
    if (OnEndUpdate)
        OnEndUpdate(this);
}

void TBaseDevErrorMasksHolder::DoChanged()
{
    TBaseDevFeatureFlagsHolder::DoChanged();
    // The hook stays silent while an update is open; the base class is called either way.
    if (FUpdateCount == 0 && OnChanged)
        OnChanged(this);
}

void TBaseDevErrorMasksHolder::DoValueChanged()
{
    // The flag is set before anyone is told, so handlers already find it. The value reports go out
    // at once, even inside an update, while OnChanged, reached through DoChanged below, is held
    // back by the update count.
    FValueChanged = true;
    FEventLinks.Notify(&TBaseDevFeatureFlagsEventLink::OnValueChanged, this);
    if (OnValueChanged)
        OnValueChanged(this);
    DoChanged();
}

void TBaseDevErrorMasksHolder::DoEnabledChanged()
{
    // Same order as for a value: observers, the holder's own hook, then the general change. The
    // first two do not wait for the end of an update.
    FEventLinks.Notify(&TBaseEventLink::OnEnabledChanged, this);
    if (OnEnabledStateChanged)
        OnEnabledStateChanged(this);
    DoChanged();
}

// ---------------------------------------------------------------------------------------------------------
TDevErrorMasksHolder::TDevErrorMasksHolder(TComponent* AOwner) : TBaseDevErrorMasksHolder(AOwner)
{
    // Made with the holder as owner, so that its descriptions read and write this holder.
    FErrorMasksBitsObj = CreateOwned<TErrorMasksBitsItems>(this);
}

void TDevErrorMasksHolder::AfterConstruction()
{
    TBaseDevErrorMasksHolder::AfterConstruction();
    // The link records have no owner, so the destructor frees them. This one repeats the lookup at
    // each change of the model's list, since a wanted item may have appeared or gone.
    FPHItemsLink = Create<TParameterItemsPHV3EventLink>(nullptr);
    FPHItemsLink->OnChanged = [this](TObject*) { FindParamItems(); };
    FPHItemsLink->OnBeforeDestroy = [this](TObject*) { ForgetModel(); };
    FErrorMasksParamItemLink = Create<TParamItemEventLink>(nullptr);
    FErrorMasksParamItemLink->OnChanged = [this](TObject*) {
        // A report that arrives while use of the model is switched off is ignored.
        if (FUsedParameterHolder)
            PullFromParamItem();
    };
    FErrorMasksParamItemLink->OnBeforeDestroy = [this](TObject* Sender) {
        // The sender is compared so that a report from an item no longer bound does not clear the
        // pointer to the current one.
        if (Sender == FErrorMasksParamItem)
            FErrorMasksParamItem = nullptr;
    };
    FEnabledUsedModeSettingsParamItemLink = Create<TParamItemEventLink>(nullptr);
    FEnabledUsedModeSettingsParamItemLink->OnChanged = [this](TObject*) {
        if (FUsedParameterHolder)
            EvaluateEnabledUsedMode();
    };
    FEnabledUsedModeSettingsParamItemLink->OnBeforeDestroy = [this](TObject* Sender) {
        if (Sender == FEnabledUsedModeSettingsParamItem)
            FEnabledUsedModeSettingsParamItem = nullptr;
    };
    FEnabledUsedModeSettingsLink = Create<TCompPHSettingsEventLink>(nullptr);
    FEnabledUsedModeSettingsLink->OnChanged = [this](TObject*) { EvaluateEnabledUsedMode(); };
    FEnabledUsedModeSettingsLink->OnBeforeDestroy = [this](TObject* Sender) {
        if (Sender == FEnabledUsedModeSettings)
            FEnabledUsedModeSettings = nullptr;
    };
    // The holder owns these settings as a component. The record that watches them must exist by
    // now, because the next call registers it.
    FOwnEnabledUsedModeSettings = Create<TCompPHSEnabledUsedMode>(this);
    SetEnabledUsedModeSettings(FOwnEnabledUsedModeSettings);
}

void TDevErrorMasksHolder::BeforeDestruction()
{
    // Both calls take the link records out of the lists they are registered in, so that neither
    // the model nor the settings can report to a holder being torn down.
    SetParameterHolder(nullptr);
    SetEnabledUsedModeSettings(nullptr);
    TBaseDevErrorMasksHolder::BeforeDestruction();
}

TDevErrorMasksHolder::~TDevErrorMasksHolder()
{
    // Freed this late because BeforeDestruction still needs the records to unregister them.
    FreeAndNil(FPHItemsLink);
    FreeAndNil(FErrorMasksParamItemLink);
    FreeAndNil(FEnabledUsedModeSettingsParamItemLink);
    FreeAndNil(FEnabledUsedModeSettingsLink);
}

void TDevErrorMasksHolder::InitValues()
{
    // Resets just the local copies and reports nothing. A bound item keeps its texts, and the
    // getters go on returning them.
    FErrorMasksValue = 0;
    FDefaultErrorMasksValue = 0;
    FSavedErrorMasksValue = 0;
}

// Values --------------------------------------------------------------------------------------------------

Cardinal TDevErrorMasksHolder::ErrorMasksValue() const
{
    Cardinal mask = 0;
    // The item's text goes before the field. With 5 in the field, an item text of "12" gives 12,
    // while "abc" is no mask and gives 5.
    if (FErrorMasksParamItem && MaskOfText(FErrorMasksParamItem->ValueInStr(), mask))
        return mask;
    return FErrorMasksValue;
}

void TDevErrorMasksHolder::SetErrorMasksValue(Cardinal Value)
{
    // The comparison is with the field and not with the getter. PullFromParamItem depends on that,
    // as it passes in the value just read from the item.
    if (Value == FErrorMasksValue)
        return;
    TUpdateScope<TDevErrorMasksHolder> update(this);
    // A changed mask loses its downloaded state, also when the change came in from the item.
    SetDownloadedOk(false);
    // The field goes before the item: if the item's report leads back through PullFromParamItem,
    // field and item already agree and the second pass ends at the comparison above.
    FErrorMasksValue = Value;
    if (FErrorMasksParamItem)
        FErrorMasksParamItem->SetValueInStr(QString::number(Value));
    DoValueChanged();
}

bool TDevErrorMasksHolder::ErrorMasksNotRead() const
{
    // Without a bound item the mask counts as read.
    return FErrorMasksParamItem && FErrorMasksParamItem->ValueNotRead();
}

Cardinal TDevErrorMasksHolder::DefaultErrorMasksValue() const
{
    Cardinal mask = 0;
    if (FErrorMasksParamItem && MaskOfText(FErrorMasksParamItem->DefaultValueInStr(), mask))
        return mask;
    return FDefaultErrorMasksValue;
}

void TDevErrorMasksHolder::SetDefaultErrorMasksValue(Cardinal Value)
{
    if (Value == FDefaultErrorMasksValue)
        return;
    // Field before item here too, so a pull set off by the item's report finds nothing left to
    // change. Unlike the current value, a new default leaves the downloaded state alone.
    FDefaultErrorMasksValue = Value;
    if (FErrorMasksParamItem)
        FErrorMasksParamItem->SetDefaultValueInStr(QString::number(Value));
    DoChanged();
}

Cardinal TDevErrorMasksHolder::SavedErrorMasksValue() const
{
    Cardinal mask = 0;
    if (FErrorMasksParamItem && MaskOfText(FErrorMasksParamItem->SavedValueInStr(), mask))
        return mask;
    return FSavedErrorMasksValue;
}

void TDevErrorMasksHolder::SetSavedErrorMasksValue(Cardinal Value)
{
    if (Value == FSavedErrorMasksValue)
        return;
    // Stored before the item is written, for the same reason as the other two values.
    FSavedErrorMasksValue = Value;
    if (FErrorMasksParamItem)
        FErrorMasksParamItem->SetSavedValueInStr(QString::number(Value));
    DoChanged();
}

bool TDevErrorMasksHolder::SetByteValue(Byte aByteIndex, Byte aByteValue)
{
    if (aByteIndex > kLastByteIndex)
        return false;
    // Reads the whole word, replaces one byte and writes the word back, so the other three bytes
    // stay as they are in the bound item. An index of 4 or more changes nothing and returns false.
    SetErrorMasksValue(WithByte(ErrorMasksValue(), aByteIndex, aByteValue));
    return true;
}

bool TDevErrorMasksHolder::GetByteValue(Byte aByteIndex, Byte& aByteValue)
{
    if (aByteIndex > kLastByteIndex)
        return false;
    // aByteValue is written only for a valid index; after a false result the caller must not rely
    // on it.
    aByteValue = ByteOf(ErrorMasksValue(), aByteIndex);
    return true;
}

bool TDevErrorMasksHolder::SetSavedByteValue(Byte aByteIndex, Byte aByteValue)
{
    if (aByteIndex > kLastByteIndex)
        return false;
    SetSavedErrorMasksValue(WithByte(SavedErrorMasksValue(), aByteIndex, aByteValue));
    return true;
}

bool TDevErrorMasksHolder::GetSavedByteValue(Byte aByteIndex, Byte& aByteValue)
{
    if (aByteIndex > kLastByteIndex)
        return false;
    aByteValue = ByteOf(SavedErrorMasksValue(), aByteIndex);
    return true;
}

void TDevErrorMasksHolder::DoSetValueToSaved()
{
    TUpdateScope<TDevErrorMasksHolder> update(this);
    // The value comes before UpdateStates, which compares it with the saved one. With 4 current
    // and 6 saved, the mask becomes 6 and the changed state ends as false.
    SetErrorMasksValue(SavedErrorMasksValue());
    UpdateStates();
}

void TDevErrorMasksHolder::DoSetValueToDefault()
{
    TUpdateScope<TDevErrorMasksHolder> update(this);
    SetErrorMasksValue(DefaultErrorMasksValue());
    UpdateStates();
}

void TDevErrorMasksHolder::DoSetValueOkSaved()
{
    TUpdateScope<TDevErrorMasksHolder> update(this);
    // The other direction: the current mask becomes the saved one. The descriptions lose their
    // modified marks too, since they keep them apart from the holder's changed state.
    SetSavedErrorMasksValue(ErrorMasksValue());
    FErrorMasksBitsObj->SetAllItemModifyState(false);
    UpdateStates();
}

void TDevErrorMasksHolder::UpdateStates()
{
    // The first call makes the holder valid, whatever the values are.
    if (!FValid) {
        FValid = true;
        DoChanged();
    }
    // Compared through the getters, so a bound item's texts decide. A report goes out only when
    // the result flips, not at each call.
    const bool changed = SavedErrorMasksValue() != ErrorMasksValue();
    if (changed != FChangedState) {
        FChangedState = changed;
        DoChanged();
    }
}

void TDevErrorMasksHolder::SetEnabled(bool Value)
{
    // While a mode is chosen the parameter decides, and a write from outside is dropped.
    // EvaluateEnabledUsedMode therefore calls the base class's SetEnabled, which passes by this
    // test.
    if (FEnabledUsedModeSettings && FEnabledUsedModeSettings->UsedMode() != tcpeUMode_Off)
        return;
    TBaseDevErrorMasksHolder::SetEnabled(Value);
}

// Per-byte states over the bit descriptions --------------------------------------------------------------

void TDevErrorMasksHolder::SetSelectedByteModifyState(Byte aByteIndex, bool aModified)
{
    // One update around the loop, as several descriptions can belong to the same byte.
    TUpdateScope<TErrorMasksBitsItems> update(FErrorMasksBitsObj.get());
    for (Integer i = 0; i < FErrorMasksBitsObj->Count(); ++i)
        if (FErrorMasksBitsObj->Items(i)->ByteIndex() == aByteIndex)
            FErrorMasksBitsObj->Items(i)->SetModified(aModified);
}

bool TDevErrorMasksHolder::IsSelectedByteModified(Byte aByteIndex)
{
    // One modified description is enough; a byte without descriptions counts as not modified.
    for (Integer i = 0; i < FErrorMasksBitsObj->Count(); ++i)
        if (FErrorMasksBitsObj->Items(i)->ByteIndex() == aByteIndex && FErrorMasksBitsObj->Items(i)->Modified())
            return true;
    return false;
}

bool TDevErrorMasksHolder::IsAnyByteModified()
{
    return FErrorMasksBitsObj->IsAnyItemModified();
}

void TDevErrorMasksHolder::SetSelectedByteDownloadedOk(Byte aByteIndex, bool aDownloadedOk)
{
    TUpdateScope<TDevErrorMasksHolder> update(this);
    // The state of the whole holder follows the call for a single byte; descriptions of other
    // bytes keep theirs.
    SetDownloadedOk(aDownloadedOk);
    // Opened second, so it closes first: the list ends its update before the holder does.
    TUpdateScope<TErrorMasksBitsItems> itemsUpdate(FErrorMasksBitsObj.get());
    for (Integer i = 0; i < FErrorMasksBitsObj->Count(); ++i)
        if (FErrorMasksBitsObj->Items(i)->ByteIndex() == aByteIndex)
            FErrorMasksBitsObj->Items(i)->SetDownloadedOk(aDownloadedOk);
}

bool TDevErrorMasksHolder::IsSelectedByteDownloadedOk(Byte aByteIndex)
{
    // One downloaded description of the byte is enough for true, and a byte without descriptions
    // gives false.
    for (Integer i = 0; i < FErrorMasksBitsObj->Count(); ++i)
        if (FErrorMasksBitsObj->Items(i)->ByteIndex() == aByteIndex && FErrorMasksBitsObj->Items(i)->DownloadedOk())
            return true;
    return false;
}

void TDevErrorMasksHolder::SetAllByteDownloadedOk()
{
    TUpdateScope<TDevErrorMasksHolder> update(this);
    SetDownloadedOk(true);
    FErrorMasksBitsObj->SetAllItemDownloadedOkState(true);
}

bool TDevErrorMasksHolder::IsAllByteDownlowdedOk()
{
    // An empty list counts as downloaded, which is settled here without asking the list.
    return FErrorMasksBitsObj->Count() == 0 || FErrorMasksBitsObj->IsAllItemDownloadedOk();
}

void TDevErrorMasksHolder::AssignTo(TPersistent* Dest)
{
    if (auto* dest = dynamic_cast<TDevErrorMasksHolder*>(Dest)) {
        // Read through the getters, so the copy receives what the source's bound item holds. The
        // destination's fields are written directly, without its setters' reports.
        dest->FErrorMasksValue = ErrorMasksValue();
        dest->FDefaultErrorMasksValue = DefaultErrorMasksValue();
        dest->FSavedErrorMasksValue = SavedErrorMasksValue();
        dest->FErrorMasksBitsObj->Assign(FErrorMasksBitsObj.get());
        if (FEnabledUsedModeSettings && dest->FEnabledUsedModeSettings)
            dest->FEnabledUsedModeSettings->Assign(FEnabledUsedModeSettings);
        if (TBaseParamItem* item = dest->FErrorMasksParamItem) {
            // The three texts belong in one update. A report after the first write would pull the
            // item's old default and saved texts back into the fields, and the next two lines
            // would then write those old values.
            TUpdateScope<TBaseParamItem> update(item);
            item->SetValueInStr(QString::number(dest->FErrorMasksValue));
            item->SetDefaultValueInStr(QString::number(dest->FDefaultErrorMasksValue));
            item->SetSavedValueInStr(QString::number(dest->FSavedErrorMasksValue));
        }
    }
    TBaseDevErrorMasksHolder::AssignTo(Dest);
}

// Binding to the parameter model ---------------------------------------------------------------------------

void TDevErrorMasksHolder::SetParameterHolder(TParameterHolderV3* Value)
{
    if (Value != FParameterHolder) {
        // The old model is left while its pointer is still held: first the list record and the
        // free notification, then the two items.
        if (FParameterHolder) {
            FParameterHolder->UnRegisterLink(FPHItemsLink);
            FParameterHolder->RemoveFreeNotification(this);
            BindMaskParamItem(nullptr);
            BindModeParamItem(nullptr);
        }
        FParameterHolder = Value;
        if (Value) {
            Value->RegisterLink(FPHItemsLink);
            // Asks the model to announce its destruction, which arrives in Notification and clears
            // the pointers.
            Value->FreeNotification(this);
        }
    }
    // Runs for an unchanged model too; SetParameterHolderUsedOn relies on that to repeat the
    // lookup.
    FindParamItems();
}

void TDevErrorMasksHolder::SetParameterHolderUsedOn(bool Value)
{
    if (Value == FUsedParameterHolder)
        return;
    FUsedParameterHolder = Value;
    // Switching on hands in the model already held, so only the lookup runs. Switching off
    // releases the model together with both items.
    SetParameterHolder(Value ? FParameterHolder : nullptr);
}

void TDevErrorMasksHolder::SetErrorMasksParamID(Integer Value)
{
    if (Value == FErrorMasksParamItemID)
        return;
    FErrorMasksParamItemID = Value;
    FindParamItems();
}

void TDevErrorMasksHolder::SetErrorMasksParamDigit(TParamDigitSType Value)
{
    if (Value == FErrorMasksParamItemDigit)
        return;
    FErrorMasksParamItemDigit = Value;
    FindParamItems();
}

void TDevErrorMasksHolder::FindParamItems()
{
    TParameterItemsPHV3* items = FParameterHolder ? FParameterHolder->Parameters() : nullptr;
    TBaseParamItem* mask = nullptr;
    // The mask item needs the use switch. The mode item below is looked up without it, but
    // EvaluateEnabledUsedMode tests the switch before acting.
    if (items && FUsedParameterHolder)
        mask = items->GetItemByParamNumberIDAndParamDigitSType(FErrorMasksParamItemID, FErrorMasksParamItemDigit);
    // Null is passed on as well, so an item no longer found is released.
    BindMaskParamItem(mask);
    TBaseParamItem* modeItem = nullptr;
    if (items && FEnabledUsedModeSettings)
        modeItem = items->GetItemByParamNumberIDAndParamDigitSType(FEnabledUsedModeSettings->ParameterNumberID(),
                                                                   FEnabledUsedModeSettings->ParameterDigit());
    BindModeParamItem(modeItem);
}

void TDevErrorMasksHolder::BindMaskParamItem(TBaseParamItem* aItem)
{
    // The lookup runs at each change of the list and often finds the same item; this keeps the
    // record from being registered twice and the values from being pulled needlessly.
    if (aItem == FErrorMasksParamItem)
        return;
    if (FErrorMasksParamItem)
        FErrorMasksParamItem->UnRegisterLink(FErrorMasksParamItemLink);
    FErrorMasksParamItem = aItem;
    // Releasing an item leaves the last pulled values in the fields, and the getters fall back on
    // them.
    if (aItem) {
        aItem->RegisterLink(FErrorMasksParamItemLink);
        PullFromParamItem();
    }
}

void TDevErrorMasksHolder::PullFromParamItem()
{
    TUpdateScope<TDevErrorMasksHolder> update(this);
    // A mask read (or never read) is told to the controls also when its number stays the same.
    if (const bool notRead = ErrorMasksNotRead(); notRead != FErrorMasksNotRead) {
        FErrorMasksNotRead = notRead;
        DoChanged();
    }
    // Not a circle: the getter reads the item and the setter compares with the field. With item
    // text "5" and 3 in the field, 5 is stored and reported. An unreadable text makes the getter
    // return the field itself, so nothing changes.
    SetErrorMasksValue(ErrorMasksValue());
    SetDefaultErrorMasksValue(DefaultErrorMasksValue());
    SetSavedErrorMasksValue(SavedErrorMasksValue());
}

void TDevErrorMasksHolder::BindModeParamItem(TBaseParamItem* aItem)
{
    if (aItem == FEnabledUsedModeSettingsParamItem)
        return;
    if (FEnabledUsedModeSettingsParamItem)
        FEnabledUsedModeSettingsParamItem->UnRegisterLink(FEnabledUsedModeSettingsParamItemLink);
    FEnabledUsedModeSettingsParamItem = aItem;
    // Without an item the enabled state stays as it was last set.
    if (aItem) {
        aItem->RegisterLink(FEnabledUsedModeSettingsParamItemLink);
        EvaluateEnabledUsedMode();
    }
}

void TDevErrorMasksHolder::SetEnabledUsedModeSettings(TCompPHSEnabledUsedMode* Value)
{
    if (Value == FEnabledUsedModeSettings)
        return;
    // The old settings lose the record before the pointer moves, so their later changes no longer
    // reach this holder. They are not freed here.
    if (FEnabledUsedModeSettings)
        FEnabledUsedModeSettings->UnRegisterLink(FEnabledUsedModeSettingsLink);
    FEnabledUsedModeSettings = Value;
    if (Value) {
        Value->RegisterLink(FEnabledUsedModeSettingsLink);
        EvaluateEnabledUsedMode();
    }
}

void TDevErrorMasksHolder::EvaluateEnabledUsedMode()
{
    TCompPHSEnabledUsedMode* settings = FEnabledUsedModeSettings;
    TBaseParamItem* p = FEnabledUsedModeSettingsParamItem;
    // With any of these absent there is nothing to decide by, and the enabled state is left alone.
    if (!settings || !FParameterHolder || !p || !FUsedParameterHolder)
        return;
    switch (settings->UsedMode()) {
    case tcpeUMode_Off: return;
    case tcpeUMode_UsedEnabledState:
        // Both the item's own state and the model's version rule must agree. The base class is
        // called because this class's SetEnabled refuses writes while a mode is chosen.
        TBaseDevErrorMasksHolder::SetEnabled(p->Enabled() && FParameterHolder->GetVersionEditable(p));
        return;
    case tcpeUMode_UsedUsedState:
        TBaseDevErrorMasksHolder::SetEnabled(p->Used() && FParameterHolder->GetVersionUseable(p));
        return;
    case tcpeUMode_UsedParamOnOffValueState: break;
    }
    if (p->ParameterType() == pvt_String) {
        const QString text = p->ValueInStr();
        const QString& on = settings->ParamOnValue();
        const QString& off = settings->ParamOffValue();
        // With on "A" and off "B", a value of "C" matches neither and leaves the state unchanged.
        // With on "A" alone, "C" disables; with off "B" alone, "C" enables. With both empty
        // nothing happens.
        if (!on.isEmpty() && !off.isEmpty()) {
            if (text == on)
                TBaseDevErrorMasksHolder::SetEnabled(true);
            else if (text == off)
                TBaseDevErrorMasksHolder::SetEnabled(false);
        } else if (!on.isEmpty()) {
            TBaseDevErrorMasksHolder::SetEnabled(text == on);
        } else if (!off.isEmpty()) {
            TBaseDevErrorMasksHolder::SetEnabled(text != off);
        }
        // A string parameter ends here and is never compared as a number, even when its text would
        // read as one.
        return;
    }
    double value = 0;
    p->ReadValueAsDouble(value);
    double on = 0, off = 0;
    // A text that does not read as a number counts as not given, as an empty text does for
    // strings.
    const bool onReads = NumberOfSwitchText(settings->ParamOnValue(), on);
    const bool offReads = NumberOfSwitchText(settings->ParamOffValue(), off);
    if (onReads && offReads) {
        // Exact comparison. With on 1 and off 0, a value of 2 leaves the state unchanged; with off
        // 0 alone it enables.
        if (value == on)
            TBaseDevErrorMasksHolder::SetEnabled(true);
        else if (value == off)
            TBaseDevErrorMasksHolder::SetEnabled(false);
    } else if (onReads) {
        TBaseDevErrorMasksHolder::SetEnabled(value == on);
    } else if (offReads) {
        TBaseDevErrorMasksHolder::SetEnabled(value != off);
    }
}

void TDevErrorMasksHolder::ForgetModel()
{
    // Clears pointers without touching the objects, which are on their way out. The mode settings
    // stay, as they do not belong to the model.
    FParameterHolder = nullptr;
    FErrorMasksParamItem = nullptr;
    FEnabledUsedModeSettingsParamItem = nullptr;
}

void TDevErrorMasksHolder::Notification(TComponent* AComponent, TOperation Operation)
{
    TBaseDevErrorMasksHolder::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    // Compared with the held pointer, since notifications for other components arrive here too.
    // The item records are taken off before ForgetModel drops the pointers needed for that.
    if (AComponent == FParameterHolder) {
        // The model's items go with it; the records leave their lists as they die.
        if (FErrorMasksParamItem)
            FErrorMasksParamItem->UnRegisterLink(FErrorMasksParamItemLink);
        if (FEnabledUsedModeSettingsParamItem)
            FEnabledUsedModeSettingsParamItem->UnRegisterLink(FEnabledUsedModeSettingsParamItemLink);
        ForgetModel();
    } else if (AComponent == FEnabledUsedModeSettings) {
        // The settings are going, so the pointer is dropped without unregistering the record.
        FEnabledUsedModeSettings = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------------------
TLx550ProDevErrorMasksHolder::TLx550ProDevErrorMasksHolder(TComponent* AOwner) : TDevErrorMasksHolder(AOwner)
{
    struct TBit
    {
        // The byte index counts as in ByteOf, so the rows with byte 1 belong to bits 8 to 15 of
        // the mask.
        Byte byte, bit;
        Integer errorClass;
        const char* caption;
        const char* hint;
    };
    // The captions are shown in the user's language (the hints are kept as they are).
    static const TBit bits[] = {
        {0, 0, 2, QT_TRANSLATE_NOOP("TDevErrorMasksHolder", "No echo"), ""},
        {0, 1, 2, QT_TRANSLATE_NOOP("TDevErrorMasksHolder", "EEPROM comm. error (HW error)"),
         "Communication problems on SPI bus. EEPROM chip test failure!"},
        {0, 2, 2, QT_TRANSLATE_NOOP("TDevErrorMasksHolder", "EEPROM checksum error, Logical error in any block"),
         "Logical (CRC16) error detected."},
        {0, 3, 2, QT_TRANSLATE_NOOP("TDevErrorMasksHolder", "VM Table: L values monotonicity error"), ""},
        {0, 4, 2, QT_TRANSLATE_NOOP("TDevErrorMasksHolder", "VM Table: R values monotonicity error"), ""},
        {0, 5, 2, QT_TRANSLATE_NOOP("TDevErrorMasksHolder", "VM Table: Item count <2"), ""},
        {0, 6, 2, QT_TRANSLATE_NOOP("TDevErrorMasksHolder", "VM Table: Table overloaded"), ""},
        {0, 7, 1, QT_TRANSLATE_NOOP("TDevErrorMasksHolder", "EEPROM was unitialized Factory defaulted"),
         "EEPROM signature was corrupted. Factory default loaded on all blocks."},
        {1, 0, 1, QT_TRANSLATE_NOOP("TDevErrorMasksHolder", "Long fall, Long finish"), ""},
        {1, 1, 1, QT_TRANSLATE_NOOP("TDevErrorMasksHolder", "Echo in near blocking range"), ""},
        {1, 2, 1, QT_TRANSLATE_NOOP("TDevErrorMasksHolder", "Echo in far blocking range"), ""},
        {1, 3, 1, QT_TRANSLATE_NOOP("TDevErrorMasksHolder", "Temperature sensor error"),
         "Primary temperature sensor measuring failure. Secondary (not calibrated) temperature sensor is active"},
        {1, 4, 1, QT_TRANSLATE_NOOP("TDevErrorMasksHolder", "Calculation overflow or display formating error"), ""},
        {1, 5, 1, QT_TRANSLATE_NOOP("TDevErrorMasksHolder", "Relay state update error"),
         "Internal comm. error, Internal relay update (state change check back failure)"},
        {1, 6, 1, QT_TRANSLATE_NOOP("TDevErrorMasksHolder", "Internal integrity error"), "Parameter, power, other"},
        {1, 7, 2, QT_TRANSLATE_NOOP("TDevErrorMasksHolder", "Sensor power faliure"),
         "Sensor puffer voltage charge timed out. Supply voltage may be too low or other HW failure (ex.: no sensor "
         "attached)"},
    };
    TErrorMasksBitsItems* items = ErrorMasksBits();
    // Sixteen descriptions, eight for each of bytes 0 and 1, matching the table. The upper two
    // bytes of the mask have none.
    items->SetMaxItemCount(16);
    // A list that already has descriptions is left as it is. The lock object below does not exist
    // yet at this point, so this way out does not lock the list.
    if (items->Count() != 0)
        return;
    // Locking has to wait until the rows are in, as AddNewItem adds under that lock. Being
    // declared before the update scope, this object is destroyed after it, so the list is locked
    // once its update has ended, also when an exception leaves the loop.
    struct TLockAtEnd
    {
        TErrorMasksBitsItems* Items;
        ~TLockAtEnd() { Items->LockAddingNewItem(); }
    } lock{items};
    TUpdateScope<TErrorMasksBitsItems> update(items);
    // Each row starts as used and enabled. QT_TRANSLATE_NOOP only marks a caption for translation,
    // so the untranslated text is stored here.
    for (const TBit& b : bits)
        items->AddNewItem(b.byte, b.bit, true, true, QString::fromUtf8(b.caption), QString::fromUtf8(b.hint),
                          b.errorClass);
}
