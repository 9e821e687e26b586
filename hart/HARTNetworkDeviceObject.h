// What the network engine needs of a device object. The device objects (drivers/) own a device's driver,
// its parameter list and its windows; the engine only keeps them in its device list and asks them the
// questions below, so it never has to know the device classes above it.
#pragma once

#include "platform/Classes.h"

#include <QString>
#include <functional>

class IDevProgWindow;
class THART_Generic;

// How a trend window closes: it hides, minimises, is freed, or stays open.
enum TTrendWinCloseSettings { twcs_WinCloseHide, twcs_WinCloseMinimize, twcs_WinCloseFree, twcs_None };
// Asked before a trend window closes; the handler may change how it closes.
using TTrendWindowCloseQweryEvent = std::function<void(TObject* Sender, TTrendWinCloseSettings& aCloseSettings)>;
// A window event the device object forwards: the device object, its node id and its device index.
using TDeviceWinNotifyEvent = std::function<void(TObject* Sender, Integer NodeID, Integer DevID)>;

class THARTNetworkDeviceObject : public TComponent
{
public:
    explicit THARTNetworkDeviceObject(TComponent* AOwner) : TComponent(AOwner) {}

    // The device's driver; it lives as long as the device object.
    virtual THART_Generic* DeviceHARTEngine() const = 0;
    // The device is ticked by the user: multi-device batches serve only ticked devices.
    virtual bool Selected() const = 0;
    virtual bool DeviceCalibrateIsExist() = 0;

    // The maker's devices keep a remote (programming) mode that their own manual menu can lock. A device
    // object of any other kind has none: it answers false and builds nothing.
    //
    // The last answer said the remote mode is locked by the device's manual menu.
    virtual bool RemoteModeLockedByManualMenu() const { return false; }
    // The device is still in a remote mode that a cancel-remote request would end.
    virtual bool RemoteModeExitNeeded() const { return false; }
    // Builds the cancel-remote request in the driver; false when nothing was built.
    virtual bool PrepareCancelRemoteRequest() { return false; }
    // The device can be recorded: its driver prepares a recording batch.
    virtual bool IsDeviceHasRecordingMode() const { return false; }

    // The requests a parameter read or write batch will send beyond its own steps (one per parameter or
    // table page marked for transfer), counted in advance for the progress total.
    virtual int ParameterTransferRequestCount() const { return 0; }

    // ---- the device's windows. The engine opens and closes them so that polling follows them; a device
    // object without windows answers that it has none and makes none.
    virtual bool HasDevMeasWin() const { return false; }
    // Makes the measuring window when it is missing and shows it at Left, Top; false when none can be made.
    virtual bool OpenDevMeasWinAt(Integer Left, Integer Top) { return false; }
    virtual void CloseDevMeasWin() {}
    // Refreshes the measuring window after an answer of the polling cycle.
    virtual void UpdateDevMeasWinFields() {}
    // Switches the measuring window's device-error mode by the text the device's answer carried: on for
    // any text but "OK!", off for "OK!".
    virtual void UpdateDevMeasWinErrorMode(const QString& ErrorText) {}
    virtual bool HasDevTrendWin() const { return false; }
    virtual bool IsDevTrendWinVisible() const { return false; }
    // The trend holds no point, so nothing would be lost by freeing the window.
    virtual bool IsDevTrendWinEmpty() const { return true; }
    virtual TTrendWinCloseSettings DevTrendWinCloseSettings() const { return twcs_WinCloseHide; }
    // The text that names the trend window's device in its close question.
    virtual QString DevTrendWinConnectionText() const { return QString(); }
    // The question the trend window asks before it closes.
    virtual void SetDevTrendWinCloseQwery(TTrendWindowCloseQweryEvent Handler) {}
    // Makes the trend window when it is missing and shows it; false when none can be made.
    virtual bool OpenDevTrendWin() { return false; }
    // Without FreeAndDestroyWindow the window is only hidden; false when there is none or it stays.
    virtual bool CloseDevTrendWin(bool FreeAndDestroyWindow) { return false; }
    virtual void ShowDevProgWin() {}
    virtual IDevProgWindow* DeviceProgWin() const { return nullptr; }
    virtual void ShowDevUserCalWin() {}
    virtual bool IsDeviceSupportedEchoMapWindow() const { return false; }
    virtual bool IsDeviceEchoMapCreatedOk() const { return false; }
    virtual void ShowDevEchoMapWin() {}
    virtual void CloseDevEchoMapWin(bool aFreeAndDestroyWindow) {}
    virtual bool IsDeviceHasFactoryCalWindow() const { return false; }
    virtual bool IsDeviceSupportedFactoryCalWindow() const { return false; }
    virtual bool IsDeviceShowingFactoryCalWindow() const { return false; }
    virtual bool IsDeviceFactoryCalWindowShowEnabled() const { return false; }
    virtual bool IsDeviceFactoryCalWinCreatedOk() const { return false; }
    virtual void ShowDeviceFactoryCalWinNormal() {}
    // The window's modal result; -1 when there is none.
    virtual Integer ShowDeviceFactoryCalWinModal() { return -1; }
    virtual void CloseDeviceFactoryCalWin(bool aFreeAndDestroyWindow) {}

    // ---- forwarded window events, each with (this, node id, device index)
    TDeviceWinNotifyEvent OnPrgWinShow;
    TDeviceWinNotifyEvent OnPrgWinClose;
    TDeviceWinNotifyEvent OnPrgWinClosed;
    TDeviceWinNotifyEvent OnCalWinShow;
    TDeviceWinNotifyEvent OnCalWinClosed;
    TDeviceWinNotifyEvent OnTrendWinShow;
    TDeviceWinNotifyEvent OnTrendWinClose;
    TDeviceWinNotifyEvent OnTrendWinClosed;
    TDeviceWinNotifyEvent OnTrendWinHide;
};
