/*
 * Ties the table mode of a list frame to one device parameter, with a mode combo and a notice
 * above the list. A change of the parameter arrives on two paths: FItemLink refreshes the combo,
 * and the bound check box judges the value and switches the table mode and the notice. A choice in
 * the combo goes the other way and is only written into the parameter; the mode itself then
 * follows through the check box. FRefreshing keeps the two directions apart. The derived frame
 * adds a button panel, where some buttons also depend on the table mode.
 */
#include "service/ui/VMT_OnOff_frameU_V2.h"

#include "controls/CompPHSettings.h"
#include "controls/MyBaseComboBox.h"
#include "controls/MyPHCheckBox.h"
#include "foundation/BaseEventLink.h"
#include "parameters/ParameterHolderV3.h"
#include "service/ui/TableModeCheckBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TVMTOnOff_Frame_V2::TVMTOnOff_Frame_V2(TComponent* AOwner, QWidget* Parent) : TVMTList_Frame(AOwner, Parent)
{
    setObjectName(QStringLiteral("VMTOnOff_Frame_V2"));
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("CalculationModeGroupBox"));
    auto* row = new QHBoxLayout(group);
    auto* caption = new QLabel(group);
    FV2Texts.Set(caption, &QLabel::setText, QT_TR_NOOP("Calculation Mode:"));
    row->addWidget(caption);
    FMode = new TMyBaseComboBox(group);
    FMode->setObjectName(QStringLiteral("CalculationModeVMTOnOff"));
    FMode->SetCaptionValueMode(true);
    row->addWidget(FMode);
    FOnState = Create<TMyPHCheckBox>(this, group);
    FOnState->setObjectName(QStringLiteral("VMTOnStateCheckBox"));
    // This also hides the box, and adding it to the layout afterwards does not show it. It stays
    // in the frame only to judge the parameter's value.
    ConfigureTableModeCheckBox(FOnState);
    row->addWidget(FOnState);
    row->addStretch(1);
    FrameLayout()->insertWidget(0, group);

    FMessageGroup = new QGroupBox(this);
    FMessageGroup->setObjectName(QStringLiteral("Top0MsgGroupBox"));
    auto* message = new QVBoxLayout(FMessageGroup);
    FMessage = new QLabel(FMessageGroup);
    FV2Texts.SetWith(FMessage, "notice",
                     QT_TR_NOOP("Attention!\r\nThe VMT mode is activated, the device will be ignored the tank "
                                "shape settings!"),
                     [this](const QString& Text) {
                         if (!FOwnMessage)
                             FMessage->setText(Text);
                     });
    FMessage->setWordWrap(true);
    message->addWidget(FMessage);
    FMessageGroup->hide();
    // Index 1 puts the notice right under the mode row inserted at index 0, so both stand above
    // what the base frame laid out.
    FrameLayout()->insertWidget(1, FMessageGroup);

    FMode->OnSelect = [this](TObject*) { ModeChosen(); };
    // The box's state follows the parameter; every change of it switches the table mode.
    FOnState->OnClick = [this](TObject*) { VMTOnStateCheckBoxClick(); };
}

void TVMTOnOff_Frame_V2::AfterConstruction()
{
    TVMTList_Frame::AfterConstruction();
    // The table mode is off until the parameter says otherwise.
    SetVMTEnabled(false);
    // BindItem registers this link with the item, so a holder may be set only after this point.
    FItemLink = Create<TParamItemEventLink>(nullptr);
    FItemLink->OnChanged = [this](TObject*) { RefreshFromParameter(); };
    // The item is going away by itself, so only the pointer is dropped. A later BindItem then does
    // not try to unregister from a destroyed item.
    FItemLink->OnBeforeDestroy = [this](TObject*) { FItem = nullptr; };
}

void TVMTOnOff_Frame_V2::BeforeDestruction()
{
    // Letting go of the holder first takes FItemLink off the item while both still exist. Freeing
    // the link before that would leave BindItem to unregister a deleted object.
    SetParameterHolder(nullptr);
    Free(FItemLink);
    FItemLink = nullptr;
    TVMTList_Frame::BeforeDestruction();
}

void TVMTOnOff_Frame_V2::Notification(TComponent* AComponent, TOperation Operation)
{
    TVMTList_Frame::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent && AComponent == FParameterHolder) {
        // The holder frees its items: the record is dropped by them, nothing is unregistered here.
        FParameterHolder = nullptr;
        FItem = nullptr;
    }
}

void TVMTOnOff_Frame_V2::SetParameterHolder(TParameterHolderV3* Value)
{
    if (Value == FParameterHolder)
        return;
    if (FParameterHolder) {
        // The old item is released while its holder is still known; the new item is bound only
        // after the check box has the new holder too.
        BindItem(nullptr);
        RemoveFreeNotification(FParameterHolder);
    }
    FParameterHolder = Value;
    FOnState->SetParameterHolder(Value);
    if (!Value)
        return;
    FreeNotification(Value);
    // BindItem accepts null: without an item the combo is not refreshed and ModeChosen writes
    // nothing.
    BindItem(Value->Parameters()->GetItemByParamNumberIDAndParamDigitSType(ModeParameter, pdst_DigitD));
}

void TVMTOnOff_Frame_V2::BindItem(TBaseParamItem* Item)
{
    if (Item == FItem)
        return;
    if (FItem)
        FItem->UnRegisterLink(FItemLink);
    FItem = Item;
    if (FItem)
        FItem->RegisterLink(FItemLink);
    // Shows the new item's value at once instead of waiting for its next change. With no item the
    // combo keeps what it showed last.
    RefreshFromParameter();
}

// Only the checked test changes; the unchecked one still stands for 0. After SetCheckedRange(2,
// 2), a value of 1 fits neither test, so the box is grayed and the table mode counts as off.
void TVMTOnOff_Frame_V2::SetCheckedRange(double Min, double Max)
{
    TCheckOnOffMaxMinEqSettingsItem* checked = FOnState->ParameterCheckedValueSettings();
    checked->SetMinValue(Min);
    checked->SetMaxValue(Max);
    checked->SetMinValueCheckOn(true);
    checked->SetMaxValueCheckOn(true);
    // The box shows the value it holds by the new range, not by the old one.
    FOnState->RefreshFromParamItem();
}

void TVMTOnOff_Frame_V2::SetMessageText(const QString& Text)
{
    FOwnMessage = true;
    FMessage->setText(Text);
}

void TVMTOnOff_Frame_V2::Retranslate()
{
    TVMTList_Frame::Retranslate();
    FV2Texts.Retranslate();
}

void TVMTOnOff_Frame_V2::RefreshFromParameter()
{
    double value = 0;
    if (FItem && FItem->ReadValueAsDouble(value)) {
        // Setting the combo may raise its OnSelect; the flag makes ModeChosen ignore that, so a
        // refresh is never written back as the user's choice.
        FRefreshing = true;
        FMode->SetCaptionValueInFloat(value);
        // A code no item stands for shows no item, not the one shown before; nor does a value never read.
        if (FMode->CaptionValueInFloat() != value || FItem->ValueNotRead())
            FMode->SetItemIndex(-1);
        FRefreshing = false;
    }
}

void TVMTOnOff_Frame_V2::VMTOnStateCheckBoxClick()
{
    // Grayed (a value that fits neither test) is not the table mode.
    const bool checked = FOnState->Checked();
    // FMsgLabelVisible is read only here, so a new setting takes effect with the next change of
    // the box.
    FMessageGroup->setVisible(checked && FMsgLabelVisible);
    SetVMTEnabled(checked);
}

void TVMTOnOff_Frame_V2::ModeChosen()
{
    // Index -1 means that no mode is shown, as RefreshFromParameter leaves it for an unknown code,
    // so there is nothing to write.
    if (FRefreshing || !FItem || FMode->ItemIndex() < 0)
        return;
    // The user's: known from now on, also a mode never read.
    const double value = FMode->CaptionValueInFloat();
    // The value was copied from the combo beforehand, because the write can come back through
    // FItemLink and set the combo again.
    FItem->TakeValueAsGiven([&] { FItem->WriteValueAsDouble(value); });
}

// ---------------------------------------------------------------------------------------------------------

TVMTOnOffWithRightPanel_V2::TVMTOnOffWithRightPanel_V2(TComponent* AOwner, QWidget* Parent)
    : TVMTOnOff_Frame_V2(AOwner, Parent)
{
    setObjectName(QStringLiteral("VMTOnOffFrm"));
    // The Enable overrides below use these buttons without a null test. While the base
    // constructors run, virtual calls do not reach the overrides, so building the panel here is
    // early enough.
    FButtons = MakeVMTButtonPanel(ListArea(), Texts());
    ListArea()->layout()->addWidget(FButtons.Panel);
    ConnectVMTButtonPanel(this, FButtons);
}

void TVMTOnOffWithRightPanel_V2::EnableSendAndSaveGomb(bool Value)
{
    FButtons.VMT_ElkuldGomb->setEnabled(Value && VMTEnabled());
    FButtons.VMT_MentesGomb->setEnabled(Value);
}

void TVMTOnOffWithRightPanel_V2::EnableDelAllGomb(bool Value)
{
    FButtons.VMT_DelAllGomb->setEnabled(Value && VMTEnabled());
}

void TVMTOnOffWithRightPanel_V2::EnableGombok(bool Value)
{
    FButtons.VMT_LekerGomb->setEnabled(Value);
    FButtons.VMT_BetoltGomb->setEnabled(Value);
    if (Value) {
        // The stored wish still passes the table mode test in EnableDelAllGomb: with the mode off,
        // EnableGombok(true) leaves Del All disabled.
        EnableDelAllGomb(DelAllGombEnabled());
        RefreshSendGombState();
    } else {
        // These are switched off directly, whatever the table or mode says; the branch above works
        // their state out afresh when the buttons are enabled again.
        FButtons.VMT_ElkuldGomb->setEnabled(false);
        FButtons.VMT_MentesGomb->setEnabled(false);
        FButtons.VMT_DelAllGomb->setEnabled(false);
    }
}
