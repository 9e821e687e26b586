/*
 * Drives one device on a HART network: it holds the device's protocol engine and parameter list,
 * and creates, shows, refreshes and frees its windows. AfterConstruction builds the engine, links
 * the device to the network and loads the list; BeforeDestruction takes this down again, windows
 * first. An answer from the device arrives through the engine's OnChange in AutoUpdateFields,
 * where the options and the command received decide what is refreshed. Changes of the network's
 * state switch the refresh buttons. A window field is null while there is no window, and is tested
 * again after calls that may close it.
 */
#include "drivers/DevGeneric.h"

#include "drivers/DevWindowFactory.h"

#include "hart/BaseHARTNetwork.h"
#include "hart/HARTGeneric.h"
#include "parameters/ParameterDefinitionBlock.h"
#include "parameters/parametercontener.h"
#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

#include <QCoreApplication>

namespace {

constexpr Byte DefaultUserLevel = 17;
constexpr Integer ModalResultOk = 1;
constexpr Integer ModalResultCancel = 2;

// Returns a reference to the pointer, so that the setter can assign through it. The static inside
// the function is initialised on first use, whatever the order in which other globals are set up.
IDevLocalizer*& LocalizerSlot()
{
    static IDevLocalizer* localizer = nullptr;
    return localizer;
}

// Frees a window held in a field: the field is cleared first, so that nothing reaches the window while it goes.
template <class W>
void FreeWindowField(W*& Field)
{
    W* window = Field;
    Field = nullptr;
    if (window)
        window->FreeWindow();
}

} // namespace

// The pointer is only stored, not owned: the localizer must outlive its use here or be replaced by
// null first. With null, the parameter texts stay as the list gives them.
void SetDevLocalizer(IDevLocalizer* Localizer)
{
    LocalizerSlot() = Localizer;
}

IDevLocalizer* DevLocalizer()
{
    return LocalizerSlot();
}

// ---------------------------------------------------------------------------------------------------------
// Life

TDev_HartGeneric::TDev_HartGeneric(TComponent* AOwner, Integer NodeID, Integer DevID)
    : THARTNetworkDeviceObject(AOwner), FMyNodeID(NodeID), FMyDevID(DevID)
{
}

// After BeforeDestruction both pointers are already null, so nothing is freed twice.
TDev_HartGeneric::~TDev_HartGeneric()
{
    // What BeforeDestruction did not get to (a plain delete).
    FreeAndNil(FDeviceHARTEngine);
    FreeAndNil(FHARTNetworkEventsLinks);
}

// The order matters: the parameter holder must exist before LoadParameterList fills it, and the
// engine before SetUpdateSettingOptions, which hooks the engine's OnChange and would leave without
// a hook if there were none.
void TDev_HartGeneric::AfterConstruction()
{
    THARTNetworkDeviceObject::AfterConstruction();
    FHARTNetworkEventsLinks = Create<THARTNetworkEventLinks>(this);
    FHARTNetworkEventsLinks->OnSystemStateChanged = [this](TObject*, Integer SystemStatus) {
        NetworkSystemStateChanged(SystemStatus);
    };
    FLoadedLanguageID = 0;
    FSelected = false;
    FDeviceParametersData = Create<TParameterHolder>(this);
    FDeviceHARTEngine = CreateDeviceHARTEngine(Owner());
    // The owner need not be a network. Without one the device still gets its engine and list, but
    // no network state changes through the link.
    if (auto* network = dynamic_cast<TBaseHARTNetwork*>(Owner()))
        network->RegisterLink(FHARTNetworkEventsLinks);
    SetUpdateSettingOptions({uAutoUpdateProgWinFields, uAutoUpdateStatusWinFields});
    LoadParameterList();
    SetUserSecurityLevel(DefaultUserLevel);
}

// Windows go first, while the engine and the parameters they may read still exist. The engine's
// OnChange is cut before the engine is freed, so that no late answer runs AutoUpdateFields. The
// event link is taken out of the network before it is freed, so that the network keeps no pointer
// to a dead object.
void TDev_HartGeneric::BeforeDestruction()
{
    FreeWindowField(FProgWindow);
    // These handlers forward events to listeners, and the closed handler also writes FTrendWindow.
    // They are cleared first, so that freeing the window does not call back into a device that is
    // going away.
    if (FTrendWindow) {
        FTrendWindow->OnTrendWinShow = nullptr;
        FTrendWindow->OnTrendWinClose = nullptr;
        FTrendWindow->OnTrendWinClosed = nullptr;
        FTrendWindow->OnTrendWinHide = nullptr;
        FTrendWindow->OnTrendWinCloseQwery = nullptr;
        FreeWindowField(FTrendWindow);
    }
    FreeWindowField(FMeasWindow);
    FreeWindowField(FUserCalWindow);
    FreeWindowField(FStatusWindow);
    FreeWindowField(FMarkersWindow);
    CloseDevEchoMapWin(true);
    CloseDeviceFactoryCalWin(true);
    if (FDeviceHARTEngine)
        FDeviceHARTEngine->OnChange = nullptr;
    FreeAndNil(FDeviceHARTEngine);
    FreeAndNil(FDeviceParametersData);
    if (auto* network = dynamic_cast<TBaseHARTNetwork*>(Owner()))
        network->UnRegisterLink(FHARTNetworkEventsLinks);
    FreeAndNil(FHARTNetworkEventsLinks);
    THARTNetworkDeviceObject::BeforeDestruction();
}

THART_Generic* TDev_HartGeneric::CreateDeviceHARTEngine(TComponent* AOwner)
{
    return Create<THART_Generic>(AOwner);
}

// Answers null when no factory is registered under the device's window factory name, or when the
// factory has no maker for this kind of window. Callers must take null as "no such window"; the
// four methods below keep to the same rule.
IDevMeasWindow* TDev_HartGeneric::CreateDevMeasWin(Integer mwLeft, Integer mwTop, Integer mwHeight, Integer mwWidth)
{
    const TDevWindowFactory* factory = FindDevWindowFactory(WindowFactoryName());
    return factory && factory->CreateMeasWindow ? factory->CreateMeasWindow(this, mwLeft, mwTop, mwHeight, mwWidth)
                                                : nullptr;
}

IDevProgWindow* TDev_HartGeneric::CreateDevProgWin()
{
    const TDevWindowFactory* factory = FindDevWindowFactory(WindowFactoryName());
    return factory && factory->CreateProgWindow ? factory->CreateProgWindow(this) : nullptr;
}

IDevTrendWindow* TDev_HartGeneric::CreateDevTrendWin()
{
    const TDevWindowFactory* factory = FindDevWindowFactory(WindowFactoryName());
    return factory && factory->CreateTrendWindow ? factory->CreateTrendWindow(this) : nullptr;
}

IDevCalWindow* TDev_HartGeneric::CreateDevUserCalWin()
{
    const TDevWindowFactory* factory = FindDevWindowFactory(WindowFactoryName());
    return factory && factory->CreateUserCalWindow ? factory->CreateUserCalWindow(this) : nullptr;
}

IDevStatusWindow* TDev_HartGeneric::CreateDevStatusWin()
{
    const TDevWindowFactory* factory = FindDevWindowFactory(WindowFactoryName());
    return factory && factory->CreateStatusWindow ? factory->CreateStatusWindow(this) : nullptr;
}

// Asks what CreateDevStatusWin would need without making a window, so that IsDeviceHasStatusWindow
// can be called freely.
bool TDev_HartGeneric::CanCreateDevStatusWin() const
{
    const TDevWindowFactory* factory = FindDevWindowFactory(WindowFactoryName());
    return factory && factory->CreateStatusWindow;
}

// ---------------------------------------------------------------------------------------------------------
// Properties

void TDev_HartGeneric::SetSelected(bool Value)
{
    if (Value != FSelected)
        FSelected = Value;
}

// The options are kept even without an engine, but then no hook is set, so the call has to be
// repeated once there is one. For example, the programming and status options together set the
// hook and both windows follow the answers; the status option alone removes it.
void TDev_HartGeneric::SetUpdateSettingOptions(TUpdateOptions Value)
{
    FUpdateFieldsOption = Value;
    if (!FDeviceHARTEngine)
        return;
    // The status option rides on the others: alone it does not follow the driver's answers (the status
    // window has its own refresh button).
    if (Value.Contains(uAutoUpdateProgWinFields) || Value.Contains(uAutoUpdateCalWinFields)
        || Value.Contains(uAutoUpdateMeasWinFields) || Value.Contains(uAutoUpdateTrendWinFields))
        FDeviceHARTEngine->OnChange = [this](TObject*, Byte) { AutoUpdateFields(); };
    else if (FDeviceHARTEngine->OnChange)
        FDeviceHARTEngine->OnChange = nullptr;
}

// An unchanged level is not announced. The new level is stored before UserSecurityLevelChanged
// runs, so code called from there already reads it.
void TDev_HartGeneric::SetUserSecurityLevel(Byte Value)
{
    if (Value == FUserSecurityLevel)
        return;
    FUserSecurityLevel = Value;
    UserSecurityLevelChanged(Value);
}

// Answers the two status window messages. Show/hide takes 1 for show and 0 for close, ignores
// other values and returns 0 even when the show failed; the query returns 1 only while the window
// exists and is showing.
std::intptr_t TDev_HartGeneric::Perform(Cardinal Msg, std::uintptr_t WParam, std::intptr_t LParam)
{
    switch (Msg) {
    case WM_DEVICE_STATUSWIN_SHOWHIDE:
        // A window procedure lets nothing escape: what a show raises goes to the application's handler.
        try {
            if (WParam == 1)
                ShowDevStatusWin();
            else if (WParam == 0)
                CloseDevStatusWin();
        } catch (...) {
            HandleApplicationException(std::current_exception());
        }
        return 0;
    case WM_DEVICE_STATUSWIN_ISSHOWING: return FStatusWindow && FStatusWindow->IsShowing() ? 1 : 0;
    default: return 0;
    }
}

void TDev_HartGeneric::ForwardEvent(const TDeviceWinNotifyEvent& Event)
{
    if (Event) {
        // The handler is copied before the call, because a listener may replace or clear the event
        // while it runs, which would otherwise destroy the function being executed.
        const TDeviceWinNotifyEvent handler = Event;
        handler(this, FMyNodeID, FMyDevID);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Refreshing the windows

void TDev_HartGeneric::AutoUpdateFields()
{
    // The device answered: what its status window shows from now on is of now.
    if (FStatusWindow)
        FStatusWindow->SetValuesReadBeforeLoss(false);
    if (FUpdateFieldsOption.Contains(uAutoUpdateStatusWinFields))
        UpdateDevStatusWinFields();
    if (FUpdateFieldsOption.Contains(uAutoUpdateProgWinFields))
        UpdateDevProgWinFields();
    if (FUpdateFieldsOption.Contains(uAutoUpdateMeasWinFields))
        UpdateDevMeasWinFields();
    if (FUpdateFieldsOption.Contains(uAutoUpdateTrendWinFields))
        UpdateDevTrendWinFields();
    // Runs whatever the update options say: the captions and the listeners of the identity event
    // do not depend on them.
    IdentityTextsAnswered();
}

// Tells the rest of the program that identity texts may have changed. An answer to command 12 only
// raises the event; one to 13 first renews the captions of the open windows and then raises it;
// one to 3 does nothing.
void TDev_HartGeneric::IdentityTextsAnswered()
{
    if (!FDeviceHARTEngine)
        return;
    const Word command = FDeviceHARTEngine->CmdReceived();
    if (command != 6 && command != 12 && command != 13 && command != 17 && command != 18)
        return;
    // The captions name the device by its tag, which only the answers to 13 and 18 carry.
    if (command == 13 || command == 18) {
        if (FMeasWindow)
            FMeasWindow->DeviceIdentityChanged();
        if (FTrendWindow)
            FTrendWindow->DeviceIdentityChanged();
        if (FMarkersWindow)
            FMarkersWindow->DeviceIdentityChanged();
        if (FEchoMapWindow && dynamic_cast<TBaseHARTNetwork*>(Owner()))
            SetEchoMapWinCaption();
    }
    ForwardEvent(OnIdentityTextsAnswered);
}

void TDev_HartGeneric::UpdateDevStatusWinFields()
{
    if (FStatusWindow && FDeviceHARTEngine)
        FStatusWindow->SetAdditionalStatusHolder(FDeviceHARTEngine->AdditionalTransmitterStatusAndError());
}

// The status panel is refreshed on each call, as long as window and engine exist; the command
// received then picks one group of fields. An answer to 34 renews the output fields, while one to
// 3 leaves it at the status panel.
void TDev_HartGeneric::UpdateDevProgWinFields()
{
    if (!FProgWindow || !FDeviceHARTEngine)
        return;
    FProgWindow->UpdateDeviceStatusPanelFromHART_ErrANDStat();
    switch (FDeviceHARTEngine->CmdReceived()) {
    case 12:
    case 17: FProgWindow->UpdateMessageFields(); break;
    case 13:
    case 18:
    case 20:
    case 22: FProgWindow->UpdateTagAndDateFields(); break;
    case 14: FProgWindow->UpdateSensorInfoFields(); break;
    // A write's answer tells the output's values the device holds now, as a read does.
    case 15:
    case 34:
    case 35: FProgWindow->UpdateOutputAndPVFields(); break;
    case 40: FProgWindow->UpdateCalibrationFields(); break;
    default: break;
    }
}

namespace {

// The commands whose answers may refresh the measuring and trend windows automatically; both
// filters below share this test.
bool IsMeasuredValueCommand(Word Command)
{
    return Command == 1 || Command == 2 || Command == 3;
}

} // namespace

// With the option on, an answer to 13 is dropped here and one to 3 goes through. With the option
// off there is no filter, so a direct call refreshes the window whatever command came last.
void TDev_HartGeneric::UpdateDevMeasWinFields()
{
    // With the measuring option on, the automatic refresh takes only the measured-value answers; the
    // polling cycle's own call comes after them anyway.
    if (FUpdateFieldsOption.Contains(uAutoUpdateMeasWinFields) && FDeviceHARTEngine
        && !IsMeasuredValueCommand(FDeviceHARTEngine->CmdReceived()))
        return;
    if (FMeasWindow)
        FMeasWindow->UpdateMeasValueInWindow();
}

// Filters as the measuring window does, so that with the option on an answer without measured
// values does not feed the trend.
void TDev_HartGeneric::UpdateDevTrendWinFields()
{
    if (FUpdateFieldsOption.Contains(uAutoUpdateTrendWinFields) && FDeviceHARTEngine
        && !IsMeasuredValueCommand(FDeviceHARTEngine->CmdReceived()))
        return;
    if (FTrendWindow)
        FTrendWindow->UpdateMeasValues(true);
}

// Starts a status read only while the network is idle; at any other time the request is dropped,
// not queued. The engine's batch must be prepared before the network is told to run it, since the
// network is given just the engine's index.
void TDev_HartGeneric::RefreshDevStatus()
{
    auto* network = dynamic_cast<TBaseHARTNetwork*>(Owner());
    if (!network || !FDeviceHARTEngine || network->GetSystemStatus() != sys_stat_IDLE)
        return;
    FDeviceHARTEngine->PrepareGetDeviceStatusBatch();
    network->StartSingleBatchCommandList(FDeviceHARTEngine->Index(), sys_stat_GetDevSTATUS);
}

// Called through the event link registered with the network. The refresh buttons follow the idle
// state because RefreshDevStatus would ignore a request made while the network is busy.
void TDev_HartGeneric::NetworkSystemStateChanged(Integer SystemStatus)
{
    const bool idle = SystemStatus == sys_stat_IDLE;
    if (FStatusWindow)
        FStatusWindow->SetRefreshEnabled(idle);
    if (FEchoMapWindow)
        SetEchoMapWinRefreshEnabled(idle);
}

void TDev_HartGeneric::SetEchoMapWinRefreshEnabled(bool Value)
{
    if (FEchoMapWindow)
        FEchoMapWindow->SetRefreshEnabled(Value);
}

// False without an engine. Revision 5 or 6 answers false at once; from 7 on the answer depends on
// whether a status window can be created.
bool TDev_HartGeneric::IsDeviceHasStatusWindow() const
{
    // A HART 7 device has a status window only once a window library offers one for its class: until then
    // nothing offers to show it.
    return FDeviceHARTEngine && FDeviceHARTEngine->DeviceIdentData()->DeviceHARTRev() > 6 && CanCreateDevStatusWin();
}

// A device whose parameter list has no resource name keeps an empty list and so answers false.
bool TDev_HartGeneric::IsDevicePossibleSaveANDLoadSettings() const
{
    return FDeviceParametersData && FDeviceParametersData->Parameters()->Count() > 0;
}

bool TDev_HartGeneric::IsDeviceShowingEchoMapWindow() const
{
    return IsDeviceHasEchoMapWindow() && FEchoMapWindow && FEchoMapWindow->IsShowing();
}

bool TDev_HartGeneric::IsDeviceShowingFactoryCalWindow() const
{
    return IsDeviceHasFactoryCalWindow() && FFactoryCalWin && FFactoryCalWin->IsShowing();
}

bool TDev_HartGeneric::IsDeviceShowingMarkersWindow() const
{
    return IsDeviceHasMarkersWindow() && FMarkersWindow && FMarkersWindow->IsShowing();
}

// ---------------------------------------------------------------------------------------------------------
// The programming window

void TDev_HartGeneric::ShowDevProgWin()
{
    // One programming window at a time: a second call while it is open does nothing.
    if (FProgWindow)
        return;
    FProgWindow = CreateDevProgWin();
    if (!FProgWindow)
        return;
    // The window starts with the device's user level; FinishProgWin takes back the level it ends
    // with.
    FProgWindow->SetUserSecurityLevel(FUserSecurityLevel);
    FProgWindow->OnProgWindowShow = [this](TObject*) { ForwardEvent(OnPrgWinShow); };
    FProgWindow->OnProgWindowClose = [this](TObject*) { ForwardEvent(OnPrgWinClose); };
    FProgWindow->OnProgWindowClosed = [this](TObject*) { ForwardEvent(OnPrgWinClosed); };
    // Set before the modal loop starts, because CloseDevProgWin can be called from inside it.
    // While the flag is on, that method only ends the loop and leaves the freeing to this one, so
    // the window is not freed under its own running code.
    FProgWinModal = true;
    try {
        FProgWindow->ShowDeviceProgWindow(Byte(FMyDevID));
    } catch (...) {
        // A failed show gets the same clean-up as a normal end, or the stale field would block the
        // next call; the error then goes on to the caller.
        FinishProgWin();
        throw;
    }
    FinishProgWin();
}

// The user level is read before the window is freed, and passing it through SetUserSecurityLevel
// announces a change. The parameters' changed and checked marks are then reset, so that the next
// window does not start with those of this one.
void TDev_HartGeneric::FinishProgWin()
{
    FProgWinModal = false;
    if (FProgWindow)
        SetUserSecurityLevel(FProgWindow->GetUserSecurityLevel());
    FreeWindowField(FProgWindow);
    if (FDeviceParametersData)
        FDeviceParametersData->Parameters()->AllValuesChangedOKAndClearCheckedState();
}

void TDev_HartGeneric::CloseDevProgWin()
{
    if (!FProgWindow)
        return;
    FProgWindow->SetModalResult(ModalResultCancel);
    FProgWindow->CloseWindow();
    // A window still in its modal loop is freed by ShowDevProgWin when the loop returns.
    if (!FProgWinModal)
        FinishProgWin();
}

// ---------------------------------------------------------------------------------------------------------
// The measuring and trend windows

IDevMeasWindow* TDev_HartGeneric::ShowDevMeasWin(Integer mwLeft, Integer mwTop, Integer mwHeight, Integer mwWidth)
{
    // An existing window is returned as it is, so the position and size count only when it is
    // first made. The window is not shown here; OpenDevMeasWinAt does that.
    if (!FMeasWindow) {
        FMeasWindow = CreateDevMeasWin(mwLeft, mwTop, mwHeight, mwWidth);
        if (!FMeasWindow)
            return nullptr;
        FMeasWindow->SetMyDevHandleID(this);
        FMeasWindow->OnMeasWinClosedByUser = [this](TObject*) { ForwardEvent(OnMeasWinClosedByUser); };
    }
    return FMeasWindow;
}

bool TDev_HartGeneric::OpenDevMeasWinAt(Integer Left, Integer Top)
{
    IDevMeasWindow* window = ShowDevMeasWin(Left, Top, 0, 0);
    if (!window)
        return false;
    window->ShowWindow();
    // The field is read again rather than the local pointer, as showing the window may have led to
    // its being closed.
    return FMeasWindow != nullptr;
}

void TDev_HartGeneric::CloseDevMeasWin()
{
    FreeWindowField(FMeasWindow);
}

// The comparison is exact: "OK!" switches the error mode off, and any other text, an empty one
// included, switches it on.
void TDev_HartGeneric::UpdateDevMeasWinErrorMode(const QString& error_str)
{
    if (FMeasWindow)
        FMeasWindow->SetDeviceErrorModeOn(error_str != QLatin1String("OK!"));
}

// Makes the window on the first call and shows the same one afterwards. It is set to hide when
// closed, so that closing it does not by itself throw the window away.
IDevTrendWindow* TDev_HartGeneric::ShowDevTrendWin()
{
    if (!FTrendWindow) {
        FTrendWindow = CreateDevTrendWin();
        if (!FTrendWindow)
            return nullptr;
        FTrendWindow->SetCloseSettings(twcs_WinCloseHide);
        FTrendWindow->OnTrendWinShow = [this](TObject*) { ForwardEvent(OnTrendWinShow); };
        FTrendWindow->OnTrendWinClose = [this](TObject*) { ForwardEvent(OnTrendWinClose); };
        FTrendWindow->OnTrendWinClosed = [this](TObject*) {
            // Listeners are told before the field is cleared, so during the event the device can
            // still answer questions about its trend window. The field is only forgotten here, not
            // freed, because the window itself reports that it is closed.
            ForwardEvent(OnTrendWinClosed);
            FTrendWindow = nullptr;
        };
        FTrendWindow->OnTrendWinHide = [this](TObject*) { ForwardEvent(OnTrendWinHide); };
    }
    FTrendWindow->ShowWindow();
    // Null if the window was closed while it was being shown.
    return FTrendWindow;
}

TTrendWinCloseSettings TDev_HartGeneric::DevTrendWinCloseSettings() const
{
    return FTrendWindow ? FTrendWindow->CloseSettings() : twcs_WinCloseHide;
}

QString TDev_HartGeneric::DevTrendWinConnectionText() const
{
    return FTrendWindow ? FTrendWindow->GetMyConnectedIDInStr() : QString();
}

// Without a trend window the handler is dropped, so this has to be called after ShowDevTrendWin,
// and again for a newly made window.
void TDev_HartGeneric::SetDevTrendWinCloseQwery(TTrendWindowCloseQweryEvent Handler)
{
    if (FTrendWindow)
        FTrendWindow->OnTrendWinCloseQwery = std::move(Handler);
}

// With false the window is only hidden and keeps its contents for the next show. With true the
// window may ask the user first; a refusal answers false and everything stays. False also comes
// back when there was no window.
bool TDev_HartGeneric::CloseDevTrendWin(bool FreeAndDestroyWindow)
{
    if (!FTrendWindow)
        return false;
    if (!FreeAndDestroyWindow) {
        FTrendWindow->HideWindow();
        return true;
    }
    IDevTrendWindow* window = FTrendWindow;
    if (!window->FreeWithQuestion())
        return false;
    // The window's closed event may already have cleared the field. It is cleared here only if it
    // still holds the window just freed.
    if (FTrendWindow == window)
        FTrendWindow = nullptr;
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// The user calibration window

void TDev_HartGeneric::ShowDevUserCalWin()
{
    if (!DeviceCalibrateIsExist() || FUserCalWindow)
        return;
    FUserCalWindow = CreateDevUserCalWin();
    if (!FUserCalWindow)
        return;
    FUserCalWindow->OnClosed = [this](TObject*) { ForwardEvent(OnCalWinClosed); };
    FUserCalWindow->OnShow = [this](TObject*) { ForwardEvent(OnCalWinShow); };
    // Works as in ShowDevProgWin: while the flag is on, CloseDevUserCalWin ends the loop and
    // leaves the freeing to this method.
    FUserCalWinModal = true;
    try {
        FUserCalWindow->ShowDeviceCalWindow(Byte(FMyDevID));
    } catch (...) {
        FinishUserCalWin();
        throw;
    }
    FinishUserCalWin();
}

// Also reached when the show throws, so the field is cleared and the parameters' marks are reset
// in that case too.
void TDev_HartGeneric::FinishUserCalWin()
{
    FUserCalWinModal = false;
    FreeWindowField(FUserCalWindow);
    if (FDeviceParametersData)
        FDeviceParametersData->Parameters()->AllValuesChangedOKAndClearCheckedState();
}

void TDev_HartGeneric::CloseDevUserCalWin()
{
    if (!FUserCalWindow)
        return;
    // The result is set before the close, so that a running modal loop ends as cancelled.
    FUserCalWindow->SetModalResult(ModalResultCancel);
    FUserCalWindow->CloseWindow();
    if (!FUserCalWinModal)
        FinishUserCalWin();
}

// ---------------------------------------------------------------------------------------------------------
// The status and markers windows

void TDev_HartGeneric::ShowDevStatusWin(bool /*aFirstRefreshDisabled*/)
{
    if (!IsDeviceHasStatusWindow())
        return;
    if (!FStatusWindow) {
        FStatusWindow = CreateDevStatusWin();
        if (!FStatusWindow)
            throw Exception(QStringLiteral("Device Status Window Create Error!"));
        // The window reports its own end here, so the pointer is only dropped; freeing it as well
        // would free it twice.
        FStatusWindow->OnClosedEvent = [this](TObject*) { FStatusWindow = nullptr; };
        FStatusWindow->OnCloseEvent = [this](TObject*) {
            if (FMeasWindow && FMeasWindow->IsShowing())
                FMeasWindow->GetDeviceStatusWinOn();
        };
        FStatusWindow->OnRefreshEvent = [this](TObject*, Integer NodeID, Integer DevID) {
            // Only a request carrying this device's own node and device numbers starts a read.
            if (NodeID == FMyNodeID && DevID == FMyDevID && FStatusWindow)
                RefreshDevStatus();
        };
    }
    UpdateDevStatusWinFields();
    IDevStatusWindow* window = FStatusWindow;
    // Refresh stays off while the window is being shown; enableRefresh then sets it by the
    // network's state, also when the show throws.
    window->SetRefreshEnabled(false);
    auto enableRefresh = [this] {
        // The window may be gone by the time the show returns. When it is there but no network
        // owns the device, refresh stays off, as there is nothing to run the read.
        if (!FStatusWindow)
            return;
        auto* network = dynamic_cast<TBaseHARTNetwork*>(Owner());
        FStatusWindow->SetRefreshEnabled(network && network->GetSystemStatus() == sys_stat_IDLE);
    };
    try {
        window->ShowWindow();
    } catch (...) {
        enableRefresh();
        throw;
    }
    enableRefresh();
}

// The field is cleared and the closed handler removed before the window closes, so that nothing
// called during the close reaches the window through the device. The local pointer is then used to
// free it.
void TDev_HartGeneric::CloseDevStatusWin()
{
    if (!FStatusWindow)
        return;
    IDevStatusWindow* window = FStatusWindow;
    FStatusWindow = nullptr;
    window->OnClosedEvent = nullptr;
    window->CloseWindow();
    window->FreeWindow();
}

// The window is made once and shown again on later calls, until its closed event clears the field
// and the next call makes a new one.
void TDev_HartGeneric::ShowDevMarkersWin()
{
    if (!IsDeviceHasMarkersWindow())
        return;
    if (!FMarkersWindow) {
        FMarkersWindow = CreateDevMarkersWin();
        if (!FMarkersWindow)
            throw Exception(QStringLiteral("Device Markers Window Create Error!"));
        FMarkersWindow->OnWinClosed = [this](TObject*) { FMarkersWindow = nullptr; };
    }
    FMarkersWindow->ShowWindow();
}

// Only asks the window to close. The field is cleared by the window's closed event, so a window
// that stays open is still known to the device.
void TDev_HartGeneric::CloseDevMarkersWin()
{
    if (FMarkersWindow)
        FMarkersWindow->CloseWindow();
}

// ---------------------------------------------------------------------------------------------------------
// The echo-map and factory calibration windows

void TDev_HartGeneric::ShowDevEchoMapWin()
{
    if (!IsDeviceHasEchoMapWindow())
        return;
    if (!FEchoMapWindow) {
        FEchoMapWindow = CreateDevEchoMapWin();
        if (!FEchoMapWindow)
            throw Exception(QStringLiteral("Device EchoMap Window Create Error!"));
    }
    auto* network = dynamic_cast<TBaseHARTNetwork*>(Owner());
    if (network && FDeviceHARTEngine) {
        // Takes over the present idle state, since NetworkSystemStateChanged only reports later
        // changes and skipped this window while it did not exist.
        FEchoMapWindow->SetRefreshEnabled(network->GetSystemStatus() == sys_stat_IDLE);
        SetEchoMapWinCaption();
    } else {
        FEchoMapWindow->SetRefreshEnabled(true);
    }
    FEchoMapWindow->OnWinShowEvent = [](TObject*) {};
    FEchoMapWindow->OnWinClosedEvent = [this](TObject*) {
        // Asks for a close only while the window still counts as showing, so that an event raised
        // by a close already carried out does not start another one.
        if (IsDeviceShowingEchoMapWindow())
            CloseDevEchoMapWin(false);
    };
    FEchoMapWindow->OnRefreshGombEvent = [this](TObject*) { EchoMapWinRefreshRequest(); };
    FEchoMapWindow->ShowWindow();
    // The field is tested again because the window may have gone during the show. A minimised
    // window is restored, as showing it need not bring it back to its size.
    if (FEchoMapWindow && FEchoMapWindow->IsMinimized())
        FEchoMapWindow->RestoreWindow();
}

// A modal window is ended through its result, since its loop has to return by itself; any other is
// closed directly. With false the window object stays for the next show. With true its handlers
// are cleared before it is freed, so that it does not call back while going.
void TDev_HartGeneric::CloseDevEchoMapWin(bool aFreeAndDestroyWindow)
{
    if (!FEchoMapWindow)
        return;
    if (FEchoMapWindow->IsModal())
        FEchoMapWindow->SetModalResult(ModalResultOk);
    else
        FEchoMapWindow->CloseWindow();
    if (aFreeAndDestroyWindow && FEchoMapWindow) {
        FEchoMapWindow->OnWinShowEvent = nullptr;
        FEchoMapWindow->OnWinClosedEvent = nullptr;
        FreeWindowField(FEchoMapWindow);
    }
}

// Makes the factory calibration window on first use; it closes itself through the device when the user
// closes it.
void TDev_HartGeneric::EnsureFactoryCalWin()
{
    if (!FFactoryCalWin) {
        FFactoryCalWin = CreateDevFactoryCalWin();
        if (!FFactoryCalWin)
            throw Exception(QStringLiteral("Device Factory Cal Window Create Error!"));
        FFactoryCalWin->OnShow = [](TObject*) {};
        FFactoryCalWin->OnClosed = [this](TObject*) {
            if (IsDeviceShowingFactoryCalWindow())
                CloseDeviceFactoryCalWin(false);
        };
    }
}

void TDev_HartGeneric::ShowDeviceFactoryCalWinNormal()
{
    if (!IsDeviceHasFactoryCalWindow())
        return;
    EnsureFactoryCalWin();
    FFactoryCalWin->ShowWindow();
}

// Answers 0 when the device has no such window, otherwise what the window's own modal call
// returns. The window is kept afterwards, and a later call uses it again.
Integer TDev_HartGeneric::ShowDeviceFactoryCalWinModal()
{
    if (!IsDeviceHasFactoryCalWindow())
        return 0;
    EnsureFactoryCalWin();
    return FFactoryCalWin->ShowDeviceCalWindow(Byte(FMyDevID));
}

// Follows the same steps as CloseDevEchoMapWin: end or close the window first, then, if asked to,
// clear its handlers and free it.
void TDev_HartGeneric::CloseDeviceFactoryCalWin(bool aFreeAndDestroyWindow)
{
    if (!FFactoryCalWin)
        return;
    if (FFactoryCalWin->IsModal())
        FFactoryCalWin->SetModalResult(ModalResultOk);
    else
        FFactoryCalWin->CloseWindow();
    if (aFreeAndDestroyWindow && FFactoryCalWin) {
        FFactoryCalWin->OnShow = nullptr;
        FFactoryCalWin->OnClosed = nullptr;
        FreeWindowField(FFactoryCalWin);
    }
}

// ---------------------------------------------------------------------------------------------------------
// The parameter list

void TDev_HartGeneric::LoadParameterList()
{
    // An empty name means the device has no parameter list, which is no error. A name whose list
    // loads no entries is one, and raises an exception.
    const QString name = GetParameterListResourceName();
    if (name.isEmpty())
        return;
    if (LoadBuiltInParameterList(FDeviceParametersData, name) == 0)
        throw Exception(QStringLiteral("Parameters data Resource not found!"));
    // The list's own texts, for a switch back to its own language. Its values are the definitions' until the
    // device is read: none of them is one the device gave.
    FNativeParameterTexts.clear();
    TParameterItems* items = FDeviceParametersData->Parameters();
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        FNativeParameterTexts.push_back({item->Name(), item->Description()});
        item->MarkValueNotRead();
    }
    // When the current language is the list's own, the texts just loaded are already right. Noting
    // that language here makes TranslateParameterNames return at once.
    if (IDevLocalizer* localizer = DevLocalizer())
        if (localizer->NativeLocale() == localizer->CurrentLocale())
            FLoadedLanguageID = localizer->CurrentLocale();
    TranslateParameterNames();
}

// For a change of language while the device exists: the parameter texts are renewed first, then
// the caption of an open echo-map window.
void TDev_HartGeneric::RefreshResourceStringValues()
{
    TranslateParameterNames();
    // The caption this object gave its echo-map window.
    if (FEchoMapWindow && FDeviceHARTEngine && dynamic_cast<TBaseHARTNetwork*>(Owner()))
        SetEchoMapWinCaption();
}

// Callers must have checked that both the window and the engine exist. Numbers are padded with
// zeros: node 3 gives [03], and the decimal values 23, 5 and 4660 give [17.05.001234] in
// hexadecimal.
void TDev_HartGeneric::SetEchoMapWinCaption()
{
    const TDeviceIdentData* ident = FDeviceHARTEngine->DeviceIdentData();
    FEchoMapWindow->SetCaption(Format(
        QCoreApplication::translate("TDev_HartGeneric", "Echo map - Node [%0.2d] - [%0.2x.%0.2x.%0.6x] %s"),
        {int(FMyNodeID), int(ident->FactoryID()), int(ident->TypeID()), ident->DevID(), FDeviceHARTEngine->Tag()}));
}

void TDev_HartGeneric::TranslateParameterNames()
{
    IDevLocalizer* localizer = DevLocalizer();
    // Nothing to do without a localizer or when the texts are already in the current language, so
    // repeated calls cost little.
    if (!localizer || FLoadedLanguageID == localizer->CurrentLocale())
        return;
    const QString name = GetParameterListResourceName();
    if (name.isEmpty())
        return;
    // Noted only after the name check, so a device without a list does not claim a language it
    // never loaded.
    FLoadedLanguageID = localizer->CurrentLocale();
    TParameterItems* items = FDeviceParametersData->Parameters();
    if (FLoadedLanguageID == localizer->NativeLocale()) {
        // The list's own language has no translations: its own texts come back.
        for (int i = 0; i < items->Count() && i < int(FNativeParameterTexts.size()); ++i) {
            // The saved texts are matched by position, so the list must keep the order it was
            // loaded in. The loop stops at the shorter of the two, so items added later are left
            // alone.
            TParameterItem* item = items->GetItem(i);
            const auto& [nativeName, nativeDescription] = FNativeParameterTexts[size_t(i)];
            item->BeginUpdate();
            item->SetName(nativeName);
            item->SetDescription(nativeDescription);
            item->EndUpdate();
        }
        return;
    }
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        // An item numbered -1 has no number to build a text key from and keeps the text it has.
        if (item->ParameterNumberID() == -1)
            continue;
        // For a list named "LIST" and parameter 7 the keys are "LIST.P07_Name" and
        // "LIST.P07_Description".
        const QString prefix = Format(QStringLiteral("%s.P%0.2d_"), {name, int(item->ParameterNumberID())});
        const QString translatedName = localizer->TranslatedText(prefix + QStringLiteral("Name"));
        const QString translatedDescription = localizer->TranslatedText(prefix + QStringLiteral("Description"));
        // An empty answer counts as no translation. With both empty the item is not touched at
        // all; with one empty only the other text is replaced.
        if (translatedName.isEmpty() && translatedDescription.isEmpty())
            continue;
        item->BeginUpdate();
        if (!translatedName.isEmpty())
            item->SetName(translatedName);
        if (!translatedDescription.isEmpty())
            item->SetDescription(translatedDescription);
        item->EndUpdate();
    }
}
