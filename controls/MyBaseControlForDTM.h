// The composite parameter row: a caption, a small state picture (valid, changed, not valid, insecure), the
// value control and the unit, arranged in one row by the container. The bound variant follows one item of
// the second parameter model and keeps the caption, the picture and the unit in step with it; its value
// control (a bound spin edit or combo box) runs on the row's settings and holder.
#pragma once

#include "controls/MyBoundLabel.h"
#include "controls/MyPHComboBox.h"
#include "controls/MyPHSpinEdit.h"
#include "controls/MyStateImage.h"
#include "controls/ParamItemBinding.h"

enum TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// The positions the layout gives the four parts, relative to the client area.
struct TDTMLayout
{
    QPoint Caption, StateImage, Value, Unit;
};

class TMyBaseControlForDTM : public TControlEx<QWidget>
{
public:
    TMyBaseControlForDTM(TComponent* AOwner, QWidget* Parent);
    ~TMyBaseControlForDTM() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TVerticalAlignment VerticalAlignment() const { return FVerticalAlignment; }
    void SetVerticalAlignment(TVerticalAlignment Value);
    Integer OffsetX() const { return FOffsetX; }
    void SetOffsetX(Integer Value);
    Integer OffsetY() const { return FOffsetY; }
    void SetOffsetY(Integer Value);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    Integer BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(Integer Value);
    Integer BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(Integer Value);

    TCaptionLabel* CaptionLabel() const { return FCaptionLabel; }
    TUnitLabel* UnitLabel() const { return FUnitLabel; }
    TMyStateImage* StateImage() const { return FStateImage; }
    QWidget* ValueControl() const { return FValueControl; }
    TMyImageList* StateImageList() const { return FStateImageList; }
    void SetStateImageList(TMyImageList* Value);

    // The client area less the border and the bevels.
    QRect AdjustedClientRect() const;
    // Where the layout puts the parts (relative to the adjusted client area).
    TDTMLayout CalcLayout() const;
    // Repaints and arranges the row.
    void Invalidate();

    virtual void RefreshFromParamItem() { UpdateValueControl(); }

    TNotifyEvent OnEnabledChanged;
    TNotifyEvent OnVisibleChanged;

protected:
    // Each variant makes its value control (owned by the row, child of the row).
    virtual QWidget* CreateValueControl() = 0;
    virtual void UpdateValueControl() {}
    virtual void ArrangeControls();
    virtual void DoEnabledChanged();
    virtual void DoVisibleChanged();

    void EnabledChanged() override;
    void VisibleChanged() override;
    void SizeOrPositionChanged() override;
    void paintEvent(QPaintEvent* Event) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    TAlignment FAlignment = taLeftJustify;
    TVerticalAlignment FVerticalAlignment = taAlignTop;
    Integer FOffsetX = 3;
    Integer FOffsetY = 0;
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvNone;
    Integer FBevelWidth = 1;
    Integer FBorderWidth = 0;
    TCaptionLabel* FCaptionLabel = nullptr;
    TUnitLabel* FUnitLabel = nullptr;
    QWidget* FValueControl = nullptr;
    TMyStateImage* FStateImage = nullptr;
    TMyImageList* FStateImageList = nullptr;
    bool FArranging = false;
};

class TMyBaseControlWithPHForDTM : public TMyBaseControlForDTM
{
public:
    TMyBaseControlWithPHForDTM(TComponent* AOwner, QWidget* Parent);
    ~TMyBaseControlWithPHForDTM() override;
    void AfterConstruction() override;

    TParamItemBinding* Binding() const { return FBinding; }
    TParameterHolderV3* ParameterHolder() const { return FBinding->ParameterHolder(); }
    void SetParameterHolder(TParameterHolderV3* Holder) { FBinding->SetParameterHolder(Holder); }
    TBaseParamItem* ParameterItem() const { return FBinding->ParameterItem(); }
    void SetParameterItem(TBaseParamItem* Item);
    void UpdateParameterItem() { FBinding->UpdateParameterItem(); }
    TCompPHSettings* CPHSettings() const { return FBinding->CPHSettings(); }
    void SetCPHSettings(TCompPHSettings* Settings) { FBinding->SetCPHSettings(Settings); }

    void RefreshFromParamItem() override;
    // The value control's validity reports (message 3011).
    void WndProc(TMessage& Message) override;
    // The item that chooses the row's list of names (a unit's, by the calculation system), null when none. The
    // row marks that item's change as its own: the name it shows is none the device holds for its item yet. The
    // item's own observers are not told of it; whoever changes the chooser shows the rows again.
    const TBaseParamItem* NamesChooser() const;

protected:
    void ShowItem(TBaseParamItem* aItem);
    void SetStatePicture(TMyImageIndexType aKind);
    void FocusReceived(QWidget* PreviousWindow) override;
    void FocusLost(QWidget* NextWindow) override;
    // The focus of the value control is the row's: entering it shows the not-valid hint, leaving it hides
    // both hints.
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void MouseEnter(QWidget* Control) override;
    void MouseLeave(QWidget* Control) override;
    void Loaded() override;

    TParamItemBinding* FBinding = nullptr;
    TCompPHSettingsEventLink* FSettingsLink = nullptr;
};

// The bound spin edit inside a row: it runs on the row's settings and never shows a unit or a hint of its
// own.
class TValueSpinEdit : public TMyPHSpinEditCustom
{
public:
    TValueSpinEdit(TComponent* AOwner, QWidget* Parent);
    // Stored as the own decimals, and shown at once when the settings do not take the item's.
    Byte Decimal() const { return TMyPHSpinEditCustom::Decimal(); }
    void SetDecimal(Byte Value);
};

// The bound combo box inside a row; it never groups several codes under one caption.
class TValueComboBox : public TPHCustomComboBox
{
public:
    TValueComboBox(TComponent* AOwner, QWidget* Parent);
    QString GetCaptionValue() const { return CaptionValue(); }
    double GetCaptionValueInFloat() const { return CaptionValueInFloat(); }
    Integer GetCaptionValueInInteger() const { return CaptionValueInInteger(); }
    QString GetTextOut() const { return currentText(); }
};

class TMyPHSpinEditForDTMCustom : public TMyBaseControlWithPHForDTM
{
public:
    using TMyBaseControlWithPHForDTM::TMyBaseControlWithPHForDTM;
    void AfterConstruction() override;
    TValueSpinEdit* ValueSpinEdit() const { return static_cast<TValueSpinEdit*>(FValueControl); }

protected:
    QWidget* CreateValueControl() override;
    void UpdateValueControl() override;
};

class TMyPHSpinEditForDTM : public TMyPHSpinEditForDTMCustom
{
public:
    using TMyPHSpinEditForDTMCustom::TMyPHSpinEditForDTMCustom;
};

class TMyPHComboBoxForDTMCustom : public TMyBaseControlWithPHForDTM
{
public:
    using TMyBaseControlWithPHForDTM::TMyBaseControlWithPHForDTM;
    void AfterConstruction() override;
    TValueComboBox* ValueComboBox() const { return static_cast<TValueComboBox*>(FValueControl); }

protected:
    QWidget* CreateValueControl() override;
    void UpdateValueControl() override;
    // An emptied, disabled list shows the empty picture.
    void ValueComboEnabledChanged();
};

class TMyPHComboBoxForDTM : public TMyPHComboBoxForDTMCustom
{
public:
    using TMyPHComboBoxForDTMCustom::TMyPHComboBoxForDTMCustom;
};
