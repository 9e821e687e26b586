/*
 * Gives three device classes their own HART drivers, each made through Create with the AOwner the
 * caller passed in, in place of the maker-generic driver.
 */
#include "drivers/DevQelEchoMapFamily.h"

#include "drivers/HARTQelLN330.h"
#include "drivers/HARTQelLP330.h"
#include "drivers/HARTQelY310.h"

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
