/*
 * Keeps one control and one parameter item in step in both directions. Change events from the
 * holder, the item and the settings arrive through link records and end in RefreshFromParamItem(),
 * which pushes the item's state into the control through the hooks. An edit comes back through
 * WriteToParamItem(), which reads the text by the item's kind and stores it. FEventLocked ties the
 * two together: while a refresh sets the control, a write-back is dropped. The links are made in
 * AfterConstruction(), so nothing can be bound before it has run, and BeforeDestruction() empties
 * the hooks before it unbinds.
 */
#include "controls/ParamItemBinding.h"

#include "controls/MyParamItemHintWindow.h"
#include "platform/SysUtils.h"
#include "platform/TypedNumbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"

#include <QWidget>

using namespace ParameterHolderV3;

TParamItemBinding::TParamItemBinding(TControlBase* AControl) : TMyComponent(AControl), FControl(AControl)
{
    SetSubComponent(true);
}

void TParamItemBinding::AfterConstruction()
{
    TMyComponent::AfterConstruction();
    FHolderLink = Create<TParameterItemsPHV3EventLink>(this);
    FHolderLink->OnUserSecurityLevelChanged = [this](TObject*) { RefreshFromParamItem(); };
    FHolderLink->OnVersionCInfoChanged = [this](TObject*) { RefreshFromParamItem(); };
    FHolderLink->OnBeforeDestroy = [this](TObject*) { FParameterItem = nullptr; };
    FItemLink = Create<TParamItemEventLink>(this);
    FItemLink->OnChanged = [this](TObject*) { RefreshFromParamItem(); };
    // An item that goes leaves the control unbound.
    FItemLink->OnBeforeDestroy = [this](TObject* Sender) {
        // Only the item still bound clears the binding; a report from another item changes
        // nothing.
        if (Sender == FParameterItem) {
            FParameterItem = nullptr;
            if (FHintWindow)
                FHintWindow->SetParameterItem(nullptr);
        }
    };
    FSettingsLink = Create<TCompPHSettingsEventLink>(this);
    FSettingsLink->OnChanged = [this](TObject*) { CPHSettingsChanged(); };
    FSettingsLink->OnBeforeDestroy = [this](TObject* Sender) {
        if (FUseExternalCPHSettings && Sender == FCPHSettings)
            FCPHSettings = nullptr;
    };
    // The own settings report through their own OnChanged, while FSettingsLink is registered only
    // with settings of another control. Both ways lead to CPHSettingsChanged().
    FCPHSettings = Create<TCompPHSettings>(this);
    FCPHSettings->OnChanged = [this](TObject*) { CPHSettingsChanged(); };
    FHintWindow = Create<TMyParamItemHintWindow>(FControl);
    // The control may free the window (it owns it) before it frees this binding.
    FHintWindow->FreeNotification(this);
}

TParamItemBinding::~TParamItemBinding()
{
    FreeAndNil(FHolderLink);
    FreeAndNil(FItemLink);
    FreeAndNil(FSettingsLink);
}

void TParamItemBinding::BeforeDestruction()
{
    // The control may be partly gone already: nothing calls back into it from here on.
    OnSetReadOnly = nullptr;
    OnSetFont = nullptr;
    OnShowValue = nullptr;
    OnShowNoItem = nullptr;
    OnShowNotRead = nullptr;
    HasFocus = nullptr;
    OnRefreshed = nullptr;
    // With this off and OnRefreshed empty, the end of a refresh neither shows a hint nor sends
    // message 3011 to the owner's window.
    ReportsValidity = false;
    // Unbinding a bound item runs one more refresh, which is why the hooks must be empty by now.
    SetParameterHolder(nullptr);
    if (FUseExternalCPHSettings)
        SetCPHSettings(nullptr);
    if (FHintWindow) {
        FHintWindow->SetParameterItem(nullptr);
        FreeAndNil(FHintWindow);
    }
    TMyComponent::BeforeDestruction();
}

// Holder and item --------------------------------------------------------------------------------------------

TBaseParamItem* TParamItemBinding::LookUpItem() const
{
    // Null here means unbound: both callers hand the result straight to SetParameterItem(), which
    // then drops the current item.
    if (!FParameterHolder || !FParameterHolder->Parameters() || !FCPHSettings)
        return nullptr;
    return FParameterHolder->Parameters()->GetItemByParamNumberIDAndParamDigitSType(FCPHSettings->ParameterNumberID(),
                                                                                    FCPHSettings->ParameterDigit());
}

void TParamItemBinding::UpdateParameterItem()
{
    // Without a holder the current item stays, so an item given directly through
    // SetParameterItem() is not lost by a look-up that has nowhere to search.
    if (FParameterHolder)
        SetParameterItem(LookUpItem());
}

void TParamItemBinding::SetParameterHolder(TParameterHolderV3* Holder)
{
    if (Holder == FParameterHolder)
        return;
    if (FParameterHolder) {
        FParameterHolder->UnRegisterLink(FHolderLink);
        FParameterHolder->RemoveFreeNotification(this);
    }
    // This runs while FParameterHolder is still the old holder. The refresh it starts returns
    // early without a holder, so with the assignment first, a change to null would never reach
    // OnShowNoItem and the control would go on showing the old value.
    SetParameterItem(nullptr);
    FParameterHolder = Holder;
    if (Holder) {
        Holder->FreeNotification(this);
        SetParameterItem(LookUpItem());
        Holder->RegisterLink(FHolderLink);
    }
}

void TParamItemBinding::SetParameterItem(TBaseParamItem* Item)
{
    // Binding the same item again does nothing, so a repeated look-up causes no refresh. Callers
    // that need one in any case must ask for it themselves.
    if (Item == FParameterItem)
        return;
    // The one FItemLink serves one item at a time, so it leaves the old item before the new one
    // gets it.
    if (FParameterItem)
        FParameterItem->UnRegisterLink(FItemLink);
    FParameterItem = Item;
    if (Item)
        Item->RegisterLink(FItemLink);
    if (FHintWindow)
        FHintWindow->SetParameterItem(Item);
    // While the form is being read the refresh is left to ControlLoaded(), which follows
    // InitAtLoad.
    if (!ControlLoading())
        RefreshFromParamItem();
}

void TParamItemBinding::Notification(TComponent* AComponent, TOperation Operation)
{
    TMyComponent::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == FParameterHolder) {
        // The holder is going: its items with it; the records leave its lists as they die.
        if (FParameterItem)
            FParameterItem->UnRegisterLink(FItemLink);
        // The pointers are cleared directly and not through the setters, so no refresh runs
        // against a holder that is being destroyed; the control keeps what it last showed.
        FParameterItem = nullptr;
        FParameterHolder = nullptr;
        if (FHintWindow)
            FHintWindow->SetParameterItem(nullptr);
    } else if (FUseExternalCPHSettings && AComponent == FCPHSettings) {
        FCPHSettings = nullptr;
    } else if (AComponent == FHintWindow) {
        // Every use of the window tests this pointer first. Clearing it also keeps
        // BeforeDestruction() from freeing the window a second time.
        FHintWindow = nullptr;
    }
}

// Settings -------------------------------------------------------------------------------------------------

void TParamItemBinding::SetCPHSettings(TCompPHSettings* Settings)
{
    // In external mode the pointer itself is exchanged, and the link and the free notification
    // move with it from the old settings to the new ones.
    if (FUseExternalCPHSettings) {
        if (Settings != FCPHSettings) {
            if (FCPHSettings) {
                FCPHSettings->UnRegisterLink(FSettingsLink);
                FCPHSettings->RemoveFreeNotification(this);
            }
            FCPHSettings = Settings;
            if (Settings) {
                Settings->FreeNotification(this);
                Settings->RegisterLink(FSettingsLink);
            }
        }
    } else if (Settings && FCPHSettings && Settings != FCPHSettings) {
        // In own mode the object stays and only takes over the contents, so its OnChanged handler
        // remains in place. Null is ignored here.
        FCPHSettings->Assign(Settings);
    }
    if (QWidget* widget = FControl ? FControl->Widget() : nullptr)
        widget->update();
}

void TParamItemBinding::SetUseExternalCPHSettings(bool Value)
{
    if (Value == FUseExternalCPHSettings)
        return;
    if (Value) {
        // From here until SetCPHSettings() hands over the other control's settings there are none,
        // and LookUpItem() finds nothing. The mode has to be switched first, because
        // SetCPHSettings() takes over a pointer only in external mode.
        FreeAndNil(FCPHSettings);
    } else if (FCPHSettings) {
        FCPHSettings->UnRegisterLink(FSettingsLink);
        FCPHSettings->RemoveFreeNotification(this);
        FCPHSettings = nullptr;
    }
    FUseExternalCPHSettings = Value;
}

void TParamItemBinding::CPHSettingsChanged()
{
    UpdateParameterItem();
    // The look-up refreshes only when it finds another item. A changed font or check option with
    // the same number and digit needs this call to become visible.
    RefreshFromParamItem();
    if (FHintWindow && FCPHSettings) {
        TNotValidHintSettings* hint = FCPHSettings->NotValidHintSettings();
        FHintWindow->ApplySettingsFromHintSettings(hint);
        FHintWindow->SetShowUnitStr(hint->ShowUnitStrEnabled());
        FHintWindow->SetUnitStrInParamItemUnit(hint->ShowUnitInParamItemUnit());
    }
    if (QWidget* widget = FControl ? FControl->Widget() : nullptr)
        widget->update();
}

// Refresh and write-back ------------------------------------------------------------------------------------

bool TParamItemBinding::ControlHasFocus() const
{
    if (HasFocus)
        return HasFocus();
    QWidget* widget = FControl ? FControl->Widget() : nullptr;
    return widget && widget->hasFocus();
}

bool TParamItemBinding::ControlLoading() const
{
    return FControl && FControl->HasState(csLoading);
}

// Needs a holder, which it uses without a test; RefreshFromParamItem() returns before this call
// when there is none.
void TParamItemBinding::ApplyVisibility(TBaseParamItem* aItem)
{
    QWidget* widget = FControl ? FControl->Widget() : nullptr;
    if (!widget || !FCPHSettings)
        return;
    const bool checkVersion = FCPHSettings->CheckVersionCInfo();
    // The version can only take away: an item that is used but not useable in the present version
    // counts as not used, and the same goes for enabled.
    const bool used = aItem->Used() && (!checkVersion || FParameterHolder->GetVersionUseable(aItem));
    const bool enabled = aItem->Enabled() && (!checkVersion || FParameterHolder->GetVersionEditable(aItem));
    // The security level comes before the item's own state. An item that may be read but not
    // written at this level is shown as its used state says, yet disabled even when Enabled() is
    // true. Where neither the level nor a check option decides, the widget keeps its present
    // state.
    if (FCPHSettings->CheckUserSecurityLevel() && FParameterHolder->CheckOnUserSecurityLevel()) {
        const Word level = FParameterHolder->ActualUserSecurityLevel();
        if (!aItem->IsReadableMe(level))
            widget->setVisible(false);
        else if (FCPHSettings->CheckUsedState())
            widget->setVisible(used);
        if (!aItem->IsWriteableMe(level))
            widget->setEnabled(false);
        else if (FCPHSettings->CheckEnabledState())
            widget->setEnabled(enabled);
        return;
    }
    if (FCPHSettings->CheckUsedState())
        widget->setVisible(used);
    if (FCPHSettings->CheckEnabledState())
        widget->setEnabled(enabled);
}

void TParamItemBinding::RefreshFromParamItem()
{
    if (!FParameterHolder)
        return;
    TBaseParamItem* item = FParameterItem;
    if (!item) {
        if (OnShowNoItem)
            OnShowNoItem();
        return;
    }
    // Setting the control can raise its change events. WriteToParamItem() returns while this is
    // set, so the shown value is not written back as if the user had typed it.
    FEventLocked = true;
    // Runs on the normal path and on the exception path. A lock left set after a failing hook
    // would make WriteToParamItem() drop every later edit.
    auto finish = [&] {
        FEventLocked = false;
        // The item may have gone while the control was set.
        if (!FParameterItem)
            return;
        if (ReportsValidity) {
            if (ControlHasFocus())
                ShowValueNotValidHint();
            SetValueWrong(!FParameterItem->ValueValid());
        } else if (OnRefreshed) {
            OnRefreshed();
        }
    };
    try {
        if (OnSetReadOnly)
            OnSetReadOnly(item->ReadOnly());
        if (FCPHSettings && OnSetFont) {
            TCompPHSettingsStyleSettings* styles = FCPHSettings->StyleSettings();
            OnSetFont(item->ValueValid() ? styles->Valid()->Font() : styles->NotValid()->Font());
        }
        ApplyVisibility(item);
        if (OnShowValue)
            OnShowValue(item);
        // A value never read has no number or choice to show: the one the item holds is none the device gave.
        if (item->ValueNotRead() && OnShowNotRead)
            OnShowNotRead();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

bool TParamItemBinding::WritesImmediately() const
{
    // Missing settings count as writing at once.
    return !FCPHSettings || FCPHSettings->ImmediatelyRefreshFromEdit();
}

void TParamItemBinding::SetNotValidFont()
{
    if (FCPHSettings && OnSetFont)
        OnSetFont(FCPHSettings->StyleSettings()->NotValid()->Font());
}

void TParamItemBinding::WriteToParamItem(const QString& aValueText)
{
    TBaseParamItem* item = FParameterItem;
    if (!FParameterHolder || !item || FEventLocked || item->ReadOnly())
        return;
    // The level is tested at the write itself, so the write does not depend on the last refresh
    // having disabled the widget.
    if (FCPHSettings && FCPHSettings->CheckUserSecurityLevel() && FParameterHolder->CheckOnUserSecurityLevel()
        && !item->IsWriteableMe(FParameterHolder->ActualUserSecurityLevel()))
        return;
    // The wrong state is taken back before the new text is judged. A refused text therefore sends
    // two messages, first 0 and then 1.
    SetValueWrong(false);
    // Typed by the item: a number for the numeric kinds (a whole one for integers and bytes), read as the control
    // reads its text, else the text. A text that reads as no number, as two, or as one the item's type cannot
    // hold writes nothing.
    const bool numeric = item->ParameterType() != pvt_String;
    Extended number = 0;
    // The comparison with tne_None applies to whichever reader ran. With the default reader, "300"
    // typed for a byte item lies beyond 255, so read is false and number must not be used.
    const bool read = numeric
                      && (OnReadNumber ? OnReadNumber(aValueText, number)
                                       : ReadTypedNumber(aValueText, number, TypedNumberRulesOf(item)))
                             == tne_None;
    if (item->DisabledWrongValueAssigment()) {
        // Testing read first keeps the item from being asked about a number that was never read.
        const bool possible = numeric ? read && item->NewValueIsPossibleAssignIn(static_cast<double>(number))
                                      : item->NewValueIsPossibleAssignIn(aValueText);
        if (!possible) {
            SetValueWrong(true);
            SetNotValidFont();
            if (ControlHasFocus())
                ShowValueNotAssignedHint();
            return;
        }
        HideValueNotAssignedHint();
    }
    // Reached with an unread number only when DisabledWrongValueAssigment() is off: the text is
    // then dropped without a hint or the not-valid font.
    if (numeric && !read)
        return;
    item->TakeValueAsGiven([&] {
        switch (item->ParameterType()) {
        // The unchecked casts rely on ParameterType() matching the item's class. A new kind needs
        // its own case here and in TypedNumberRulesOf().
        case pvt_Float: static_cast<TFloatParamItem*>(item)->SetValue(double(number)); break;
        case pvt_Integer:
        case pvt_Byte: item->WriteValueAsDouble(double(number)); break;
        case pvt_String: static_cast<TStringParamItem*>(item)->SetValue(aValueText); break;
        }
    });
}

TTypedNumberRules TypedNumberRulesOf(const TBaseParamItem* aItem)
{
    TTypedNumberRules rules;
    // No item counts as a float. A string item also gets the float rules, but WriteToParamItem()
    // reads no number for it.
    switch (aItem ? aItem->ParameterType() : pvt_Float) {
    case pvt_Integer:
        rules.WholeNumber = true;
        rules.HoldingInteger();
        break;
    case pvt_Byte:
        rules.WholeNumber = true;
        rules.HoldingByte();
        break;
    default: rules.HoldingSingle(); break;
    }
    return rules;
}

void TParamItemBinding::SetValueWrong(bool Value)
{
    FValueWrong = Value;
    // The message goes to the window of the control's Owner, not to its Qt parent. If the Owner is
    // no TControlBase or has no widget, the state is only stored. It is sent on each call, also
    // when the state has not changed.
    auto* owner = dynamic_cast<TControlBase*>(FControl ? FControl->Owner() : nullptr);
    if (QWidget* window = owner ? owner->Widget() : nullptr)
        SendMessage(window, WM_PARAM_VALUE_VALIDITY, Value ? 1 : 0, 0);
}

// Hints -----------------------------------------------------------------------------------------------------

bool TParamItemBinding::HintsAllowed() const
{
    QWidget* widget = FControl ? FControl->Widget() : nullptr;
    // True also guarantees that FHintWindow and FCPHSettings are set; the four show and hide
    // methods rely on this and call the window without a test of their own. A control working with
    // another control's settings gets no hints.
    return widget && widget->isVisible() && !FUseExternalCPHSettings && FCPHSettings && FHintWindow
           && FCPHSettings->NotValidHintSettings()->ShowNotValidHint();
}

void TParamItemBinding::ShowValueNotValidHint()
{
    if (HintsAllowed() && !ControlLoading() && FParameterItem && !FParameterItem->ValueValid())
        FHintWindow->ShowOwnerParamHint();
}

void TParamItemBinding::HideValueNotValidHint()
{
    if (HintsAllowed() && FParameterItem && !FParameterItem->ValueValid())
        FHintWindow->ReleaseOwnerParamHint();
}

void TParamItemBinding::ShowValueNotAssignedHint()
{
    if (HintsAllowed() && !ControlLoading())
        FHintWindow->ShowNotValidValueNotAssignedHint();
}

void TParamItemBinding::HideValueNotAssignedHint()
{
    if (HintsAllowed())
        FHintWindow->ReleaseNotValidHint();
}

void TParamItemBinding::FocusEntered()
{
    ShowValueNotValidHint();
}

void TParamItemBinding::FocusLeft()
{
    HideValueNotValidHint();
    HideValueNotAssignedHint();
}

void TParamItemBinding::MouseEntered()
{
    if (!ControlHasFocus())
        ShowValueNotValidHint();
}

void TParamItemBinding::MouseLeft()
{
    // While the control has the focus, the hint belongs to the focus: moving the mouse away must
    // not remove what FocusEntered() has shown.
    if (!ControlHasFocus())
        HideValueNotValidHint();
}

void TParamItemBinding::ControlLoaded()
{
    UpdateParameterItem();
    // Asked for separately, because the look-up does not refresh when the item stays the same or
    // the control still counts as loading.
    if (FCPHSettings && FCPHSettings->InitAtLoad())
        RefreshFromParamItem();
}

void ApplyBindingFont(QWidget* aWidget, const TFont& aFont)
{
    if (!aWidget)
        return;
    aWidget->setFont(aFont.ToQFont());
    QPalette palette = aWidget->palette();
    const QColor color = ColorToQColor(aFont.Color());
    // The font's colour is the one of a control the user may edit: a disabled control keeps the greyed text of
    // every other disabled field, so that it does not look editable.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        // Qt widgets take their text colour from different roles: entry fields from Text, labels
        // from WindowText, buttons from ButtonText. Setting all three lets one function serve each
        // kind of control.
        palette.setColor(group, QPalette::Text, color);
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::ButtonText, color);
    }
    aWidget->setPalette(palette);
}
