// Controls bound to one parameter (or one digit of one parameter) of a device parameter list: a combo box,
// a spin edit, a static text, an edit and a label. A form binds a control with ParametersHolder and
// ParameterIDNum (and ParameterDigitNum); from then on the control follows every change of that parameter
// through an observer record of the parameter and, where it is editable, writes the user's input back into
// it. The controls never talk to the device.
//
// Values set into a control from its parameter are never written back by the change handlers (FEventTilt);
// only the combo box's item-index setter writes the chosen item's value also then.
#pragma once

#include "controls/MySpinEdit.h"
#include "platform/ui/Controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

class TParamEventsLink;
class TParameterHolder;
class TParameterItem;

// The binding the five controls share.
template <class QtWidget>
class TParamListBoundControl : public TControlEx<QtWidget>
{
public:
    explicit TParamListBoundControl(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TParamListBoundControl() override;

    TParameterHolder* ParametersHolder() const { return FParameters; }
    // Nothing for the bound holder; otherwise lets the old parameter go and follows the new holder's
    // parameter (when the number is set and the holder has it), refreshing when InitValueAtLoad is on.
    void SetParametersHolder(TParameterHolder* Value);
    Integer ParameterIDNum() const { return FParameterNum; }
    // Stores only: the observer stays where it is until a new holder or a new load binds the new number.
    void SetParameterIDNum(Integer Value) { FParameterNum = Value; }
    Word ParameterDigitNum() const { return FParameterDigit; }
    void SetParameterDigitNum(Word Value) { FParameterDigit = Value; }
    bool InitValueAtLoad() const { return FInitValueAtLoad; }
    void SetInitValueAtLoad(bool Value) { FInitValueAtLoad = Value; }

    // After the form set the properties: follows the parameter (a second registration is ignored).
    virtual void Loaded();
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // Sets the control from the parameter.
    virtual void UpdateFromParameter() = 0;

protected:
    TParameterItem* BoundItem() const;
    // The static text, the edit and the label refresh with the tilt set; the others set it themselves.
    virtual bool TiltAroundRefresh() const { return true; }

    TParameterHolder* FParameters = nullptr;
    TParamEventsLink* FParamEventLink = nullptr;
    Integer FParameterNum = -1;
    Word FParameterDigit = 0;
    bool FEventTilt = false;
    bool FInitValueAtLoad = true;
};

class TMyComboBox : public TParamListBoundControl<QComboBox>
{
public:
    explicit TMyComboBox(TComponent* AOwner, QWidget* Parent = nullptr);

    // Items as "caption=value" ("mm=49"): the list shows the caption, the parameter holds the value.
    bool CaptionValueMode() const { return FCaptionValueMode; }
    void SetCaptionValueMode(bool Value);
    QChar CaptionValueSeparator() const { return FCaptionValueSeparator; }
    void SetCaptionValueSeparator(QChar Value) { FCaptionValueSeparator = Value; }
    // The items as the form gives them (with their values in caption/value mode).
    void SetItems(const QStringList& Items);
    QString ItemText(int Index) const { return Index >= 0 && Index < FItems.size() ? FItems[Index] : QString(); }

    // Selects the item and writes its value into the parameter, also while the tilt is set.
    void SetItemIndex(int Index);
    // The value of an item: in caption/value mode its value text as an integer (the index when that text is
    // no integer), otherwise the index.
    Integer GetItemValue(int Index) const;
    Integer ParamValue() const { return FParamValue; }

    void UpdateFromParameter() override;

protected:
    bool TiltAroundRefresh() const override { return false; }
    // The user's choice.
    void Change();

private:
    QString CaptionOf(const QString& Item) const;
    QString ValueTextOf(const QString& Item) const;

    QStringList FItems;
    Integer FParamValue = -1;
    bool FCaptionValueMode = false;
    QChar FCaptionValueSeparator = QLatin1Char('=');
};

// The spin edit bound to a parameter. What the user types stays as typed (TMyDoubleSpinBox): it is read by the
// shared reader of typed numbers, never cut to the field's limits key by key (Qt's own field drops the key
// that goes past a limit, so 1600 typed into a field of 150 to 1500 would silently stay 160), and it reaches the
// parameter only when it is taken, on Enter or when the focus leaves the field (or CheckTypedValue before the
// value is used), never digit by digit. A typed text that is no number, could be read two ways, or lies outside
// the limits is refused when it would be taken: the user is told why, nothing is written, and the field shows the
// parameter's value again, selected for the user to type over. Stepping stays within the limits and writes at once.
class TMySpinEditJedi : public TParamListBoundControl<TMyDoubleSpinBox>
{
public:
    explicit TMySpinEditJedi(TComponent* AOwner, QWidget* Parent = nullptr);

    void Loaded() override;
    void UpdateFromParameter() override;

protected:
    bool TiltAroundRefresh() const override { return false; }
    void Change();

private:
    TParameterItem* FParamItem = nullptr;
};

// The static text and the label show the value (or one digit) with its unit; they never write.
template <class QtWidget>
class TParamListTextControl : public TParamListBoundControl<QtWidget>
{
public:
    using TParamListBoundControl<QtWidget>::TParamListBoundControl;

    bool ParameterCustomFormatModeOn() const { return FCustomFormatMode; }
    void SetParameterCustomFormatModeOn(bool Value);
    QString ParameterCustomFormatSettings() const { return FCustomFormatSettings; }
    void SetParameterCustomFormatSettings(const QString& Value);
    bool ParameterShowDimUnit() const { return FShowParamDimUnitOn; }
    void SetParameterShowDimUnit(bool Value);
    bool ParameterShowOnlyDimUnit() const { return FShowParamDimUnitOnlyOn; }
    void SetParameterShowOnlyDimUnit(bool Value);

    void UpdateFromParameter() override;

private:
    bool FCustomFormatMode = false;
    QString FCustomFormatSettings = QStringLiteral("%0.3f");
    bool FShowParamDimUnitOn = true;
    bool FShowParamDimUnitOnlyOn = false;
};

class TMyStaticText : public TParamListTextControl<QLabel>
{
public:
    using TParamListTextControl<QLabel>::TParamListTextControl;
};

class TMyLabel : public TParamListTextControl<QLabel>
{
public:
    using TParamListTextControl<QLabel>::TParamListTextControl;
};

class TMyEdit : public TParamListBoundControl<QLineEdit>
{
public:
    explicit TMyEdit(TComponent* AOwner, QWidget* Parent = nullptr);

    void UpdateFromParameter() override;

protected:
    void Change();
};
