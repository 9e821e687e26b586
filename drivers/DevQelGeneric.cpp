/*
 * Answers questions about remote mode, window refresh and transfer size from the state the driver
 * holds. The remote-mode rules are free functions on a driver pointer, so a device object outside
 * this class can apply them to its own driver; the methods here just pass in QelDriver(). That
 * pointer is null when the engine is absent or of another type, and the rules then answer false.
 */
#include "drivers/DevQelGeneric.h"

#include "drivers/HARTQelGenWithRWTableCommands.h"
#include "drivers/HARTQelGeneric.h"

namespace {
constexpr Word QelManufacturer = 151;
}

namespace QelDeviceRemoteMode {

bool LockedByManualMenu(const THART_QelGeneric* Driver)
{
    return Driver && Driver->DeviceIsManualMode();
}

bool ExitNeeded(const THART_QelGeneric* Driver)
{
    // A device in remote mode still gets false here when its FactoryID is not 151 or its last mode
    // index is QelRemoteFactCal, so neither is told to leave the mode.
    return Driver && Driver->DeviceIdentData()->FactoryID() == QelManufacturer && Driver->DeviceIsRemoteMode()
           && Driver->GetAktRemoteModeIndex() != QelRemoteFactCal;
}

bool PrepareCancel(THART_QelGeneric* Driver)
{
    return Driver && Driver->CancelRemote();
}

} // namespace QelDeviceRemoteMode

THART_Generic* TDev_HartQelGeneric::CreateDeviceHARTEngine(TComponent* AOwner)
{
    return Create<THART_QelGeneric>(AOwner);
}

THART_QelGeneric* TDev_HartQelGeneric::QelDriver() const
{
    return dynamic_cast<THART_QelGeneric*>(DeviceHARTEngine());
}

void TDev_HartQelGeneric::UpdateDevStatusWinFields()
{
    if (FStatusWindow)
        if (THART_QelGeneric* driver = QelDriver())
            FStatusWindow->SetDeviceErrorAndStatus(driver->ErrStat());
}

void TDev_HartQelGeneric::UpdateDevMeasWinFields()
{
    // True when the option is set and the last command lies outside 1 to 3. With the option set,
    // command 128 gives true and the window is redrawn below; command 3 gives false and the base
    // refresh is left to stand alone.
    const bool optionFiltered = FUpdateFieldsOption.Contains(uAutoUpdateMeasWinFields) && FDeviceHARTEngine
                                && !(FDeviceHARTEngine->CmdReceived() >= 1 && FDeviceHARTEngine->CmdReceived() <= 3);
    TDev_HartGeneric::UpdateDevMeasWinFields();
    // Only where the generic rule skipped the window, so that one answer redraws it once.
    if (!optionFiltered || !FMeasWindow || !FDeviceHARTEngine)
        return;
    const Word command = FDeviceHARTEngine->CmdReceived();
    if (command == 128 || command == 129)
        FMeasWindow->UpdateMeasValueInWindow();
}

bool TDev_HartQelGeneric::RemoteModeLockedByManualMenu() const
{
    return QelDeviceRemoteMode::LockedByManualMenu(QelDriver());
}

bool TDev_HartQelGeneric::RemoteModeExitNeeded() const
{
    return QelDeviceRemoteMode::ExitNeeded(QelDriver());
}

bool TDev_HartQelGeneric::PrepareCancelRemoteRequest()
{
    return QelDeviceRemoteMode::PrepareCancel(QelDriver());
}

int TDev_HartQelGeneric::ParameterTransferRequestCount() const
{
    auto* table = dynamic_cast<THART_QelGenWithRWTableCmds*>(FDeviceHARTEngine);
    // Without the table commands every marked parameter takes a request of its own.
    if (!table) {
        // Twelve checked parameters count as 12 here; an engine of neither driver type falls
        // through to the base count.
        if (auto* qel = dynamic_cast<THART_QelGeneric*>(FDeviceHARTEngine))
            return qel->GetParamCheckedNum();
        return TDev_HartGeneric::ParameterTransferRequestCount();
    }
    return table->IsPossibleUsedFastTableByPageReadWriteMode() ? table->GetParamRWPageCountWFTPg()
                                                                : table->GetParamCheckedNum();
}
