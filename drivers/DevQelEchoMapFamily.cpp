#include "drivers/DevQelEchoMapFamily.h"

#include "drivers/HARTQelLN330.h"
#include "drivers/HARTQelLP330.h"
#include "drivers/HARTQelY310.h"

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
    return Driver && Driver->DeviceIdentData()->FactoryID() == QelManufacturer && Driver->DeviceIsRemoteMode()
           && Driver->GetAktRemoteModeIndex() != QelRemoteFactCal;
}

bool PrepareCancel(THART_QelGeneric* Driver)
{
    return Driver && Driver->CancelRemote();
}

} // namespace QelDeviceRemoteMode

bool TDev_HartQelEchoMapFamily::RemoteModeLockedByManualMenu() const
{
    return QelDeviceRemoteMode::LockedByManualMenu(QelDriver());
}

bool TDev_HartQelEchoMapFamily::RemoteModeExitNeeded() const
{
    return QelDeviceRemoteMode::ExitNeeded(QelDriver());
}

bool TDev_HartQelEchoMapFamily::PrepareCancelRemoteRequest()
{
    return QelDeviceRemoteMode::PrepareCancel(QelDriver());
}

THART_QelGeneric* TDev_HartQelEchoMapFamily::QelDriver() const
{
    return dynamic_cast<THART_QelGeneric*>(DeviceHARTEngine());
}

THART_Generic* TDev_HartQelLN330::CreateDeviceHARTEngine(TComponent* AOwner)
{
    return Create<THART_QelLN330>(AOwner);
}

THART_Generic* TDev_HartQelLP330::CreateDeviceHARTEngine(TComponent* AOwner)
{
    return Create<THART_QelLP330>(AOwner);
}

THART_Generic* TDev_HartQelY310::CreateDeviceHARTEngine(TComponent* AOwner)
{
    return Create<THART_QelY310>(AOwner);
}
