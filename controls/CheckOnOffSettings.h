// A value test of a bound check box: which values mean checked, unchecked or grayed. A test has a minimum
// and a maximum, each checked or not, held both as numbers and as texts; a test with neither check on (or
// switched off as a whole) is "off" and passes every value.
#pragma once

#include "foundation/BaseItem.h"

class TBaseCheckOnOffMaxMinEqSettingsItem : public TBaseItem
{
public:
    // Outside a collection NoIndex is -1.
    explicit TBaseCheckOnOffMaxMinEqSettingsItem(TCollection* Collection);

    bool LimitCheckOnEnabled() const { return FLimitCheckOnEnabled; }
    void SetLimitCheckOnEnabled(bool Value) { Store(FLimitCheckOnEnabled, Value); }
    bool MaxValueCheckOn() const { return FMaxValueCheckOn; }
    void SetMaxValueCheckOn(bool Value) { Store(FMaxValueCheckOn, Value); }
    bool MinValueCheckOn() const { return FMinValueCheckOn; }
    void SetMinValueCheckOn(bool Value) { Store(FMinValueCheckOn, Value); }
    // On when enabled and at least one check is on. Writing it changes nothing outside equality mode,
    // which this program never enters.
    bool LimitCheckOn() const { return FLimitCheckOnEnabled && (FMaxValueCheckOn || FMinValueCheckOn); }
    void SetLimitCheckOn(bool Value);
    bool EqModeOn() const { return FEqModeOn; }
    bool IsValueCheckOkAtLast() const { return FIsValueCheckOkAtLast; }
    Integer NoIndex() const { return FNoIndex; }
    // "CheckOnOffItem_%0.2d" with NoIndex.
    QString GetDisplayName() const override;

    // After every effective change outside an update.
    TNotifyEvent FOnChangedEvent;

protected:
    template <class T>
    void Store(T& aField, const T& aValue)
    {
        if (aField == aValue)
            return;
        aField = aValue;
        Notify();
    }
    void Notify();

    Integer FNoIndex = -1;
    bool FLimitCheckOnEnabled = true;
    mutable bool FIsValueCheckOkAtLast = false;
    bool FMaxValueCheckOn = false;
    bool FMinValueCheckOn = false;
    bool FEqModeOn = false;
};

class TNumStrTypeCheckOnOffMaxMinEqSettingsItem : public TBaseCheckOnOffMaxMinEqSettingsItem
{
public:
    using TBaseCheckOnOffMaxMinEqSettingsItem::TBaseCheckOnOffMaxMinEqSettingsItem;

    double MaxValue() const { return FMaxValue; }
    double MinValue() const { return FMinValue; }
    const QString& MaxValueStr() const { return FMaxValueInStr; }
    const QString& MinValueStr() const { return FMinValueInStr; }
    // A number also sets the text (its shortest form in the program's number format); a text that reads as a
    // number also sets the number.
    void SetMaxValue(double Value);
    void SetMinValue(double Value);
    void SetMaxValue(const QString& Value);
    void SetMinValue(const QString& Value);

    // The tests; NaN fails every check that is on. Texts compare by character codes.
    virtual bool CheckValueInLimit(double Value) const;
    virtual bool CheckValueInLimit(const QString& Value) const;

    // The first value the test accepts: the minimum when it is checked, else the maximum; none (-1.0, or
    // an empty text) when neither check is on.
    bool GetFirstLimitInOkValue(double& OkValue) const;
    double GetFirstLimitInOkValue() const;
    bool GetFirstLimitInOkValue(QString& OkText) const;
    QString GetFirstLimitInOkValueStr() const;

    // Into another test: switches, NoIndex and limits, without notification.
    void AssignTo(TPersistent* Dest) override;

protected:
    double FMaxValue = 0;
    QString FMaxValueInStr;
    double FMinValue = 0;
    QString FMinValueInStr;
};

class TCheckOnOffMaxMinEqSettingsItem : public TNumStrTypeCheckOnOffMaxMinEqSettingsItem
{
public:
    using TNumStrTypeCheckOnOffMaxMinEqSettingsItem::TNumStrTypeCheckOnOffMaxMinEqSettingsItem;

    bool IsValueInLimit(double Value) const { return CheckValueInLimit(Value); }
    bool IsValueInLimit(const QString& Value) const { return CheckValueInLimit(Value); }
    // The published limits: set only when they differ from what is held.
    void SetMaxValuePublished(double Value)
    {
        if (Value != FMaxValue)
            SetMaxValue(Value);
    }
    void SetMinValuePublished(double Value)
    {
        if (Value != FMinValue)
            SetMinValue(Value);
    }
};
