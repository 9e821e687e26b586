// The tank-shape frame of the level transmitters' windows: the shape of the tank or silo (parameter 40,
// digits 1 and 2) and its dimensions P41 to P45, with a picture of the chosen shape. P40 carries the tank
// shape in the volume modes and the flow method in the flow mode; the window enables the page that fits the
// measuring mode.
#pragma once

#include "progwindows/ConfigFrameBases.h"

class QLabel;
class TMySpinEdit;

class TTankSiloAlakFrame : public TConfigFrame
{
    Q_OBJECT

public:
    explicit TTankSiloAlakFrame(TComponent* AOwner, QWidget* Parent = nullptr);

    Integer CalcSystemType() const { return FMertekEgysegRendszerTyp; }
    void SetCalcSystemType(Integer Value);
    const QString& Mertekegyseg() const { return FMertekegysegStr; }
    // Into the five unit labels.
    void SetMertekegyseg(const QString& Value);
    Integer TartalyAlak_ItemIndex() const;
    // Selects the shape and shows what it offers.
    void SetTartalyAlak_ItemIndex(Integer Value);
    Integer TartalyAlak_b_ItemIndex() const;
    void SetTartalyAlak_b_ItemIndex(Integer Value);
    Single TartalySiloMeret(int Param) const;
    // Param 41 to 45.
    void SetTartalySiloMeret(int Param, Single Value);

    // "b" enabled and set to 0 for shapes 0 and 3, else cleared and disabled; the dimensions each shape
    // uses enabled; the shape's picture.
    void UpdateShapeView(Integer Shape);
    void TartalyAlak_ComboboxChange();
    void TartalyAlak_b_ComboboxChange();

    QComboBox* TartalyAlak_Combobox() const { return FShape; }
    QComboBox* TartalyAlak_b_Combobox() const { return FB; }
    TMySpinEdit* Dimension(int Param) const { return FDims[Param - 41]; }
    QLabel* TartalyImage() const { return FImage; }

protected:
    virtual void CalcSystemTypeChanged() {}
    virtual void MertekegysegChanged();

private:
    QComboBox* FShape = nullptr;
    QComboBox* FB = nullptr;
    TMySpinEdit* FDims[5] = {};
    QLabel* FUnits[5] = {};
    QLabel* FImage = nullptr;
    Integer FMertekEgysegRendszerTyp = 0;
    QString FMertekegysegStr = QStringLiteral("m");
};
