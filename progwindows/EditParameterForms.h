// Dialogs that edit one parameter value: TEditParameterForm writes into a device parameter list item in
// place (a page per value type, the item's limits), TParameterEditForm is a detached number entry whose
// result the caller applies, TUserFigyKritikusParamChangeForm asks a service user before a calibration
// parameter is edited. All are centred over their owner, see keys before their controls and close with
// Cancel on Escape.
#pragma once

#include "platform/ui/Forms.h"

#include <memory>

class QAction;
class TParameterItem;

namespace Ui {
class TEditParameterForm;
class TParameterEditForm;
class TUserFigyKritikusParamChangeForm;
}

class TEditParameterForm : public TForm
{
    Q_OBJECT

public:
    explicit TEditParameterForm(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TEditParameterForm() override;

    // The item edited (not owned); a new item is loaded into the dialog.
    TParameterItem* ParameterItem() const { return FParamItem; }
    void SetParameterItem(TParameterItem* Value);

    // "Ok": true (and modal result OK) when the value was accepted and, if changed, written into the item.
    bool OkGombClick();
    void CancelGombClick();
    void Action_SetDefaultValueExecute();
    void Action_SetLastValueExecute();

    QAction* Action_SetDefaultValue() const { return FActionSetDefault; }
    QAction* Action_SetLastValue() const { return FActionSetLast; }

protected:
    void DoShow() override;

private:
    void LoadItem();
    void FormKeyDown(int& Key);

    std::unique_ptr<Ui::TEditParameterForm> ui;
    TParameterItem* FParamItem = nullptr;
    Single FParamOldVal = 0;
    QAction* FActionSetDefault = nullptr;
    QAction* FActionSetLast = nullptr;
};

class TParameterEditForm : public TForm
{
    Q_OBJECT

public:
    explicit TParameterEditForm(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TParameterEditForm() override;

    QString ParameterName() const { return Fparameter_name; }
    // The label shows the name's first three characters (the parameter number) and " ="; the hint the whole.
    void SetParameterName(const QString& Value);
    Single ParameterValue() const { return FParameterValue; }
    void SetParameterValue(Single Value);
    // The value was never read: the field shows "-" until the user types one, which is then a value given even
    // when it is the number the parameter held.
    void SetParameterValueNotRead();
    QString ParameterDim() const { return Fparameter_dim; }
    void SetParameterDim(const QString& Value);
    bool ParameterIsIntNum() const { return FParamIsInt; }
    void SetParameterIsIntNum(bool Value);
    // The digits a floating value takes after the decimal separator: 3 unless set higher, so that a parameter of
    // more digits gets the digits it shows instead of having them rounded away.
    void SetParameterDecimals(Byte Value);
    // The limits of the parameter the result goes into: a typed value beyond them is refused in the dialog, naming
    // the parameter and the limits, and the dialog stays open for the user to correct it.
    void SetParameterLimits(const TParameterItem* Item);

    // "Ok": modal result OK when the entered value differs from the value given, Yes when it is the same.
    void ParameterEditBitBtn_OKClick();
    void EditHexadecimalModeCheckBoxClick();


protected:
    void DoShow() override;

private:
    std::unique_ptr<Ui::TParameterEditForm> ui;
    QString Fparameter_name;
    QString Fparameter_dim;
    Single FParameterValue = 0;
    Single FParameterOldValue = 0;
    bool FParamIsInt = false;
    bool FParameterValueNotRead = false;
};

class TUserFigyKritikusParamChangeForm : public TForm
{
    Q_OBJECT

public:
    explicit TUserFigyKritikusParamChangeForm(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TUserFigyKritikusParamChangeForm() override;


protected:
    void DoShow() override;

private:
    std::unique_ptr<Ui::TUserFigyKritikusParamChangeForm> ui;
};
