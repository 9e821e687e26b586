// The settings dialog of the HART-over-Modbus gateway mode of one network ("ModBUS settings..."): the
// module's address, the line settings (the baud rate is fixed) and the answer wait and gap times.
#pragma once

#include "platform/ui/Forms.h"

class QComboBox;
class QPushButton;
class QSpinBox;
class TMyKestoModbusSettings;

class TModBusSettingsForm : public TForm
{
    Q_OBJECT

public:
    // Edits a holder of its own.
    explicit TModBusSettingsForm(TComponent* AOwner);
    // Edits the given holder (not owned).
    TModBusSettingsForm(TComponent* AOwner, TMyKestoModbusSettings* aKestoModbusSettings);
    ~TModBusSettingsForm() override;

    TMyKestoModbusSettings* KestoModbusSettings() const { return FKestoModbusSettings; }
    void SetKestoModbusSettings(TMyKestoModbusSettings* Value);
    bool InnerHolderUse() const { return FInnerHolderUse; }
    // Off frees the own holder; on creates one when there is none and shows it.
    void SetInnerHolderUse(bool Value);

    // Shows the holder's values; false without a holder.
    bool UpdateFieldsFromHolder();
    // Writes the fields into the holder in one update; false without a holder.
    bool ApplyTo();

    QSpinBox* AddressEdit() const { return FAddress; }
    QComboBox* BaudRateBox() const { return FBaudRate; }
    QComboBox* ParityBox() const { return FParity; }
    QComboBox* StopBitsBox() const { return FStopBits; }
    QSpinBox* TimeOutEdit() const { return FTimeOut; }
    QSpinBox* GapTimeEdit() const { return FGapTime; }
    QPushButton* OKGomb() const { return FOK; }
    QPushButton* CancelGomb() const { return FCancel; }

protected:
    void DoShow() override;

private:
    void BuildForm();
    void OKGombClick();

    TMyKestoModbusSettings* FKestoModbusSettings = nullptr;
    bool FInnerHolderUse = false;
    QSpinBox* FAddress = nullptr;
    QComboBox* FBaudRate = nullptr;
    QComboBox* FParity = nullptr;
    QComboBox* FStopBits = nullptr;
    QSpinBox* FTimeOut = nullptr;
    QSpinBox* FGapTime = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FCancel = nullptr;
};
