#include "drivers/DevQelY320.h"

#include "drivers/EchoStoreTransferSink.h"
#include "drivers/HARTQelY320.h"

#include <memory>

THART_Generic* TDev_HartQelY320::CreateDeviceHARTEngine(TComponent* AOwner)
{
    THART_QelY320* driver = Create<THART_QelY320>(AOwner);
    // The device's echo store, which the driver fills and the echo windows show.
    driver->SetEchoInfoStorageHolder(std::make_unique<TEchoStoreTransferSink>());
    return driver;
}
