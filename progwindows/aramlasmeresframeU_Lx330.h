// The open-channel flow frame of the LN330 and LP330 windows: the flow measurement method (the two low digits
// of parameter 40) and its parameters P41, P42 and P46, with a picture of the flume or weir.
#pragma once

#include "progwindows/ConfigFrameBases.h"

class QLabel;
class TMySpinEdit;

class TAramlasMeresFrame : public TConfigFrame
{
    Q_OBJECT

public:
    static constexpr int MethodCount = 22;

    explicit TAramlasMeresFrame(TComponent* AOwner, QWidget* Parent = nullptr);

    Integer CalcSystemType() const { return FMertekEgysegRendszerTyp; }
    void SetCalcSystemType(Integer Value);
    const QString& Mertekegyseg() const { return FMertekegysegStr; }
    // Into the P46 unit label.
    void SetMertekegyseg(const QString& Value);
    Integer AramlasMeresModszerei_ItemIndex() const;
    void SetAramlasMeresModszerei_ItemIndex(Integer Value);
    Single P41_Value() const;
    void SetP41_Value(Single Value);
    Single P42_Value() const;
    void SetP42_Value(Single Value);
    Single P46_Value() const;
    void SetP46_Value(Single Value);

    // P41 and P42 enabled as the method uses them; the method's picture.
    void UpdateMethodView(Integer Method);
    void AramlasMeresModszerei_ComboboxChange();

    QComboBox* AramlasMeresModszerei_Combobox() const { return FMethod; }
    TMySpinEdit* P41_SpinEdit() const { return FP41; }
    TMySpinEdit* P42_SpinEdit() const { return FP42; }
    TMySpinEdit* P46_SpinEdit() const { return FP46; }
    QLabel* PharshallCsatornaKepekImage() const { return FImage; }
    // The caption under the picture: the method's name as the list shows it, empty without a picture.
    QLabel* FlumeNameLabel() const { return FName; }

protected:
    virtual void CalcSystemTypeChanged() {}

private:
    QComboBox* FMethod = nullptr;
    TMySpinEdit* FP41 = nullptr;
    TMySpinEdit* FP42 = nullptr;
    TMySpinEdit* FP46 = nullptr;
    QLabel* FP46Unit = nullptr;
    QLabel* FImage = nullptr;
    QLabel* FName = nullptr;
    Integer FMertekEgysegRendszerTyp = 0;
    QString FMertekegysegStr = QStringLiteral("m");
};
