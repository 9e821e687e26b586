// The base of the device status and error windows: a dialog centred on its owner's form, owned by the device
// object, holding the maker's error and status words of the device (the descendants show them) and telling
// its owner when the user asks for a refresh and when it closes.
//
// Closing: the window hides, posts itself a message, and on that message tells its owner (OnCloseEvent), then
// frees itself; its destruction tells the owner again (OnClosedEvent), after which nothing may refer to it.
#pragma once

#include "drivers/DevGeneric.h"
#include "platform/ui/Forms.h"

class QLabel;

// Posted by the window to itself when it has closed.
inline constexpr Cardinal WM_STATUSWIN_CLOSED = 8454;

using TRefreshEvent = std::function<void(TObject* Form, Integer NodeID, Integer DevID)>;

class TGenDeviceStatusANDErrorForm : public TForm, public IDevStatusWindow
{
    Q_OBJECT

public:
    // AOwner: the device object (the caption then names the device).
    TGenDeviceStatusANDErrorForm(TComponent* AOwner, Integer aNodeID, Integer aDeviceID);
    ~TGenDeviceStatusANDErrorForm() override;

    void AfterConstruction() override;
    void BeforeDestruction() override;

    // ---- the window's hooks, in this order
    // Redraws after the error and status words changed.
    virtual void RefreshDeviceErrorAndStatus() = 0;
    virtual void RefreshEnabledChanged(bool Value) = 0;
    // Runs at the end of the creation. Empty here.
    virtual void InitStatusWindow() {}

    Integer MyNodeID() const { return FMyNodeID; }
    Integer MyDeviceID() const { return FMyDeviceID; }
    bool RefreshEnabled() const { return FRefreshEnabled; }
    void SetRefreshEnabled(bool Value) override;
    const THART_ERRSTAT& DeviceErrorAndStatus() const { return FDeviceErrorAndStatus; }
    void SetDeviceErrorAndStatus(const THART_ERRSTAT& Value) override;
    bool ValuesReadBeforeLoss() const { return FValuesReadBeforeLoss; }
    void SetValuesReadBeforeLoss(bool Value) override;
    // The notice above the window's contents, shown while its values are the ones read before the loss.
    QLabel* LossNotice() const { return FLossNotice; }

    // Asks the owner for a refresh (OnRefreshEvent) while refreshing is enabled.
    void DoRefreshEvent();

    // ---- IDevStatusWindow
    void ShowWindow() override { Show(); }
    void CloseWindow() override { Close(); }
    bool IsShowing() const override { return isVisible(); }
    void FreeWindow() override;

    void WndProc(TMessage& Message) override;

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;
    void Retranslate() override;

private:
    void SetStatusCaption();
    void CreateLossNotice();

    Integer FMyNodeID = -1;
    Integer FMyDeviceID = -1;
    bool FRefreshEnabled = false;
    bool FFirstShowDone = false;
    THART_ERRSTAT FDeviceErrorAndStatus;
    bool FValuesReadBeforeLoss = false;
    QLabel* FLossNotice = nullptr;
};
