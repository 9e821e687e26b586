// The tank and silo shape of a second-model device: the shape and bottom shape (parameter 40, digits A and
// B), the dimensions (parameters 41 to 45) and a picture of the shape; a notice says that these settings
// are ignored while the table mode (parameter 40, digit D) is on.
#pragma once

#include "platform/ui/Forms.h"

#include <vector>

class QLabel;
class TBaseParamItem;
class TMyBaseComboBox;
class TMyPHCheckBox;
class TMySpinEdit;
class TParameterHolderV3;
class TParamItemEventLink;

class TDevTankSiloFrame : public TFrame
{
    Q_OBJECT

public:
    explicit TDevTankSiloFrame(TComponent* AOwner, QWidget* Parent = nullptr);

    void AfterConstruction() override;
    void BeforeDestruction() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // The holder the controls follow and write to (not owned; forgotten when it goes).
    TParameterHolderV3* ParameterHolder() const { return FParameterHolder; }
    void SetParameterHolder(TParameterHolderV3* Value);

    // The picture name of a shape code; empty for a code without one.
    virtual QString GetTartalyKepName(Integer aCode) const;
    // 10 x the shape, plus the bottom shape when that is not negative.
    virtual Integer GetTartalyAlakzatCode() const;
    // The picture shown last (empty before any).
    QString ShownPictureName() const { return FShownPicture; }

    bool MsgLabelVisible() const { return FMsgLabelVisible; }
    void SetMsgLabelVisible(bool Value) { FMsgLabelVisible = Value; }

    // Items "caption=value", set by the window.
    TMyBaseComboBox* TartalyAlakzat() const { return FShape; }
    TMyBaseComboBox* TartalyAlakzatBValue() const { return FBottom; }
    TMySpinEdit* TartalyDimenzio(int aParam) const;
    QLabel* TartalyAlakzatImage() const { return FImage; }
    QWidget* Top0MsgGroupBox() const { return FMessageGroup; }
    // The table-mode switch (parameter 40, digit D); its checked state shows the notice.
    TMyPHCheckBox* VMTOnStateCheckBox() const { return FOnState; }

private:
    struct TBound
    {
        Integer Param = 0;
        Integer Digit = 0;
        TBaseParamItem* Item = nullptr;
        TParamItemEventLink* Link = nullptr;
    };
    void BindAll();
    void UnbindAll();
    void RefreshFromParameters();
    void ShapeChanged();
    void VMTOnStateCheckBoxClick();
    void WriteParam(int aIndex, double aValue);

    TMyBaseComboBox* FShape = nullptr;
    TMyBaseComboBox* FBottom = nullptr;
    TMySpinEdit* FDimensions[5] = {};
    // Each dimension's unit, as its parameter holds it.
    QLabel* FUnits[5] = {};
    QLabel* FImage = nullptr;
    QWidget* FMessageGroup = nullptr;
    TMyPHCheckBox* FOnState = nullptr;
    TParameterHolderV3* FParameterHolder = nullptr;
    // Shape, bottom, then the five dimensions.
    std::vector<TBound> FBound;
    QString FShownPicture;
    bool FMsgLabelVisible = true;
    bool FRefreshing = false;
};
