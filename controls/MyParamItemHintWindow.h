// The hint window of a parameter-bound control: it follows one parameter item and says, while the item's
// value is not valid, which values the item accepts ("Value is Not Valid!" and the list of its active
// limits, with units converted into the item's own unit).
#pragma once

#include "controls/MyHintWindow.h"

class TBaseParamItem;
class TParamItemEventLink;
class TBaseMaxMinEqLimitItem;

class TMyParamItemHintWindow : public TMyHintWindow
{
public:
    explicit TMyParamItemHintWindow(TComponent* AOwner);
    ~TMyParamItemHintWindow() override;

    TBaseParamItem* ParameterItem() const { return FParameterItem; }
    void SetParameterItem(TBaseParamItem* Item);
    // Values carry their unit; they are converted into the item's own unit first.
    bool ShowUnitStr() const { return FShowUnitStr; }
    void SetShowUnitStr(bool Value) { FShowUnitStr = Value; }
    bool UnitStrInParamItemUnit() const { return FUnitStrInParamItemUnit; }
    void SetUnitStrInParamItemUnit(bool Value) { FUnitStrInParamItemUnit = Value; }

    // The not-valid hint, also for an empty text.
    void ShowOwnerParamHint();
    void ReleaseOwnerParamHint() { ReleaseHandle(); }
    // The not-valid text and "Not assigned to parameter item!", whether or not the item is valid.
    void ShowNotValidValueNotAssignedHint();
    void ReleaseNotValidHint() { ReleaseHandle(); }

    // The header lines and the list of the values the item accepts; empty without an item or limits.
    virtual void GetNotValidValueText(QString& Text);
    // The not-valid text while the item is not valid, else empty.
    virtual void GetParamHintText(QString& Text);
    QString NotValidValueText();
    QString ParamHintText();

protected:
    void GetOwnerHintText(QString& Text) override { GetParamHintText(Text); }
    void ParameterItemChanged();
    // A number with the item's unit (V) and a date-time value (D, false outside the date range).
    QString NumberWithUnit(double aValue, Byte aUnitCode) const;
    bool DateTimeText(double aValue, QString& aText) const;
    QString LimitText(TBaseMaxMinEqLimitItem* aLimit) const;

private:
    TBaseParamItem* FParameterItem = nullptr;
    TParamItemEventLink* FLink = nullptr;
    bool FShowUnitStr = true;
    bool FUnitStrInParamItemUnit = true;
};
