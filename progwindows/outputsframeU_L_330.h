// The outputs frame of the LN330 and LP330 windows: the current output (4 mA and 20 mA assignment, error
// indication) and the relay output; the LP330's variant adds the fixed output current.
#pragma once

#include "progwindows/ConfigFrameBases.h"

class QGroupBox;
class QLabel;
class TMySpinEdit;

class TOutputsFrame_Lx330 : public TOutputsFrame
{
    Q_OBJECT

public:
    explicit TOutputsFrame_Lx330(TComponent* AOwner, QWidget* Parent = nullptr);

    Integer RelayFunction_ItemIndex() const;
    // Selects the function and updates the relay view.
    void SetRelayFunction_ItemIndex(Integer Value);
    Single RelayMeghuzasiErtek() const;
    void SetRelayMeghuzasiErtek(Single Value);
    Single RelayElengedesiErtek() const;
    void SetRelayElengedesiErtek(Single Value);
    Integer RelayImpulzusArany() const;
    void SetRelayImpulzusArany(Integer Value);
    bool RelayBoxVisible() const;
    void SetRelayBoxVisible(bool Value);

    // The user's choices.
    void ErrorIndication_ComboboxChange();
    void RelayFunction_ComboboxChange();
    void ReleImpulzusArany_ComboboxChange();

    // Function 0 (level control) enables EN and DEN, 3 (counter) only the pulse rate, 1 and 2 nothing; the
    // diagram shows the function's picture (0 and 3 have one).
    void UpdateRelayView(Integer Function);

    TMySpinEdit* OutputValueFor4mA_SpinEdit() const { return F4mA; }
    TMySpinEdit* OutputValueFor20mA_SpinEdit() const { return F20mA; }
    QComboBox* ErrorIndication_Combobox() const { return FErrorIndication; }
    QComboBox* RelayFunction_Combobox() const { return FRelayFunction; }
    TMySpinEdit* ReleParameter_MeghuzasiErtek_SpinEdit() const { return FEN; }
    TMySpinEdit* ReleParameter_ElengedesiErtek_SpinEdit() const { return FDEN; }
    QComboBox* ReleImpulzusArany_Combobox() const { return FPulseRate; }
    QLabel* ReleyOutputImage() const { return FRelayImage; }

protected:
    void MertekegysegChanged(const QString& Value) override;
    void OutputValueFor4mAChanged() override;
    void OutputValueFor20mAChanged() override;
    void ErrorIndicationChanged() override;

    QGroupBox* FCurrentOutput = nullptr;

private:
    TMySpinEdit* F4mA = nullptr;
    TMySpinEdit* F20mA = nullptr;
    QLabel* F4mAUnit = nullptr;
    QLabel* F20mAUnit = nullptr;
    QComboBox* FErrorIndication = nullptr;
    QGroupBox* FRelayBox = nullptr;
    QComboBox* FRelayFunction = nullptr;
    TMySpinEdit* FEN = nullptr;
    TMySpinEdit* FDEN = nullptr;
    QComboBox* FPulseRate = nullptr;
    QLabel* FRelayImage = nullptr;
};

class TOutputsFrame_LCLP : public TOutputsFrame_Lx330
{
    Q_OBJECT

public:
    explicit TOutputsFrame_LCLP(TComponent* AOwner, QWidget* Parent = nullptr);

    Single FixOutputCurrent() const;
    void SetFixOutputCurrent(Single Value);

    TMySpinEdit* RogzitettKimenetiAram_SpinEdit() const { return FFixCurrent; }

private:
    TMySpinEdit* FFixCurrent = nullptr;
};
