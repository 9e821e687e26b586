/*
 * Ties a check box to one bit of an error-mask holder and keeps the two in step. The settings name
 * the bit; a change in them looks it up in the holder, links to it and redraws the box through
 * RefreshFromBit, which also answers notifications from the holder and the bit. Click carries the
 * user's choice the other way. FEventLocked is shared by both directions, so neither starts the
 * other. AfterConstruction must have run before a holder is bound, because the links and settings
 * are used unchecked.
 */
#include "controls/MyErrorMasksCheckBox.h"

#include <utility>

TCompErrorMasksSettingsBase::TCompErrorMasksSettingsBase(TComponent* AOwner) : TCompSettingsPBase(AOwner)
{
    SetName(QStringLiteral("CompErrorMasksSettings"));
    SetSubComponent(true);
}

TCompErrorMasksSettingsBase::~TCompErrorMasksSettingsBase()
{
    DoBeforeDestroy();
}

void TCompErrorMasksSettingsBase::BeforeDestruction()
{
    DoBeforeDestroy();
    TCompSettingsPBase::BeforeDestruction();
}

void TCompErrorMasksSettingsBase::SetByteIndexID(Integer Value)
{
    if (Value == ByteIndexID() || Value < 0 || Value > 3)
        return;
    // The bit within the byte is kept: from BitID 13 (byte 1, bit 5) a Value of 2 gives 2 * 8 + 5
    // = 21. With no bit chosen, bit 0 is taken.
    SetBitID(Value * 8 + (FSelBitID < 0 ? 0 : FSelBitID % 8));
}

void TCompErrorMasksSettingsBase::SetBitIndexIDAtByte(Integer Value)
{
    if (Value == BitIndexIDAtByte() || Value < 0 || Value > 7)
        return;
    // Here the byte is kept: from BitID 13 a Value of 2 gives 1 * 8 + 2 = 10. With no bit chosen,
    // byte 0 is taken.
    SetBitID((FSelBitID < 0 ? 0 : FSelBitID / 8) * 8 + Value);
}

void TCompErrorMasksSettingsBase::DoChanged()
{
    FEventLinks.Notify(&TBaseEventLink::OnChanged, this);
    TCompSettingsPBase::DoChanged();
}

void TCompErrorMasksSettingsBase::DoBeforeDestroy()
{
    // Reached from BeforeDestruction and again from the destructor; the flag makes sure the links
    // are told once.
    if (FDestroyProgressing)
        return;
    FDestroyProgressing = true;
    FEventLinks.Notify(&TBaseEventLink::OnBeforeDestroy, this);
}

void TCompErrorMasksSettingsBase::AssignTo(TPersistent* Dest)
{
    auto* dest = dynamic_cast<TCompErrorMasksSettingsBase*>(Dest);
    if (!dest) {
        TCompSettingsPBase::AssignTo(Dest);
        return;
    }
    // The fields are written directly, not through Store, so the destination reports one change at
    // the end instead of one for each differing field.
    dest->FSelBitID = FSelBitID;
    dest->FSInitAtLoad = FSInitAtLoad;
    dest->FCheckUsedState = FCheckUsedState;
    dest->FCheckEnabledState = FCheckEnabledState;
    dest->FSavedValueModeOn = FSavedValueModeOn;
    dest->FUseCaptionValueFromItemsCaptionName = FUseCaptionValueFromItemsCaptionName;
    dest->FUseHintValueFromItemsHitInfo = FUseHintValueFromItemsHitInfo;
    dest->DoChanged();
}

// ---------------------------------------------------------------------------------------------------------
TMyErrorMasksCheckBoxCustom::TMyErrorMasksCheckBoxCustom(TComponent* AOwner, QWidget* Parent)
    : TMyBaseCheckBox(AOwner, Parent)
{
}

void TMyErrorMasksCheckBoxCustom::AfterConstruction()
{
    TMyBaseCheckBox::AfterConstruction();
    // Both links are freed in the destructor, after BeforeDestruction has unregistered them.
    FEMHLink = Create<TBaseDevErrorMasksEventLink>(nullptr);
    FEMHLink->OnChanged = [this](TObject*) { RefreshFromBit(); };
    FCEMHSettings = Create<TCompErrorMasksSettingsWOnlyBitsItem>(this);
    FCEMHSettings->OnChanged = [this](TObject*) { SettingsChanged(); };
    FEMBitsItemLink = Create<TErrorMasksBitsItemEventLink>(nullptr);
    FEMBitsItemLink->OnChanged = [this](TObject*) { RefreshFromBit(); };
    FEMBitsItemLink->OnBeforeDestroy = [this](TObject* Sender) {
        // A late message from a bit that is no longer bound must not clear the current one.
        if (Sender == FErrorMasksBitsItem)
            FErrorMasksBitsItem = nullptr;
    };
}

void TMyErrorMasksCheckBoxCustom::BeforeDestruction()
{
    // Unbinds while the links and settings still exist, since the setter uses them.
    SetDevErrorMasksHolder(nullptr);
    TMyBaseCheckBox::BeforeDestruction();
}

TMyErrorMasksCheckBoxCustom::~TMyErrorMasksCheckBoxCustom()
{
    FreeAndNil(FEMHLink);
    FreeAndNil(FEMBitsItemLink);
}

void TMyErrorMasksCheckBoxCustom::SetDevErrorMasksHolder(TDevErrorMasksHolder* Value)
{
    if (Value == FErrorMasksHolder)
        return;
    if (FErrorMasksHolder) {
        FErrorMasksHolder->RemoveFreeNotification(this);
        FErrorMasksHolder->UnRegisterLink(FEMHLink);
        SetErrorMasksBitsItem(nullptr);
    }
    FErrorMasksHolder = Value;
    if (Value) {
        Value->FreeNotification(this);
        SetErrorMasksBitsItem(Value->ErrorMasksBits()->FoundItemByByteBitID(FCEMHSettings->BitID()));
        Value->RegisterLink(FEMHLink);
    }
}

void TMyErrorMasksCheckBoxCustom::SetErrorMasksBitsItem(TErrorMasksBitsItem* Value)
{
    if (Value == FErrorMasksBitsItem)
        return;
    if (FErrorMasksBitsItem)
        FErrorMasksBitsItem->UnRegisterLink(FEMBitsItemLink);
    FErrorMasksBitsItem = Value;
    if (Value)
        Value->RegisterLink(FEMBitsItemLink);
    // During loading the bit is only linked; Loaded refreshes afterwards if InitAtLoad asks for
    // it.
    if (!HasState(csLoading))
        RefreshFromBit();
}

void TMyErrorMasksCheckBoxCustom::UpdateErrorMasksBitsItem()
{
    if (FErrorMasksHolder)
        SetErrorMasksBitsItem(FErrorMasksHolder->ErrorMasksBits()->FoundItemByByteBitID(FCEMHSettings->BitID()));
}

void TMyErrorMasksCheckBoxCustom::SetCEMHSettings(TCompErrorMasksSettingsWOnlyBitsItem* Value)
{
    if (Value && Value != FCEMHSettings)
        FCEMHSettings->Assign(Value);
    update();
}

void TMyErrorMasksCheckBoxCustom::SettingsChanged()
{
    UpdateErrorMasksBitsItem();
    // When the bit stays the same, the call above returns without a refresh, yet a switch such as
    // SavedValueModeOn may have changed what must be shown.
    RefreshFromBit();
    update();
}

void TMyErrorMasksCheckBoxCustom::RefreshFromBit()
{
    // The lock drops notifications caused by Click's own write. Without a holder the box keeps its
    // present look.
    if (!FErrorMasksHolder || FEventLocked)
        return;
    if (!FErrorMasksBitsItem) {
        setEnabled(false);
        return;
    }
    FEventLocked = true;
    // Releases the lock on each way out, including the early return for an unread mask.
    struct TUnlock
    {
        bool& Locked;
        ~TUnlock() { Locked = false; }
    } unlock{FEventLocked};
    TErrorMasksBitsItem* bit = FErrorMasksBitsItem;
    if (FCEMHSettings->CheckUsedState())
        setVisible(bit->UsedOn());
    if (FCEMHSettings->CheckEnabledState())
        setEnabled(bit->Enabled());
    QFont f = font();
    f.setBold(bit->Modified());
    setFont(f);
    // A mask never read shows neither state and takes no tick: its bits are the model's defaults, and a tick
    // would send a mask built from them as if it were the device's.
    if (FErrorMasksHolder->ErrorMasksNotRead()) {
        SetState(cbGrayed);
        // Once set, the mark survives repeated refreshes: the second one may find the box already
        // disabled, but must still remember that it was disabled here.
        FDisabledAsNotRead = FDisabledAsNotRead || isEnabled();
        setEnabled(false);
        return;
    }
    // The mark is cleared in either case. With CheckEnabledState on, the bit has already decided
    // the enabled state above, so it is not overridden.
    if (std::exchange(FDisabledAsNotRead, false) && !FCEMHSettings->CheckEnabledState())
        setEnabled(true);
    const bool value = FCEMHSettings->SavedValueModeOn() ? bit->SavedValue() : bit->Value();
    SetState(value ? cbChecked : cbUnchecked);
}

void TMyErrorMasksCheckBoxCustom::Toggle()
{
    // Without a bit BitIsReadOnly is false, so an unbound box toggles like a plain one.
    // RefreshFromBit uses SetState and can therefore still show a read-only bit.
    if (!BitIsReadOnly())
        TMyBaseCheckBox::Toggle();
}

void TMyErrorMasksCheckBoxCustom::SetChecked(bool Value)
{
    if (!BitIsReadOnly())
        TMyBaseCheckBox::SetChecked(Value);
}

void TMyErrorMasksCheckBoxCustom::Click()
{
    // When one of these conditions fails, nothing is written, but the inherited Click below still
    // runs.
    if (FErrorMasksHolder && FErrorMasksBitsItem && !FEventLocked && !FErrorMasksBitsItem->ReadOnly()
        && !FCEMHSettings->SavedValueModeOn() && !FErrorMasksHolder->ErrorMasksNotRead()) {
        FEventLocked = true;
        struct TUnlock
        {
            bool& Locked;
            ~TUnlock() { Locked = false; }
        } unlock{FEventLocked};
        switch (State()) {
        case cbUnchecked: FErrorMasksBitsItem->SetValue(false); break;
        case cbChecked: FErrorMasksBitsItem->SetValue(true); break;
        // A bit has no third value, so grey is written as false, and the box follows to unchecked
        // unless grey is allowed.
        case cbGrayed:
            FErrorMasksBitsItem->SetValue(false);
            if (!AllowGrayed())
                SetState(cbUnchecked);
            break;
        }
    }
    // The lock is already released here, so a bit changed during the inherited Click can refresh
    // the box again.
    TMyBaseCheckBox::Click();
}

void TMyErrorMasksCheckBoxCustom::Loaded()
{
    TMyBaseCheckBox::Loaded();
    UpdateErrorMasksBitsItem();
    if (FCEMHSettings->InitAtLoad())
        RefreshFromBit();
}

void TMyErrorMasksCheckBoxCustom::Notification(TComponent* AComponent, TOperation Operation)
{
    TMyBaseCheckBox::Notification(AComponent, Operation);
    // The fields are cleared directly because SetDevErrorMasksHolder(nullptr) would call back into
    // the holder being removed.
    if (Operation == opRemove && AComponent == FErrorMasksHolder) {
        // The holder's descriptions go with it; the records leave their lists as they die.
        if (FErrorMasksBitsItem)
            FErrorMasksBitsItem->UnRegisterLink(FEMBitsItemLink);
        FErrorMasksHolder = nullptr;
        FErrorMasksBitsItem = nullptr;
    }
}
