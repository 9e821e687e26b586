// The device object of one detected device: it owns the device's driver, its parameter list and its windows.
// It creates them through virtual factory operations, so that a device family changes only those and keeps
// the life cycle. After every decoded answer it refreshes the windows its update options select, it follows
// the network's status to enable or disable refreshing in its windows, it carries the user level between
// programming windows, and it translates the parameter names of its list into the current language.
//
// The windows belong to the window layers above; the device object knows them only by the hooks declared
// here, which the window classes implement, and gets them from the window factory those layers register
// (DevWindowFactory.h). A factory operation that makes no window returns nullptr.
#pragma once

#include "drivers/HARTQelErrStat.h"
#include "hart/HARTNetworkDeviceObject.h"
#include "hart/HARTPollingList.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class TBaseStatusAndErrorHolder;
class TDev_HartGeneric;
class THARTNetworkEventLinks;
class TParameterHolder;

// Messages a measuring window sends to its device object (Perform): show (wParam 1) or close (0) the status
// window; whether the status window exists and shows (result 1, else 0).
constexpr Cardinal WM_DEVICE_STATUSWIN_SHOWHIDE = 99545;
constexpr Cardinal WM_DEVICE_STATUSWIN_ISSHOWING = 99546;

// ---------------------------------------------------------------------------------------------------------
// What the device object needs of its windows.

class IDevWindow
{
public:
    virtual ~IDevWindow() = default;
    virtual void ShowWindow() = 0;
    virtual void CloseWindow() = 0;
    virtual bool IsShowing() const = 0;
    // Frees the window without asking anything.
    virtual void FreeWindow() { delete this; }
};

class IDevProgWindow : public IDevWindow
{
public:
    virtual void SetUserSecurityLevel(Byte Value) = 0;
    virtual Byte GetUserSecurityLevel() const = 0;
    // Refreshes every field and shows the window modally for the device; the modal result.
    virtual Integer ShowDeviceProgWindow(Byte DevIndex) = 0;
    virtual void SetModalResult(Integer Value) = 0;
    virtual void UpdateDeviceStatusPanelFromHART_ErrANDStat() = 0;
    virtual void UpdateMessageFields() = 0;
    virtual void UpdateTagAndDateFields() = 0;
    virtual void UpdateSensorInfoFields() = 0;
    virtual void UpdateOutputAndPVFields() = 0;
    virtual void UpdateCalibrationFields() = 0;

    TNotifyEvent OnProgWindowShow;
    TNotifyEvent OnProgWindowClose;
    TNotifyEvent OnProgWindowClosed;
};

class IDevMeasWindow : public IDevWindow
{
public:
    // The device object the window sends its messages to.
    virtual void SetMyDevHandleID(TDev_HartGeneric* Handle) = 0;
    virtual void UpdateMeasValueInWindow() = 0;
    virtual void SetDeviceErrorModeOn(bool Value) = 0;
    // Asks the device object whether the status window shows and sets its toggle by the answer.
    virtual void GetDeviceStatusWinOn() = 0;
    // The polling state of the device as the network reports it (the node window forwards it).
    virtual void RefreshPollingState(TPollingState PState) {}
    // The device answered with its tag and descriptor: the caption and the fields that show them follow.
    virtual void DeviceIdentityChanged() {}

    // The user closed the window (its close button), not the program.
    TNotifyEvent OnMeasWinClosedByUser;
};

class IDevTrendWindow : public IDevWindow
{
public:
    virtual void SetCloseSettings(TTrendWinCloseSettings Value) = 0;
    virtual void HideWindow() = 0;
    // Frees the window, asking the user first when unsaved data would be lost; false when it stays.
    virtual bool FreeWithQuestion() = 0;
    virtual void UpdateMeasValues(bool State) = 0;
    // The trend holds no point.
    virtual bool IsTrendEmpty() const { return true; }
    virtual TTrendWinCloseSettings CloseSettings() const { return twcs_WinCloseHide; }
    // "Node [..] Device: (...)": the text that names the window's device.
    virtual QString GetMyConnectedIDInStr() const { return QString(); }
    // The device answered with its tag and descriptor: the caption and the fields that show them follow.
    virtual void DeviceIdentityChanged() {}
    // The network's port was lost or is back: a window that shows what comes through it says so.
    virtual void PortReachChanged() {}

    // Asked before the window closes; the handler may change how it closes.
    TTrendWindowCloseQweryEvent OnTrendWinCloseQwery;
    TNotifyEvent OnTrendWinShow;
    TNotifyEvent OnTrendWinClose;
    TNotifyEvent OnTrendWinClosed;
    TNotifyEvent OnTrendWinHide;
};

class IDevStatusWindow : public IDevWindow
{
public:
    virtual void SetRefreshEnabled(bool Value) = 0;
    // A HART 7 status window shows the driver's additional status holder; the others ignore it.
    virtual void SetAdditionalStatusHolder(TBaseStatusAndErrorHolder* Holder) {}
    // The maker's error and status words of the last answer, for a window that shows them.
    virtual void SetDeviceErrorAndStatus(const THART_ERRSTAT& Value) {}
    // On: the words shown were read before the communication port was lost, and the window says so until the
    // device answers again.
    virtual void SetValuesReadBeforeLoss(bool Value) {}

    TNotifyEvent OnCloseEvent;
    TNotifyEvent OnClosedEvent;
    std::function<void(TObject* Form, Integer NodeID, Integer DevID)> OnRefreshEvent;
};

class IDevMarkersWindow : public IDevWindow
{
public:
    // The device answered with its tag: the caption that names it follows.
    virtual void DeviceIdentityChanged() {}
    TNotifyEvent OnWinClosed;
};

class IDevEchoMapWindow : public IDevWindow
{
public:
    virtual void SetRefreshEnabled(bool Value) = 0;
    virtual void SetCaption(const QString& Value) = 0;
    virtual bool IsMinimized() const = 0;
    virtual void RestoreWindow() = 0;
    virtual bool IsModal() const = 0;
    virtual void SetModalResult(Integer Value) = 0;

    TNotifyEvent OnWinShowEvent;
    TNotifyEvent OnWinClosedEvent;
    TNotifyEvent OnRefreshGombEvent;
};

// The user and the factory calibration windows.
class IDevCalWindow : public IDevWindow
{
public:
    // Shows the window modally for the device; the modal result.
    virtual Integer ShowDeviceCalWindow(Byte DevIndex) = 0;
    virtual bool IsModal() const = 0;
    virtual void SetModalResult(Integer Value) = 0;

    TNotifyEvent OnShow;
    TNotifyEvent OnClosed;
};

// ---------------------------------------------------------------------------------------------------------
// The translations of the parameter names: the program's localisation installs one.
class IDevLocalizer
{
public:
    virtual ~IDevLocalizer() = default;
    virtual Cardinal NativeLocale() const = 0;
    virtual Cardinal CurrentLocale() const = 0;
    // The translated text of a key; empty when there is none.
    virtual QString TranslatedText(const QString& Key) const = 0;
};

// Not owned; nullptr (the default) leaves the names as the parameter lists give them.
void SetDevLocalizer(IDevLocalizer* Localizer);
IDevLocalizer* DevLocalizer();

// ---------------------------------------------------------------------------------------------------------
enum TUpdateOption {
    uAutoUpdateProgWinFields,
    uAutoUpdateCalWinFields,
    uAutoUpdateMeasWinFields,
    uAutoUpdateStatusWinFields,
    uAutoUpdateTrendWinFields,
};

// A set of update options, one bit each (programming 1, calibration 2, measuring 4, status 8, trend 16).
using TUpdateOptions = TSet<TUpdateOption>;

using TDevicePrgWinShowEvent = TDeviceWinNotifyEvent;
using TDevicePrgWinCloseEvent = TDeviceWinNotifyEvent;
using TDeviceCalWinShowEvent = TDeviceWinNotifyEvent;
using TDeviceCalWinCloseEvent = TDeviceWinNotifyEvent;
using TDeviceTrendWinNotifyEvent = TDeviceWinNotifyEvent;

class TDev_HartGeneric : public THARTNetworkDeviceObject
{
public:
    // The owner is normally the network engine, which passes its node id and the index the device will
    // have in its list.
    TDev_HartGeneric(TComponent* AOwner, Integer NodeID, Integer DevID);
    ~TDev_HartGeneric() override;

    // Creates the event link, the parameter list, the driver (CreateDeviceHARTEngine), registers with the
    // network, sets the default update options, loads the parameter list and sets the user level 17.
    // Raises "Parameters data Resource not found!" for a named parameter list that does not exist.
    void AfterConstruction() override;
    void BeforeDestruction() override;

    // ---- THARTNetworkDeviceObject
    THART_Generic* DeviceHARTEngine() const override { return FDeviceHARTEngine; }
    bool Selected() const override { return FSelected; }
    bool DeviceCalibrateIsExist() override { return false; }

    // ---- properties
    void SetSelected(bool Value);
    Integer MyDevID() const { return FMyDevID; }
    Integer MyNodeID() const { return FMyNodeID; }
    TUpdateOptions UpdateSettingOptions() const { return FUpdateFieldsOption; }
    // With the programming, calibration, measuring or trend option the driver's change event is bound to the
    // auto-update; otherwise (the status option alone included) it is unbound.
    void SetUpdateSettingOptions(TUpdateOptions Value);
    Byte UserSecurityLevel() const { return FUserSecurityLevel; }
    // A change calls UserSecurityLevelChanged.
    void SetUserSecurityLevel(Byte Value);
    TParameterHolder* DeviceParameterHolder() const { return FDeviceParametersData; }
    IDevProgWindow* DeviceProgWin() const override { return FProgWindow; }
    IDevMeasWindow* DeviceMeasWin() const { return FMeasWindow; }
    IDevTrendWindow* DeviceTrendWin() const { return FTrendWindow; }
    IDevStatusWindow* DeviceStatusWin() const { return FStatusWindow; }
    IDevMarkersWindow* MarkersWin() const { return FMarkersWindow; }
    IDevEchoMapWindow* EchoMapWin() const { return FEchoMapWindow; }
    // What the windows send their messages to.
    TDev_HartGeneric* MyHandle() { return this; }
    THARTNetworkEventLinks* HARTNetworkEventsLinks() const { return FHARTNetworkEventsLinks; }
    Cardinal LoadedLanguageID() const { return FLoadedLanguageID; }

    // The message window: the status-window messages; every other message answers 0.
    virtual std::intptr_t Perform(Cardinal Msg, std::uintptr_t WParam, std::intptr_t LParam);

    // ---- windows
    void ShowDevProgWin() override;
    void CloseDevProgWin();
    // The measuring window (made when missing), nullptr when none can be made. It is not shown here.
    IDevMeasWindow* ShowDevMeasWin(Integer mwLeft, Integer mwTop, Integer mwHeight, Integer mwWidth);
    bool HasDevMeasWin() const override { return FMeasWindow != nullptr; }
    // The network engine's way in: the window is made with no size of its own, then shown.
    bool OpenDevMeasWinAt(Integer Left, Integer Top) override;
    void CloseDevMeasWin() override;
    void UpdateDevMeasWinErrorMode(const QString& error_str) override;
    IDevTrendWindow* ShowDevTrendWin();
    bool OpenDevTrendWin() override { return ShowDevTrendWin() != nullptr; }
    bool HasDevTrendWin() const override { return FTrendWindow != nullptr; }
    bool IsDevTrendWinVisible() const override { return FTrendWindow && FTrendWindow->IsShowing(); }
    bool IsDevTrendWinEmpty() const override { return !FTrendWindow || FTrendWindow->IsTrendEmpty(); }
    TTrendWinCloseSettings DevTrendWinCloseSettings() const override;
    QString DevTrendWinConnectionText() const override;
    void SetDevTrendWinCloseQwery(TTrendWindowCloseQweryEvent Handler) override;
    // Without FreeAndDestroyWindow the window is only hidden; false when there is none or it stays.
    bool CloseDevTrendWin(bool FreeAndDestroyWindow) override;
    void ShowDevUserCalWin() override;
    virtual void CloseDevUserCalWin();
    // Raises "Device Status Window Create Error!" when the factory makes no window.
    void ShowDevStatusWin(bool aFirstRefreshDisabled = false);
    void CloseDevStatusWin();
    void ShowDevMarkersWin();
    void CloseDevMarkersWin();
    bool IsDeviceShowingMarkersWindow() const;
    void ShowDevEchoMapWin() override;
    void CloseDevEchoMapWin(bool aFreeAndDestroyWindow) override;
    void ShowDeviceFactoryCalWinNormal() override;
    Integer ShowDeviceFactoryCalWinModal() override;
    void CloseDeviceFactoryCalWin(bool aFreeAndDestroyWindow) override;
    // Translates the parameter names and descriptions after a change of language, and the caption this
    // object gives its echo-map window.
    virtual void RefreshResourceStringValues();
    // Raised after every answer that carries the device's tag, descriptor and date, its message or its polling
    // address (commands 12, 13, 17, 18, 6), read or written, once the driver holds them: the lists that show
    // them follow. Only what the device answered raises it, never a text put into the driver for a write still
    // to go.
    TDeviceWinNotifyEvent OnIdentityTextsAnswered;
    // Raised when the user closed the measuring window with its own close button: whoever ticked the device
    // for it takes the tick back, so that the device is not polled for a window no one sees.
    TDeviceWinNotifyEvent OnMeasWinClosedByUser;

    // ---- what a device family may change
    virtual void UpdateDevStatusWinFields();
    virtual void RefreshDevStatus();
    virtual void EchoMapWinRefreshRequest() {}
    virtual void SetEchoMapWinRefreshEnabled(bool Value);
    virtual QString GetParameterListResourceName() const { return QString(); }
    virtual void UserSecurityLevelChanged(Byte Level) {}
    virtual QString GetClassName() const { return QStringLiteral("Generic_Device"); }
    virtual QString GetDeviceLibVersion() const { return QStringLiteral("1.0.0.0"); }
    virtual void UpdateDevProgWinFields();
    void UpdateDevMeasWinFields() override;
    virtual void UpdateDevTrendWinFields();
    virtual bool IsDeviceHasStatusWindow() const;
    virtual bool IsDevicePossibleSaveANDLoadSettings() const;
    virtual bool IsDeviceHasMarkersWindow() const { return false; }
    bool IsDeviceHasRecordingMode() const override { return false; }
    virtual bool IsDeviceHasEchoMapWindow() const { return false; }
    bool IsDeviceSupportedEchoMapWindow() const override { return false; }
    virtual bool IsDeviceShowingEchoMapWindow() const;
    bool IsDeviceEchoMapCreatedOk() const override { return FEchoMapWindow != nullptr; }
    bool IsDeviceHasFactoryCalWindow() const override { return false; }
    bool IsDeviceSupportedFactoryCalWindow() const override { return false; }
    bool IsDeviceShowingFactoryCalWindow() const override;
    bool IsDeviceFactoryCalWindowShowEnabled() const override { return false; }
    bool IsDeviceFactoryCalWinCreatedOk() const override { return FFactoryCalWin != nullptr; }

protected:
    void EnsureFactoryCalWin();
    // ---- factories: each makes its window (nullptr: none)
    // The driver, owned by this object (its component owner is AOwner, the network).
    virtual THART_Generic* CreateDeviceHARTEngine(TComponent* AOwner);
    // Asks the registered window factory, like the four below.
    virtual IDevProgWindow* CreateDevProgWin();
    // The name under which the window libraries register this class's measuring, trend, status and user
    // calibration windows (DevWindowFactory.h); a family that inherits the name inherits the windows.
    virtual QString WindowFactoryName() const { return QStringLiteral("Generic_Device"); }
    // These four ask the registered window factory.
    virtual IDevMeasWindow* CreateDevMeasWin(Integer mwLeft, Integer mwTop, Integer mwHeight, Integer mwWidth);
    virtual IDevTrendWindow* CreateDevTrendWin();
    virtual IDevCalWindow* CreateDevUserCalWin();
    // Only for a device of HART revision 7 or later, by the family's window class.
    virtual IDevStatusWindow* CreateDevStatusWin();
    // Whether CreateDevStatusWin can make a window at all: a family that overrides it says so here.
    virtual bool CanCreateDevStatusWin() const;
    virtual IDevMarkersWindow* CreateDevMarkersWin() { return nullptr; }
    virtual IDevEchoMapWindow* CreateDevEchoMapWin() { return nullptr; }
    virtual IDevCalWindow* CreateDevFactoryCalWin() { return nullptr; }

    // The handler of the driver's change event.
    void AutoUpdateFields();
    // An answer that carries the identity texts or the polling address: the windows' captions that name the
    // device follow, and OnIdentityTextsAnswered is raised.
    void IdentityTextsAnswered();
    void NetworkSystemStateChanged(Integer SystemStatus);
    void LoadParameterList();
    void TranslateParameterNames();
    // The echo-map window's caption, naming the node and the device in the language chosen.
    void SetEchoMapWinCaption();
    void ForwardEvent(const TDeviceWinNotifyEvent& Event);
    // Takes the user level back, frees the window and accepts the parameters' values.
    void FinishProgWin();
    void FinishUserCalWin();

    Integer FMyNodeID = 0;
    Integer FMyDevID = 0;
    bool FSelected = false;
    TUpdateOptions FUpdateFieldsOption;
    Byte FUserSecurityLevel = 0;
    THARTNetworkEventLinks* FHARTNetworkEventsLinks = nullptr;
    THART_Generic* FDeviceHARTEngine = nullptr;
    TParameterHolder* FDeviceParametersData = nullptr;
    Cardinal FLoadedLanguageID = 0;
    // Name and description of each parameter item as the built-in list gives them, in list order.
    std::vector<std::pair<QString, QString>> FNativeParameterTexts;
    IDevProgWindow* FProgWindow = nullptr;
    IDevMeasWindow* FMeasWindow = nullptr;
    IDevTrendWindow* FTrendWindow = nullptr;
    IDevCalWindow* FUserCalWindow = nullptr;
    IDevStatusWindow* FStatusWindow = nullptr;
    IDevMarkersWindow* FMarkersWindow = nullptr;
    IDevEchoMapWindow* FEchoMapWindow = nullptr;
    IDevCalWindow* FFactoryCalWin = nullptr;
    // A modal window is showing: a close only ends it, the show operation frees it afterwards.
    bool FProgWinModal = false;
    bool FUserCalWinModal = false;
};
