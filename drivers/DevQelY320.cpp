#include "drivers/DevQelY320.h"

#include "drivers/HARTQelY320.h"

THART_Generic* TDev_HartQelY320::CreateDeviceHARTEngine(TComponent* AOwner)
{
    return Create<THART_QelY320>(AOwner);
}
