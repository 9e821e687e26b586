// What every control bound to one item of the second parameter model shares: the holder and the item it is
// bound to (looked up by number and digit), the observer records on both, its settings (own or another
// control's), its not-valid hint window, the refresh of visibility, editability and font from the item, the
// write-back of an edited value, and message 3011 to the owner's window that reports whether the value is
// valid.
//
// The binding is a sub-component of its control, which gives it the parts of a refresh and a write-back that
// are its own (how a value is shown, the edited text) through the hooks below and tells it of focus and mouse
// changes.
#pragma once

#include "controls/CompPHSettings.h"
#include "foundation/MyCollection.h"
#include "platform/TypedNumbers.h"

#include <functional>

class QWidget;
class TControlBase;
class TMyParamItemHintWindow;

// Reports the validity of a bound control's value to its owner's window: wParam 1 not valid, 0 valid.
inline constexpr Cardinal WM_PARAM_VALUE_VALIDITY = 3011;

class TParamItemBinding : public TMyComponent
{
public:
    // The control must be the owner; it is also the owner of the hint window.
    explicit TParamItemBinding(TControlBase* AControl);
    ~TParamItemBinding() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

    TControlBase* Control() const { return FControl; }

    TParameterHolderV3* ParameterHolder() const { return FParameterHolder; }
    void SetParameterHolder(TParameterHolderV3* Holder);
    TBaseParamItem* ParameterItem() const { return FParameterItem; }
    // Binds the item and refreshes (not while the control loads).
    void SetParameterItem(TBaseParamItem* Item);
    // Looks the item up again by the settings' number and digit.
    void UpdateParameterItem();
    TBaseParamItem* LookUpItem() const;

    bool EventLocked() const { return FEventLocked; }
    void SetEventLocked(bool Value) { FEventLocked = Value; }
    bool IsValueWrong() const { return FValueWrong; }
    // Stores the state and reports it with message 3011 to the owner's window.
    void SetValueWrong(bool Value);

    // The settings in force: the own ones, or those of another control.
    TCompPHSettings* CPHSettings() const { return FCPHSettings; }
    void SetCPHSettings(TCompPHSettings* Settings);
    bool UseExternalCPHSettings() const { return FUseExternalCPHSettings; }
    void SetUseExternalCPHSettings(bool Value);

    TMyParamItemHintWindow* HintWindow() const { return FHintWindow; }

    // Sets the control from its item (see the hooks); without a holder or item nothing happens.
    virtual void RefreshFromParamItem();
    // Writes an edited value text into the item, typed by the item's kind; refused values are reported. A number
    // is read as the control reads its own text (OnReadNumber), so the item gets the number the field shows.
    void WriteToParamItem(const QString& aValueText);
    // Whether an edit is written at once (or only on Enter and leaving the control).
    bool WritesImmediately() const;
    void SetNotValidFont();

    // The control tells these.
    void FocusEntered();
    void FocusLeft();
    void MouseEntered();
    void MouseLeft();
    // After the control's form has been read: look the item up, and refresh when InitAtLoad.
    void ControlLoaded();

    void ShowValueNotValidHint();
    void HideValueNotValidHint();
    void ShowValueNotAssignedHint();
    void HideValueNotAssignedHint();

    void Notification(TComponent* AComponent, TOperation Operation) override;

    // The control's parts of a refresh: its read-only state, its font, its value and unit (step 5).
    std::function<void(bool ReadOnly)> OnSetReadOnly;
    std::function<void(const TFont& Font)> OnSetFont;
    std::function<void(TBaseParamItem* Item)> OnShowValue;
    // A control with a holder but no item shows this (the spin edit's "-").
    std::function<void()> OnShowNoItem;
    // A control whose item's value was never read shows this after the value ("-", no line chosen).
    std::function<void()> OnShowNotRead;
    // How the control reads a number from its text; by default the shared reader of typed numbers with the
    // rules of the item's kind (TypedNumberRulesOf).
    std::function<TTypedNumberError(const QString& Text, Extended& Value)> OnReadNumber;
    // Whether the control has the focus; by default the widget's own answer.
    std::function<bool()> HasFocus;
    // False for a control that reports no validity (the composite); it runs OnRefreshed instead.
    bool ReportsValidity = true;
    std::function<void()> OnRefreshed;

protected:
    void CPHSettingsChanged();
    bool ControlHasFocus() const;
    bool ControlLoading() const;
    bool HintsAllowed() const;
    void ApplyVisibility(TBaseParamItem* aItem);

private:
    TControlBase* FControl = nullptr;
    TParameterHolderV3* FParameterHolder = nullptr;
    TBaseParamItem* FParameterItem = nullptr;
    TParameterItemsPHV3EventLink* FHolderLink = nullptr;
    TParamItemEventLink* FItemLink = nullptr;
    TCompPHSettings* FCPHSettings = nullptr;
    TCompPHSettingsEventLink* FSettingsLink = nullptr;
    bool FUseExternalCPHSettings = false;
    TMyParamItemHintWindow* FHintWindow = nullptr;
    bool FEventLocked = false;
    bool FValueWrong = false;
};

// Gives a bound control the font of a binding style, with its colour as the text colour.
void ApplyBindingFont(QWidget* aWidget, const TFont& aFont);

// The rules a number typed for the item is read with: a whole number for integers and bytes, and the range of
// the item's type (a float's as the device keeps it, a 32-bit integer's, a byte's).
TTypedNumberRules TypedNumberRulesOf(const TBaseParamItem* aItem);
