/*
 * Gives the Y320 its driver and echo store and connects the echo diagram window to both. The
 * window's callbacks end in request methods that share one path, RunWhenIdle: bind the store
 * again, check that the network is idle, let the driver prepare a batch, then start it. The driver
 * owns the store's holder and the window gets a plain pointer, which is why the store is passed
 * again ahead of a request. Requests need an Owner() that is a TBaseHARTNetwork; with any other
 * owner they do nothing.
 */
#include "drivers/DevQelY320.h"

#include "drivers/DevWindowFactory.h"
#include "drivers/EchoStoreTransferSink.h"
#include "drivers/HARTQelY320.h"
#include "drivers/SweepControlDSHolder.h"
#include "drivers/Y320_MBlock.h"
#include "hart/BaseHARTNetwork.h"

#include <memory>

THART_Generic* TDev_HARTQelY320::CreateDeviceHARTEngine(TComponent* AOwner)
{
    THART_QelY320* driver = Create<THART_QelY320>(AOwner);
    // The device's echo store, which the driver fills and the echo windows show.
    driver->SetEchoInfoStorageHolder(std::make_unique<TEchoStoreTransferSink>());
    return driver;
}

THART_QelY320* TDev_HARTQelY320::Y320Driver() const
{
    return dynamic_cast<THART_QelY320*>(FDeviceHARTEngine);
}

namespace {

// Null when there is no driver or its holder is not a TEchoStoreTransferSink; the window is then
// handed a null store.
TEchoInfoStorageHolder* EchoStoreOf(THART_QelY320* aDriver)
{
    auto* sink = aDriver ? dynamic_cast<TEchoStoreTransferSink*>(aDriver->EchoInfoStorageHolder()) : nullptr;
    return sink ? sink->Store() : nullptr;
}

// The driver must not be null; RunWhenIdle guarantees that for the refresh request. A settings
// object absent along the way counts as edit mode off.
bool SweepEditModeOn(THART_QelY320* aDriver)
{
    TSweepControlDataSettingsHolder* sweep = aDriver->SweepControlDataSettings();
    return sweep && sweep->UserSweepControlSettings() && sweep->UserSweepControlSettings()->EditModeEnabled();
}

} // namespace

void TDev_HARTQelY320::UpdateDevStatusWinFields()
{
    TDev_HartQelGeneric::UpdateDevStatusWinFields();
    if (FStatusWindow)
        if (THART_QelY320* driver = Y320Driver())
            FStatusWindow->SetAdditionalStatusHolder(driver->AdditionalDevStatusAndError());
}

void TDev_HARTQelY320::UpdateDevProgWinFields()
{
    TDev_HartQelGeneric::UpdateDevProgWinFields();
    if (FProgWindow && FDeviceHARTEngine && FDeviceHARTEngine->CmdReceived() == 180)
        FProgWindow->UpdateDeviceStatusPanelFromHART_ErrANDStat();
}

void TDev_HARTQelY320::UserSecurityLevelChanged(Byte Level)
{
    // A window already open gets the level here; one made later takes FUserSecurityLevel in
    // CreateDevEchoMapWin.
    TDev_HartQelGeneric::UserSecurityLevelChanged(Level);
    if (auto* window = dynamic_cast<IY320EchoMapWindow*>(FEchoMapWindow))
        window->SetUserLevel(Level);
}

void TDev_HARTQelY320::RefreshResourceStringValues()
{
    TDev_HartQelGeneric::RefreshResourceStringValues();
    if (THART_QelY320* driver = Y320Driver())
        driver->NameEchoInfoParams();
}

bool TDev_HARTQelY320::IsDeviceSupportedEchoMapWindow() const
{
    // The Y320 driver always supports the page transfer; its own switch decides.
    THART_QelY320* driver = Y320Driver();
    return driver && driver->FastTableByPageReadWriteModeEnabled();
}

IDevEchoMapWindow* TDev_HARTQelY320::CreateDevEchoMapWin()
{
    const TDevWindowFactory* factory = FindDevWindowFactory(WindowFactoryName());
    IDevEchoMapWindow* created = factory && factory->CreateEchoMapWindow ? factory->CreateEchoMapWindow(this) : nullptr;
    // A window without the Y320 interface is still returned, but with no store, level or callbacks
    // set. The callbacks capture this, so they must not be called after the device object is gone.
    if (auto* window = dynamic_cast<IY320EchoMapWindow*>(created)) {
        window->SetUserLevel(FUserSecurityLevel);
        window->SetEchoStore(EchoStoreOf(Y320Driver()));
        window->OnApplyThresholdSettings = [this](TObject*) { ApplyThresholdSettingsRequest(); };
        window->OnReadThresholdSettings = [this](TObject*) { ReadThresholdSettingsRequest(); };
        window->OnResetThresholdSettings = [this](TObject*) { ResetThresholdSettingsRequest(); };
        window->OnWriteEchoInfoParams = [this](TObject*) { WriteEchoInfoParamsRequest(); };
        window->OnThresholdSettingsUnsent = [this] {
            // The driver is looked up at the time of the question, not captured; without one the
            // answer is that nothing is unsent.
            const THART_QelY320* driver = Y320Driver();
            return driver && driver->ThresholdSettingsUnsent();
        };
        // No window of the device holds them as its own edits once this one declined them.
        window->OnDropThresholdSettingsEdits = [this](TObject*) {
            if (THART_QelY320* driver = Y320Driver())
                driver->DropUnsentThresholdSettings();
        };
    }
    return created;
}

void TDev_HARTQelY320::ShowDevEchoMapWin()
{
    if (!IsDeviceSupportedEchoMapWindow())
        return;
    // Noted before the base call, which may set the pointer. Showing a window that already exists
    // therefore starts no second firmware read.
    const bool existed = FEchoMapWindow != nullptr;
    TDev_HartQelGeneric::ShowDevEchoMapWin();
    if (existed)
        return;
    // A new window learns the firmware version, which decides what the echo data hold.
    auto* network = dynamic_cast<TBaseHARTNetwork*>(Owner());
    THART_QelY320* driver = Y320Driver();
    // The prepare call stands last so that no batch is built while the network is busy. In that
    // case the version read is skipped, not queued for later.
    if (network && driver && network->GetSystemStatus() == sys_stat_IDLE && driver->PrepareRdFwVersionReadBatch(true))
        network->StartSingleBatchCommandList(driver->Index(), sys_stat_ReadingDeviceData);
}

TBaseHARTNetwork* TDev_HARTQelY320::RebindEchoWindow()
{
    auto* network = dynamic_cast<TBaseHARTNetwork*>(Owner());
    THART_QelY320* driver = Y320Driver();
    if (!network || !driver)
        return nullptr;
    // Happens before the caller looks at the network status, so the window gets the current store
    // even when the request itself is then dropped.
    if (auto* window = dynamic_cast<IY320EchoMapWindow*>(FEchoMapWindow))
        window->SetEchoStore(EchoStoreOf(driver));
    return network;
}

template <class Prepare>
void TDev_HARTQelY320::RunWhenIdle(Prepare aPrepare, TSystemStatus aStatus)
{
    TBaseHARTNetwork* network = RebindEchoWindow();
    // A request made while the network is busy is dropped, not queued; the user has to ask again.
    if (!network || network->GetSystemStatus() != sys_stat_IDLE)
        return;
    // Needs no null check, since RebindEchoWindow returns a network only when the driver exists
    // too.
    THART_QelY320* driver = Y320Driver();
    if (aPrepare(driver))
        network->StartSingleBatchCommandList(driver->Index(), aStatus);
}

void TDev_HARTQelY320::EchoMapWinRefreshRequest()
{
    RunWhenIdle(
        [](THART_QelY320* d) {
            const bool edit = SweepEditModeOn(d);
            // The last two flags are opposites: edit mode on passes true, false and edit mode off
            // passes false, true. The first three are the same in both cases.
            return d->PrepareReadSupportedEchoListAndMapsReadBatch(true, true, true, edit, !edit);
        },
        sys_stat_ReadingDeviceData);
}

void TDev_HARTQelY320::ApplyThresholdSettingsRequest()
{
    RunWhenIdle(
        [](THART_QelY320* d) {
            // No result of the prepare call is used, so the lambda returns true and the batch
            // starts whenever the network is idle. The read request below works the same way.
            d->PrepareWriteTresholdCurveDescriptorInfo();
            return true;
        },
        sys_stat_SendSettings);
}

void TDev_HARTQelY320::ReadThresholdSettingsRequest()
{
    RunWhenIdle(
        [](THART_QelY320* d) {
            d->PrepareReadTresholdCurveDescriptorInfo();
            return true;
        },
        sys_stat_ReadSettings);
}

void TDev_HARTQelY320::ResetThresholdSettingsRequest()
{
    // Here the driver's own result decides: false means no batch is started and the network stays
    // idle.
    RunWhenIdle([](THART_QelY320* d) { return d->PrepareFactoryResetWithOverwriteUserThresholdWithCalTh(); },
                sys_stat_SendSettings);
}

void TDev_HARTQelY320::WriteEchoInfoParamsRequest()
{
    RunWhenIdle([](THART_QelY320* d) { return d->PrepareWriteEchoInfoAllSelectedToDownloadParam(); },
                sys_stat_SendSettings);
}
