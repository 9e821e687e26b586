/*
 * Turns an item's value into one of three check states and a user's click back into a value.
 * Inbound, the binding calls ShowValue or ShowNotRead, which set the state. Outbound, Click runs
 * WriteToParamItem, which takes its value from the test of the new state. FLastBeforeState joins
 * the two paths: a refused write returns to it, and ShowValue compares with it before writing
 * back. The binding's event lock keeps a write from starting a refresh of the same box. The group
 * box at the end shares none of this and just passes the focus outward.
 */
#include "controls/MyPHCheckBox.h"

#include <QMouseEvent>
#include <cmath>

using namespace ParameterHolderV3;

namespace {

// The box's binding: a change notice that arrives while the box refreshes itself or writes its item does
// not start another refresh.
class TCheckBoxBinding : public TParamItemBinding
{
public:
    using TParamItemBinding::TParamItemBinding;
    void RefreshFromParamItem() override
    {
        if (!EventLocked())
            TParamItemBinding::RefreshFromParamItem();
    }
};

} // namespace

TMyPHCheckBoxCustom::TMyPHCheckBoxCustom(TComponent* AOwner, QWidget* Parent) : TMyBaseCheckBox(AOwner, Parent)
{
    FLastBeforeState = State();
    // The binding gets the box as its owner; the three tests below are created without one, so the
    // destructor has to free them.
    FBinding = Create<TCheckBoxBinding>(this);
    FBinding->OnSetFont = [this](const TFont& Font) { ApplyBindingFont(this, Font); };
    FBinding->OnShowValue = [this](TBaseParamItem* Item) { ShowValue(Item); };
    FBinding->OnShowNotRead = [this] { ShowNotRead(); };
    FCheckedValueSettings = Create<TCheckOnOffMaxMinEqSettingsItem>(nullptr);
    FUnCheckedValueSettings = Create<TCheckOnOffMaxMinEqSettingsItem>(nullptr);
    FGrayedValueSettings = Create<TCheckOnOffMaxMinEqSettingsItem>(nullptr);
    // Editing a test can change which state the current value means, so the state is derived
    // again.
    for (TCheckOnOffMaxMinEqSettingsItem* test : {FCheckedValueSettings, FUnCheckedValueSettings, FGrayedValueSettings})
        test->FOnChangedEvent = [this](TObject*) { RefreshFromParamItem(); };
}

TMyPHCheckBoxCustom::~TMyPHCheckBoxCustom()
{
    for (TCheckOnOffMaxMinEqSettingsItem* test : {FCheckedValueSettings, FUnCheckedValueSettings, FGrayedValueSettings}) {
        // The handler captured the box and goes first: a notice during the frees would refresh
        // against tests that are already gone.
        test->FOnChangedEvent = nullptr;
        Free(test);
    }
}

void TMyPHCheckBoxCustom::SetParameterCheckedValueSettings(TCheckOnOffMaxMinEqSettingsItem* Value)
{
    // Null and the box's own test are ignored. The content is copied, so the pointer passed in is
    // not kept.
    if (Value && Value != FCheckedValueSettings)
        FCheckedValueSettings->Assign(Value);
}

void TMyPHCheckBoxCustom::SetParameterUnCheckedValueSettings(TCheckOnOffMaxMinEqSettingsItem* Value)
{
    if (Value && Value != FUnCheckedValueSettings)
        FUnCheckedValueSettings->Assign(Value);
}

void TMyPHCheckBoxCustom::SetParamterGrayedValueSettings(TCheckOnOffMaxMinEqSettingsItem* Value)
{
    if (Value && Value != FGrayedValueSettings)
        FGrayedValueSettings->Assign(Value);
}

void TMyPHCheckBoxCustom::SetWrongNotValidValueGrayed(bool Value)
{
    // An unchanged flag must not refresh, since a refresh can end in a write to the item.
    if (Value == FWrongNotValidValueGrayed)
        return;
    FWrongNotValidValueGrayed = Value;
    RefreshFromParamItem();
    update();
}

bool TMyPHCheckBoxCustom::Passes(const TCheckOnOffMaxMinEqSettingsItem* aTest, TBaseParamItem* aItem) const
{
    if (aItem->ParameterType() == pvt_String)
        return aTest->IsValueInLimit(aItem->ValueInStr());
    double value = 0;
    aItem->ReadValueAsDouble(value);
    return aTest->IsValueInLimit(value);
}

// Evaluates the tests once, picks a state, then writes back if the value contradicts that state.
// FLastBeforeState must keep the previous state until the end, because both the comparison and a
// refused write-back need it.
void TMyPHCheckBoxCustom::ShowValue(TBaseParamItem* aItem)
{
    const bool cOn = FCheckedValueSettings->LimitCheckOn();
    const bool uOn = FUnCheckedValueSettings->LimitCheckOn();
    const bool gOn = FGrayedValueSettings->LimitCheckOn();
    const bool passC = Passes(FCheckedValueSettings, aItem);
    const bool passU = Passes(FUnCheckedValueSettings, aItem);
    const bool grayedFits = AllowGrayed() && gOn && Passes(FGrayedValueSettings, aItem);
    TCheckBoxState state = cbUnchecked;
    if (cOn && uOn) {
        // Checked wins when a value passes both tests. With checked = 1 and unchecked = 0, a value
        // of 5 passes neither: it shows grayed if FWrongNotValidValueGrayed is set or the grayed
        // test fits, else it stays at the initial cbUnchecked.
        if (passC)
            state = cbChecked;
        else if (passU)
            state = cbUnchecked;
        else if (grayedFits || FWrongNotValidValueGrayed)
            state = cbGrayed;
    } else if (cOn) {
        // With a single test on, failing it means the opposite state, so grayed is not used here.
        // If only the unchecked test is on and accepts 0, a 5 shows checked.
        state = passC ? cbChecked : cbUnchecked;
    } else if (uOn) {
        state = passU ? cbUnchecked : cbChecked;
    } else {
        state = grayedFits || FWrongNotValidValueGrayed ? cbGrayed : cbUnchecked;
    }
    // Must precede the write-back, which reads its target from State().
    SetState(state);
    // A value that fits neither test and fell back to a state whose test it fails gets that test's value.
    if (state != FLastBeforeState && (cOn || uOn)
        && ((cOn && !passC && state == cbChecked) || (uOn && !passU && state == cbUnchecked))) {
        // Only the case with both tests on gets here, through the fallback to unchecked: 5 becomes
        // the unchecked test's 0 if the box was not unchecked before. WriteToParamItem returns at
        // once under the lock and releases it on exit, so the lock is opened for the call and set
        // again afterwards, also when it throws.
        FBinding->SetEventLocked(false);
        try {
            WriteToParamItem();
        } catch (...) {
            FBinding->SetEventLocked(true);
            throw;
        }
        FBinding->SetEventLocked(true);
    }
    // Read back from the box, since a refused write-back may have restored the earlier state.
    FLastBeforeState = State();
}

void TMyPHCheckBoxCustom::ShowNotRead()
{
    // A value never read is neither on nor off: the box shows its third state, which a click turns on.
    SetState(cbGrayed);
    // A refused click on an unread item then returns to grayed.
    FLastBeforeState = State();
}

void TMyPHCheckBoxCustom::WriteToParamItem()
{
    TParameterHolderV3* holder = FBinding->ParameterHolder();
    TBaseParamItem* item = FBinding->ParameterItem();
    if (!holder || !item || FBinding->EventLocked() || item->ReadOnly())
        return;
    TCompPHSettings* settings = FBinding->CPHSettings();
    // The user level counts only when both the settings and the holder ask for it.
    if (settings && settings->CheckUserSecurityLevel() && holder->CheckOnUserSecurityLevel()
        && !item->IsWriteableMe(holder->ActualUserSecurityLevel()))
        return;
    FBinding->SetValueWrong(false);
    // Held until the function exits, by return or exception, so the item's change notice does not
    // refresh the box halfway through.
    FBinding->SetEventLocked(true);
    struct TUnlock
    {
        TParamItemBinding* Binding;
        ~TUnlock() { Binding->SetEventLocked(false); }
    } unlock{FBinding};

    const TCheckBoxState newState = State();
    TCheckOnOffMaxMinEqSettingsItem* test = FUnCheckedValueSettings;
    bool grayedToUnchecked = false;
    if (newState == cbChecked)
        test = FCheckedValueSettings;
    else if (newState == cbGrayed) {
        // Without a usable grayed test, a grayed click counts as unchecked: the unchecked test's
        // value is written and the box moves on to unchecked below.
        if (AllowGrayed() && FGrayedValueSettings->LimitCheckOn())
            test = FGrayedValueSettings;
        else
            grayedToUnchecked = true;
    }
    // A test that is off names no value: nothing is written. A grayed click that falls back to such a test
    // puts the box back where it was; a checked or unchecked one keeps the state the user chose.
    if (!test->LimitCheckOn()) {
        if (grayedToUnchecked)
            SetState(FLastBeforeState);
        FLastBeforeState = State();
        return;
    }
    const bool text = item->ParameterType() == pvt_String;
    const double candidate = test->GetFirstLimitInOkValue();
    const QString candidateText = test->GetFirstLimitInOkValueStr();
    // The item is asked beforehand only if it blocks wrong values. On refusal nothing is written,
    // the box returns to its last state, and the hint appears only while the box has the focus.
    if (item->DisabledWrongValueAssigment()) {
        const bool possible =
            text ? item->NewValueIsPossibleAssignIn(candidateText) : item->NewValueIsPossibleAssignIn(candidate);
        if (!possible) {
            FBinding->SetValueWrong(true);
            SetState(FLastBeforeState);
            if (hasFocus())
                FBinding->ShowValueNotAssignedHint();
            return;
        }
        FBinding->HideValueNotAssignedHint();
    }
    // Whole kinds take the value truncated toward zero; a float keeps its fraction. The user's: known from now on,
    // also a value never read.
    item->TakeValueAsGiven([&] {
        // A candidate of 2.7 is stored as 2.7 in a float but as 2 in an integer or byte; -2.7
        // becomes -2.
        switch (item->ParameterType()) {
        case pvt_Float: static_cast<TFloatParamItem*>(item)->SetValue(candidate); break;
        case pvt_Integer:
        case pvt_Byte: item->WriteValueAsDouble(std::trunc(candidate)); break;
        case pvt_String: static_cast<TStringParamItem*>(item)->SetValue(candidateText); break;
        }
    });
    if (grayedToUnchecked)
        SetState(cbUnchecked);
    FLastBeforeState = State();
}

void TMyPHCheckBoxCustom::Toggle()
{
    TBaseParamItem* item = FBinding->ParameterItem();
    // A read-only item blocks the toggle; without an item the box works as a plain check box.
    // ShowValue calls SetState instead, so a refresh is not held back here.
    if (!item || !item->ReadOnly())
        TMyBaseCheckBox::Toggle();
}

void TMyPHCheckBoxCustom::SetChecked(bool Value)
{
    TBaseParamItem* item = FBinding->ParameterItem();
    if (!item || !item->ReadOnly())
        TMyBaseCheckBox::SetChecked(Value);
}

void TMyPHCheckBoxCustom::Click()
{
    // Written before the base handles the click, so code run from there finds the item already
    // updated, or the box already set back.
    WriteToParamItem();
    TMyBaseCheckBox::Click();
}

void TMyPHCheckBoxCustom::FocusReceived(QWidget* PreviousWindow)
{
    TMyBaseCheckBox::FocusReceived(PreviousWindow);
    FBinding->ShowValueNotValidHint();
}

void TMyPHCheckBoxCustom::FocusLost(QWidget* NextWindow)
{
    TMyBaseCheckBox::FocusLost(NextWindow);
    FBinding->HideValueNotValidHint();
}

void TMyPHCheckBoxCustom::MouseEnter(QWidget* Control)
{
    TMyBaseCheckBox::MouseEnter(Control);
    FBinding->MouseEntered();
}

void TMyPHCheckBoxCustom::MouseLeave(QWidget* Control)
{
    TMyBaseCheckBox::MouseLeave(Control);
    FBinding->MouseLeft();
}

void TMyPHCheckBoxCustom::Loaded()
{
    TMyBaseCheckBox::Loaded();
    FBinding->ControlLoaded();
}

// ---------------------------------------------------------------------------------------------------------
TMyGroupBox::TMyGroupBox(TComponent* AOwner, QWidget* Parent) : TMyNotifyControlExT<QGroupBox>(AOwner, Parent) {}

void TMyGroupBox::Click()
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    // A parent of another kind is skipped in favour of its own parent; if there is none, the focus
    // stays where it is.
    if (dynamic_cast<TMyGroupBox*>(parent))
        parent->setFocus(Qt::MouseFocusReason);
    else if (QWidget* grand = parent->parentWidget())
        grand->setFocus(Qt::MouseFocusReason);
}

void TMyGroupBox::mouseReleaseEvent(QMouseEvent* Event)
{
    TMyNotifyControlExT<QGroupBox>::mouseReleaseEvent(Event);
    // A press that is released outside the box does not count as a click.
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint())) {
        // The click is this box's alone; it does not travel on to an enclosing box.
        Event->accept();
        Click();
    }
}
