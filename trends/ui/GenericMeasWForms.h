// The measured-values window of a device, in three layers:
// - TGenericMeasWForm: what every measuring window keeps (the device it belongs to, the info, error and
//   status box flags, the error display mode) and its talk with the device object: it asks the device object
//   to open or close the device's status window, and whether that window shows, with the two messages of
//   DevGeneric.h sent synchronously.
// - TGenericMeasWFormGenGraphic: the layout every family shares: the "Device:" group, the hidden "Relay"
//   group, and the "Measurements:" group with the polling indicator and the two "Show ..." check boxes;
//   a family's value fields go into that group's field panel.
// - THARTGenericMeasWForm: the universal values of any HART device (PV, current, SV, TV, QV).
//
// The window's owner component is the device's driver, whose identification data and measurement block it
// shows; the device object creates and frees it.
#pragma once

#include "drivers/DevGeneric.h"
#include "platform/ui/Forms.h"
#include "trends/ui/MyDeviceConnectID.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QWidget;
class THART_Generic;

namespace Ui {
class TGenericMeasWFormGenGraphic;
class THARTGenericMeasWFields;
} // namespace Ui

class THART_GenericMeasBlock;

// The text of a value of the block: Text once a reading of this polling run has set the value, "-" (no value)
// before, rather than the 0 of a block that never read it or the value of an earlier run.
QString MeasValueText(const THART_GenericMeasBlock& Block, int Value, const QString& Text);
// The loop current and the percent of range, "%f mA, %f %%", each part "-" while not read; "-" for neither.
QString CurrentAndPercentText(const THART_GenericMeasBlock& Block);

class TGenericMeasWForm : public TForm, public IDevMeasWindow
{
    Q_OBJECT

public:
    // AOwner: the device's driver. The window's top goes to mwTop and its left to its designed left plus
    // mwLeft; it keeps its designed size.
    TGenericMeasWForm(TComponent* AOwner, Integer MyNodeID, Integer MyDevID, Integer mwLeft, Integer mwTop,
                      Integer mwWidth, Integer mwHeight);
    ~TGenericMeasWForm() override;

    // The caption and the panels are drawn by the layers' virtual operations.
    void AfterConstruction() override;

    // ---- the window's hooks, in this order
    // Told whether the device's status window shows. Empty here.
    virtual void DeviceStatusWinStateRefresh(bool state_on) {}
    virtual void DeviceInfoPanelRefresh(bool state_on) = 0;
    virtual void DeviceErrorStatPanelRefresh(bool state_on) = 0;
    virtual void DeviceStatusStatPanelRefresh(bool state_on) = 0;
    virtual void DeviceErrorModeRefresh(bool error_on) = 0;
    virtual void RefreshPollingState(TPollingState p_state) override = 0;
    virtual void RefreshMeasWindowCaption() = 0;
    // The device object calls it after every polling answer of its device.
    void UpdateMeasValueInWindow() override = 0;

    // ---- properties
    const TMyDeviceConnectID& MyConnetedID() const { return FMyConnectID; }
    THART_Generic* Driver() const;
    bool DeviceInfoBoxOn() const { return FDeviceInfoOn; }
    void SetDeviceInfoBoxOn(bool Value);
    bool DeviceErrorBoxOn() const { return FDeviceErrOn; }
    void SetDeviceErrorBoxOn(bool Value);
    bool DevieStatusBoxOn() const { return FDeviceStatusOn; }
    void SetDevieStatusBoxOn(bool Value);
    // True when both the error and the status box are on; setting it sets both.
    bool DevieStatusANDErrorBoxOn() const { return FDeviceErrOn && FDeviceStatusOn; }
    void SetDevieStatusANDErrorBoxOn(bool Value);
    bool DeviceErrorModeOn() const { return FDeviceErrorModeOn; }
    void SetDeviceErrorModeOn(bool Value) override;
    const QString& DeviceErrorMsg() const { return FDeviceErrorMsg; }
    void SetDeviceErrorMsg(const QString& Value);
    // Stores both and redraws once when either differs.
    void SetDeviceErrorModeAndRefresh(bool error_on, const QString& error_msg);

    // Asks the device object (when one is known) whether the device's status window shows; the toggle
    // follows the answer.
    bool DeviceStatusWinOn();
    // Asks the device object (when one is known) to open or close the status window; the toggle then shows
    // the device object's answer whether the window shows (without a device object, the value).
    void SetDeviceStatusWinOn(bool Value);

    // ---- IDevMeasWindow
    void SetMyDevHandleID(TDev_HartGeneric* Handle) override { FMyConnectID.MyDevHandleID = Handle; }
    void GetDeviceStatusWinOn() override { DeviceStatusWinOn(); }
    void ShowWindow() override { Show(); }
    void CloseWindow() override;
    bool IsShowing() const override { return isVisible(); }
    void FreeWindow() override;
    void DeviceIdentityChanged() override { RefreshMeasWindowCaption(); }

protected:
    void DoShow() override;
    // A close that the program did not ask for is the user's: OnMeasWinClosedByUser tells it.
    void DoClose(TCloseAction& Action) override;
    // The caption names the node in the language chosen.
    void Retranslate() override { RefreshMeasWindowCaption(); }

    TMyDeviceConnectID FMyConnectID;
    bool FDeviceInfoOn = false;
    bool FDeviceErrOn = false;
    bool FDeviceStatusOn = false;
    bool FDeviceErrorModeOn = false;
    bool FClosingByProgram = false;
    QString FDeviceErrorMsg;

private:
    Integer FLeftOffset = 0;
    Integer FTop = 0;
};

class TGenericMeasWFormGenGraphic : public TGenericMeasWForm
{
    Q_OBJECT

public:
    TGenericMeasWFormGenGraphic(TComponent* AOwner, Integer MyNodeID, Integer MyDevID, Integer mwLeft, Integer mwTop,
                                Integer mwWidth, Integer mwHeight);
    ~TGenericMeasWFormGenGraphic() override;

    // "Node [nn] - [mm.tt.dddddd] tag"; with the info box on also the "Device:" fields.
    void RefreshMeasWindowCaption() override;
    void DeviceInfoPanelRefresh(bool state_on) override;
    void DeviceErrorStatPanelRefresh(bool state_on) override {}
    void DeviceStatusStatPanelRefresh(bool state_on) override {}
    // The "Measurements:" group turns red in error mode.
    void DeviceErrorModeRefresh(bool error_on) override;
    // The polling indicator: 1 yellow, 2 green, 3 lime, 5 and 6 red, anything else off.
    void RefreshPollingState(TPollingState p_state) override;
    void DeviceStatusWinStateRefresh(bool state_on) override;

    // Hooks around a value update, and after the relay group's visibility changed. Empty here.
    virtual void BeforeMeasValueUpdate() {}
    virtual void AfterMeasValueUpdate() {}
    virtual void RelayBoxChanged(bool Value) {}

    // The "Relay" group, hidden at first.
    bool RelayBoxOn() const { return FRelayBoxOn; }
    void SetRelayBoxOn(bool Value);

    // The colours the window shows now (the polling indicator, the "Measurements:" group's background).
    TColor PollingLedColor() const { return FPollingLedColor; }
    TColor MeasurementsColor() const { return FMeasurementsColor; }

    QGroupBox* DeviceGroupBox() const;
    QGroupBox* RelayGroupBox() const;
    QGroupBox* MeasurementsGroupBox() const;
    QLabel* RelayStateStaticText() const;
    QLabel* LastUpdateStaticText() const;
    QLabel* DeviceIDStaticText() const;
    QLabel* FactoryIDStaticText() const;
    QLabel* DeviceTypeStaticText() const;
    QLabel* TagStaticText() const;
    QLabel* DescriptorStaticText() const;
    QCheckBox* DeviceInfoCheckBox() const;
    QCheckBox* DeviceStatusCheckBox() const;

protected:
    // Where a family puts its value fields.
    QWidget* MeasFieldsPanel() const;
    // Shows the current time as "hh:nn:ss" in "Last update:"; "-" while the device's block holds no value read
    // in this polling run.
    void ShowLastUpdateTime();

private:
    std::unique_ptr<Ui::TGenericMeasWFormGenGraphic> ui;
    bool FRelayBoxOn = false;
    TColor FPollingLedColor = clNone;
    TColor FMeasurementsColor = clBtnFace;
};

class THARTGenericMeasWForm : public TGenericMeasWFormGenGraphic
{
    Q_OBJECT

public:
    THARTGenericMeasWForm(TComponent* AOwner, Integer MyNodeID, Integer MyDevID, Integer mwLeft, Integer mwTop,
                          Integer mwWidth, Integer mwHeight);
    ~THARTGenericMeasWForm() override;

    // The driver's measurement block, whatever the polling state.
    void UpdateMeasValueInWindow() override;

    QLabel* PrimaryValueStaticText() const;
    QLabel* CurrentValueStaticText() const;
    QLabel* SecondaryValueStaticText() const;
    QLabel* TVStaticText() const;
    QLabel* QVStaticText() const;

private:
    std::unique_ptr<Ui::THARTGenericMeasWFields> fields;
};
